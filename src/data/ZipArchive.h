// A small ZIP archive class over libzip: what the backup window needs of a zip pack and no more.
// An archive name, a list of files to pack (each under a name of its own), pack with a file count,
// a destination folder, unpack with a file count, percentage events for the current file and for
// the whole archive, and a cancel. Plain C++: no Qt.
//
// Backups of the data directory are flat (no folders), so the archive only ever holds plain file
// names. Unpacking refuses an archive with any entry whose name is not a plain file name (a folder
// part, "..", an absolute path, a backslash, a drive letter) or that names one file twice, and one
// whose declared sizes do not fit on the disk, before it writes anything.
//
// Archives and unpacked files hold payroll data: they are created readable by their owner only, and
// an archive is built in a private work folder beside its target (never under its own name or in the
// shared temporary folder), so that a killed run leaves no partial archive that looks like a backup.
#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace data {

// A failure of the zip work; what() is the text shown to the user after the operation's message.
class ZipError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The user (or a caller on the user's behalf) cancelled the operation.
class ZipCancelled : public std::runtime_error {
  public:
    ZipCancelled() : std::runtime_error("cancelled") {}
};

struct ZipEvents {
    std::function<void(int percent)> filePercentDone;  // the file being packed or unpacked
    std::function<void(int percent)> totalPercentDone; // the whole archive
};

// The prefix of the work folders in which archives are built (see data/PrivateFiles.h).
inline constexpr const char* kZipWorkPrefix = ".mentes-";

class ZipArchive {
  public:
    struct Entry {
        std::string name;   // a plain file name
        std::uint64_t size; // the uncompressed size the archive declares
    };
    struct Item {
        std::filesystem::path source; // the file on disk
        std::string entryName;        // the plain name it is stored under
        // Where set, the file is read through this descriptor (checked by whoever opened it), never
        // through `source`, which only names it in messages.
        std::shared_ptr<const int> fd;
    };

    ZipArchive() = default;
    explicit ZipArchive(std::filesystem::path archiveName) : archiveName_(std::move(archiveName)) {}

    void SetArchiveName(std::filesystem::path p) { archiveName_ = std::move(p); }
    const std::filesystem::path& ArchiveName() const { return archiveName_; }

    // --- packing
    std::vector<Item>& FilesList() { return files_; }
    void AddFile(std::filesystem::path source, std::string entryName);
    // The file open at `fd` (taken over: closed with the archive), named `source` in messages: read
    // through the descriptor, never again by its name, which another account could meanwhile have
    // replaced by a link.
    void AddFile(int fd, std::filesystem::path source, std::string entryName);
    // The private folder in which Zip builds the archive before it is renamed into place; it must be
    // on the archive's disk. Empty (the default): Zip makes a work folder of its own beside the archive.
    void SetWorkDir(std::filesystem::path d) { workDir_ = std::move(d); }
    // Where Zip renames the finished archive to, in place of its name, which messages still tell: a
    // path through the descriptor of the folder checked for it (DescriptorPath), so that a link laid
    // at the folder's place meanwhile is not followed. Empty (the default): the archive's name.
    void SetPlace(std::filesystem::path p) { place_ = std::move(p); }
    // Packs FilesList into a new archive (replacing one of the same name only once it is complete).
    // Returns the number of files packed. Throws ZipCancelled or ZipError; on any failure the
    // archive name is left as it was and nothing of the run is left beside it.
    int Zip();

    // --- unpacking
    void SetDestDir(std::filesystem::path d) { destDir_ = std::move(d); }
    const std::filesystem::path& DestDir() const { return destDir_; }
    // The entries of the archive (checked: throws ZipError on a damaged archive, an entry that is
    // not a plain file name, or a name that appears twice).
    std::vector<Entry> Entries() const;
    std::vector<std::string> EntryNames() const;
    // The first `n` bytes of the entry `name` (fewer when it is shorter), unpacked into memory: what
    // a caller reads to judge an entry before it is written to disk.
    std::string ReadHead(const std::string& name, std::size_t n) const;
    // Unpacks the entries that `select` accepts (all when empty) into DestDir, overwriting files
    // of the same name. Every entry is checked before the first file is written: its name, and the
    // declared sizes of all chosen entries against the free space of DestDir. No entry is written
    // beyond its declared size, and the content is checked against the stored checksums. Returns
    // the number of files unpacked.
    int UnZip(const std::function<bool(const std::string&)>& select = {});

    // --- events and cancel
    ZipEvents events;
    void CancelTheOperation() { cancel_ = true; }
    bool Cancelled() const { return cancel_; }

    // A plain file name: no separator of any platform, no drive, not "." or "..", no control chars.
    static bool IsPlainEntryName(const std::string& name);

  private:
    std::filesystem::path archiveName_;
    std::filesystem::path destDir_;
    std::filesystem::path workDir_;
    std::filesystem::path place_;
    std::vector<Item> files_;
    std::atomic<bool> cancel_{false};
};

} // namespace data
