#include "payroll/UtaltTetelek.h"

#include "common/Datum.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Tetelfelvitel.h"

#include <cstdint>
#include <exception>

namespace payroll {

namespace {

bool SzamlaNelkul(const Tetel& t) {
    return common::IsBlank(t.SF_SZAMLA);
}

std::string Szamlaja(const Rekord& rj) {
    return common::Trim(rj.Szoveg("RJ_KEDVSZAMLASZ"));
}

} // namespace

const Rekord* HelyetteIsmetlodo(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (t.SF_RJSORSZAM || l.ToroltIsmetlodok().empty())
        return nullptr;
    for (const Rekord& rj : k.rjogcimek)
        if (rj.Szoveg("RJ_JCKOD") == t.SF_JCKOD &&
            l.IsmetlodoTorolve(t.SF_JCKOD, static_cast<int>(rj.Szam("RJ_SORSZAM"))) && RJogcimHonapban(k, rj))
            return &rj;
    return nullptr;
}

void HelyettesSzamla(const Kornyezet& k, const TetelLista& l, Tetel& t) {
    if (!SzamlaNelkul(t))
        return;
    if (const Rekord* rj = HelyetteIsmetlodo(k, l, t); rj && !Szamlaja(*rj).empty())
        t.SF_SZAMLA = Szamlaja(*rj);
}

void HelyettesSzamlak(const Kornyezet& k, TetelLista& l) {
    if (l.ToroltIsmetlodok().empty())
        return;
    for (Tetel* t : l.Sorrendben())
        HelyettesSzamla(k, l, *t);
}

bool UtalandoTetel(const Kornyezet& k, const Tetel& t) {
    if (Kerek(Szam(t.SF_OSSZEG)) < 1)
        return false;
    const Rekord* jc = k.Jogcim(t.SF_JCKOD);
    if (!jc || !TipusEgyike(*jc, "34") || !jc->Igen("JC_KIFIZ"))
        return false;
    try {
        if (SzamitasiKeplet(*jc) == 7)
            return true;
    } catch (const std::exception&) {
        // An unreadable formula is told by the calculation; the code may still go to a beneficiary.
    }
    for (const Rekord& rj : k.rjogcimek)
        if (rj.Szoveg("RJ_JCKOD") == t.SF_JCKOD && !Szamlaja(rj).empty())
            return true;
    return false;
}

std::string SzamlaNelkuliUzenet(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    if (!SzamlaNelkul(t) || !UtalandoTetel(k, t))
        return {};
    if (const Rekord* rj = HelyetteIsmetlodo(k, l, t); rj && !Szamlaja(*rj).empty())
        return {};
    return "A(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") " +
           common::ForintSzoveg(static_cast<int64_t>(Kerek(Szam(t.SF_OSSZEG)))) +
           "-os tételének nincs bankszámlaszáma (\"Számla\"): a program levonja a dolgozótól, de a(z) " +
           common::FormatDate(k.kifizDat) +
           ". napi utalás fájlja nem küldi el, és amíg a tételnek nincs számlaszáma, a jogcím fájlja el sem "
           "készül.";
}

std::optional<std::string> SzamlaNelkuliTetelKerdes(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    const std::string u = SzamlaNelkuliUzenet(k, l, t);
    if (u.empty())
        return std::nullopt;
    return "Figyelem!\r" + u + "\rValóban számlaszám nélkül veszi fel a tételt?";
}

std::optional<std::string> SzamlaNelkuliKerdes(const Kornyezet& k, const TetelLista& l) {
    std::string s;
    for (const Tetel& t : l)
        if (const std::string u = SzamlaNelkuliUzenet(k, l, t); !u.empty())
            s += "\r" + u;
    if (s.empty())
        return std::nullopt;
    return "Figyelem!" + s + "\rValóban így rögzíti a kifizetést?";
}

} // namespace payroll
