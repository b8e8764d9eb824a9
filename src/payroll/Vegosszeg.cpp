#include "payroll/Vegosszeg.h"

#include "common/Ev2015.h"
#include "common/SegedUnit.h"
#include "payroll/Hibak.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Tetelfelvitel.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace payroll {

namespace {

bool Tipusa(std::string_view tipus, std::string_view tipusok) {
    return tipus.size() == 1 && tipusok.find(tipus.front()) != std::string_view::npos;
}

// The type classes of the totals.
constexpr std::string_view kJovedelem = "12";
constexpr std::string_view kLevonas = "34";
constexpr std::string_view kTagdij = "FBM";
constexpr std::string_view kJarulek = "89ADXY";
constexpr std::string_view kAdo = "E6";
constexpr std::string_view kVallalatiTeher = "CGHIJKLNTUV";
// The net pay takes the membership fees "F" and "M" apart and "B" among the contributions and taxes.
constexpr std::string_view kNettoTagdij = "FM";
constexpr std::string_view kNettoJarulekAdo = "689ABDEXY";

// Whose code the company has: its type and whether it is paid out.
struct Besorolas {
    std::string tipus;
    bool kifizetheto = false;
};

// The total items themselves: left out of every sum whatever type a company gives their codes, so that
// a recalculation never counts the totals of the run before.
bool OsszesitoTetel(std::string_view kod) {
    return kod.size() == 3 && kod >= "748" && kod <= "757";
}

template <class F> void Bejar(const CegAdatok& ceg, const TetelLista& l, F&& f) {
    for (const Tetel& t : l) {
        if (OsszesitoTetel(t.SF_JCKOD))
            continue;
        const Rekord* jc = ceg.jogcimek.Keres(t.SF_JCKOD);
        if (!jc)
            continue; // a code the company lacks belongs to no class
        f(t, Besorolas{jc->Szoveg("JC_TIPUS"), jc->Igen("JC_KIFIZ")}, *jc);
    }
}

// A deduction of formula kind 07 takes the employee's net before it, or a share of it, and hands it to
// him another way than the cash. A formula the code no longer reads as a number hands over nothing.
bool NettoReszlete(const Rekord& jc) {
    try {
        return SzamitasiKeplet(jc) == 7;
    } catch (const SzamfejtesHiba&) {
        return false;
    }
}

} // namespace

void VegosszegTetelek(Kornyezet& k, TetelLista& l) {
    long double jarulek = 0, ado = 0, tagdij = 0, jovedelem = 0, teher = 0, levonas = 0;
    Bejar(k.ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord&) {
        const double o = Szam(t.SF_OSSZEG);
        if (Tipusa(b.tipus, kJarulek))
            jarulek += o;
        if (Tipusa(b.tipus, kAdo))
            ado += o;
        if (Tipusa(b.tipus, kTagdij))
            tagdij += o;
        if (b.kifizetheto && Tipusa(b.tipus, kJovedelem))
            jovedelem += o;
        if (Tipusa(b.tipus, kVallalatiTeher) || t.SF_JCKOD == "339")
            teher += o;
        if (b.kifizetheto && Tipusa(b.tipus, kLevonas))
            levonas += o;
    });
    JogcimFelvitel(k, l, "752", Kerek(jarulek));
    JogcimFelvitel(k, l, "753", Kerek(ado));
    JogcimFelvitel(k, l, "754", Kerek(tagdij));
    JogcimFelvitel(k, l, "755", Kerek(jovedelem - ado - jarulek));
    JogcimFelvitel(k, l, "756", Kerek(teher));
    JogcimFelvitel(k, l, "757", Kerek(levonas));
}

int64_t KifizetesiKerekites(int64_t netto) {
    const int64_t r = netto % common::ev::kKifizetesKerekites; // the sign of the net pay
    return r > 2 ? common::ev::kKifizetesKerekites - r : -r;
}

int64_t KifizetendoNettobol(int64_t netto) {
    return netto + KifizetesiKerekites(netto);
}

