#include "payroll/MunkahelySzamfejtes.h"

#include "common/Errors.h"
#include "common/Szoveg.h"
#include "engine/Names.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/UtaltTetelek.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace payroll {

std::vector<Rekord> MunkahelyDolgozoi(const CegAdatok& ceg, std::string_view mhkod) {
    const std::string tabla = ceg.Tabla("Dolgozo");
    engine::Statement st = ceg.db->Cached("SELECT * FROM " + engine::QuoteTableName(tabla) +
                                          " WHERE DG_MHKOD = ?1 ORDER BY DG_TORZSSZAM");
    st.Bind(1, engine::Value(common::Trim(mhkod)));
    return RekordokOlvasasa(st, tabla);
}

std::optional<std::string> KihagyasOka(const std::optional<engine::Date>& belep,
                                       const std::optional<engine::Date>& kilep, engine::Date kifizDat) {
    if (kilep && kifizDat > *kilep)
        return std::string(kKilepettDolgozo);
    if (belep && kifizDat < *belep)
        return std::string(kMegNemLepettBe);
    return std::nullopt;
}

std::optional<std::string> KihagyasOka(const Rekord& dolgozo, engine::Date kifizDat) {
    return KihagyasOka(dolgozo.Datum("DG_BELEPDAT"), dolgozo.Datum("DG_KILEPDAT"), kifizDat);
}

std::string KotelezettsegNelkul(const Rekord& dolgozo) {
    return "Figyelem!\r" + common::Trim(dolgozo.Szoveg("DG_NEV")) + " (" + dolgozo.Szoveg("DG_TORZSSZAM") +
           ") biztosított jogviszonyban áll, de a \"Törzskezelés/Dolgozó/Kötelezettségek\" lapon egyetlen "
           "kötelezettsége sincs bejelölve: a számfejtés sem járulékot, sem szociális hozzájárulási adót "
           "nem számol!";
}

std::string HianyzoKotelezettsegek(const Rekord& dolgozo, const std::vector<std::string>& mezok) {
    std::string felsorolas;
    for (const std::string& m : mezok)
        felsorolas += (felsorolas.empty() ? "\"" : ", \"") + masterdata::DolgozoMezoFelirat(m) + "\"";
    return "Figyelem!\r" + common::Trim(dolgozo.Szoveg("DG_NEV")) + " (" + dolgozo.Szoveg("DG_TORZSSZAM") +
           ") biztosított jogviszonyban áll, de a \"Törzskezelés/Dolgozó/Kötelezettségek\" lapon nincs "
           "bejelölve: " +
           felsorolas + ". A számfejtés ezeket nem számolja!";
}

std::vector<std::string> DolgozoAdatFigyelmeztetesek(const Rekord& dolgozo) {
    std::vector<std::string> f;
    const std::string alkmin = dolgozo.Szoveg("DG_ALKMIN");
    const std::vector<std::string>& mezok = masterdata::AlapKotelezettsegMezok();
    std::vector<std::string> hianyzik;
    for (const std::string& m : masterdata::ElvartKotelezettsegek(alkmin, dolgozo.Igen("DG_NYUGDIJAS")))
        if (!dolgozo.Igen(m))
            hianyzik.push_back(m);
    if (!hianyzik.empty()) {
        if (std::none_of(mezok.begin(), mezok.end(), [&](const std::string& m) { return dolgozo.Igen(m); }))
            f.push_back(KotelezettsegNelkul(dolgozo));
        else
            f.push_back(HianyzoKotelezettsegek(dolgozo, hianyzik));
    }
    if (alkmin != "6")
        return f;
    if (dolgozo.Szoveg("DG_BERFORM") != "0")
        f.emplace_back("A dolgozó bérformája nem 0!");
    if (dolgozo.Null("DG_VALLALKMINBER"))
        f.emplace_back(
            "Figyelem!\rA \"Törzskezelés/Dolgozó/Kötelezettségek/Vállalkozói minimálbér\" mezőt ki "
            "kell tölteni!");
    return f;
}

