#include "payroll/UtaltTetelek.h"

#include "common/Datum.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/Tetelfelvitel.h"

#include <cstdint>
#include <exception>
#include <vector>

namespace payroll {

namespace {

bool SzamlaNelkul(const Tetel& t) {
    return common::IsBlank(t.SF_SZAMLA);
}

std::string Szamlaja(const Rekord& rj) {
    return common::Trim(rj.Szoveg("RJ_KEDVSZAMLASZ"));
}

} // namespace

std::vector<const Rekord*> HelyetteIsmetlodok(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    std::vector<const Rekord*> v;
    if (t.SF_RJSORSZAM || l.ToroltIsmetlodok().empty())
        return v;
    for (const Rekord& rj : k.rjogcimek)
        if (rj.Szoveg("RJ_JCKOD") == t.SF_JCKOD &&
            l.IsmetlodoTorolve(t.SF_JCKOD, static_cast<int>(rj.Szam("RJ_SORSZAM"))) && RJogcimHonapban(k, rj))
            v.push_back(&rj);
    return v;
}

const Rekord* HelyetteIsmetlodo(const Kornyezet& k, const TetelLista& l, const Tetel& t) {
    const std::vector<const Rekord*> v = HelyetteIsmetlodok(k, l, t);
    if (v.empty())
        return nullptr;
    // Which of the deleted items the row stands for is the clerk's to say when they send to different
    // accounts: no guess.
    for (const Rekord* rj : v)
        if (Szamlaja(*rj) != Szamlaja(*v.front()))
            return nullptr;
    return v.front();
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
    std::string s =
        "A(z) " + t.SF_JCKOD + " jogcím (" + t.SF_JCNEV + ") " +
        common::ForintSzoveg(static_cast<int64_t>(Kerek(Szam(t.SF_OSSZEG)))) +
        "-os tételének nincs bankszámlaszáma (\"Számla\"): a program levonja a dolgozótól, de a(z) " +
        common::FormatDate(k.kifizDat) +
        ". napi utalás fájlja nem küldi el, és amíg a tételnek nincs számlaszáma, a jogcím fájlja el "
        "sem készül.";
    // In place of one of several deleted items sending to different accounts: the clerk picks the one.
    std::string szamlak;
    for (const Rekord* rj : HelyetteIsmetlodok(k, l, t)) {
        if (Szamlaja(*rj).empty() || szamlak.find(Szamlaja(*rj)) != std::string::npos)
            continue;
        const std::string kinek = common::Trim(rj->Szoveg("RJ_KEDVNEV"));
        szamlak +=
            (szamlak.empty() ? "" : ", ") + Szamlaja(*rj) + (kinek.empty() ? "" : " (" + kinek + " részére)");
    }
    if (!szamlak.empty())
        s += " A kifizetésből törölt ismétlődő " + t.SF_JCKOD + " tételek számlái: " + szamlak +
             ": írja be a \"Számla\" mezőbe azt, amelyikre ez a tétel megy.";
    return s;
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
