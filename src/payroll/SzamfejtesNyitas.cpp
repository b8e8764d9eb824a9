#include "payroll/SzamfejtesNyitas.h"

#include "common/Datum.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/TableDefs.h"
#include "data/YearDirectory.h"
#include "engine/Database.h"
#include "engine/Errors.h"
#include "engine/Names.h"
#include "masterdata/JogcimSzabalyok.h"
#include "payroll/BeirtErtek.h"
#include "payroll/HaviOsszeg.h"
#include "payroll/KorabbiJelek.h"
#include "payroll/OsszegSzamitas.h"
#include "payroll/Osszesen.h"
#include "payroll/RJogcimFelvitel.h"
#include "payroll/SzamitottMozdulasok.h"
#include "payroll/Tetelfelvitel.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace payroll {

std::optional<std::string> DolgozoAdatHiba(const Rekord& dolgozo) {
    const std::string kinek = "A(z) " + dolgozo.Szoveg("DG_TORZSSZAM") + " törzsszámú dolgozó ";
    const std::string nem = ": a dolgozó nem számfejthető!";
    if (dolgozo.Szoveg("DG_ALKMIN").empty())
        return kinek + "alkalmazási minősége (" + data::MezoFelirat("Dolgozo", "DG_ALKMIN") +
               ") nincs megadva" + nem;
    const std::string berforma = dolgozo.Szoveg("DG_BERFORM");
    if (berforma.empty())
        return kinek + "bérformája (" + data::MezoFelirat("Dolgozo", "DG_BERFORM") + ") nincs megadva" + nem;
    if (berforma == "2" && dolgozo.Szam("DG_NAPIKOTORA") == 0)
        return kinek + "órabéres, de a napi kötelező óraszáma (" +
               data::MezoFelirat("Dolgozo", "DG_NAPIKOTORA") + ") 0" + nem;
    return std::nullopt;
}

TaroltKifizetes KifizetesBetoltese(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs) {
    TaroltKifizetes t;
    t.tetelek = TetelekBetoltese(db, tabla, kulcs);
    for (Tetel* tetel : t.tetelek.Sorrendben())
        if (masterdata::HozottAdatKod(tetel->SF_JCKOD)) {
            t.hozott.push_back(*tetel);
            t.tetelek.Torol(*tetel);
        }
    return t;
}

std::string HonapIsmetlodoUzenet(const Kornyezet& k, const TetelLista& l) {
    if (!k.honapbanVolt)
        return {};
    const auto ft = [](double v) { return ForintSzoveg(static_cast<int64_t>(Kerek(v))); };
    std::string tetelek;
    bool havi = false, szazalekos = false;
    for (const Rekord& rj : k.rjogcimek) {
        const std::string kod = rj.Szoveg("RJ_JCKOD");
        const int sorszam = static_cast<int>(rj.Szam("RJ_SORSZAM"));
        const Rekord* jc = k.Jogcim(kod);
        if (!jc || masterdata::HozottAdatKod(kod) || !RJogcimHonapban(k, rj) ||
            l.IsmetlodoTorolve(kod, sorszam))
            continue;
        const Tetel* t = l.Keres(kod, sorszam);
        const std::string nev = t ? t->SF_JCNEV : jc->Szoveg("JC_NEV");
        const double szazalek =
            t && Beirt(*t, BeirtMezo::Szazalek) ? Szam(t->SF_SZAZALEK) : rj.SzamHaVan("RJ_SZAZ").value_or(0);
        const std::optional<double> adott = rj.SzamHaVan("RJ_OSSZEG");
        const int keplet = SzamitasiKeplet(*jc);
        std::string sor = "\n" + kod + " " + nev + ": ";
        if (szazalek != 0) {
            // Each payment's own, of a base only the payment's last step knows: its percentage, no figure.
            szazalekos = true;
            sor += SzamIrasa(szazalek) + " %";
        } else if (adott && (keplet == 0 || keplet == 6 || keplet == 7 || keplet == 8)) {
            havi = true;
            const double ebben = t ? Kerek(Szam(t->SF_OSSZEG)) : 0;
            const auto m = k.osszesen.OsszIsmetlodo.find({kod, sorszam});
            const double masok = m == k.osszesen.OsszIsmetlodo.end() ? 0 : Kerek(m->second);
            sor += ft(ebben);
            // More than the amount in the month's other payments (an amount lowered since) is named in
            // the run's own notice (HaviTobbletUzenet); the list says what they hold.
            if (masok > 0)
                sor += " (a havi " + ft(*adott) + " összegből a hónap többi kifizetésében már " + ft(masok) +
                       " van)";
            else if (ebben != Kerek(*adott))
                sor += " (a havi összeg " + ft(*adott) + ")";
        } else if (t) {
            sor += ft(Szam(t->SF_OSSZEG));
        } else {
            continue;
        }
        tetelek += sor;
    }
    if (tetelek.empty())
        return {};
    std::string s =
        "A hónap egy további kifizetése. A dolgozó ismétlődő tételei ebben a kifizetésben:" + tetelek + "\r";
    if (havi)
        s += "A havi összegben megadott tételből a hónap kifizetései együtt egyszer vonnak le vagy fizetnek "
             "ki "
             "annyit, amennyit az ismétlődő tétel ad: amit a hónap egy tárolt kifizetése már felvett belőle, "
             "az "
             "azon marad. ";
    if (szazalekos)
        s += "A százalékos tétel minden kifizetésé, összegét a kifizetés számítása adja. ";
    return s +
           "Ha valamelyiket ebben a kifizetésben nem kéri, törölje a tételt: a program ebben a kifizetésben "
           "többé nem veszi fel.";
}

