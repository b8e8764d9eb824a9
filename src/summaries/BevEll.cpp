#include "summaries/BevEll.h"
#include "data/MunkaTabla.h"

#include "common/Dialogs.h"
#include "common/Errors.h"
#include "common/ScopeGuard.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "documents/Kod328.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "engine/Table.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace summaries {

namespace {

constexpr int kHonapok = 12;

// One pay code added into a row, for the sole proprietor (ev) or for the others; a null code is the
// social contribution tax allowance, taken off the row's amounts.
struct Hivas {
    const char* jc;
    bool ev;
};

struct Kategoria {
    const char* blokk;
    const char* sor;
    const char* nev;
    const char* anem;
    const char* bankszla;
    const char* szoveg;
    std::vector<Hivas> hivasok;
};

const Hivas kKedvezmeny{nullptr, false};

std::vector<Hivas> Kodok(std::initializer_list<const char*> kodok, bool ev) {
    std::vector<Hivas> h;
    for (const char* k : kodok)
        h.push_back({k, ev});
    return h;
}

std::vector<Hivas> Osszefuz(std::initializer_list<std::vector<Hivas>> reszek) {
    std::vector<Hivas> h;
    for (const auto& r : reszek)
        h.insert(h.end(), r.begin(), r.end());
    return h;
}

const std::initializer_list<const char*> kSzja = {"320", "321", "322", "415", "520"};

// The check block: the rows of the monthly declarations.
const std::vector<Kategoria>& Ellenorzo() {
    static const std::vector<Kategoria> k = {
        {"B001", "IR_001", "SZJA", "290", "", "", Kodok(kSzja, false)},
        {"B001", "IR_002", "SZJA EV", "103", "", "", Kodok(kSzja, true)},
        {"B001", "IR_003", "Különadó", "305", "", "", Kodok({"416"}, false)},
        {"B001", "IR_004", "NYJ", "291", "", "", Kodok({"300", "301"}, false)},
        {"B001", "IR_005", "NYJ EV", "125", "", "", Kodok({"300", "301"}, true)},
        {"B001", "IR_006", "EBJ term", "293", "", "", Kodok({"306"}, false)},
        {"B001", "IR_007", "EBJ term EV", "188", "", "", Kodok({"306"}, true)},
        {"B001", "IR_008", "EBJ pénz", "293", "", "", Kodok({"307"}, false)},
        {"B001", "IR_009", "EBJ pénz EV", "188", "", "", Kodok({"307"}, true)},
        {"B001", "IR_010", "MPJ d.", "293", "", "", Kodok({"304"}, false)},
        {"B001", "IR_011", "MPJ d. EV", "188", "", "", Kodok({"304"}, true)},
        {"B001", "IR_012", "EÜ szolg", "124", "", "", Kodok({"342"}, false)},
        {"B001", "IR_013", "EÜ szolg EV", "124", "", "", Kodok({"342"}, true)},
        {"B001", "IR_014", "BKJ adó", "103", "", "", Kodok({"334"}, false)},
        {"B001", "IR_015", "BKJ EHO 27", "152", "", "", Kodok({"334A"}, false)},
        {"B001", "IR_016", "BKJ EHO 14", "152", "", "", Kodok({"334B"}, false)},
        {"B001", "IR_017", "SZHA", "258", "", "", Kodok({"330"}, false)},
        {"B001", "IR_018", "SZHA kedv", "258", "", "", {kKedvezmeny}},
        {"B001", "IR_019", "SZHA EV", "258", "", "", Kodok({"330"}, true)},
        {"B001", "IR_020", "EHO 27%", "152", "", "", Kodok({"341"}, false)},
        {"B001", "IR_021", "EHO 14%", "152", "", "", Kodok({"326"}, false)},
        {"B001", "IR_022", "Szakkép", "182", "", "", Kodok({"351"}, false)},
        {"B001", "IR_023", "EVA", "115", "", "", Kodok({"360"}, false)},
        {"B001", "IR_024", "Korbizjar", "187", "", "", Kodok({"339"}, false)},
        {"B001", "IR_025", "E. fog.", "239", "", "", Kodok({"281B"}, false)},
        {"B001", "IR_026", "EKHO 20%", "190", "", "", Kodok({"340A", "340B"}, false)},
        {"B001", "IR_027", "EKHO 11,1%", "193", "", "", Kodok({"340C"}, false)},
        {"B001", "IR_028", "EKHO 15%", "191", "", "", Kodok({"320A", "320B", "320C"}, false)},
        {"B001", "IR_029", "Felsz 15%", "125", "", "", Kodok({"300A"}, false)},
    };
    return k;
}

// The transfer block: the collection accounts.
const std::vector<Kategoria>& Utalando() {
    static const std::vector<Kategoria> k = {
        {"B002", "IR_001", "SZJA", "103", "10032000-06056353", "NAV Személyi jövedelemadó",
         Osszefuz({Kodok({"334"}, false), Kodok(kSzja, true)})},
        {"B002", "IR_002", "EVA", "115", "10032000-01076033",
         "NAV Egyszerűsített vállalkozói adó bevételi számla", Kodok({"360"}, false)},
        {"B002", "IR_003", "EÜ szolg", "124", "10032000-06056229",
         "NAV Egészségbiztosítási Alapot megillető bevételek",
         Osszefuz({Kodok({"342"}, false), Kodok({"342"}, true)})},
        {"B002", "IR_004", "NYJ EV", "125", "10032000-06056236",
         "NAV Nyugdíjbiztosítási Alapot megillető bevételek",
         Osszefuz({Kodok({"300", "301"}, true), Kodok({"300A"}, false)})},
        {"B002", "IR_005", "EHO", "152", "10032000-06056212", "NAV Egészségügyi hozzájárulás",
         Kodok({"334A", "334B", "341", "326"}, false)},
        {"B002", "IR_006", "Szakkép", "182", "10032000-06056061", "NAV Szakképzési hozzájárulás",
         Kodok({"351"}, false)},
        {"B002", "IR_007", "Korbizjar", "187", "10032000-06056432",
         "NAV Korkedvezmény-biztosítási járulék beszedési számla", Kodok({"339"}, false)},
        {"B002", "IR_008", "EB MPJ EV", "188", "10032000-06057749",
         "NAV Egészségbiztosítási és munkaerő-piaci járulék", Kodok({"306", "307", "304"}, true)},
        {"B002", "IR_009", "E. fog.", "239", "10032000-06057763",
         "NAV Egyszerűsített foglalkoztatásból eredő közteher befizetések beszedési számla",
         Kodok({"281B"}, false)},
        {"B002", "IR_010", "SZHA", "258", "10032000-06055912",
         "NAV Szociális hozzájárulási adó beszedési számla",
         Osszefuz({Kodok({"330"}, false), {kKedvezmeny}, Kodok({"330"}, true)})},
        {"B002", "IR_011", "SZJA", "290", "10032000-06055950", "NAV Személyi jövedelemadó beszedési számla",
         Kodok(kSzja, false)},
        {"B002", "IR_012", "NYJ", "291", "10032000-06055974",
         "NAV Nyugdíjbiztosítási alapot megillető bevételek beszedési számla", Kodok({"300", "301"}, false)},
        {"B002", "IR_013", "EB MPJ", "293", "10032000-06055981",
         "NAV Egészségbiztosítási és munkaerő-piaci járulék beszedési számla",
         Kodok({"306", "307", "304"}, false)},
        {"B002", "IR_015", "Különadó", "305", "10032000-01076222",
         "NAV Magánszemélyek különadója bevételi számla", Kodok({"416"}, false)},
        {"B002", "IR_016", "EKHO 20%", "190", "10032000-06056360",
         "NAV Kifizetőt terhelő ekho beszedési számla", Kodok({"340A", "340B"}, false)},
        {"B002", "IR_017", "EKHO 11,1%", "193", "10032000-06056391",
         "NAV Nyugdíjas esetén fizetendő ekho beszedési számla", Kodok({"340C"}, false)},
        {"B002", "IR_018", "EKHO 15%", "191", "10032000-06056377",
         "NAV Magánszemélyt terhelő ekho beszedési számla", Kodok({"320A", "320B", "320C"}, false)},
    };
    return k;
}

struct Sums {
    double osszeg = 0, jaralap = 0, adoalap = 0;
};

// The payroll of the selection summed per month, pay code and whether the item is the sole
// proprietor's, and the month's allowance of every employee of the selection.
struct Gyujtes {
    std::map<std::tuple<int, std::string, bool>, Sums> tetelek;
    std::array<double, kHonapok> kedvezmeny{};
};

// The payroll rows alone: an employee's rows count whatever has become of him in the register
// since, so the sums are those of the stored items.
std::string Osszekapcsolas(const std::string& cegKod) {
    return " FROM " + engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " tSzamf";
}

data::Feltetelek Valasztas(const BevEllBeallitas& b) {
    data::Feltetelek f;
    f.Tartomany("tSzamf.SF_DGTORZSSZAM", b.dolgozoTol, b.dolgozoIg)
        .Tartomany("tSzamf.SF_DGMHKOD", b.munkahelyTol, b.munkahelyIg)
        .Tartomany("tSzamf.SF_HONAP", 1, kHonapok);
    return f;
}

Gyujtes Felgyujt(engine::Database& db, const std::string& cegKod, const BevEllBeallitas& b) {
    Gyujtes g;
    const std::string ev = common::Trim(b.evTorzsszam);
    {
        data::Feltetelek f = Valasztas(b);
        engine::Query q(&db);
        q.SetSQL("SELECT tSzamf.SF_HONAP AS Honap, tSzamf.SF_JCKOD AS Jc, "
                 "CASE WHEN tSzamf.SF_DGTORZSSZAM = :ev THEN 1 ELSE 0 END AS Ev, "
                 "SUM(tSzamf.SF_OSSZEG) AS Osszeg, SUM(tSzamf.SF_JARALAP) AS Jaralap, "
                 "SUM(tSzamf.SF_ADOALAP) AS Adoalap" +
                 Osszekapcsolas(cegKod) + f.Where() + " GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
        f.Kot(q);
        q.ParamByName("ev") = engine::Value(ev);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            Sums& s = g.tetelek[{static_cast<int>(q.FieldByName("Honap").AsInteger()),
                                 q.FieldByName("Jc").AsString(), q.FieldByName("Ev").AsInteger() != 0}];
            s.osszeg += q.FieldByName("Osszeg").AsFloat();
            s.jaralap += q.FieldByName("Jaralap").AsFloat();
            s.adoalap += q.FieldByName("Adoalap").AsFloat();
        }
    }
    {
        // The allowance of each employee of the selection and month from all his 328 items of the
        // month; the sole proprietor is left out only when he is left out of the list.
        engine::Query q(&db);
        const std::string kizar = b.evNelkul && !ev.empty() ? " AND tSzamf.SF_DGTORZSSZAM <> :ev" : "";
        data::Feltetelek v = Valasztas(b);
        q.SetSQL("SELECT tSzamf.SF_DGTORZSSZAM AS Dg, tSzamf.SF_HONAP AS Honap, tSzamf.SF_JCKOD AS Jc, "
                 "SUM(tSzamf.SF_OSSZEG) AS Osszeg" +
                 Osszekapcsolas(cegKod) + v.Where() + kizar +
                 " AND SUBSTR(tSzamf.SF_JCKOD, 1, 3) = :csalad GROUP BY 1, 2, 3 ORDER BY 1, 2, 3");
        v.Kot(q);
        if (!kizar.empty())
            q.ParamByName("ev") = engine::Value(ev);
        q.ParamByName("csalad") = engine::Value(std::string("328"));
        q.Open();
        std::string dg;
        int honap = 0;
        documents::Kod328Osszeg k;
        auto lezar = [&] {
            if (honap >= 1 && honap <= kHonapok)
                g.kedvezmeny[static_cast<size_t>(honap - 1)] += k.Kedvezmeny();
            k = {};
        };
        for (q.First(); !q.Eof(); q.Next()) {
            const std::string d = q.FieldByName("Dg").AsString();
            const int h = static_cast<int>(q.FieldByName("Honap").AsInteger());
            if (d != dg || h != honap) {
                lezar();
                dg = d;
                honap = h;
            }
            k.Hozzaad(q.FieldByName("Jc").AsString(), q.FieldByName("Osszeg").AsFloat());
        }
        lezar();
    }
    return g;
}

struct Sor {
    std::array<Sums, kHonapok> honap{};
    Sums sum;
};

void SorSzamol(Sor& s, const Hivas& h, const Gyujtes& g, const BevEllBeallitas& b) {
    if (!h.jc) {
        for (size_t m = 0; m < kHonapok; ++m) {
            s.honap[m].osszeg -= g.kedvezmeny[m];
            s.sum.osszeg -= g.kedvezmeny[m];
        }
        return;
    }
    const bool evVan = !common::Trim(b.evTorzsszam).empty();
    // The sole proprietor's rows hold nothing without him or when he is left out.
    if (h.ev && (!evVan || b.evNelkul))
        return;
    for (int m = 1; m <= kHonapok; ++m) {
        const auto it = g.tetelek.find({m, h.jc, h.ev});
        if (it == g.tetelek.end())
            continue;
        Sums& c = s.honap[static_cast<size_t>(m - 1)];
        for (Sums* t : {&c, &s.sum}) {
            t->osszeg += it->second.osszeg;
            t->jaralap += it->second.jaralap;
            t->adoalap += it->second.adoalap;
        }
    }
}

void Ir(engine::Table& w, const std::string& blokk, const std::string& sor, const std::string& nev,
        const Kategoria* k, const Sor* s, bool utalas) {
    w.Append();
    w.FieldByName("BLOKK").SetAsString(blokk);
    w.FieldByName("SOR").SetAsString(sor);
    w.FieldByName("NEV").SetAsString(nev);
    if (k) {
        w.FieldByName("ANEM").SetAsString(k->anem);
        // The accounts only when the list is one of transfers.
        if (utalas) {
            w.FieldByName("BANKSZLA").SetAsString(k->bankszla);
            w.FieldByName("SZOVEG").SetAsString(k->szoveg);
        }
    }
    if (s) {
        for (int m = 1; m <= kHonapok; ++m) {
            const Sums& c = s->honap[static_cast<size_t>(m - 1)];
            const std::string p = std::to_string(m);
            w.FieldByName(p + "_OSSZEG").SetAsFloat(c.osszeg);
            w.FieldByName(p + "_JARALAP").SetAsFloat(c.jaralap);
            w.FieldByName(p + "_ADOALAP").SetAsFloat(c.adoalap);
        }
        w.FieldByName("SUM_OSSZEG").SetAsFloat(s->sum.osszeg);
        w.FieldByName("SUM_JARALAP").SetAsFloat(s->sum.jaralap);
        w.FieldByName("SUM_ADOALAP").SetAsFloat(s->sum.adoalap);
    }
    w.Post();
}

engine::FieldDef Mezo(const std::string& nev, engine::FieldType tipus, int meret = 0) {
    engine::FieldDef f;
    f.name = nev;
    f.type = tipus;
    f.size = meret;
    return f;
}

} // namespace

