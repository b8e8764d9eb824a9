#include "report/PreparedPages.h"

#include <cstring>
#include <stdexcept>

namespace report {

namespace {

// The packed form of a page: unsigned numbers in 7-bit groups (the last group without its high
// bit), signed ones zigzagged first (0, -1, 1, -2 ... as 0, 1, 2, 3 ...), so that a coordinate
// of a page takes two bytes; a text as its length and bytes. The packer writes into a buffer made
// large enough for the page beforehand (MostBytes), one byte at a time without a check.
class Packer {
  public:
    explicit Packer(char* out) : start_(out), p_(out) {}
    void U(uint64_t v) {
        while (v >= 0x80) {
            *p_++ = static_cast<char>((v & 0x7f) | 0x80);
            v >>= 7;
        }
        *p_++ = static_cast<char>(v);
    }
    void S(int64_t v) { U((static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63)); }
    void Byte(unsigned char b) { *p_++ = static_cast<char>(b); }
    void Text(const std::string& s) {
        U(s.size());
        std::memcpy(p_, s.data(), s.size());
        p_ += s.size();
    }
    void Double(double d) {
        std::memcpy(p_, &d, sizeof d);
        p_ += sizeof d;
    }
    size_t Size() const { return static_cast<size_t>(p_ - start_); }

    static constexpr size_t kMostPerNumber = 10; // 64 bits in 7-bit groups
    // The most bytes a page takes packed.
    static size_t MostBytes(const Page& page) {
        size_t n = 4 * kMostPerNumber + 1 + kMostPerNumber;
        for (const FontSpec& f : page.fonts)
            n += kMostPerNumber + f.family.size() + sizeof(double) + 1;
        n += kMostPerNumber + page.boxes.size() * 5 * kMostPerNumber;
        n += kMostPerNumber + page.lines.size() * 5 * kMostPerNumber;
        n += kMostPerNumber + page.images.size() * 5 * kMostPerNumber;
        n += kMostPerNumber;
        for (const TextRun& t : page.texts)
            n += 6 * kMostPerNumber + 1 + t.text.size();
        return n;
    }

  private:
    char* start_;
    char* p_;
};

class Unpacker {
  public:
    Unpacker(const char* p, size_t n) : p_(p), end_(p + n) {}
    uint64_t U() {
        uint64_t v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            const auto b = static_cast<unsigned char>(Next());
            v |= static_cast<uint64_t>(b & 0x7f) << shift;
            if (!(b & 0x80))
                return v;
        }
        throw Damaged();
    }
    int64_t S() {
        const uint64_t u = U();
        return static_cast<int64_t>(u >> 1) ^ -static_cast<int64_t>(u & 1);
    }
    Unit UnitValue() { return static_cast<Unit>(S()); }
    unsigned char Byte() { return static_cast<unsigned char>(Next()); }
    // A count of items of at least `least` bytes each: never more than the bytes left can hold.
    size_t Count(size_t least) {
        const uint64_t n = U();
        if (n > static_cast<uint64_t>(end_ - p_) / least)
            throw Damaged();
        return static_cast<size_t>(n);
    }
    std::string Text() {
        const size_t n = Count(1);
        std::string s(p_, n);
        p_ += n;
        return s;
    }
    double Double() {
        double d;
        if (static_cast<size_t>(end_ - p_) < sizeof d)
            throw Damaged();
        std::memcpy(&d, p_, sizeof d);
        p_ += sizeof d;
        return d;
    }
    bool AtEnd() const { return p_ == end_; }
    static std::runtime_error Damaged() {
        return std::runtime_error("A nyomtatási kép egy lapja sérült, nem olvasható vissza.");
    }

  private:
    char Next() {
        if (p_ == end_)
            throw Damaged();
        return *p_++;
    }
    const char* p_;
    const char* end_;
};

Align AlignOf(unsigned char b) {
    switch (b) {
    case 0:
        return Align::Left;
    case 1:
        return Align::Center;
    case 2:
        return Align::Right;
    default:
        throw Unpacker::Damaged();
    }
}

unsigned char AlignByte(Align a) {
    switch (a) {
    case Align::Left:
        return 0;
    case Align::Center:
        return 1;
    case Align::Right:
        return 2;
    }
    return 0;
}

} // namespace

PreparedPages::PreparedPages() = default;
PreparedPages::~PreparedPages() = default;

void PreparedPages::Clear() {
    index_.clear();
    memory_.clear();
    memory_.shrink_to_fit();
    images_.clear();
    // The file is made anew when the pages reach it again: one that failed may work now.
    file_.reset();
    fileSize_ = 0;
    fileFailed_ = false;
}

