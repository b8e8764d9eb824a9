/*
 * Words what recalculating a stored payment from the current data would change, for the clerk to
 * see when opening it. SzamitottMozdulasUzenet runs Szamf on copies of the context and the stored
 * list. It sums the items the program computes, by code, before and after. Each code whose rounded
 * sum moved becomes a row naming the master-data field that gates or prices that code, as it
 * stands now. kKodMezok and KivaKapuzza choose those fields, and MezoAllasa words them.
 */
#include "payroll/SzamitottMozdulasok.h"

#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "payroll/BeirtErtek.h"
#include "payroll/Jarulekok.h"
#include "payroll/Szamf.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <iterator>
#include <map>
#include <string_view>
#include <utility>

namespace payroll {

namespace {

// The master-data field of the employee that gates (or prices) the item of each code the steps compute.
struct KodMezo {
    std::string_view kod;
    std::string_view mezo;
    bool jelzo; // a flag, told "Igen" / "Nem"; otherwise the field's figure
};
// Looked up by code in table order. A code missing here names no employee field in its row.
constexpr KodMezo kKodMezok[] = {
    {"280", "DG_ERDEKTAGD", true},
    {"300", "DG_NYUGJAR", true},
    {"301", "DG_NYUGJAR", true},
    {"304", "DG_MPJDOLG", true},
    {"306", "DG_EGBIZJARTERM", true},
    {"307", "DG_EGBIZJARPENZ", true},
    {"313A", "DG_ELSOHAZASOSSZ", false},
    {"314A", "DG_CSALKEDV", false},
    {"315", "DG_FOGYKEDV", true},
    {"326", "DG_EHOLEV", true},
    {"330", "DG_SZHA", true},
    {"339", "DG_SZHA", true},
    {"342", "DG_BALJAR", true},
    {"360", "DG_EVA", true},
    {"390", "DG_SZHA", true},
    {"700A", "DG_NYUGJAR", true},
    {"701A", "DG_NYUGJAR", true},
    {"706A", "DG_EGBIZJARTERM", true},
    {"707A", "DG_EGBIZJARPENZ", true},
    // The social contribution tax reliefs: the base and the relief of each phase.
    {"327J", "DG_KOZFOGL", true},
    {"328J", "DG_KOZFOGL", true},
    {"327K", "DG_GYGONDKEDV", true},
    {"328K", "DG_GYGONDKEDV", true},
    {"327R", "DG_REHAB", true},
    {"328R", "DG_REHAB", true},
    {"327N", "DG_SZAKKEPZETLEN", true},
    {"328N", "DG_SZAKKEPZETLEN", true},
    {"327T", "DG_PKEZDO", true},
    {"328T", "DG_PKEZDO", true},
    {"327U", "DG_PKEZDO", true},
    {"328U", "DG_PKEZDO", true},
    {"327S", "DG_IDOSKORU", true},
    {"328S", "DG_IDOSKORU", true},
    {"327V", "DG_ALLASKER", true},
    {"328V", "DG_ALLASKER", true},
    {"327W", "DG_ALLASKER", true},
    {"328W", "DG_ALLASKER", true},
    {"327X", "DG_GYESUTAN", true},
    {"328X", "DG_GYESUTAN", true},
    {"327Y", "DG_GYESUTAN", true},
    {"328Y", "DG_GYESUTAN", true},
    {"3271", "DG_SZABADVALL", true},
    {"3281", "DG_SZABADVALL", true},
    {"3272", "DG_SZABADVALL", true},
    {"3282", "DG_SZABADVALL", true},
};

// Codes in kKivaMentesKodok also name the company's CG_KIVA flag. The same test chooses the
// closing advice that sends the clerk to the company data as well.
bool KivaKapuzza(std::string_view kod) {
    return std::find(std::begin(kKivaMentesKodok), std::end(kKivaMentesKodok), kod) !=
           std::end(kKivaMentesKodok);
}

// Returns a suffix starting with "; ", which goes inside the row's parentheses. It is empty for a
// code that neither table lists.
std::string MezoAllasa(const Kornyezet& k, std::string_view kod) {
    std::string s;
    for (const KodMezo& m : kKodMezok)
        if (m.kod == kod) {
            s = "; a dolgozó törzsadataiban \"" + data::MezoFelirat("Dolgozo", m.mezo) + "\" most \"" +
                (m.jelzo ? (k.dolgozo.Igen(m.mezo) ? std::string("Igen") : std::string("Nem"))
                         : common::Trim(k.dolgozo.Szoveg(m.mezo))) +
                "\"";
            // Only the first matching row of kKodMezok is used.
            break;
        }
    if (KivaKapuzza(kod))
        s += "; a cég adataiban \"" + data::MezoFelirat("Cegek", "CG_KIVA") + "\" most \"" +
             (k.ceg.ceg.Igen("CG_KIVA") ? "Igen" : "Nem") + "\"";
    return s;
}

// The amounts of the items the program computes, by code, with the code's name.
using Osszegek = std::map<std::string, std::pair<double, std::string>>;
// Rows with an SF_RJSORSZAM and rows whose amount was typed in are left out. Several rows of one
// code are summed under the last row's name.
Osszegek SzamitottOsszegek(const TetelLista& l) {
    Osszegek m;
    for (const Tetel& t : l)
        if (!t.SF_RJSORSZAM && !Beirt(t, BeirtMezo::Osszeg)) {
            auto& [osszeg, nev] = m[t.SF_JCKOD];
            osszeg += Szam(t.SF_OSSZEG);
            nev = t.SF_JCNEV;
        }
    return m;
}

} // namespace

std::string SzamitottMozdulasUzenet(const Kornyezet& k, const TetelLista& tarolt) {
    // The recalculation as the window runs it, on copies: the context's notices and the figures it
    // names are the recalculation's own; the re-share of the month's earlier payments is the store's.
    Kornyezet most = k;
    // The copy's tarolt and warnings are cleared before the run. This way the run starts from the
    // stored list alone, with no notices carried over from the caller's context.
    most.tarolt.reset();
    most.figyelmeztetesek.clear();
    TetelLista uj = tarolt;
    try {
        // Any failure of the recalculation gives no message at all, rather than a partial one.
        Szamf(most, uj, {});
    } catch (const std::exception&) {
        return {};
    }
    Osszegek volt = SzamitottOsszegek(tarolt);
    const Osszegek lett = SzamitottOsszegek(uj);
    // A code that only the recalculation produces enters with 0 stored, so new items are reported.
    // A code that vanishes keeps its stored sum and is compared against 0.
    for (const auto& [kod, o] : lett)
        volt.try_emplace(kod, 0.0, o.second);
    const auto ft = [](double v) { return common::ForintSzoveg(static_cast<int64_t>(Kerek(v))); };
    std::string sorok;
    bool ceget = false;
    for (const auto& [kod, o] : volt) {
        const auto l = lett.find(kod);
        const double v = o.first, u = l == lett.end() ? 0.0 : l->second.first;
        // Both sums go through Kerek before comparing, so a difference Kerek removes gives no row.
        // For example, a stored 12000 recalculated to 12500 gives a row of 500 more.
        if (Kerek(v) == Kerek(u))
            continue;
        sorok += "\n" + kod + " jogcím (" + o.second + "): a tárolt " + ft(v) + " helyett " + ft(u) + " (" +
                 ft(std::abs(u - v)) + "-tal " + (u > v ? "több" : "kevesebb") + MezoAllasa(k, kod) + ")";
        // One KIVA-gated row is enough to switch the closing advice to the company data too.
        ceget = ceget || KivaKapuzza(kod);
    }
    // No row moved, so the stored payment matches the recalculation and nothing is shown.
    if (sorok.empty())
        return {};
    return "Figyelem!\rA kifizetés tárolása óta a dolgozó törzsadatai vagy a hónap többi kifizetése "
           "megváltoztak: újraszámolva a program ezeket a tételeket a mostani adatokból számolja:" +
           sorok +
           (ceget ? "\rHa a törzsadat nem helyes, javítsa a dolgozó vagy a cég törzsadatait, mielőtt "
                    "újraszámolja a kifizetést!"
                  : "\rHa a törzsadat nem helyes, javítsa a dolgozó törzsadatait, mielőtt újraszámolja a "
                    "kifizetést!");
}

} // namespace payroll