namespace {

// A stored payment read to be recalculated (opened in the window, or given its share again by the
// month's re-share): its rows an earlier build stored read as that build meant them (KorabbiJelolesek,
// whose notices it returns), and the payment as stored kept in the context, against which a
// recalculation names a figure the data moved since (Kornyezet::tarolt).
std::vector<std::string> TaroltKifizetesOlvasasa(Kornyezet& k, TetelLista& l) {
    std::vector<std::string> korabbiak = KorabbiJelolesek(k, l);
    k.tarolt = l;
    return korabbiak;
}

// What the rows of each recurring item (code, SF_RJSORSZAM) carry in the list: what the re-share and a
// stored payment's recalculation in the window keep on its row of it. An amount the clerk typed is his
// figure, not a share the program took: the program's figure beside it, and the one it gives when the
// clerk's figure goes, is what the month's other payments leave.
IsmetlodoOsszegek IsmetlodoSorai(const TetelLista& l) {
    IsmetlodoOsszegek m;
    for (const Tetel& t : l)
        if (t.SF_RJSORSZAM && !Beirt(t, BeirtMezo::Osszeg))
            m[{t.SF_JCKOD, *t.SF_RJSORSZAM}] += Szam(t.SF_OSSZEG);
    return m;
}

} // namespace

NyitottSzamfejtes SzamfejtesNyitasa(const CegAdatok& ceg, const Fejadatok& fej, std::string_view torzsszam,
                                    const FolyamatJelzo& folyamat, TaroltOsszevetes osszevetes) {
    NyitottSzamfejtes n;
    try {
        n.k.emplace(Kornyezet::Betolt(ceg, fej, torzsszam));
    } catch (const SzamfejtesHiba& h) {
        n.hiba = h.what();
        return n;
    }
    Kornyezet& k = *n.k;
    // What the clerk sees is what storing it gives: a payment dated before stored ones of the month is
    // calculated on its share in date order.
    k.datumSorrendben = true;
    n.lista =
        KifizetesBetoltese(*ceg.db, ceg.Tabla("Szamfejt"), {k.Torzsszam(), fej.honap, fej.kifizDat}).tetelek;
    n.alap = SzamfejtettAllapot(n.lista);
    if (!n.lista.Ures()) {
        n.tarolt = true;
        // The year-to-date totals as a calculation would see them: the entry dialog's minimum base of
        // an entrepreneur member reads them.
        OsszesenSzamol(k);
        // A payment stored before the typed figures were marked: read as the build that stored it read
        // it, each figure taken for typed named now, before any recalculation could change it. `alap`
        // stays the rows as stored, which the store compares with the table.
        n.figyelmeztetesek = TaroltKifizetesOlvasasa(k, n.lista);
        k.taroltReszek = IsmetlodoSorai(n.lista);
        // A debt another payment of the month left is named when this one is opened, as when it is
        // calculated: the clerk paying it out must know what the employee still owes. So is a month's
        // amount its payments carry beyond what it gives now.
        k.figyelmeztetesek.clear();
        HonapTartozasok(k, n.lista);
        HaviTobbletek(k, n.lista);
        TaroltMozdulasok(k);
        if (osszevetes == TaroltOsszevetes::Igen)
            if (std::string u = SzamitottMozdulasUzenet(k, n.lista); !u.empty())
                k.figyelmeztetesek.push_back(std::move(u));
        for (std::string& f : k.figyelmeztetesek)
            n.figyelmeztetesek.push_back(std::move(f));
        k.figyelmeztetesek.clear();
        n.vegosszegek = VegosszegKiir(ceg, n.lista);
        return n;
    }
    if (std::optional<std::string> hiba = DolgozoAdatHiba(k.dolgozo)) {
        n.k.reset();
        n.hiba = std::move(hiba);
        return n;
    }
    TetelLista uj;
    try {
        SzamfejtesEredmeny e = Szamf(k, uj, folyamat);
        n.figyelmeztetesek = std::move(e.figyelmeztetesek);
        if (const std::string u = HonapIsmetlodoUzenet(k, uj); !u.empty())
            n.figyelmeztetesek.push_back(u);
        n.vegosszegek = e.vegosszegek;
        n.munkaviszonyNelkul = e.munkaviszonyNelkul;
    } catch (const SzamfejtesHiba& h) {
        // Nothing of the run reached the list.
        n.hiba = h.what();
        return n;
    }
    n.lista = std::move(uj);
    return n;
}