void NettoSzamitas(Kornyezet& k, TetelLista& l) {
    long double p = 0, le = 0, ta = 0, ja = 0;
    Bejar(k.ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord&) {
        if (!b.kifizetheto)
            return;
        const double o = Szam(t.SF_OSSZEG);
        if (Tipusa(b.tipus, kJovedelem))
            p += o;
        else if (Tipusa(b.tipus, kLevonas))
            le += o;
        else if (Tipusa(b.tipus, kNettoTagdij))
            ta += o;
        else if (Tipusa(b.tipus, kNettoJarulekAdo))
            ja += o;
    });
    const int64_t n = common::Kerekit(p - le - ta - ja);
    const int64_t kifizetendo = KifizetendoNettobol(n);
    JogcimFelvitel(k, l, "748", static_cast<double>(n));
    JogcimFelvitel(k, l, "749", static_cast<double>(kifizetendo - n));
    JogcimFelvitel(k, l, "750", static_cast<double>(kifizetendo));
}

void NemKifizetendo(Kornyezet& k, TetelLista& l) {
    long double s = 0;
    Bejar(k.ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord& jc) {
        // Exactly "N": an item whose flag was never set is neither paid out nor counted here.
        if (Tipusa(b.tipus, kJovedelem) && jc.Szoveg("JC_KIFIZ") == "N")
            s += Szam(t.SF_OSSZEG);
    });
    JogcimFelvitel(k, l, "751", Kerek(s));
}

Vegosszegek VegosszegKiir(const CegAdatok& ceg, const TetelLista& l) {
    long double jovedelem = 0, egyeb = 0;
    Bejar(ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord&) {
        if (b.tipus == "1")
            jovedelem += Szam(t.SF_OSSZEG);
        else if (b.tipus == "2")
            egyeb += Szam(t.SF_OSSZEG);
    });
    const auto tetel = [&](std::string_view kod) { return common::Kerekit(KodOsszeg(l, kod)); };
    Vegosszegek v;
    v.jovedelem = common::Kerekit(jovedelem);
    v.egyebJuttatas = common::Kerekit(egyeb);
    v.levonasok = tetel("757");
    v.tagdijak = tetel("754");
    v.jarulekok = tetel("752");
    v.adok = tetel("753");
    v.vallalatiTerhek = tetel("756");
    v.nemKifizetendo = tetel("751");
    v.kifizetendo = tetel("750");
    return v;
}

std::vector<KifizetesiMod> KifizetesModjai(const CegAdatok& ceg, const TetelLista& l) {
    // The list is in the order of codes, as the payslip prints them: a code's items are adjacent.
    std::vector<KifizetesiMod> modok;
    Bejar(ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord& jc) {
        if (!b.kifizetheto || !Tipusa(b.tipus, kLevonas) || !NettoReszlete(jc))
            return;
        if (modok.empty() || modok.back().kod != t.SF_JCKOD)
            modok.push_back({t.SF_JCKOD, jc.Szoveg("JC_NEV"), 0});
        modok.back().osszeg += common::Kerekit(Szam(t.SF_OSSZEG));
    });
    if (l.Elso("750"))
        modok.push_back({"750", kKifizetendoFelirat, common::Kerekit(KodOsszeg(l, "750"))});
    return modok;
}

bool KeszpenzOsszesito::Tetel(double tetel) {
    if (tetel < 0) {
        tartozas -= tetel;
        return false;
    }
    osszeg += tetel;
    return true;
}

void KeszpenzOsszesito::Hozzaad(const KeszpenzOsszesito& masik) {
    osszeg += masik.osszeg;
    tartozas += masik.tartozas;
}

int64_t DolgozonakKifizetett(const CegAdatok& ceg, const TetelLista& l) {
    int64_t s = 0;
    for (const KifizetesiMod& m : KifizetesModjai(ceg, l))
        s += m.osszeg;
    return s;
}

bool JuttatasNelkul(const CegAdatok& ceg, const TetelLista& l) {
    bool van = false;
    Bejar(ceg, l, [&](const Tetel& t, const Besorolas& b, const Rekord&) {
        if (Tipusa(b.tipus, kJovedelem) && Szam(t.SF_OSSZEG) != 0)
            van = true;
    });
    return !van;
}

} // namespace payroll