bool BevEllBeallitas::Utalas() const {
    return std::any_of(utalando.begin(), utalando.end(), [](bool b) { return b; });
}

EgyeniVallalkozo EgyeniVallalkozoKeres(engine::Database& db, const std::string& cegKod,
                                       const std::string& evAdoaz) {
    EgyeniVallalkozo e;
    const std::string adoaz = common::Trim(evAdoaz);
    if (adoaz.empty())
        return e;
    engine::Query q(&db);
    q.SetSQL("SELECT DISTINCT tDolg.DG_TORZSSZAM, tDolg.DG_NEV" + Osszekapcsolas(cegKod) + " INNER JOIN " +
             engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
             " tDolg ON tSzamf.SF_DGTORZSSZAM = tDolg.DG_TORZSSZAM WHERE TRIM(tDolg.DG_ADOAZ) = :adoaz ORDER "
             "BY tDolg.DG_TORZSSZAM");
    q.ParamByName("adoaz") = engine::Value(adoaz);
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        if (e.torzsszam.empty()) {
            e.torzsszam = q.FieldByName("DG_TORZSSZAM").AsString();
            e.nev = q.FieldByName("DG_NEV").AsString();
        } else {
            e.masok.push_back(q.FieldByName("DG_TORZSSZAM").AsString());
        }
    }
    return e;
}