TaroltAllapot SzamfejtettAllapot(const TetelLista& tetelek) {
    // Both sides of the comparison are items read through the same conversion, so equal rows give
    // equal states.
    TaroltAllapot a;
    for (const Tetel& t : tetelek)
        a.sorok.push_back(TetelSor(t));
    // The recurring items deleted from the payment, as its first row stores them.
    // Made in place: a value moved in through a temporary is one the optimiser cannot follow.
    if (!a.sorok.empty() && !tetelek.ToroltIsmetlodok().empty())
        a.sorok.front().emplace_back(tetelek.ToroltIsmetlodokSzovege());
    return a;
}

namespace {

// Stores the list as the payment's calculated items and puts its brought-forward items back after
// them (one whose serial the list takes is numbered after the others), inside the caller's transaction.
void TarolasHozottakkal(engine::Database& db, const std::string& tabla, const TetelKulcs& kulcs,
                        const TetelLista& lista, std::vector<Tetel> hozott) {
    TetelekRogzitese(db, tabla, kulcs, lista, TaroltAllapotOlvasasa(db, tabla, kulcs));
    int utolso = static_cast<int>(lista.Meret());
    for (const Tetel& t : hozott)
        utolso = std::max(utolso, t.SF_SORSZAM.value_or(0));
    for (Tetel& t : hozott)
        if (t.SF_SORSZAM.value_or(0) <= static_cast<int>(lista.Meret()))
            t.SF_SORSZAM = ++utolso;
    TetelekBeszurasa(db, tabla, hozott);
}

// The list's items the bank file of its payment date sends (dataservices::UtalasiTetelek): an amount of
// a forint or more on an account, to the recurring item's beneficiary or to the employee; a row of no
// recurring item (one the clerk typed in place of it) to the beneficiary of the code's item whose
// account it carries. A way the employee is paid (a transfer of kind 07, KifizetesModjai) is told among
// his ways already.
std::vector<BankiTetel> BankiTetelek(const CegAdatok& ceg, const std::string& torzsszam,
                                     const TetelLista& l) {
    const std::vector<KifizetesiMod> modok = KifizetesModjai(ceg, l);
    std::vector<BankiTetel> v;
    for (const Tetel& t : l) {
        const int64_t osszeg = static_cast<int64_t>(Kerek(Szam(t.SF_OSSZEG)));
        if (common::IsBlank(t.SF_SZAMLA) || osszeg <= 0 ||
            std::any_of(modok.begin(), modok.end(),
                        [&](const KifizetesiMod& m) { return m.kod == t.SF_JCKOD; }))
            continue;
        std::string kinek;
        engine::Statement rj =
            ceg.db->Cached("SELECT RJ_KEDVNEV FROM " + engine::QuoteTableName(ceg.Tabla("RJogcim")) +
                           " WHERE RJ_DGTORZSSZAM = ?1 AND RJ_JCKOD = ?2 AND (RJ_SORSZAM = ?3 OR (?4 = 0 AND"
                           " TRIM(RJ_KEDVSZAMLASZ) = ?5)) ORDER BY RJ_SORSZAM <> ?3, RJ_SORSZAM LIMIT 1");
        rj.Bind(1, engine::Value(torzsszam));
        rj.Bind(2, engine::Value(t.SF_JCKOD));
        rj.Bind(3, engine::Value(t.SF_RJSORSZAM.value_or(0)));
        rj.Bind(4, engine::Value(t.SF_RJSORSZAM ? 1 : 0));
        rj.Bind(5, engine::Value(common::Trim(t.SF_SZAMLA)));
        if (rj.Step())
            kinek = common::Trim(rj.Column(0, engine::FieldType::String).AsString());
        rj.Reset();
        if (kinek.empty()) {
            engine::Statement dg =
                ceg.db->Cached("SELECT DG_NEV FROM " + engine::QuoteTableName(ceg.Tabla("Dolgozo")) +
                               " WHERE DG_TORZSSZAM = ?1");
            dg.Bind(1, engine::Value(torzsszam));
            if (dg.Step())
                kinek = common::Trim(dg.Column(0, engine::FieldType::String).AsString());
            dg.Reset();
        }
        v.push_back({t.SF_JCKOD, t.SF_JCNEV, kinek, common::Trim(t.SF_SZAMLA), osszeg});
    }
    return v;
}

// Whether the list takes less than `elotte` took of a recurring item's month's amount, by the one rule of
// what a payment carries of it (HaviOsszeg.h): its row deleted or lowered, and not taken by a row the
// clerk added in its place. What it took then is the month's again, which its other payments are to be
// given their shares of.
bool HaviOsszegetEngedett(const Kornyezet& k, const TetelLista& elotte, const TetelLista& lista) {
    if (k.rjogcimek.empty())
        return false;
    const IsmetlodoOsszegek voltak = KifizetesHaviReszei(k, elotte);
    if (voltak.empty())
        return false;
    const IsmetlodoOsszegek most = KifizetesHaviReszei(k, lista);
    for (const auto& [ism, osszeg] : voltak) {
        const auto m = most.find(ism);
        if (Kerek(osszeg) > Kerek(m == most.end() ? 0.0 : m->second))
            return true;
    }
    return false;
}

// Whether the store of `lista` over `elotte` (what was stored of the payment) gives every payment of the
// month its share again, those dated before it too: the month has a payment dated before it (`datumok`,
// its payment dates in order), and the list left part of a month's amount it took, which those may take
// up. Read over the employee's context `k` of the payment when the caller has one; else one is loaded,
// only when the payment was stored and is not the month's first.
bool ElobbiekUjraosztasa(const CegAdatok& ceg, const TetelKulcs& kulcs, const TetelLista& elotte,
                         const TetelLista& lista, const std::vector<engine::Date>& datumok,
                         const Kornyezet* k = nullptr) {
    if (elotte.Ures() || datumok.empty() || datumok.front().days >= kulcs.kifizDat.days)
        return false;
    if (k)
        return HaviOsszegetEngedett(*k, elotte, lista);
    return HaviOsszegetEngedett(
        Kornyezet::Betolt(ceg, Fejadatok{common::ev::kEv, kulcs.honap, kulcs.kifizDat}, kulcs.torzsszam),
        elotte, lista);
}

// The payment dates of the employee's month, in order (a range of the table's key).

std::vector<engine::Date> HonapKifizetesDatumai(engine::Database& db, const std::string& tabla,
                                                const std::string& torzsszam, int honap) {
    engine::Statement st = db.Cached("SELECT DISTINCT SF_KIFIZDAT FROM " + engine::QuoteTableName(tabla) +
                                     " WHERE SF_DGTORZSSZAM = ?1 AND SF_HONAP = ?2 ORDER BY SF_KIFIZDAT");
    st.Bind(1, engine::Value(torzsszam));
    st.Bind(2, engine::Value(honap));
    std::vector<engine::Date> datumok;
    while (st.Step()) {
        const engine::Value v = st.Column(0, engine::FieldType::Date);
        if (v.IsDate())
            datumok.push_back(v.Dt());
    }
    return datumok;
}

// The re-share compares the stored payment with the list just stored, which the employee was never
// paid: the payment being stored is told against what was stored of it before (nothing when it is
// new) instead, and not at all when that is what is stored now; in its place among the payment dates.
void SajatValtozas(const CegAdatok& ceg, const TetelKulcs& kulcs, const TetelLista& elotte,
                   const TetelLista& utana, std::vector<KifizetesValtozas>& valtozasok) {
    std::vector<std::string> figyelmeztetesek;
    const auto sajat = std::find_if(valtozasok.begin(), valtozasok.end(),
                                    [&](const KifizetesValtozas& v) { return v.kifizDat == kulcs.kifizDat; });
    if (sajat != valtozasok.end()) {
        figyelmeztetesek = std::move(sajat->figyelmeztetesek);
        valtozasok.erase(sajat);
    }
    if (SzamfejtettAllapot(utana) == SzamfejtettAllapot(elotte))
        return;
    const auto hely = std::find_if(valtozasok.begin(), valtozasok.end(), [&](const KifizetesValtozas& v) {
        return v.kifizDat.days > kulcs.kifizDat.days;
    });
    valtozasok.insert(hely, KifizetesValtozas{kulcs.kifizDat, KifizetesModjai(ceg, elotte),
                                              KifizetesModjai(ceg, utana), false, std::move(figyelmeztetesek),
                                              BankiTetelek(ceg, kulcs.torzsszam, elotte),
                                              BankiTetelek(ceg, kulcs.torzsszam, utana)});
}

// A deleted payment is told whether or not the month's other payments changed (the only payment of
// the month too): what it handed the employee is to be asked back, what he owed of it is gone. One
// that handed him nothing and withheld nothing is not named.
void TorlesValtozas(const CegAdatok& ceg, const TetelKulcs& kulcs, const TetelLista& elotte,
                    std::vector<KifizetesValtozas>& valtozasok) {
    std::vector<KifizetesiMod> modok = KifizetesModjai(ceg, elotte);
    std::vector<BankiTetel> bank = BankiTetelek(ceg, kulcs.torzsszam, elotte);
    if (bank.empty() &&
        std::all_of(modok.begin(), modok.end(), [](const KifizetesiMod& m) { return m.osszeg == 0; }))
        return;
    const auto hely = std::find_if(valtozasok.begin(), valtozasok.end(), [&](const KifizetesValtozas& v) {
        return v.kifizDat.days > kulcs.kifizDat.days;
    });
    valtozasok.insert(hely,
                      KifizetesValtozas{kulcs.kifizDat, std::move(modok), {}, true, {}, std::move(bank), {}});
}

} // namespace

