// Writing a whole file so that the chosen name holds either the previous file or the complete new
// one, never a half-written one: the data go to a temporary file beside it, which is renamed over
// the name at the end. The file is its owner's alone (0600), whatever the umask.
#pragma once

#include "engine/Errors.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace common {

// Throws std::runtime_error naming the file and the system's reason when anything fails; the
// temporary file is removed then.
void WriteFileAtomically(const std::string& path, std::string_view data);

// Why the system refused a file, in the words the clerk reads; the files' sentences
// (files::RendszerHibaSzoveg) are made of the same words. The list is the engine's, which tells of
// the database files in them too.
using engine::FajlHibaOka;

// The same written piece by piece, for a file too large to build in memory first. The temporary file
// is created at construction; Commit makes it durable and renames it over the name. Without a
// Commit (an error, an abandoned document) the destructor removes it. Errors as above.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(std::string path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view data);
    // Bytes written so far (buffered ones included).
    std::uint64_t Size() const { return size_; }
    void Commit();

  private:
    std::string path_, temp_;
    int fd_ = -1;
    std::string buffer_;
    std::uint64_t size_ = 0;

    void WriteOut(const char* p, std::size_t n);
    void Flush();
    void Fail(const char* what, int err);
};

} // namespace common
