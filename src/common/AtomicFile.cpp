#include "common/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <fcntl.h>
#include <unistd.h>

namespace common {

namespace {

// "A(z) <path> fájl nem írható: nincs elég hely a lemezen."
std::runtime_error Failure(const std::string& what, const std::string& path, int err) {
    return std::runtime_error("A(z) " + path + " fájl " + what + ": " + FajlHibaOka(err) + ".");
}

constexpr const char* kNemHozhatoLetre = "nem hozható létre";
constexpr const char* kNemIrhato = "nem írható";

// Writes go out in pieces of this size: few system calls, little memory.
constexpr std::size_t kBuffer = 1 << 20;

} // namespace

AtomicFileWriter::AtomicFileWriter(std::string path) : path_(std::move(path)) {
    namespace fs = std::filesystem;
    const fs::path target(path_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device rd;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        temp_ = (dir / ("." + target.filename().string() + "." + std::to_string(rd() % 1000000) + ".tmp"))
                    .string();
        // Its owner's alone whatever the umask, as every file the program writes: a payslip or a
        // list carries names and pay (the year's folder may be open to every account of the machine).
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0 && errno != EEXIST)
            throw Failure(kNemHozhatoLetre, path_, errno);
    }
    if (fd_ < 0)
        throw Failure(kNemHozhatoLetre, path_, EEXIST);
    buffer_.reserve(kBuffer);
}

AtomicFileWriter::~AtomicFileWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(temp_.c_str());
    }
}

void AtomicFileWriter::Fail(const char* what, int err) {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ::unlink(temp_.c_str());
    throw Failure(what, path_, err);
}

void AtomicFileWriter::WriteOut(const char* p, std::size_t left) {
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            Fail(kNemIrhato, errno);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

void AtomicFileWriter::Flush() {
    WriteOut(buffer_.data(), buffer_.size());
    buffer_.clear();
}

void AtomicFileWriter::Write(std::string_view data) {
    if (fd_ < 0)
        throw std::logic_error("A(z) " + path_ + " fájl már le van zárva.");
    size_ += data.size();
    if (buffer_.size() + data.size() > kBuffer)
        Flush();
    if (data.size() >= kBuffer) {
        WriteOut(data.data(), data.size());
    } else {
        buffer_ += data;
    }
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0)
        throw std::logic_error("A(z) " + path_ + " fájl már le van zárva.");
    Flush();
    if (::fsync(fd_) != 0)
        Fail(kNemIrhato, errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp_.c_str());
        throw Failure(kNemIrhato, path_, err);
    }
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp_.c_str());
        throw Failure(kNemIrhato, path_, err);
    }
}

void WriteFileAtomically(const std::string& path, std::string_view data) {
    AtomicFileWriter f(path);
    f.Write(data);
    f.Commit();
}

} // namespace common
