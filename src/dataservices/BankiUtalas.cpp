#include "dataservices/BankiUtalas.h"

#include "common/Bankszamla.h"
#include "common/Dialogs.h"
#include "common/FileKezelesUnit.h"
#include "common/SegedUnit.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "data/AktualisCeg.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "files/CelFajlValasztas.h"
#include "files/Konyvtar.h"

#include <optional>

namespace dataservices {

namespace {

constexpr int kSzamlaMinimum = 16;

std::string Mezo(engine::Query& q, const char* nev) {
    return common::Trim(q.FieldByName(nev).AsString());
}

} // namespace

std::vector<UtalasiTetel> UtalasiTetelek(const std::string& jogcim, engine::Date kifizetes) {
    data::TDM1& dm = *data::DM1;
    engine::Query q(dm.GetDatabase());
    // The item's recurring item: the same employee, code and serial; an item of no recurring item
    // has no serial and meets the recurring item of serial 0, else (a row the clerk typed in place of a
    // recurring item) the first of its code whose beneficiary's account it carries.
    const std::string rj = engine::QuoteTableName(dm.TableRJogcim.TableName());
    q.SetSQL("SELECT SF_DGTORZSSZAM, SF_JCKOD, SF_JCNEV, SF_OSSZEG, SF_SZAMLA, DG_NEV, DG_IRSZ, DG_VAROS,"
             " DG_KOZTER, DG_HAZSZ, COALESCE((SELECT RJ_KEDVNEV FROM " +
             rj +
             " WHERE RJ_DGTORZSSZAM = SF_DGTORZSSZAM AND RJ_JCKOD = SF_JCKOD"
             " AND RJ_SORSZAM = COALESCE(SF_RJSORSZAM, 0)),"
             " (SELECT RJ_KEDVNEV FROM " +
             rj +
             " WHERE RJ_DGTORZSSZAM = SF_DGTORZSSZAM AND RJ_JCKOD = SF_JCKOD AND SF_RJSORSZAM IS NULL"
             " AND TRIM(SF_SZAMLA) <> '' AND TRIM(RJ_KEDVSZAMLASZ) = TRIM(SF_SZAMLA)"
             " ORDER BY RJ_SORSZAM LIMIT 1)) AS RJ_KEDVNEV"
             " FROM " +
             engine::QuoteTableName(dm.TableSzamfejt.TableName()) + " JOIN " +
             engine::QuoteTableName(dm.TableDolgozo.TableName()) +
             " ON SF_DGTORZSSZAM = DG_TORZSSZAM"
             " WHERE SF_JCKOD = :jogcim AND SF_KIFIZDAT = :datum AND SF_OSSZEG IS NOT NULL AND SF_OSSZEG > 0"
             " ORDER BY SF_DGTORZSSZAM, SF_HONAP, SF_SORSZAM");
    q.ParamByName("jogcim") = engine::Value(common::Trim(jogcim));
    q.ParamByName("datum") = engine::Value(kifizetes);
    q.Open();
    std::vector<UtalasiTetel> v;
    for (q.First(); !q.Eof(); q.Next()) {
        UtalasiTetel t;
        t.osszeg = common::Kerekit(q.FieldByName("SF_OSSZEG").AsFloat());
        // An amount below half a forint would be a record of 0 forints: no transfer at all.
        if (t.osszeg <= 0)
            continue;
        t.torzsszam = Mezo(q, "SF_DGTORZSSZAM");
        t.jogcim = Mezo(q, "SF_JCKOD");
        t.jogcimNev = Mezo(q, "SF_JCNEV");
        t.szamla = Mezo(q, "SF_SZAMLA");
        t.nev = Mezo(q, "DG_NEV");
        t.irsz = Mezo(q, "DG_IRSZ");
        t.varos = Mezo(q, "DG_VAROS");
        t.kozter = Mezo(q, "DG_KOZTER");
        t.hazsz = Mezo(q, "DG_HAZSZ");
        t.kedvezmenyezett = Mezo(q, "RJ_KEDVNEV");
        if (t.kedvezmenyezett.empty())
            t.kedvezmenyezett = t.nev;
        v.push_back(std::move(t));
    }
    q.Close();
    return v;
}

std::string SzamlaSzamjegyek(const std::string& szamla) {
    return common::SzamjegySzur(szamla);
}

namespace {

// An item as a refusal names it: the employee, the row's code and amount, and a beneficiary's (a
// garnishment's) whose money it is, so that the clerk finds the row to mend.
std::string TetelNeve(const UtalasiTetel& t) {
    std::string s = t.torzsszam + " " + t.nev + ", " + t.jogcim + " " + t.jogcimNev + " " +
                    common::ForintSzoveg(t.osszeg);
    if (t.kedvezmenyezett != t.nev)
        s += ", " + t.kedvezmenyezett + " részére";
    return s;
}

} // namespace

void SzamlakEllenorzese(const std::vector<UtalasiTetel>& tetelek, int szelesseg) {
    std::vector<std::string> hibasak;
    for (const UtalasiTetel& t : tetelek) {
        const std::size_t n = SzamlaSzamjegyek(t.szamla).size();
        const std::string hiba = common::BankszamlaHiba(t.szamla);
        if (n == 0 && hiba.empty())
            hibasak.push_back(TetelNeve(t) + ": nincs bankszámlaszám");
        else if (!hiba.empty())
            hibasak.push_back(TetelNeve(t) + ": " + t.szamla + " - " + hiba);
        else if (n > static_cast<std::size_t>(szelesseg))
            hibasak.push_back(TetelNeve(t) + ": a bankszámlaszám (" + t.szamla + ") " + std::to_string(n) +
                              " számjegyű");
    }
    if (!hibasak.empty())
        throw UtalasHiba("A következő tételek bankszámlaszáma hiányzik vagy hibás, a fájl nem készült el:\n" +
                         common::Join(hibasak, "\n"));
}

std::string CegSzamlaMezo(const std::string& bankszla, int szelesseg) {
    const std::string jegyek = SzamlaSzamjegyek(bankszla);
    if (common::IsBlank(bankszla))
        throw UtalasHiba("A cég bankszámlaszáma nincs megadva (üres): a fájlhoz legalább " +
                         std::to_string(kSzamlaMinimum) + " számjegy kell. Adja meg a cégadatok között!");
    const std::string szamla = common::ZarojelesErtek(bankszla);
    if (jegyek.size() < static_cast<std::size_t>(kSzamlaMinimum))
        throw UtalasHiba("A cég bankszámlaszáma " + szamla + " hiányos: legalább " +
                         std::to_string(kSzamlaMinimum) + " számjegy kell. Javítsa a cégadatok között!");
    if (const std::string hiba = common::BankszamlaHiba(bankszla); !hiba.empty())
        throw UtalasHiba("A cég bankszámlaszáma " + szamla + " hibás: " + hiba +
                         " Javítsa a cégadatok között!");
    if (jegyek.size() > static_cast<std::size_t>(szelesseg)) {
        if (jegyek.find_first_not_of('0', static_cast<std::size_t>(szelesseg)) != std::string::npos)
            throw UtalasHiba("A cég bankszámlaszáma " + szamla + " nem fér el a fájl " +
                             std::to_string(szelesseg) + " jegyű számlaszám mezőjében.");
        return jegyek.substr(0, static_cast<std::size_t>(szelesseg));
    }
    return jegyek;
}

namespace {

// The current company's row; nullopt when Cegek does not hold it.
std::optional<UtalasiCeg> AktualisCeg() {
    const std::string kod = data::AktualisCegKod();
    if (kod.empty())
        return std::nullopt;
    engine::Query q(data::DM1->GetDatabase());
    q.SetSQL("SELECT CG_KOD, CG_NEV, CG_BANKSZLA FROM " +
             engine::QuoteTableName(data::DM1->TableCegek.TableName()) + " WHERE CG_KOD = :kod");
    q.ParamByName("kod") = engine::Value(kod);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    UtalasiCeg c{q.FieldByName("CG_KOD").AsString(), Mezo(q, "CG_NEV"), Mezo(q, "CG_BANKSZLA")};
    q.Close();
    return c;
}

} // namespace

std::string UtalasKuldes(const std::string& jogcim, engine::Date kifizetes, const BankiFajl& fajl,
                         const UtalasFolyamat& folyamat) {
    const std::optional<UtalasiCeg> ceg = AktualisCeg();
    if (!ceg) {
        common::Dlg().ShowMessage("Hiba történt...");
        return {};
    }
    // Every refusal is told at once: the company's account and every item's, before any file.
    std::string javasolt;
    std::vector<UtalasiTetel> tetelek;
    std::vector<std::string> hibak;
    try {
        javasolt = fajl.fajlnev(*ceg);
    } catch (const UtalasHiba& h) {
        hibak.push_back(h.what());
    }
    try {
        tetelek = UtalasiTetelek(jogcim, kifizetes);
        SzamlakEllenorzese(tetelek, fajl.szamlaSzelesseg);
    } catch (const UtalasHiba& h) {
        hibak.push_back(h.what());
    }
    if (!hibak.empty()) {
        common::Dlg().Warning(common::Join(hibak, "\n\n"), "Üzenet");
        return {};
    }
    std::string konyvtar;
    try {
        konyvtar = files::AdatszolgKonyvtar({fajl.konyvtar});
    } catch (const files::KonyvtarHiba& h) {
        common::Dlg().Error(h.what());
        return {};
    }
    const std::optional<std::string> utvonal =
        files::CelFajlValasztas("Az utalás fájljának kiválasztása", konyvtar, javasolt, "Minden fájl (*)");
    if (!utvonal || utvonal->empty())
        return {};
    const bool kesz = files::FajlIrasa(*utvonal, [&](files::KimenoFajl& f, files::Ertesitesek& e) {
        fajl.iras(f, e, *ceg, tetelek, folyamat);
    });
    if (!kesz)
        return {};
    // The run makes the file the bank takes; it sends nothing itself: the clerk is told which file.
    common::Dlg().ShowMessage("Az utalás fájlja elkészült: " + *utvonal);
    return *utvonal;
}

} // namespace dataservices