void PreparedPages::Append(const Page& page) {
    // The buffer only grows, so it is filled with zeros only when a page needs more than any before.
    const size_t most = Packer::MostBytes(page);
    if (packed_.size() < most)
        packed_.resize(most);
    Packer p(packed_.data());
    p.S(page.number);
    p.S(page.width);
    p.S(page.height);
    p.Byte(page.orientation == Orientation::Landscape ? 1 : 0);
    p.U(page.fonts.size());
    for (const FontSpec& f : page.fonts) {
        p.Text(f.family);
        p.Double(f.pointSize);
        p.Byte(static_cast<unsigned char>((f.bold ? 1 : 0) | (f.italic ? 2 : 0) | (f.underline ? 4 : 0)));
    }
    p.U(page.boxes.size());
    for (const BoxRun& b : page.boxes)
        for (Unit v : {b.x, b.y, b.w, b.h, b.pen})
            p.S(v);
    p.U(page.lines.size());
    for (const LineRun& l : page.lines)
        for (Unit v : {l.x1, l.y1, l.x2, l.y2, l.pen})
            p.S(v);
    p.U(page.images.size());
    for (const ImageRun& im : page.images) {
        for (Unit v : {im.x, im.y, im.w, im.h})
            p.S(v);
        // 0: no picture; else the place in images_ plus one. A report shows the same few pictures
        // (a logo) on every page: each is kept once.
        size_t k = 0;
        if (im.image) {
            while (k < images_.size() && images_[k] != im.image)
                ++k;
            if (k == images_.size())
                images_.push_back(im.image);
            ++k;
        }
        p.U(k);
    }
    p.U(page.texts.size());
    for (const TextRun& t : page.texts) {
        for (Unit v : {t.x, t.y, t.w, t.h})
            p.S(v);
        p.U(t.font);
        p.Byte(AlignByte(t.align));
        p.Text(t.text);
    }
    const size_t size = p.Size();
    if (size > UINT32_MAX)
        throw std::length_error("A nyomtatási kép egy lapja túl nagy.");

    Entry e;
    e.size = static_cast<uint32_t>(size);
    e.width = page.width;
    e.height = page.height;
    if (!fileFailed_ && memory_.size() + size > memoryLimit_) {
        if (!file_) {
            file_.reset(std::tmpfile());
            // Unbuffered: a write that fails says so at once, and nothing waits in a buffer.
            if (!file_ || std::setvbuf(file_.get(), nullptr, _IONBF, 0) != 0)
                fileFailed_ = true;
        }
        // A page the file did not take whole stays in memory, and so do the pages after it.
        if (!fileFailed_ && std::fseek(file_.get(), static_cast<long>(fileSize_), SEEK_SET) == 0 &&
            std::fwrite(packed_.data(), 1, size, file_.get()) == size) {
            e.inFile = true;
            e.offset = fileSize_;
            fileSize_ += size;
        } else {
            fileFailed_ = true;
            if (file_)
                std::clearerr(file_.get());
        }
    }
    if (!e.inFile) {
        e.offset = memory_.size();
        memory_.append(packed_.data(), size);
    }
    index_.push_back(e);
}

Page PreparedPages::GetPage(int index) const {
    const Entry& e = index_.at(static_cast<size_t>(index));
    const char* bytes;
    if (e.inFile) {
        read_.resize(e.size);
        if (std::fseek(file_.get(), static_cast<long>(e.offset), SEEK_SET) != 0 ||
            std::fread(read_.data(), 1, e.size, file_.get()) != e.size) {
            std::clearerr(file_.get());
            throw std::runtime_error("A nyomtatási kép " + std::to_string(index + 1) +
                                     ". lapja nem olvasható vissza az ideiglenes fájlból.");
        }
        bytes = read_.data();
    } else {
        bytes = memory_.data() + e.offset;
    }

    Unpacker u(bytes, e.size);
    Page page;
    page.number = static_cast<int>(u.S());
    page.width = u.UnitValue();
    page.height = u.UnitValue();
    page.orientation = u.Byte() ? Orientation::Landscape : Orientation::Portrait;
    page.fonts.resize(u.Count(10));
    for (FontSpec& f : page.fonts) {
        f.family = u.Text();
        f.pointSize = u.Double();
        const unsigned char b = u.Byte();
        f.bold = b & 1;
        f.italic = b & 2;
        f.underline = b & 4;
    }
    page.boxes.resize(u.Count(5));
    for (BoxRun& b : page.boxes)
        for (Unit* v : {&b.x, &b.y, &b.w, &b.h, &b.pen})
            *v = u.UnitValue();
    page.lines.resize(u.Count(5));
    for (LineRun& l : page.lines)
        for (Unit* v : {&l.x1, &l.y1, &l.x2, &l.y2, &l.pen})
            *v = u.UnitValue();
    page.images.resize(u.Count(5));
    for (ImageRun& im : page.images) {
        for (Unit* v : {&im.x, &im.y, &im.w, &im.h})
            *v = u.UnitValue();
        const uint64_t k = u.U();
        if (k > images_.size())
            throw Unpacker::Damaged();
        if (k > 0)
            im.image = images_[k - 1];
    }
    page.texts.resize(u.Count(7));
    for (TextRun& t : page.texts) {
        for (Unit* v : {&t.x, &t.y, &t.w, &t.h})
            *v = u.UnitValue();
        t.font = static_cast<uint16_t>(u.U());
        t.align = AlignOf(u.Byte());
        t.text = u.Text();
    }
    if (!u.AtEnd())
        throw Unpacker::Damaged();
    return page;
}

std::vector<Page> PreparedPages::Pages() const {
    std::vector<Page> pages;
    pages.reserve(index_.size());
    for (int i = 0; i < PageCount(); ++i)
        pages.push_back(GetPage(i));
    return pages;
}

} // namespace report