std::vector<KifizetesValtozas> HonapKifizeteseinekUjraosztasa(const CegAdatok& ceg,
                                                              const std::string& torzsszam, int honap,
                                                              std::optional<engine::Date> utan) {
    engine::Database& db = *ceg.db;
    const std::string tabla = ceg.Tabla("Szamfejt");
    struct Kifizetes {
        TetelKulcs kulcs;
        TaroltKifizetes tarolt;
    };
    std::vector<Kifizetes> kifizetesek;
    engine::Database::Transaction tx(db);
    for (const engine::Date d : HonapKifizetesDatumai(db, tabla, torzsszam, honap)) {
        if (utan && d.days <= utan->days)
            continue;
        Kifizetes k{{torzsszam, honap, d}, KifizetesBetoltese(db, tabla, {torzsszam, honap, d})};
        // Brought-forward items alone are no calculation: nothing of the month is shared on them.
        if (!k.tarolt.tetelek.Ures())
            kifizetesek.push_back(std::move(k));
    }
    // Taken away first, so that each one's share counts only the payments before it.
    for (const Kifizetes& k : kifizetesek)
        TetelekRogzitese(db, tabla, k.kulcs, TetelLista{}, TaroltAllapotOlvasasa(db, tabla, k.kulcs));
    std::vector<KifizetesValtozas> valtozasok;
    for (size_t i = 0; i < kifizetesek.size(); ++i) {
        Kifizetes& k = kifizetesek[i];
        Kornyezet kor =
            Kornyezet::Betolt(ceg, Fejadatok{common::ev::kEv, honap, k.kulcs.kifizDat}, torzsszam);
        // A month's amount a stored payment took stays on it: this one keeps its own, and the month's
        // payments not yet stored again still hold theirs.
        kor.ujraosztas.emplace();
        kor.ujraosztas->sajat = IsmetlodoSorai(k.tarolt.tetelek);
        // Read by the rule the calculation reads the stored ones by (Osszesen.h), hand rows included.
        for (size_t j = i + 1; j < kifizetesek.size(); ++j)
            for (const auto& [kulcs, osszeg] : KifizetesHaviReszei(kor, kifizetesek[j].tarolt.tetelek)) {
                kor.ujraosztas->fuggo[kulcs] += osszeg;
                if (osszeg > 0)
                    kor.ujraosztas->fuggoNap[kulcs] = kifizetesek[j].kulcs.kifizDat.days;
            }
        // A payment stored before the typed figures were marked is read as the build that stored it
        // read it (its figures taken for typed are named with the run's notices); what it is compared
        // with below is read the same way, so that the marks alone are no change.
        std::vector<std::string> korabbiak = TaroltKifizetesOlvasasa(kor, k.tarolt.tetelek);
        TetelLista lista = k.tarolt.tetelek;
        // Every step of the month-wide amounts runs, every recurring item is given its share of the
        // month again, and the payment's own items (its wage, bonus) stay as stored, save one entered at a
        // percentage of a base they give, which follows it (KeziTetelek.h).
        SzamfejtesEredmeny e = UjraSzamol(kor, lista, kHaviUjraszamolas);
        e.figyelmeztetesek.insert(e.figyelmeztetesek.begin(), korabbiak.begin(), korabbiak.end());
        TarolasHozottakkal(db, tabla, k.kulcs, lista, std::move(k.tarolt.hozott));
        const TetelLista most = KifizetesBetoltese(db, tabla, k.kulcs).tetelek;
        // One whose rows an earlier build stored is told even when no figure changed: the marks its
        // notices name are stored now, and named nowhere again.
        if (!korabbiak.empty() || !(SzamfejtettAllapot(most) == SzamfejtettAllapot(k.tarolt.tetelek)))
            valtozasok.push_back({k.kulcs.kifizDat, KifizetesModjai(ceg, k.tarolt.tetelek),
                                  KifizetesModjai(ceg, most), false, std::move(e.figyelmeztetesek),
                                  BankiTetelek(ceg, torzsszam, k.tarolt.tetelek),
                                  BankiTetelek(ceg, torzsszam, most)});
    }
    tx.Commit();
    return valtozasok;
}

