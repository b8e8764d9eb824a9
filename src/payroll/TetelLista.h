// The item list: one employee's payroll items of one month and payment date while they are
// calculated and edited.
//
// The list is always in its order: by pay code (byte order: "1000" < "270", "300A" < "301"), then
// serial, then recurring-item serial, an empty serial before the numbered ones (the order the
// program keeps by re-sorting after every post). "The first item of code X" is the first in that
// order.
//
// Items live at fixed addresses: a Tetel& or Tetel* a step holds stays valid while items are added,
// changed and sorted, until that item itself is removed. A step that changes an item's code or
// serials in place needs nothing more: every read puts the list back in order first.
#pragma once

#include "payroll/Tetel.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

class TetelLista {
    using Tar = std::vector<std::unique_ptr<Tetel>>;

    template <class Alap, class T> class Iter {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Tetel;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;
        Iter() = default;
        explicit Iter(Alap it) : it_(it) {}
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        Iter& operator++() {
            ++it_;
            return *this;
        }
        Iter operator++(int) {
            Iter r = *this;
            ++it_;
            return r;
        }
        bool operator==(const Iter& o) const { return it_ == o.it_; }

      private:
        Alap it_{};
    };

  public:
    using iterator = Iter<Tar::const_iterator, Tetel>;
    using const_iterator = Iter<Tar::const_iterator, const Tetel>;

    TetelLista() = default;
    TetelLista(const TetelLista& o); // a deep copy: the calculation may run on a copy
    TetelLista& operator=(const TetelLista& o);
    TetelLista(TetelLista&&) noexcept = default;
    TetelLista& operator=(TetelLista&&) noexcept = default;

    std::size_t Meret() const { return tetelek_.size(); }
    bool Ures() const { return tetelek_.empty(); }

    // The items in list order. Do not add or remove items while walking them this way; walk
    // Sorrendben() instead when a step writes as it goes.
    iterator begin() {
        Rendez();
        return iterator(tetelek_.cbegin());
    }
    iterator end() { return iterator(tetelek_.cend()); }
    const_iterator begin() const {
        Rendez();
        return const_iterator(tetelek_.cbegin());
    }
    const_iterator end() const { return const_iterator(tetelek_.cend()); }
    // The i-th item in list order (0-based).
    Tetel& operator[](std::size_t i) {
        Rendez();
        return *tetelek_.at(i);
    }
    const Tetel& operator[](std::size_t i) const {
        Rendez();
        return *tetelek_.at(i);
    }
    // The items in list order as pointers: items added while walking them are not among them, and
    // the pointers stay valid until their item is removed.
    std::vector<Tetel*> Sorrendben();

    // The first item of the code in list order, or nullptr.
    Tetel* Elso(std::string_view kod);
    const Tetel* Elso(std::string_view kod) const;
    // The first item of the code that came from the recurring item with serial rjSorszam
    // (SF_RJSORSZAM equal; nullopt finds an item without one), or nullptr.
    Tetel* Keres(std::string_view kod, std::optional<int> rjSorszam);
    const Tetel* Keres(std::string_view kod, std::optional<int> rjSorszam) const;
    // Whether the list holds an item of the code: asked before a lookup in list order, which sorts.
    bool Van(std::string_view kod) const;
    // Every item of the code, in list order.
    std::vector<Tetel*> Mind(std::string_view kod);

    // Adds an item and puts it in its place; the reference stays valid until the item is removed.
    Tetel& Hozzaad(Tetel t);
    // Removes the first item of the code; false when there is none.
    bool TorolElso(std::string_view kod);
    // Removes every item of the code; returns how many.
    int TorolMind(std::string_view kod);
    // Removes this item (an item of this list, by address). std::logic_error for any other.
    void Torol(const Tetel& t);
    void Urit() { tetelek_.clear(); }

    // The recurring items the clerk deleted from this payment (code, RJ_SORSZAM): the recalculations
    // of the payment bring them in no more (RJogcimFelvitel). Stored on the payment's first row
    // (SF_TOROLTRJ, TetelTarolas.h).
    struct IsmetlodoKulcs {
        std::string kod;
        int sorszam = 0;
        auto operator<=>(const IsmetlodoKulcs&) const = default;
    };
    const std::set<IsmetlodoKulcs>& ToroltIsmetlodok() const { return toroltIsmetlodok_; }
    bool IsmetlodoTorolve(std::string_view kod, int sorszam) const {
        return toroltIsmetlodok_.count({std::string(kod), sorszam}) != 0;
    }
    // The clerk's delete of item `t`: one that came from a recurring item is remembered as deleted.
    void KeziTorles(const Tetel& t);
    // As stored: "410/1 130/2"; and read back from that text (parts that are not such a pair are left).
    std::string ToroltIsmetlodokSzovege() const;
    void ToroltIsmetlodokOlvasasa(std::string_view szoveg);
    static std::set<IsmetlodoKulcs> ToroltIsmetlodokSzovegbol(std::string_view szoveg);

    // Puts the list in its order (after a key field was changed in place; every read does it too).
    void Rendez() const;
    // The items as values, in list order.
    std::vector<Tetel> Masolat() const;

    // The list order: true when a comes before b.
    static bool Elobb(const Tetel& a, const Tetel& b);

  private:
    mutable Tar tetelek_;
    std::set<IsmetlodoKulcs> toroltIsmetlodok_;
};

// The sum of a number field over the items of one code (empty counts as 0).
double KodOsszeg(const TetelLista& l, std::string_view kod, SzamMezo mezo = &Tetel::SF_OSSZEG);
// The sum of a number field over the items that pass `felt`.
double Osszeg(const TetelLista& l, const std::function<bool(const Tetel&)>& felt, SzamMezo mezo);

} // namespace payroll
