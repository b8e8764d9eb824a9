/*
 * Keeps an employee's pay items as separately allocated items in one vector and sorts that vector
 * lazily by Elobb before lookups, copies and insertions. Because only the owning pointers move
 * during a sort or an insertion, a pointer or reference handed out stays valid until that item is
 * deleted. Recurring items deleted by hand are remembered as code and serial keys, which can be
 * written out and read back as space-separated text. The free functions sum one numeric field over
 * the items that match a code or a condition.
 */
#include "payroll/TetelLista.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

namespace payroll {

namespace {

// An empty number before every number, as the in-memory table sorted empty fields first.
int Hasonlit(const std::optional<int>& a, const std::optional<int>& b) {
    // With one or both empty: a empty and b 3 gives 0-1 = -1, so a comes first, and two empties
    // compare equal.
    if (!a || !b)
        return (a ? 1 : 0) - (b ? 1 : 0);
    return *a < *b ? -1 : (*a > *b ? 1 : 0);
}

} // namespace

// A strict ordering: items equal in every key give false both ways, so the stable sort keeps them
// in arrival order.
bool TetelLista::Elobb(const Tetel& a, const Tetel& b) {
    // Codes and register numbers compare as byte strings (std::string compares like memcmp).
    if (int c = a.SF_DGTORZSSZAM.compare(b.SF_DGTORZSSZAM))
        return c < 0;
    if (a.SF_HONAP != b.SF_HONAP)
        return a.SF_HONAP < b.SF_HONAP;
    if (a.SF_KIFIZDAT != b.SF_KIFIZDAT)
        return a.SF_KIFIZDAT < b.SF_KIFIZDAT;
    if (int c = a.SF_JCKOD.compare(b.SF_JCKOD))
        return c < 0;
    if (int c = Hasonlit(a.SF_SORSZAM, b.SF_SORSZAM))
        return c < 0;
    return Hasonlit(a.SF_RJSORSZAM, b.SF_RJSORSZAM) < 0;
}

TetelLista::TetelLista(const TetelLista& o) {
    *this = o;
}

TetelLista& TetelLista::operator=(const TetelLista& o) {
    if (this == &o)
        return *this;
    // Sorting the source first, through its const Rendez, makes the copy start out in order.
    o.Rendez();
    Tar uj;
    uj.reserve(o.tetelek_.size());
    // Each item is copied into a new allocation, so the copy's items are its own.
    for (const auto& t : o.tetelek_)
        uj.push_back(std::make_unique<Tetel>(*t));
    tetelek_ = std::move(uj);
    toroltIsmetlodok_ = o.toroltIsmetlodok_;
    return *this;
}

void TetelLista::KeziTorles(const Tetel& t) {
    // Only an item with a recurring serial is remembered; as the keys form a set, deleting the
    // same one twice stores it once.
    if (t.SF_RJSORSZAM)
        toroltIsmetlodok_.insert({t.SF_JCKOD, *t.SF_RJSORSZAM});
    Torol(t);
}

std::string TetelLista::ToroltIsmetlodokSzovege() const {
    std::string s;
    for (const IsmetlodoKulcs& k : toroltIsmetlodok_)
        s += (s.empty() ? "" : " ") + k.kod + "/" + std::to_string(k.sorszam);
    return s;
}

void TetelLista::ToroltIsmetlodokOlvasasa(std::string_view szoveg) {
    // The read keys are added to those already held, and a duplicate is kept once.
    toroltIsmetlodok_.merge(ToroltIsmetlodokSzovegbol(szoveg));
}

std::set<TetelLista::IsmetlodoKulcs> TetelLista::ToroltIsmetlodokSzovegbol(std::string_view szoveg) {
    std::set<IsmetlodoKulcs> v;
    size_t i = 0;
    while (i < szoveg.size()) {
        size_t vege = szoveg.find(' ', i);
        if (vege == std::string_view::npos)
            vege = szoveg.size();
        const std::string_view resz = szoveg.substr(i, vege - i);
        // Consecutive spaces yield an empty part, which has no slash and is skipped.
        i = vege + 1;
        // The last slash splits the part, so a code with a slash keeps it: "a/b/3" gives code
        // "a/b", serial 3.
        const size_t per = resz.rfind('/');
        if (per == std::string_view::npos || per == 0)
            continue;
        int n = 0;
        const auto [p, ec] = std::from_chars(resz.data() + per + 1, resz.data() + resz.size(), n);
        // The serial must fill the rest of the part: "100/2x" and "100/" are dropped.
        if (ec == std::errc() && p == resz.data() + resz.size())
            v.insert({std::string(resz.substr(0, per)), n});
    }
    return v;
}

void TetelLista::Rendez() const {
    auto elobb = [](const std::unique_ptr<Tetel>& a, const std::unique_ptr<Tetel>& b) {
        return Elobb(*a, *b);
    };
    // A stable sort: items equal in every key keep the order in which they came.
    if (!std::is_sorted(tetelek_.begin(), tetelek_.end(), elobb))
        std::stable_sort(tetelek_.begin(), tetelek_.end(), elobb);
}

std::vector<Tetel*> TetelLista::Sorrendben() {
    Rendez();
    std::vector<Tetel*> v;
    v.reserve(tetelek_.size());
    for (const auto& t : tetelek_)
        v.push_back(t.get());
    return v;
}

Tetel* TetelLista::Elso(std::string_view kod) {
    Rendez();
    for (const auto& t : tetelek_)
        if (t->SF_JCKOD == kod)
            return t.get();
    return nullptr;
}

const Tetel* TetelLista::Elso(std::string_view kod) const {
    // Reuses the non-const search, which changes only the order of the items.
    return const_cast<TetelLista*>(this)->Elso(kod);
}

Tetel* TetelLista::Keres(std::string_view kod, std::optional<int> rjSorszam) {
    Rendez();
    // The recurring serials compare as optionals, so nullopt matches only an item that has no
    // serial.
    for (const auto& t : tetelek_)
        if (t->SF_JCKOD == kod && t->SF_RJSORSZAM == rjSorszam)
            return t.get();
    return nullptr;
}

const Tetel* TetelLista::Keres(std::string_view kod, std::optional<int> rjSorszam) const {
    return const_cast<TetelLista*>(this)->Keres(kod, rjSorszam);
}

// No sort is needed, because order does not matter for existence.
bool TetelLista::Van(std::string_view kod) const {
    return std::any_of(tetelek_.begin(), tetelek_.end(),
                       [&](const std::unique_ptr<Tetel>& t) { return t->SF_JCKOD == kod; });
}

std::vector<Tetel*> TetelLista::Mind(std::string_view kod) {
    Rendez();
    std::vector<Tetel*> v;
    for (const auto& t : tetelek_)
        if (t->SF_JCKOD == kod)
            v.push_back(t.get());
    return v;
}

Tetel& TetelLista::Hozzaad(Tetel t) {
    Rendez();
    auto uj = std::make_unique<Tetel>(std::move(t));
    Tetel& ref = *uj;
    // After the items it equals, as an append followed by a stable re-sort puts it.
    auto hely = std::upper_bound(
        tetelek_.begin(), tetelek_.end(), uj,
        [](const std::unique_ptr<Tetel>& a, const std::unique_ptr<Tetel>& b) { return Elobb(*a, *b); });
    tetelek_.insert(hely, std::move(uj));
    // Still valid after later insertions, since the item itself is never moved.
    return ref;
}

bool TetelLista::TorolElso(std::string_view kod) {
    Tetel* t = Elso(kod);
    if (!t)
        return false;
    Torol(*t);
    return true;
}

int TetelLista::TorolMind(std::string_view kod) {
    // Unsorted removal: remove_if keeps the rest in their relative order, and the count is 0 when
    // no item has the code.
    auto vege = std::remove_if(tetelek_.begin(), tetelek_.end(),
                               [&](const std::unique_ptr<Tetel>& t) { return t->SF_JCKOD == kod; });
    int n = static_cast<int>(tetelek_.end() - vege);
    tetelek_.erase(vege, tetelek_.end());
    return n;
}

void TetelLista::Torol(const Tetel& t) {
    auto it = std::find_if(tetelek_.begin(), tetelek_.end(),
                           [&](const std::unique_ptr<Tetel>& p) { return p.get() == &t; });
    // Items are matched by address, so an equal copy that the list does not hold is refused with
    // logic_error.
    if (it == tetelek_.end())
        throw std::logic_error("A törlendő tétel nincs a listában");
    tetelek_.erase(it);
}

std::vector<Tetel> TetelLista::Masolat() const {
    Rendez();
    std::vector<Tetel> v;
    v.reserve(tetelek_.size());
    for (const auto& t : tetelek_)
        v.push_back(*t);
    return v;
}

double KodOsszeg(const TetelLista& l, std::string_view kod, SzamMezo mezo) {
    double s = 0;
    // 0 when no item has the code.
    for (const Tetel& t : l)
        if (t.SF_JCKOD == kod)
            s += Szam(t.*mezo);
    return s;
}

double Osszeg(const TetelLista& l, const std::function<bool(const Tetel&)>& felt, SzamMezo mezo) {
    double s = 0;
    for (const Tetel& t : l)
        if (felt(t))
            s += Szam(t.*mezo);
    return s;
}

} // namespace payroll