namespace {

// Calculates one employee and stores the list, by the payroll window's path (SzamfejtesNyitas.h).
// Returns false when storing failed for a reason that would stop every employee after it (the
// database), with the reason in `d`.
bool DolgozoSzamfejtese(const CegAdatok& ceg, const Fejadatok& fej, const Rekord& dolgozo,
                        DolgozoSzamfejtes& d) {
    using E = DolgozoSzamfejtes::Eredmeny;
    if (std::optional<std::string> ok = KihagyasOka(dolgozo, fej.kifizDat)) {
        d.eredmeny = E::Kihagyva;
        d.uzenet = std::move(*ok);
        return true;
    }
    d.figyelmeztetesek = DolgozoAdatFigyelmeztetesek(dolgozo);
    const TetelKulcs kulcs{d.torzsszam, fej.honap, fej.kifizDat};

    std::optional<NyitottSzamfejtes> nyitas;
    try {
        nyitas.emplace(SzamfejtesNyitasa(ceg, fej, d.torzsszam, {}, TaroltOsszevetes::Nem));
    } catch (const std::exception& e) {
        d.eredmeny = E::Hiba;
        d.uzenet = common::HibaSzoveg(e);
        return true;
    }
    NyitottSzamfejtes& n = *nyitas;
    if (n.hiba) {
        d.eredmeny = E::Hiba;
        d.uzenet = std::move(*n.hiba);
        return true;
    }
    d.vegosszegek = n.vegosszegek;
    if (n.tarolt) {
        d.eredmeny = E::MarSzamfejtett;
        return true;
    }
    d.figyelmeztetesek.insert(d.figyelmeztetesek.end(), n.figyelmeztetesek.begin(), n.figyelmeztetesek.end());
    // The run asks nothing: a row that sends money without an account is told in its list instead, as
    // the window's store asks about it.
    for (const Tetel& t : n.lista)
        if (std::string u = SzamlaNelkuliUzenet(*n.k, n.lista, t); !u.empty())
            d.figyelmeztetesek.push_back("Figyelem!\r" + std::move(u));

    try {
        // A payment dated before others of the month gives them their shares again: the
        // clerk is told, and the totals are those of the payment as stored.
        const std::vector<KifizetesValtozas> valtozasok = SzamfejtesRogzitese(ceg, kulcs, n.lista, n.alap);
        if (!valtozasok.empty()) {
            d.figyelmeztetesek.push_back(KifizetesValtozasUzenet(valtozasok));
            d.vegosszegek =
                VegosszegKiir(ceg, KifizetesBetoltese(*ceg.db, ceg.Tabla("Szamfejt"), kulcs).tetelek);
        }
    } catch (const SzamfejtesHiba& e) {
        // This employee's items cannot be stored as they stand; the others can.
        d.eredmeny = E::Hiba;
        d.uzenet = e.what();
        return true;
    } catch (const engine::EngineError& e) {
        // Another workstation stored this employee's payment, or deleted the employee, meanwhile:
        // that is this employee's alone. Any other error of the database stops the run.
        d.eredmeny = E::Hiba;
        d.uzenet = e.what();
        if (e.Code() == engine::ecRecordChanged || e.Code() == engine::ecRecordDeleted)
            return true;
        return false;
    } catch (const std::exception& e) {
        d.eredmeny = E::Hiba;
        d.uzenet = common::HibaSzoveg(e);
        return false;
    }
    d.eredmeny = E::Rogzitve;
    return true;
}

} // namespace

MunkahelyEredmeny MunkahelySzamfejtes(const CegAdatok& ceg, const Fejadatok& fej, std::string_view mhkod,
                                      const MunkahelyFolyamat& folyamat) {
    if (!ceg.Munkahely(common::Trim(mhkod)))
        throw SzamfejtesHiba("Ilyen munkahely nem létezik!");
    const std::vector<Rekord> dolgozok = MunkahelyDolgozoi(ceg, mhkod);
    if (dolgozok.empty())
        throw SzamfejtesHiba("A munkahelyhez nem tartozik dolgozó!");
    // A missing rate would stop every employee alike: refused once, before anyone is calculated.
    SzamfejtesParameterei(ceg.parameterek);

    MunkahelyEredmeny m;
    m.dolgozok.reserve(dolgozok.size());
    for (const Rekord& dolgozo : dolgozok) {
        DolgozoSzamfejtes& d = m.dolgozok.emplace_back();
        d.torzsszam = dolgozo.Szoveg("DG_TORZSSZAM");
        d.nev = dolgozo.Szoveg("DG_NEV");
        if (folyamat)
            folyamat(m.dolgozok.size() - 1, dolgozok.size(), d.torzsszam);
        if (!DolgozoSzamfejtese(ceg, fej, dolgozo, d)) {
            m.megszakadt = true;
            break;
        }
    }
    if (folyamat)
        folyamat(m.dolgozok.size(), dolgozok.size(), {});
    return m;
}

} // namespace payroll
