/*
 * Packs chosen files into a zip archive and unpacks one through libzip, with the clerk's messages
 * in Hungarian. Zip checks every entry name, builds the archive in a private work folder beside
 * the target while reporting progress and asking Cancelled(), syncs it, and renames it into place,
 * so only a complete archive carries the chosen name. Entries, ReadHead and UnZip each open the
 * archive read-only with consistency checks and refuse any entry with a name that is not plain, an
 * unknown size, or a name that appears twice. UnZip checks the names and the free space before
 * writing anything, then writes each entry under a ".part~" name and renames it only when its byte
 * count matches the declared size.
 */
#include "data/ZipArchive.h"

#include "common/AtomicFile.h"
#include "data/PrivateFiles.h"
#include "engine/MutatottUt.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace data {

namespace fs = std::filesystem;

namespace {

// libzip's texts are English; the user reads these after "Hiba történt a ...!".
std::string ErrorText(int code, const std::string& what) {
    // Maps the listed libzip codes to Hungarian and appends `what` after ": " when it is not
    // empty; for example, ZIP_ER_NOZIP with "a.zip" gives "A fájl nem zip archívum: a.zip".
    std::string t;
    switch (code) {
    case ZIP_ER_NOENT:
        t = "A fájl nem létezik";
        break;
    case ZIP_ER_OPEN:
        t = "A fájl nem nyitható meg";
        break;
    case ZIP_ER_READ:
        t = "Olvasási hiba";
        break;
    case ZIP_ER_WRITE:
        t = "Írási hiba";
        break;
    case ZIP_ER_NOZIP:
        t = "A fájl nem zip archívum";
        break;
    case ZIP_ER_INCONS:
        t = "A zip archívum sérült";
        break;
    case ZIP_ER_CRC:
        t = "A zip archívum sérült (ellenőrző összeg hiba)";
        break;
    case ZIP_ER_TMPOPEN:
        t = "Az ideiglenes fájl nem hozható létre";
        break;
    case ZIP_ER_RENAME:
        t = "A fájl nem nevezhető át";
        break;
    case ZIP_ER_MEMORY:
        t = "Nincs elég memória";
        break;
    case ZIP_ER_COMPNOTSUPP:
        t = "Nem támogatott tömörítési mód";
        break;
    case ZIP_ER_ENCRNOTSUPP:
        t = "Titkosított archívum";
        break;
    default:
        // The library's own texts are English: the clerk is told the code.
        t = "Az archívum kezelése nem sikerült (a tömörítő hibakódja " + std::to_string(code) + ")";
        break;
    }
    return what.empty() ? t : t + ": " + what;
}

// Reads the zip-level code out of an error object and words it like the overload above.
std::string ErrorText(zip_error_t* e, const std::string& what) {
    return ErrorText(zip_error_code_zip(e), what);
}

// zip_discard drops an archive without writing its pending changes, so an archive being built that
// is abandoned on an error is never written out through this pointer.
struct ArchiveCloser {
    void operator()(zip_t* z) const {
        if (z)
            zip_discard(z);
    }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

// ZIP_CHECKCONS adds libzip's consistency checks on open; every read path in this file opens
// through here.
ArchivePtr OpenForReading(const fs::path& name) {
    int err = 0;
    zip_t* z = zip_open(name.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z) {
        // libzip reports a file name that appears twice in the directory as "file exists".
        if (err == ZIP_ER_EXISTS)
            throw ZipError("A zip archívum sérült, egy fájlnév kétszer szerepel benne: " + name.string());
        throw ZipError(ErrorText(err, name.string()));
    }
    return ArchivePtr(z);
}

struct FileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using FilePtr = std::unique_ptr<zip_file_t, FileCloser>;

// Whole megabytes, rounded up, for the free-space message.
std::string Megabytes(std::uintmax_t bytes) {
    // Rounds up to whole megabytes: 1 byte gives "1 MB", 1048576 gives "1 MB", 1048577 gives "2
    // MB", and 0 gives "0 MB".
    return std::to_string((bytes + (1u << 20) - 1) >> 20) + " MB";
}

// A file of its own, readable by its owner only, written through a descriptor.
class PrivateOut {
  public:
    // The mode given to open applies only to a newly created file and is narrowed by the umask, so
    // fchmod sets 0600 in every case, including a leftover file that open only truncated.
    explicit PrivateOut(const fs::path& p) : path_(p) {
        fd_ = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd_ < 0 || ::fchmod(fd_, 0600) != 0)
            Fail();
    }
    // Unless Keep succeeded, the file is removed, so a cancel or a size mismatch during unpacking
    // leaves no partial file behind.
    ~PrivateOut() {
        if (fd_ >= 0)
            ::close(fd_);
        if (!kept_) {
            std::error_code ec;
            fs::remove(path_, ec);
        }
    }
    // Loops until every byte is written, retrying after EINTR and continuing after a partial
    // write.
    void Write(const char* p, std::size_t n) {
        while (n > 0) {
            ssize_t w = ::write(fd_, p, n);
            if (w < 0 && errno == EINTR)
                continue;
            if (w < 0)
                Fail();
            p += w;
            n -= static_cast<std::size_t>(w);
        }
    }
    // Closes the file and keeps it.
    void Keep() {
        // A write error may only surface at close, so close's result is checked. fd_ is cleared
        // first so the destructor does not close it again, and kept_ stays false on failure so the
        // file is removed.
        int rc = ::close(fd_);
        fd_ = -1;
        if (rc != 0)
            Fail();
        kept_ = true;
    }

