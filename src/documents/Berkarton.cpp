#include "documents/Berkarton.h"
#include "data/MunkaTabla.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "documents/Kod328.h"
#include "engine/Names.h"
#include "engine/Table.h"
#include "payroll/Vegosszeg.h"

#include <array>
#include <optional>
#include <vector>

namespace documents {

namespace {

constexpr int kHonapok = 12;

engine::FieldDef Mezo(const std::string& nev, engine::FieldType tipus, int meret = 0) {
    engine::FieldDef f;
    f.name = nev;
    f.type = tipus;
    f.size = meret;
    return f;
}

// One row of the card: a pay item of an employee, or the employee's allowance row.
struct KartonSor {
    std::string jcKod, jcNev;
    std::array<int32_t, kHonapok> nap{}, ora{}, osszeg{};
    int32_t sumNap = 0, sumOra = 0, sumOsszeg = 0;
    // The net pay's debts (what the employee owes, as a positive figure); 0 on every other row.
    std::array<int32_t, kHonapok> tartozas{};
    int32_t sumTartozas = 0;
};

struct DolgozoKartonja {
    std::string kod, nev;
    std::vector<KartonSor> sorok; // in pay item order
};

// The selection's conditions on the payroll table aliased tSzamf.
data::Feltetelek Feltetelek(const BerkartonBeallitas& b) {
    data::Feltetelek f;
    f.Tartomany("tSzamf.SF_DGTORZSSZAM", b.dolgozoTol, b.dolgozoIg)
        .Tartomany("tSzamf.SF_DGMHKOD", b.munkahelyTol, b.munkahelyIg)
        .Egyenlo("tJogc.JC_BERKARTONRA", "I");
    return f;
}

std::string Osszekapcsolas(const std::string& cegKod) {
    return " FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " tSzamf INNER JOIN " +
           engine::QuoteTableName(data::CegTablaNev("Jogcim", cegKod)) +
           " tJogc ON tJogc.JC_KOD = tSzamf.SF_JCKOD";
}

int32_t Egesz(double v) {
    return common::CheckedInt32(common::KerekitParosra(v));
}

// The first pass: the grouped payroll rows, employee by employee, into the cards' rows. The rows are
// stepped through, never held together: at the year's end they are some 120 an employee (a million
// values at 4 000 employees), the cards a tenth of that.
std::vector<DolgozoKartonja> Felgyujt(engine::Database& db, const std::string& cegKod,
                                      const BerkartonBeallitas& b, const BerkartonFolyamat& folyamat) {
    data::Feltetelek f = Feltetelek(b);
    // One group per employee, pay item, month and stored workplace: each group's sums are rounded
    // on their own before they add up in the month's cells. The net pay's items are each a group of
    // their own (its payment's date and serial): the cash and the debts of a month are added apart,
    // item by item, as every total under "Kifizetendő" is (payroll::KeszpenzOsszesito).
    const std::string netto =
        "CASE WHEN tSzamf.SF_JCKOD = '" + std::string(payroll::kNettoJogcim) + "' THEN ";
    const std::string csoportok =
        "SELECT tSzamf.SF_DGTORZSSZAM, tSzamf.SF_JCKOD, tSzamf.SF_HONAP, tSzamf.SF_DGMHKOD, "
        "MAX(tJogc.JC_NEV) AS JC_NEV, MAX(tSzamf.SF_DGNEV) AS SF_DGNEV, SUM(tSzamf.SF_NAP) AS Nap, "
        "SUM(tSzamf.SF_ORA) AS Ora, SUM(tSzamf.SF_OSSZEG) AS Osszeg" +
        Osszekapcsolas(cegKod) + f.Where() +
        " GROUP BY tSzamf.SF_DGTORZSSZAM, tSzamf.SF_JCKOD, tSzamf.SF_HONAP, tSzamf.SF_DGMHKOD, " + netto +
        "tSzamf.SF_KIFIZDAT END, " + netto + "tSzamf.SF_SORSZAM END";
    enum Oszlop { kDolgozo, kJogcim, kHonap, kMunkahely, kJcNev, kDgNev, kNap, kOra, kOsszeg };

    // The count for the progress bar and the rows in one read transaction, so that they agree.
    engine::ReadLock olvasas(db);
    engine::Statement szamlalo(db, "SELECT COUNT(*) FROM (" + csoportok + ")");
    f.Kot(szamlalo);
    const int osszes = szamlalo.Step() ? static_cast<int>(szamlalo.ColumnInt(0)) : 0;
    szamlalo.Reset();
    engine::Statement q(db, csoportok + " ORDER BY tSzamf.SF_DGTORZSSZAM, tSzamf.SF_JCKOD, tSzamf.SF_HONAP,"
                                        " tSzamf.SF_DGMHKOD");
    f.Kot(q);

    engine::Query nevek(&db);
    nevek.SetSQL("SELECT DG_NEV FROM " + engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
                 " WHERE DG_TORZSSZAM = :kod");

    std::vector<DolgozoKartonja> kartonok;
    int kesz = 0;
    if (folyamat)
        folyamat(1, 0, osszes);
    while (q.Step()) {
        const std::string dolgozo = q.Column(kDolgozo).AsString();
        const std::string jc = q.Column(kJogcim).AsString();
        if (kartonok.empty() || kartonok.back().kod != dolgozo) {
            DolgozoKartonja k;
            k.kod = dolgozo;
            // The register's name; an employee no longer there keeps the name the payroll rows carry.
            nevek.Close();
            nevek.ParamByName("kod") = engine::Value(dolgozo);
            nevek.Open();
            k.nev = nevek.Eof() ? q.Column(kDgNev).AsString() : nevek.FieldByName("DG_NEV").AsString();
            kartonok.push_back(std::move(k));
        }
        auto& sorok = kartonok.back().sorok;
        if (sorok.empty() || sorok.back().jcKod != jc)
            sorok.push_back({.jcKod = jc, .jcNev = q.Column(kJcNev).AsString()});
        KartonSor& s = sorok.back();

        const int64_t honap = q.Column(kHonap).AsInteger();
        if (honap < 1 || honap > kHonapok)
            throw common::RangeError("a(z) " + dolgozo +
                                     " dolgozó számfejtési sorának hónapja: " + std::to_string(honap));
        const auto m = static_cast<size_t>(honap - 1);
        const int32_t nap = Egesz(q.Column(kNap).AsFloat());
        const int32_t ora = Egesz(q.Column(kOra).AsFloat());
        common::Hozzaad(s.nap[m], nap);
        common::Hozzaad(s.ora[m], ora);
        common::Hozzaad(s.sumNap, nap);
        common::Hozzaad(s.sumOra, ora);
        // Every other item adds as stored; a net pay item is cash or, apart, a debt.
        const double osszeg = q.Column(kOsszeg).AsFloat();
        payroll::KeszpenzOsszesito netto;
        const bool keszpenz = jc != payroll::kNettoJogcim || netto.Tetel(osszeg);
        const int32_t ertek = Egesz(keszpenz ? osszeg : netto.tartozas);
        common::Hozzaad(keszpenz ? s.osszeg[m] : s.tartozas[m], ertek);
        common::Hozzaad(keszpenz ? s.sumOsszeg : s.sumTartozas, ertek);
        if (folyamat)
            folyamat(1, ++kesz, osszes);
    }
    olvasas.Done();
    return kartonok;
}

// The allowance row of a card, from the month amounts of its 328 codes.
KartonSor KedvezmenySor(const DolgozoKartonja& k) {
    std::array<int32_t, kHonapok> a{}, b{}, c{};
    for (const KartonSor& s : k.sorok) {
        std::array<int32_t, kHonapok>* csoport = nullptr;
        switch (Kod328CsoportOf(s.jcKod)) {
        case Kod328Csoport::A:
            csoport = &a;
            break;
        case Kod328Csoport::B:
            csoport = &b;
            break;
        case Kod328Csoport::C:
            csoport = &c;
            break;
        case Kod328Csoport::Nincs:
            break;
        }
        if (csoport)
            for (int m = 0; m < kHonapok; ++m)
                common::Hozzaad((*csoport)[m], s.osszeg[m]);
    }
    KartonSor kedv{.jcKod = kBerkartonKedvKod, .jcNev = kBerkartonKedvNev};
    for (int m = 0; m < kHonapok; ++m) {
        kedv.osszeg[m] = Kod328Kedvezmeny(a[m], b[m], c[m]);
        common::Hozzaad(kedv.sumOsszeg, kedv.osszeg[m]);
    }
    return kedv;
}

void SorIr(engine::Table& w, const DolgozoKartonja& k, const KartonSor& s, bool kedvezmeny) {
    w.Append();
    w.FieldByName("DOLGOZO_KOD").SetAsString(k.kod);
    w.FieldByName("SORREND").SetAsInteger(kedvezmeny ? 1 : 0);
    w.FieldByName("JOGCIM_KOD").SetAsString(s.jcKod);
    w.FieldByName("DOLGOZO_NEV").SetAsString(k.nev);
    w.FieldByName("JOGCIM_NEV").SetAsString(s.jcNev);
    for (int m = 0; m < kHonapok; ++m) {
        const std::string h = "H" + std::to_string(m + 1);
        // The allowance row has no days, hours or debts: its fields stay empty.
        if (!kedvezmeny) {
            w.FieldByName(h + "_NAP").SetAsInteger(s.nap[m]);
            w.FieldByName(h + "_ORA").SetAsInteger(s.ora[m]);
            w.FieldByName(h + "_TARTOZAS").SetAsInteger(s.tartozas[m]);
        }
        w.FieldByName(h + "_OSSZEG").SetAsInteger(s.osszeg[m]);
    }
    if (!kedvezmeny) {
        w.FieldByName("SUM_NAP").SetAsInteger(s.sumNap);
        w.FieldByName("SUM_ORA").SetAsInteger(s.sumOra);
        w.FieldByName("SUM_TARTOZAS").SetAsInteger(s.sumTartozas);
    }
    w.FieldByName("SUM_OSSZEG").SetAsInteger(s.sumOsszeg);
    w.Post();
}

} // namespace

std::unique_ptr<data::MunkaTabla> BerkartonTablaLetrehoz(engine::Database& db) {
    using engine::FieldType;
    std::vector<engine::FieldDef> mezok = {
        Mezo("DOLGOZO_KOD", FieldType::String, 11), Mezo("SORREND", FieldType::SmallInt),
        Mezo("JOGCIM_KOD", FieldType::String, 4), Mezo("DOLGOZO_NEV", FieldType::String, 50),
        Mezo("JOGCIM_NEV", FieldType::String, 50)};
    for (int m = 1; m <= kHonapok; ++m)
        for (const char* r : {"_NAP", "_ORA", "_OSSZEG"})
            mezok.push_back(Mezo("H" + std::to_string(m) + r, FieldType::Integer));
    for (const char* r : {"SUM_NAP", "SUM_ORA", "SUM_OSSZEG"})
        mezok.push_back(Mezo(r, FieldType::Integer));
    // The net pay's debts, apart from its cash in H*_OSSZEG.
    for (int m = 1; m <= kHonapok; ++m)
        mezok.push_back(Mezo("H" + std::to_string(m) + "_TARTOZAS", FieldType::Integer));
    mezok.push_back(Mezo("SUM_TARTOZAS", FieldType::Integer));
    return data::MunkaTabla::Letrehoz(db, kBerkartonTabla, std::move(mezok),
                                      {"DOLGOZO_KOD", "SORREND", "JOGCIM_KOD"});
}

bool BerkartonFeltolt(engine::Database& db, const std::string& cegKod, const BerkartonBeallitas& b,
                      const data::MunkaTabla& tabla, const BerkartonFolyamat& folyamat) {
    engine::Table w(&db, tabla.Nev());
    const common::ScopeGuard vege(common::NoThrow([&] {
        w.Close();
        if (folyamat) {
            folyamat(1, 0, 0);
            folyamat(2, 0, 0);
        }
    }));
    return data::MunkaTabla::Feltolt([&] {
        // Everything is read before anything is written, so no lock of the data file is held
        // while the rows go in.
        const std::vector<DolgozoKartonja> kartonok = Felgyujt(db, cegKod, b, folyamat);
        int osszes = 0;
        for (const DolgozoKartonja& k : kartonok)
            osszes += static_cast<int>(k.sorok.size()) + 1;
        int kesz = 0;
        if (folyamat)
            folyamat(2, 0, osszes);
        w.Open();
        for (const DolgozoKartonja& k : kartonok) {
            // The allowance is computed from the employee's rows before any of them is written.
            const KartonSor kedv = KedvezmenySor(k);
            engine::Database::Transaction tx(db);
            for (const KartonSor& s : k.sorok)
                SorIr(w, k, s, false);
            SorIr(w, k, kedv, true);
            tx.Commit();
            kesz += static_cast<int>(k.sorok.size()) + 1;
            if (folyamat)
                folyamat(2, kesz, osszes);
        }
    });
}

void TavolletLekerdezes(engine::Query& q, const std::string& cegKod, const BerkartonBeallitas& b) {
    data::Feltetelek f = Feltetelek(b);
    // A leave type or an insured-period code, an empty field counting as none.
    q.SetSQL(
        "SELECT tSzamf.SF_DGTORZSSZAM, tSzamf.SF_DGMHKOD, tSzamf.SF_JCKOD, tSzamf.SF_NAP, tSzamf.SF_TOL, "
        "tSzamf.SF_IG, tJogc.JC_NEV" +
        Osszekapcsolas(cegKod) + f.Where() +
        " AND (COALESCE(tJogc.JC_SZABTIP, :ures) NOT IN (:nincsSzab, :ures)"
        " OR COALESCE(tJogc.JC_JARULKOD, :ures) NOT IN (:nincsJarul, :ures))"
        " ORDER BY tSzamf.SF_DGTORZSSZAM, tSzamf.SF_TOL, tSzamf.SF_HONAP, tSzamf.SF_KIFIZDAT,"
        " tSzamf.SF_SORSZAM");
    f.Kot(q);
    q.ParamByName("ures") = engine::Value("");
    q.ParamByName("nincsSzab") = engine::Value("0");
    q.ParamByName("nincsJarul") = engine::Value("00");
}

} // namespace documents