std::optional<std::string> JuttatasNelkuliKerdes(const CegAdatok& ceg, const TetelLista& lista) {
    if (lista.Ures() || !JuttatasNelkul(ceg, lista))
        return std::nullopt;
    std::string s = "A kifizetésnek nincs jövedelem- vagy juttatástétele";
    const int64_t kapott = DolgozonakKifizetett(ceg, lista);
    if (kapott < 0)
        s += ", a dolgozó a járulékai és levonásai miatt " + ForintSzoveg(-kapott) + "-tal tartozik";
    return s + ".\rValóban így rögzíti? A kifizetést a \"Számf. törlés\", majd a \"Rögzítés\" törli.";
}

namespace {

std::string Ft(double v) {
    return ForintSzoveg(static_cast<int64_t>(Kerek(v)));
}

// Each code whose amount differs between what the window showed and what the store writes, with both
// figures; the cash line in the payslip's words.
std::string ElteroTetelek(const TetelLista& mutatott, const TetelLista& tarolando) {
    std::map<std::string, std::pair<std::string, std::pair<double, double>>> kodok;
    for (const Tetel& t : mutatott) {
        auto& e = kodok[t.SF_JCKOD];
        e.first = t.SF_JCNEV;
        e.second.first += Szam(t.SF_OSSZEG);
    }
    for (const Tetel& t : tarolando) {
        auto& e = kodok[t.SF_JCKOD];
        e.first = t.SF_JCNEV;
        e.second.second += Szam(t.SF_OSSZEG);
    }
    const auto keszpenz = [](double v) {
        return v < 0 ? std::string(kTartozasFelirat) + " " + Ft(-v)
                     : std::string(kKifizetendoFelirat) + " " + Ft(v);
    };
    std::string s, vege;
    for (const auto& [kod, e] : kodok) {
        const auto [volt, lesz] = e.second;
        if (Kerek(volt) == Kerek(lesz))
            continue;
        if (kod == "750")
            vege = "\n" + keszpenz(volt) + " helyett " + keszpenz(lesz);
        else
            s += "\n" + kod + " " + e.first + ": " + Ft(volt) + " helyett " + Ft(lesz);
    }
    return s + vege;
}

// The question asked when the store would write the payment other than the window showed it, `miert`
// saying why: each figure that differs, the window showing what is to be stored.
std::string TarolandoKerdes(const std::string& miert, const TetelLista& mutatott,
                            const TetelLista& tarolando) {
    return "Figyelem!\r" + miert + ": a program most ezt tárolná, nem azt, amit az ablak eddig mutatott:" +
           ElteroTetelek(mutatott, tarolando) + "\rAz ablak most a tárolandó tételeket mutatja. Így rögzíti?";
}

std::vector<KifizetesValtozas> Rogzites(const CegAdatok& ceg, const TetelKulcs& kulcs,
                                        const TetelLista& lista, const TaroltAllapot& alap,
                                        const TetelLista* mutatott) {
    engine::Database& db = *ceg.db;
    const std::string tabla = ceg.Tabla("Szamfejt");
    engine::Database::Transaction tx(db);
    // Read inside the transaction, so that what the brought-forward window stored meanwhile is kept,
    // and what another workstation stored of the calculation is not silently replaced.
    TaroltKifizetes most = KifizetesBetoltese(db, tabla, kulcs);
    if (!(SzamfejtettAllapot(most.tetelek) == alap))
        throw engine::EngineError(engine::ecRecordChanged,
                                  std::string(kMasikMunkaallomasModositotta) + " (törzsszám " +
                                      kulcs.torzsszam + ", hónap " + std::to_string(kulcs.honap) + ")",
                                  tabla);
    const bool torles = lista.Ures();
    if (torles && most.tetelek.Ures()) {
        tx.Commit(); // nothing was stored of the calculation: nothing changes
        return {};
    }
    // What was stored of the payment before this store (nothing when it is new): what the employee may
    // have been paid of it already.
    const TetelLista elotte = std::move(most.tetelek);
    TarolasHozottakkal(db, tabla, kulcs, lista, std::move(most.hozott));
    std::vector<KifizetesValtozas> valtozasok;
    if (torles) {
        // A deleted payment leaves the month to the others, whatever their dates.
        valtozasok = HonapKifizeteseinekUjraosztasa(ceg, kulcs.torzsszam, kulcs.honap, std::nullopt);
        TorlesValtozas(ceg, kulcs, elotte, valtozasok);
    } else {
        // A payment stored before others of the month was calculated on its share of the month up to
        // it, as the window showed it, and is stored so; those after it were calculated on a month
        // that no longer stands: they are given their shares again, in date order. The latest one
        // stored needs nothing. One that left a month's amount it took (its row deleted or lowered, its
        // net gone), whatever its date: as the delete of a payment does, the month's other payments are
        // then given their shares of it again, those dated before it too (none before it: those after
        // it are every other one).
        const std::vector<engine::Date> datumok =
            HonapKifizetesDatumai(db, tabla, kulcs.torzsszam, kulcs.honap);
        const bool utanaIs = !datumok.empty() && datumok.back().days > kulcs.kifizDat.days;
        const bool mind = ElobbiekUjraosztasa(ceg, kulcs, elotte, lista, datumok);
        if (utanaIs || mind) {
            // Those after this one, or every payment of the month.
            const std::optional<engine::Date> utan =
                mind ? std::nullopt : std::optional<engine::Date>(kulcs.kifizDat);
            valtozasok = HonapKifizeteseinekUjraosztasa(ceg, kulcs.torzsszam, kulcs.honap, utan);
            const TetelLista utana = KifizetesBetoltese(db, tabla, kulcs).tetelek;
            // The re-share of every payment recalculates this one too, over the month as it stands
            // now: another workstation's store of another of its payments since the window's
            // calculation moves its figures. Nothing is stored other than what the clerk was shown.
            if (mutatott && !(SzamfejtettAllapot(utana) == SzamfejtettAllapot(*mutatott)))
                throw TarolasEltert(
                    utana, TarolandoKerdes("A hónap többi kifizetése az ablak számítása óta megváltozott "
                                           "(például egy másik munkaállomáson), és a rögzítés ezzel ennek "
                                           "a kifizetésnek a tételeit is megváltoztatja. A program semmit "
                                           "nem rögzített",
                                           *mutatott, utana));
            SajatValtozas(ceg, kulcs, elotte, utana, valtozasok);
        } else if (!elotte.Ures()) {
            // Nothing re-shared: a stored payment's row that sends money re-pointed to another account or
            // changed is told as the re-share tells it, with both bank lines and the two files' total.
            std::vector<BankiTetel> bankElotte = BankiTetelek(ceg, kulcs.torzsszam, elotte);
            std::vector<BankiTetel> bankUtana = BankiTetelek(ceg, kulcs.torzsszam, lista);
            if (!(bankElotte == bankUtana))
                valtozasok.push_back({kulcs.kifizDat,
                                      KifizetesModjai(ceg, elotte),
                                      KifizetesModjai(ceg, lista),
                                      false,
                                      {},
                                      std::move(bankElotte),
                                      std::move(bankUtana),
                                      true});
        }
    }
    tx.Commit();
    return valtozasok;
}

} // namespace

