// The prepared pages of a report (the report's "printer"): what the preview shows, the printer prints
// and the PDF export turns into pictures. Pages are appended while the report is prepared.
//
// A page is kept packed, not as its page model: each number in a few bytes, each text as its bytes,
// the images once for all pages. The packed pages stay in memory up to a limit (MemoryLimit); the
// pages after it go to an unnamed temporary file, so a list of thousands of pages (the wage cards
// of 4 000 employees) holds no more memory than one of a few hundred. A page is read back and
// unpacked each time it is asked for: when the preview shows it, the printer prints it or the PDF
// export draws it. Where no temporary file can be made or written (no temporary folder, a full
// disk), the pages from there on stay in memory: the preview works as before, only larger.
#pragma once

#include "report/PageModel.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace report {

enum class PrepareStatus { Idle, Busy, Finished, Cancelled, Failed };

class PreparedPages {
  public:
    PreparedPages();
    ~PreparedPages();
    PreparedPages(const PreparedPages&) = delete;
    PreparedPages& operator=(const PreparedPages&) = delete;

    int PageCount() const { return static_cast<int>(index_.size()); }
    // The page as it was prepared (0-based), read back and unpacked (by one thread at a time: the
    // reads share the file's position and a buffer). An index outside the pages throws
    // std::out_of_range; a page the temporary file no longer gives back, std::runtime_error.
    Page GetPage(int index) const;
    // A page's paper in tenths of a millimetre, without unpacking it.
    Unit PageWidth(int index) const { return index_.at(static_cast<size_t>(index)).width; }
    Unit PageHeight(int index) const { return index_.at(static_cast<size_t>(index)).height; }
    // Every page (for the tests: a long list is better read a page at a time).
    std::vector<Page> Pages() const;

    PrepareStatus Status() const { return status_; }
    bool Busy() const { return status_ == PrepareStatus::Busy; }
    Orientation PageOrientation() const { return orientation_; }
    // Stops the preparation at the next page boundary (the pages so far stay).
    void Cancel() { cancelRequested_ = true; }
    bool CancelRequested() const { return cancelRequested_; }

    // The bytes of packed pages kept in memory before the next pages go to the temporary file.
    static constexpr size_t kMemoryLimit = 8u << 20;
    void SetMemoryLimit(size_t bytes) { memoryLimit_ = bytes; }
    size_t MemoryLimit() const { return memoryLimit_; }
    // Where the packed pages are: in memory, in the temporary file.
    size_t BytesInMemory() const { return memory_.size(); }
    uint64_t BytesInFile() const { return fileSize_; }

  private:
    friend class Layouter;
    void Clear();
    void Append(const Page& page);

    struct Entry {
        uint64_t offset = 0; // in memory_ or in the file
        uint32_t size = 0;
        bool inFile = false;
        Unit width = 0, height = 0;
    };
    std::vector<Entry> index_;
    std::string memory_;
    std::string packed_;       // the page being packed (its buffer reused, as large as the largest page)
    mutable std::string read_; // the page being read back (its buffer reused)
    struct FileClose {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileClose> file_; // unnamed: gone when closed, also after a crash
    uint64_t fileSize_ = 0;
    bool fileFailed_ = false;                           // no more pages go to the file
    std::vector<std::shared_ptr<const QImage>> images_; // what the pages' images refer to
    size_t memoryLimit_ = kMemoryLimit;

    PrepareStatus status_ = PrepareStatus::Idle;
    Orientation orientation_ = Orientation::Portrait;
    std::atomic<bool> cancelRequested_{false};
};

} // namespace report