  private:
    // Reads errno, so it must be called straight after the failing system call.
    [[noreturn]] void Fail() {
        throw ZipError("A fájl nem írható: " + engine::MutatottUt(path_.string()) + " (" +
                       common::FajlHibaOka(errno) + ")");
    }
    fs::path path_;
    int fd_ = -1;
    bool kept_ = false;
};

// An empty or negative whole counts as finished; otherwise the result is rounded and clamped, so
// done 1 of whole 3 gives 33.
int Percent(double done, double whole) {
    if (whole <= 0)
        return 100;
    return std::clamp(static_cast<int>(std::lround(100.0 * done / whole)), 0, 100);
}

// Handed to libzip's callbacks as user data; it lives on Zip's stack for the whole of zip_close.
struct PackState {
    ZipArchive* self;
    size_t count;
};

// For example, with 4 files and progress 0.6: pos is 2.4, the floor is 2, so the current file
// shows 40% and the total shows 60%. At progress 1.0, pos is 4 and is capped at 3, so the file
// shows 100% rather than 0.
void PackProgress(zip_t*, double progress, void* ud) {
    auto* s = static_cast<PackState*>(ud);
    const ZipEvents& ev = s->self->events;
    // libzip reports the whole archive; each file takes an equal share of it.
    double pos = progress * static_cast<double>(s->count);
    double file = pos - std::min(std::floor(pos), static_cast<double>(s->count) - 1);
    if (ev.filePercentDone)
        ev.filePercentDone(Percent(file, 1.0));
    if (ev.totalPercentDone)
        ev.totalPercentDone(Percent(progress, 1.0));
}

// A nonzero return asks libzip to abandon the close.
int PackCancel(zip_t*, void* ud) {
    return static_cast<PackState*>(ud)->self->Cancelled() ? 1 : 0;
}

} // namespace

// A plain name is a single path component: not empty, at most 255 bytes, not "." or "..", and free
// of control bytes, DEL, slashes, backslashes and colons, so it cannot point outside the
// destination folder.
bool ZipArchive::IsPlainEntryName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

// Only the path is stored; libzip reads the file during Zip's zip_close.
void ZipArchive::AddFile(fs::path source, std::string entryName) {
    files_.push_back({std::move(source), std::move(entryName), nullptr});
}