namespace {

// The trial of ElobbiekUtanTarolva: nullopt when the store keeps the list as it stands; else what the
// store writes of the payment, or why it could not be tried (`elmaradt`). `varakozik`: with the
// connection's wait for another workstation's store, else none.
std::optional<TetelLista> Probatarolas(const Kornyezet& k, const TetelLista& lista, bool varakozik,
                                       std::optional<std::string>& elmaradt) {
    elmaradt.reset();
    if (!k.tarolt || k.ujraosztas)
        return std::nullopt;
    const TetelKulcs kulcs{k.Torzsszam(), k.honap, k.kifizDat};
    engine::Database& db = *k.ceg.db;
    const std::string tabla = k.ceg.Tabla("Szamfejt");
    struct Varakozas {
        engine::Database& db;
        const int korabbi = db.BusyTimeout();
        ~Varakozas() { db.SetBusyTimeout(korabbi); }
    } varakozas{db};
    if (!varakozik)
        db.SetBusyTimeout(0);
    try {
        // Read outside any transaction: most recalculations of a stored payment leave its shares as they
        // were, and those take no lock of the year.
        if (!ElobbiekUjraosztasa(k.ceg, kulcs, *k.tarolt, lista,
                                 HonapKifizetesDatumai(db, tabla, kulcs.torzsszam, kulcs.honap), &k))
            return std::nullopt;
        engine::Database::Transaction tx(db);
        const TaroltAllapot alap = SzamfejtettAllapot(KifizetesBetoltese(db, tabla, kulcs).tetelek);
        Rogzites(k.ceg, kulcs, lista, alap, nullptr);
        TetelLista tarolva = KifizetesBetoltese(db, tabla, kulcs).tetelek;
        tx.Rollback();
        return tarolva;
    } catch (const engine::EngineError& e) {
        // The year read-only, or held by another workstation's store past the wait, which is told
        // with the data it waited for, as the store's own refusal is.
        elmaradt = common::HibaSzoveg(e);
        if (const std::string adat = data::AdatMegnevezes(tabla);
            e.Code() == engine::ecLocked && !adat.empty())
            *elmaradt += " (" + adat + ")";
    } catch (const SzamfejtesHiba& h) {
        // Another payment of the month cannot be calculated again: the store, which then stores
        // nothing, tells why too.
        elmaradt = h.what();
    }
    return std::nullopt;
}

} // namespace