std::unique_ptr<data::MunkaTabla> BevEllTablaLetrehoz(engine::Database& db) {
    using engine::FieldType;
    std::vector<engine::FieldDef> mezok = {
        Mezo("BLOKK", FieldType::String, 10),    Mezo("SOR", FieldType::String, 10),
        Mezo("NEV", FieldType::String, 50),      Mezo("ANEM", FieldType::String, 50),
        Mezo("BANKSZLA", FieldType::String, 26), Mezo("SZOVEG", FieldType::String, 120)};
    for (int m = 1; m <= kHonapok; ++m)
        for (const char* r : {"_OSSZEG", "_JARALAP", "_ADOALAP"})
            mezok.push_back(Mezo(std::to_string(m) + r, FieldType::Float));
    for (const char* r : {"SUM_OSSZEG", "SUM_JARALAP", "SUM_ADOALAP"})
        mezok.push_back(Mezo(r, FieldType::Float));
    return data::MunkaTabla::Letrehoz(db, kBevEllTabla, std::move(mezok), {"BLOKK", "SOR"});
}

bool BevEllFeltolt(engine::Database& db, const std::string& cegKod, const BevEllBeallitas& b,
                   const data::MunkaTabla& tabla, const BevEllFolyamat& folyamat) {
    engine::Table w(&db, tabla.Nev());
    const common::ScopeGuard vege(common::NoThrow([&] {
        w.Close();
        if (folyamat)
            folyamat(0, 0);
    }));
    return data::MunkaTabla::Feltolt([&] {
        const bool utalas = b.Utalas();
        std::vector<const Kategoria*> kategoriak;
        if (!utalas)
            for (const Kategoria& k : Ellenorzo())
                kategoriak.push_back(&k);
        for (const Kategoria& k : Utalando())
            kategoriak.push_back(&k);
        int osszes = 0, kesz = 0;
        for (const Kategoria* k : kategoriak)
            osszes += static_cast<int>(k->hivasok.size());
        if (folyamat)
            folyamat(0, osszes);

        // Everything is read before anything is written.
        const Gyujtes g = Felgyujt(db, cegKod, b);
        std::vector<Sor> sorok(kategoriak.size());
        for (size_t i = 0; i < kategoriak.size(); ++i)
            for (const Hivas& h : kategoriak[i]->hivasok) {
                SorSzamol(sorok[i], h, g, b);
                if (folyamat)
                    folyamat(++kesz, osszes);
            }

        w.Open();
        engine::Database::Transaction tx(db);
        if (!utalas) {
            for (size_t i = 0; i < Ellenorzo().size(); ++i)
                Ir(w, "B001", kategoriak[i]->sor, kategoriak[i]->nev, kategoriak[i], &sorok[i], utalas);
            Ir(w, "B001", "VEGE", "", nullptr, nullptr, utalas);
        }
        Ir(w, "B002", "FEJ", "Mindösszesen", nullptr, nullptr, utalas);
        for (size_t i = utalas ? 0 : Ellenorzo().size(); i < kategoriak.size(); ++i)
            Ir(w, "B002", kategoriak[i]->sor, kategoriak[i]->nev, kategoriak[i], &sorok[i], utalas);
        Ir(w, "B002", "VEGE", "", nullptr, nullptr, utalas);
        tx.Commit();
    });
}

BevEllEzresek BevEllEzresekSzamol(const std::array<double, 12>& osszegek) {
    // Each month's figure is the change of the rounded running sum, so the printed figures add up to
    // it month by month (also where the running sum stands on a half: taking the rounded difference
    // from the figures before would swing by one thousand each month after it).
    BevEllEzresek e;
    long double s = 0;
    int64_t elotte = 0;
    for (size_t m = 0; m < osszegek.size(); ++m) {
        s += osszegek[m];
        const int64_t most = common::Kerekit(s / 1000);
        e.honap[m] = common::CheckedInt32(most - elotte);
        elotte = most;
        e.osszesen = common::CheckedAdd(e.osszesen, e.honap[m]);
    }
    return e;
}

} // namespace summaries