// Takes ownership of fd: the shared deleter closes it when the last copy of the entry is dropped.
void ZipArchive::AddFile(int fd, fs::path source, std::string entryName) {
    std::shared_ptr<const int> sajat(new int(fd), [](const int* p) {
        ::close(*p);
        delete p;
    });
    files_.push_back({std::move(source), std::move(entryName), std::move(sajat)});
}

// Every name is checked before anything is touched on disk. An empty list returns 0 with nothing
// written; otherwise the result is the number of files added.
int ZipArchive::Zip() {
    cancel_ = false;
    for (const auto& f : files_)
        if (!IsPlainEntryName(f.entryName))
            throw ZipError("Érvénytelen fájlnév: " + f.entryName);
    if (files_.empty())
        return 0;

    // The archive is built as a file of its own in a private folder beside the target, so that it
    // is private from its first byte (libzip gives its output the mode of the file it replaces) and
    // only a complete archive ever carries the chosen name.
    const fs::path dir = archiveName_.has_parent_path() ? archiveName_.parent_path() : fs::path(".");
    // The work folder is workDir_ when it is set. Otherwise Zip makes its own beside the target,
    // after clearing stale ones with the same prefix, and that folder ends with this call.
    std::optional<WorkFolder> own;
    fs::path work = workDir_;
    if (work.empty()) {
        RemoveStaleWorkFolders(dir, kZipWorkPrefix);
        try {
            own.emplace(dir, kZipWorkPrefix);
        } catch (const std::exception& e) {
            throw ZipError(e.what());
        }
        work = own->path();
    }
    const fs::path building = work / "archivum.zip";
    std::error_code ec;
    // A leftover archive from an earlier run is removed so that CreatePrivateFile can make the
    // file afresh with private rights.
    fs::remove(building, ec);
    try {
        CreatePrivateFile(building);
    } catch (const std::exception& e) {
        throw ZipError(e.what());
    }
    // What was packed of a failed run goes at once, whoever owns the work folder.
    auto fail = [&building](auto&& error) {
        std::error_code e;
        fs::remove(building, e);
        throw error;
    };

    int err = 0;
    ArchivePtr z(zip_open(building.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
    if (!z)
        fail(ZipError(ErrorText(err, archiveName_.string())));

    for (const auto& f : files_) {
        zip_source_t* src = nullptr;
        if (f.fd) {
            // A stream of its own over the descriptor, handed to libzip, which closes it.
            const int masolat = ::dup(*f.fd);
            std::FILE* be = masolat < 0 ? nullptr : ::fdopen(masolat, "rb");
            if (!be) {
                if (masolat >= 0)
                    ::close(masolat);
                fail(ZipError("A fájl nem olvasható: " + engine::MutatottUt(f.source.string())));
            }
            ::lseek(masolat, 0, SEEK_SET);
            src = zip_source_filep(z.get(), be, 0, -1);
            if (!src)
                std::fclose(be);
        } else {
            // Opened by path; libzip reads it only during zip_close.
            src = zip_source_file(z.get(), f.source.c_str(), 0, -1);
        }
        if (!src)
            fail(ZipError(ErrorText(zip_get_error(z.get()), engine::MutatottUt(f.source.string()))));
        // With ZIP_FL_OVERWRITE, a second file under the same entry name replaces the earlier one
        // in the archive.
        zip_int64_t idx =
            zip_file_add(z.get(), f.entryName.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
        if (idx < 0) {
            // A source that zip_file_add refused still belongs to the caller, so it is freed here.
            zip_source_free(src);
            fail(ZipError(ErrorText(zip_get_error(z.get()), f.entryName)));
        }
        // A plain file, private to whoever unpacks it with another tool.
        zip_file_set_external_attributes(z.get(), static_cast<zip_uint64_t>(idx), 0, ZIP_OPSYS_UNIX,
                                         static_cast<zip_uint32_t>(S_IFREG | 0600) << 16);
    }

    PackState state{this, files_.size()};
    // The progress callback fires at each change of 0.5% across the whole archive.
    zip_register_progress_callback_with_state(z.get(), 0.005, PackProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(z.get(), PackCancel, nullptr, &state);
    // All reading, compressing and writing happens inside zip_close, so a cancel shows up here as
    // a failure.
    if (zip_close(z.get()) < 0) {
        zip_error_t* e = zip_get_error(z.get());
        if (zip_error_code_zip(e) == ZIP_ER_CANCELLED || cancel_)
            fail(ZipCancelled());
        fail(ZipError(ErrorText(e, archiveName_.string())));
    }
    // A successful zip_close has already freed the archive, so the pointer must not discard it
    // again.
    z.release(); // closed
    ::chmod(building.c_str(), 0600);
    // Synced before the rename, so the chosen name never points at data not yet on disk. The
    // folder is synced afterwards so that the rename itself lasts.
    SyncToDisk(building);
    // place_, when set, is where the archive goes, while the messages still name archiveName_.
    const fs::path place = place_.empty() ? archiveName_ : place_;
    fs::rename(building, place, ec);
    if (ec)
        fail(ZipError("A fájl nem írható: " + archiveName_.string() + " (" + common::FajlHibaOka(ec.value()) +
                      ")"));
    SyncToDisk(place.has_parent_path() ? place.parent_path() : dir);
    return static_cast<int>(files_.size());
}

namespace {

// Entries come back in archive index order, which UnZip relies on to reopen each one by index.
// Each entry must have a known name and size, and a set catches a name that appears twice.
std::vector<ZipArchive::Entry> ReadEntries(zip_t* z, const fs::path& archive) {
    std::vector<ZipArchive::Entry> out;
    std::set<std::string> seen;
    zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) < 0 ||
            !(st.valid & ZIP_STAT_NAME))
            throw ZipError(ErrorText(zip_get_error(z), archive.string()));
        std::string name = st.name;
        if (!ZipArchive::IsPlainEntryName(name))
            throw ZipError("A mentés tiltott nevű fájlt tartalmaz: " + name);
        if (!(st.valid & ZIP_STAT_SIZE))
            throw ZipError(ErrorText(ZIP_ER_INCONS, archive.string()));
        if (!seen.insert(name).second)
            throw ZipError("A zip archívum sérült, egy fájlnév kétszer szerepel benne: " + archive.string());
        out.push_back({name, st.size});
    }
    return out;
}

} // namespace

// Each call opens the archive afresh.
std::vector<ZipArchive::Entry> ZipArchive::Entries() const {
    ArchivePtr z = OpenForReading(archiveName_);
    return ReadEntries(z.get(), archiveName_);
}

std::vector<std::string> ZipArchive::EntryNames() const {
    std::vector<std::string> names;
    for (const auto& e : Entries())
        names.push_back(e.name);
    return names;
}

// ReadEntries runs first, so the name checks apply before any data is read. The result holds at
// most n bytes and is shorter when the entry is.
std::string ZipArchive::ReadHead(const std::string& name, std::size_t n) const {
    ArchivePtr z = OpenForReading(archiveName_);
    ReadEntries(z.get(), archiveName_);
    FilePtr in(zip_fopen(z.get(), name.c_str(), 0));
    if (!in)
        throw ZipError(ErrorText(zip_get_error(z.get()), name));
    std::string head(n, '\0');
    std::size_t got = 0;
    while (got < n) {
        zip_int64_t r = zip_fread(in.get(), head.data() + got, n - got);
        if (r < 0)
            throw ZipError(ErrorText(zip_file_get_error(in.get()), name));
        if (r == 0)
            break;
        got += static_cast<std::size_t>(r);
    }
    head.resize(got);
    return head;
}

// A null select takes every entry. The result is the number of files written.
int ZipArchive::UnZip(const std::function<bool(const std::string&)>& select) {
    cancel_ = false;
    ArchivePtr z = OpenForReading(archiveName_);

    // Check every name and size first: nothing is written from an archive with a bad entry, nor
    // from one whose entries would not fit on the disk.
    std::vector<std::pair<zip_uint64_t, Entry>> chosen;
    std::uintmax_t totalBytes = 0;
    {
        std::vector<Entry> all = ReadEntries(z.get(), archiveName_);
        for (zip_uint64_t i = 0; i < all.size(); ++i) {
            if (select && !select(all[i].name))
                continue;
            totalBytes += all[i].size;
            chosen.emplace_back(i, all[i]);
        }
    }

    std::error_code ec;
    // If the free space cannot be read, the space check is skipped.
    if (!fs::is_directory(destDir_, ec))
        throw ZipError("A célkönyvtár nem létezik: " + engine::MutatottUt(destDir_.string()));
    fs::space_info space = fs::space(destDir_, ec);
    if (!ec && space.available < totalBytes)
        throw ZipError("Nincs elég szabad hely a kicsomagoláshoz: " + engine::MutatottUt(destDir_.string()) +
                       " (szükséges " + Megabytes(totalBytes) + ", szabad " + Megabytes(space.available) +
                       ")");

    // Entries are copied in 64 KiB reads.
    std::vector<char> buf(1 << 16);
    std::uintmax_t doneAll = 0;
    int count = 0;
    for (const auto& [index, e] : chosen) {
        FilePtr in(zip_fopen_index(z.get(), index, 0));
        if (!in)
            throw ZipError(ErrorText(zip_get_error(z.get()), e.name));

        // Written under a temporary name and renamed when whole and checked, so a damaged entry
        // never leaves a half file under the real name.
        fs::path target = destDir_ / e.name;
        // A ".part~" file left over from an earlier run is truncated here and reused.
        PrivateOut out(destDir_ / (e.name + ".part~"));
        std::uintmax_t done = 0;
        if (events.filePercentDone)
            events.filePercentDone(0);
        for (;;) {
            // A cancel is checked before each read. Throwing removes the current part file, but
            // entries already renamed into place stay.
            if (cancel_)
                throw ZipCancelled();
            zip_int64_t got = zip_fread(in.get(), buf.data(), buf.size());
            if (got < 0)
                throw ZipError(ErrorText(zip_file_get_error(in.get()), e.name));
            if (got == 0)
                break;
            done += static_cast<std::uintmax_t>(got);
            if (done > e.size) // more than the archive declared: never trust the rest
                throw ZipError(ErrorText(ZIP_ER_INCONS, e.name));
            out.Write(buf.data(), static_cast<std::size_t>(got));
            doneAll += static_cast<std::uintmax_t>(got);
            if (events.filePercentDone)
                events.filePercentDone(Percent(static_cast<double>(done), static_cast<double>(e.size)));
            if (events.totalPercentDone)
                events.totalPercentDone(
                    Percent(static_cast<double>(doneAll), static_cast<double>(totalBytes)));
        }
        // An entry shorter than its declared size is refused just like a longer one.
        if (done != e.size)
            throw ZipError(ErrorText(ZIP_ER_INCONS, e.name));
        out.Keep();
        // On failure, Keep has already marked the part file as kept, so it is removed by hand
        // here.
        fs::rename(destDir_ / (e.name + ".part~"), target, ec);
        if (ec) {
            const int h = ec.value();
            fs::remove(destDir_ / (e.name + ".part~"), ec);
            throw ZipError("A fájl nem írható: " + engine::MutatottUt(target.string()) + " (" +
                           common::FajlHibaOka(h) + ")");
        }
        ++count;
    }
    // Reported even when nothing was chosen, since a total of 0 bytes counts as finished.
    if (events.totalPercentDone)
        events.totalPercentDone(100);
    return count;
}

} // namespace data