std::optional<TetelLista> ElobbiekUtanTarolva(Kornyezet& k, const TetelLista& lista) {
    const bool korabban = k.elobbiekUtanElmaradt.has_value();
    std::optional<TetelLista> tarolva = Probatarolas(k, lista, !korabban, k.elobbiekUtanElmaradt);
    // Told once, when the trial is first refused: a later key tries without a wait, untold.
    if (k.elobbiekUtanElmaradt && !korabban)
        k.Figyelmeztet("Figyelem!\rA rögzítés a hónap korábbi kifizetéseit is újraszámolja, és ezzel ennek a "
                       "kifizetésnek a havi összegei is változhatnak, de a program ezt most nem tudta "
                       "kipróbálni: " +
                       *k.elobbiekUtanElmaradt +
                       "\rAz ablak a kifizetés saját számítását mutatja. A \"Rögzítés\" előbb újra "
                       "kipróbálja: ha a tárolandó tételek eltérnek az ablakban láthatóktól, megmutatja "
                       "őket, és megkérdezi, rögzítse-e így.");
    return tarolva;
}

ElmaradtProba ElmaradtProbatarolas(Kornyezet& k, const TetelLista& mutatott) {
    ElmaradtProba p;
    if (!k.elobbiekUtanElmaradt)
        return p;
    std::optional<TetelLista> tarolva = Probatarolas(k, mutatott, true, k.elobbiekUtanElmaradt);
    if (k.elobbiekUtanElmaradt) {
        p.hiba = *k.elobbiekUtanElmaradt;
        return p;
    }
    if (!tarolva || SzamfejtettAllapot(*tarolva) == SzamfejtettAllapot(mutatott))
        return p;
    p.kerdes = TarolandoKerdes("A rögzítés a hónap korábbi kifizetéseit is újraszámolja, és ezzel ennek a "
                               "kifizetésnek a tételei is megváltoznak",
                               mutatott, *tarolva);
    p.tarolando = std::move(tarolva);
    return p;
}

TarolasEltert::TarolasEltert(TetelLista t, std::string k)
    : std::runtime_error(k), tarolando(std::move(t)), kerdes(std::move(k)) {}

std::vector<KifizetesValtozas> SzamfejtesRogzitese(const CegAdatok& ceg, const TetelKulcs& kulcs,
                                                   const TetelLista& lista, const TaroltAllapot& alap,
                                                   const TetelLista* mutatott) {
    try {
        return Rogzites(ceg, kulcs, lista, alap, mutatott);
    } catch (const engine::EngineError& e) {
        // A statement that no longer fits the year's structure (a column gone, say), because another
        // workstation updated the year to a later build's meanwhile: rolled back, and said so in
        // words, with what to do.
        if (e.Code() != engine::ecLocked && data::EvUjabbValtozatu(*ceg.db))
            throw engine::EngineError(e.Code(), data::MasikFrissitetteUzenet(ceg.db->Path()));
        throw;
    }
}

} // namespace payroll
