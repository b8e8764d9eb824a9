#include "data/ZipArchive.h"

#include <zip.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <system_error>

namespace data {

namespace fs = std::filesystem;

namespace {

// libzip's texts are English; the user reads these after "Hiba történt a ...!".
std::string ErrorText(int code, const std::string& what) {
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
    default: {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        t = zip_error_strerror(&e);
        zip_error_fini(&e);
    }
    }
    return what.empty() ? t : t + ": " + what;
}

std::string ErrorText(zip_error_t* e, const std::string& what) {
    return ErrorText(zip_error_code_zip(e), what);
}

struct ArchiveCloser {
    void operator()(zip_t* z) const {
        if (z)
            zip_discard(z);
    }
};
using ArchivePtr = std::unique_ptr<zip_t, ArchiveCloser>;

ArchivePtr OpenForReading(const fs::path& name) {
    int err = 0;
    zip_t* z = zip_open(name.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!z)
        throw ZipError(ErrorText(err, name.string()));
    return ArchivePtr(z);
}

int Percent(double done, double whole) {
    if (whole <= 0)
        return 100;
    return std::clamp(static_cast<int>(std::lround(100.0 * done / whole)), 0, 100);
}

struct PackState {
    ZipArchive* self;
    size_t count;
};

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

int PackCancel(zip_t*, void* ud) {
    return static_cast<PackState*>(ud)->self->Cancelled() ? 1 : 0;
}

} // namespace

bool ZipArchive::IsPlainEntryName(const std::string& name) {
    if (name.empty() || name.size() > 255 || name == "." || name == "..")
        return false;
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7f || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

void ZipArchive::AddFile(fs::path source, std::string entryName) {
    files_.push_back({std::move(source), std::move(entryName)});
}

int ZipArchive::Zip() {
    cancel_ = false;
    for (const auto& f : files_)
        if (!IsPlainEntryName(f.entryName))
            throw ZipError("Érvénytelen fájlnév: " + f.entryName);

    int err = 0;
    // libzip writes the archive under a temporary name and renames it only when complete, so a
    // failed or cancelled run leaves an older archive of the same name untouched.
    ArchivePtr z(zip_open(archiveName_.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err));
    if (!z)
        throw ZipError(ErrorText(err, archiveName_.string()));

    for (const auto& f : files_) {
        zip_source_t* src = zip_source_file(z.get(), f.source.c_str(), 0, -1);
        if (!src)
            throw ZipError(ErrorText(zip_get_error(z.get()), f.source.string()));
        if (zip_file_add(z.get(), f.entryName.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            zip_source_free(src);
            throw ZipError(ErrorText(zip_get_error(z.get()), f.entryName));
        }
    }
    if (files_.empty())
        return 0;

    PackState state{this, files_.size()};
    zip_register_progress_callback_with_state(z.get(), 0.005, PackProgress, nullptr, &state);
    zip_register_cancel_callback_with_state(z.get(), PackCancel, nullptr, &state);
    if (zip_close(z.get()) < 0) {
        zip_error_t* e = zip_get_error(z.get());
        if (zip_error_code_zip(e) == ZIP_ER_CANCELLED || cancel_)
            throw ZipCancelled();
        throw ZipError(ErrorText(e, archiveName_.string()));
    }
    z.release(); // closed
    return static_cast<int>(files_.size());
}

std::vector<std::string> ZipArchive::EntryNames() const {
    ArchivePtr z = OpenForReading(archiveName_);
    std::vector<std::string> names;
    zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nm = zip_get_name(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        if (!nm)
            throw ZipError(ErrorText(zip_get_error(z.get()), archiveName_.string()));
        if (!IsPlainEntryName(nm))
            throw ZipError("A mentés tiltott nevű fájlt tartalmaz: " + std::string(nm));
        names.emplace_back(nm);
    }
    return names;
}

int ZipArchive::UnZip(const std::function<bool(const std::string&)>& select) {
    cancel_ = false;
    ArchivePtr z = OpenForReading(archiveName_);

    // Check every name and size first: nothing is written from an archive with a bad entry.
    struct Entry {
        zip_uint64_t index;
        std::string name;
        zip_uint64_t size;
    };
    std::vector<Entry> chosen;
    double totalBytes = 0;
    zip_int64_t n = zip_get_num_entries(z.get(), 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &st) < 0 ||
            !(st.valid & ZIP_STAT_NAME))
            throw ZipError(ErrorText(zip_get_error(z.get()), archiveName_.string()));
        std::string name = st.name;
        if (!IsPlainEntryName(name))
            throw ZipError("A mentés tiltott nevű fájlt tartalmaz: " + name);
        if (select && !select(name))
            continue;
        zip_uint64_t size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        chosen.push_back({static_cast<zip_uint64_t>(i), name, size});
        totalBytes += static_cast<double>(size);
    }

    std::error_code ec;
    if (!fs::is_directory(destDir_, ec))
        throw ZipError("A célkönyvtár nem létezik: " + destDir_.string());

    std::vector<char> buf(1 << 16);
    double doneAll = 0;
    int count = 0;
    for (const auto& e : chosen) {
        struct FileCloser {
            void operator()(zip_file_t* f) const { zip_fclose(f); }
        };
        std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(z.get(), e.index, 0));
        if (!in)
            throw ZipError(ErrorText(zip_get_error(z.get()), e.name));

        // Written under a temporary name and renamed when whole and checked, so a damaged entry
        // never leaves a half file under the real name.
        fs::path target = destDir_ / e.name;
        fs::path part = destDir_ / (e.name + ".part~");
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            if (!out)
                throw ZipError("A fájl nem írható: " + part.string());
            double done = 0;
            if (events.filePercentDone)
                events.filePercentDone(0);
            for (;;) {
                if (cancel_) {
                    out.close();
                    fs::remove(part, ec);
                    throw ZipCancelled();
                }
                zip_int64_t got = zip_fread(in.get(), buf.data(), buf.size());
                if (got < 0) {
                    out.close();
                    fs::remove(part, ec);
                    throw ZipError(ErrorText(zip_file_get_error(in.get()), e.name));
                }
                if (got == 0)
                    break;
                out.write(buf.data(), got);
                if (!out) {
                    out.close();
                    fs::remove(part, ec);
                    throw ZipError("A fájl nem írható: " + target.string());
                }
                done += static_cast<double>(got);
                doneAll += static_cast<double>(got);
                if (events.filePercentDone)
                    events.filePercentDone(Percent(done, static_cast<double>(e.size)));
                if (events.totalPercentDone)
                    events.totalPercentDone(Percent(doneAll, totalBytes));
            }
        }
        fs::rename(part, target, ec);
        if (ec) {
            fs::remove(part, ec);
            throw ZipError("A fájl nem írható: " + target.string());
        }
        ++count;
    }
    if (events.totalPercentDone)
        events.totalPercentDone(100);
    return count;
}

} // namespace data
