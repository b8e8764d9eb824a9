// The monthly return's tables: the employee header MAB00 with its eleven sheets, the employer header
// MABOSZ with its five, and the year's caption table MAB. The cells of every sheet come from the cell
// catalogue (data/BevallasCellak.h), in its order, so the tables and the declaration file agree.
#include "data/AdoTablak.h"
#include "data/BevallasCellak.h"
#include "data/tables/FieldBuilder.h"
#include "data/tables/Tables.h"

#include <stdexcept>

namespace data::tables {

namespace {

const char* const kAdoszamMaszk = "99999999999;0; ";
const char* const kAdoazonMaszk = "9999999999;0; ";

// The key of an employee header and of each of its pages.
void MunkavallaloiKulcs(std::vector<engine::FieldDef>& v) {
    v.push_back(F::Text("TORZSSZAM", 11).Label("Törzsszám").Mask(kAdoszamMaszk));
    v.push_back(F::SmallInt("HONAP").Label("Hónap").Mask("99;0; "));
    v.push_back(F::Text("JELLEG", 2));
    v.push_back(F::Date("TOL"));
    v.push_back(F::Date("IG"));
}

void MunkaltatoiKulcs(std::vector<engine::FieldDef>& v) {
    v.push_back(F::SmallInt("HONAP").Label("Hónap").Mask("99;0; "));
    v.push_back(F::Text("JELLEG", 2));
}

void Cellak(std::vector<engine::FieldDef>& v, const std::string& tabla) {
    for (const BevallasCella* c : LapCellai(tabla)) {
        switch (c->fajta) {
        case CellaFajta::Szam:
            v.push_back(F::Int(c->Nev()));
            break;
        case CellaFajta::Szoveg:
            // An occupation code's cell is refused as the employee's code is, at every door (the
            // sheet editor, the store, the declaration file).
            v.push_back(c->feor ? F::Text(c->Nev(), c->szelesseg).Feor() : F::Text(c->Nev(), c->szelesseg));
            break;
        case CellaFajta::Datum:
            v.push_back(F::Date(c->Nev()));
            break;
        }
        // The sheet editors show a cell by its row and column: a refusal names it so.
        v.back().displayLabel = data::CellaFelirat(c->sor, c->oszlop);
    }
}

engine::TableDef MunkavallaloiLap(const std::string& tabla) {
    engine::TableDef t;
    t.name = tabla;
    MunkavallaloiKulcs(t.fields);
    t.fields.push_back(F::Text("ADOSZAM", 11).Label("Adószám").Digits());
    // Pages of one header are kept in the order they were made: the declaration file numbers them
    // so, and a header may have several pages with the same key values.
    t.fields.push_back(F::Int("LAPSORSZ"));
    const bool kesobbi = tabla >= "MAB08";
    if (kesobbi) {
        t.fields.push_back(F::Text("ALKMIN1", 2));
        t.fields.push_back(F::Text("ALKMIN2", 2));
        t.fields.push_back(F::Text("ALKMIN3", 6));
        t.fields.push_back(F::Text("ALKMIN4", 3));
        if (tabla != "MAB13") {
            t.fields.push_back(F::Date("BIZTOL"));
            t.fields.push_back(F::Date("BIZIG"));
        }
    }
    if (tabla == "MAB08") {
        t.fields.push_back(F::Date("L08_BIZTOL"));
        t.fields.push_back(F::Date("L08_BIZIG"));
    } else if (tabla == "MAB09") {
        t.fields.push_back(F::Text("CSALJARKEDV", 1));
        t.fields.push_back(F::Date("L09_BIZTOL"));
        t.fields.push_back(F::Date("L09_BIZIG"));
        t.fields.push_back(F::Text("L09_NEMURESLAP", 1));
        for (const char* n :
             {"L09_BERKIVJUT", "L09_BKJEHO", "L09_BKJEHOKEDV", "L09_SZAKKEPZESI", "L09_SZAKKEPZESIALAP"})
            t.fields.push_back(F::Num(n).Whole()); // forints
    } else if (tabla == "MAB09a") {
        t.fields.push_back(F::Text("CSALJARKEDV", 1));
        t.fields.push_back(F::Text("TBKIFHELY", 1));
    } else if (tabla == "MAB10") {
        t.fields.push_back(F::Text("EKHOERTHAT", 1));
        t.fields.push_back(F::Text("EKHOVALTELJ", 1));
    } else if (tabla == "MAB11") {
        t.fields.push_back(F::Text("KARTYATIPUS", 1));
        t.fields.push_back(F::Text("KARRIERHIDKEDV", 1));
        t.fields.push_back(F::Text("ERTMEGORZADOKEDV", 1));
    } else if (tabla == "MAB12") {
        t.fields.push_back(F::Text("ADOKEDVJOGC", 2));
    } else if (tabla == "MAB13") {
        t.fields.push_back(F::Text("MASHOLBIZT", 1));
    }
    Cellak(t.fields, tabla);
    t.primaryKey = {"TORZSSZAM", "HONAP", "JELLEG", "TOL", "IG", "LAPSORSZ"};
    MarkKeyNotNull(t);
    return t;
}

engine::TableDef MunkaltatoiLap(const std::string& tabla) {
    engine::TableDef t;
    t.name = tabla;
    MunkaltatoiKulcs(t.fields);
    Cellak(t.fields, tabla);
    // Exactly one row of each sheet belongs to an employer header.
    t.primaryKey = {"HONAP", "JELLEG"};
    MarkKeyNotNull(t);
    return t;
}

engine::TableDef MAB00() {
    engine::TableDef t;
    t.name = "MAB00";
    MunkavallaloiKulcs(t.fields);
    t.fields.push_back(F::Text("ADOSZAM", 11).Label("Adószám").Digits());
    t.fields.insert(
        t.fields.end(),
        {
            F::Text("HELYESBITES", 1),
            F::Text("CEGADOSZAM", 11)
                .Label("Az adózó adószáma")
                .Mask(kAdoszamMaszk)
                .Check(engine::Azonosito::Adoszam),
            F::Text("CEGADOAZ", 10)
                .Label("adóazonosító jele")
                .Mask(kAdoazonMaszk)
                .Check(engine::Azonosito::Adoazonosito),
            F::Text("CEGNEV", 60),
            F::Text("CEGTITULUS", 20),
            F::Text("CEGCSALADINEV", 20),
            F::Text("CEGUTONEV", 20),
            F::Text("DOLGADOAZ", 10)
                .Label("A magánszemély adóazonosító jele")
                .Mask(kAdoazonMaszk)
                .Check(engine::Azonosito::Adoazonosito),
            F::Text("DOLGADOSZAM", 11)
                .Label("adószáma")
                .Mask(kAdoszamMaszk)
                .Check(engine::Azonosito::Adoszam),
            F::Text("DOLGTBAZON", 9)
                .Label("A magánszemély társadalombiztosítási jele")
                .Mask("999999999;0; ")
                .Check(engine::Azonosito::Taj),
            F::Text("DOLGNEM", 1).Label("neme").Mask("9;0; "),
            F::Text("DOLGALLAMP", 3),
            F::Text("DOLGKULFOLDI", 1),
            F::Text("DOLGKULFOLDIALLAM", 20),
            F::Text("DOLGTULKOZADOSZAM", 11)
                .Label("tulajdonostársak közösségének adószáma")
                .Mask(kAdoszamMaszk)
                .Check(engine::Azonosito::Adoszam),
            F::Text("DOLGOSTERMIGSZAM", 7).Label("őstermelői igazolvány száma").Mask("9999999;0; "),
            F::Text("DOLGCSALGAZDNYILVSZAM", 8)
                .Label("családi gazdaság nyilvántartási száma")
                .Mask("99999999;0; "),
            F::Text("DOLGTITULUS", 6),
            F::Text("DOLGNEV", 30),
            F::Text("DOLGUTONEV", 30),
            F::Text("DOLGELOZOTITULUS", 20),
            F::Text("DOLGELOZONEV", 20),
            F::Text("DOLGELOZOUTONEV", 20),
            F::Text("DOLGSZULNEV", 30),
            F::Text("DOLGSZULUTONEV", 30),
            F::Text("DOLGANYJASZULNEV", 30),
            F::Text("DOLGANYJASZULUTONEV", 30),
            F::Text("DOLGSZULHELY", 20),
            F::Date("DOLGSZULDAT"),
            F::Text("BEVKOT", 1),
            F::Text("MUNKADOMEGALL", 1),
            F::Text("TBJ56", 1),
            F::Text("TVADOSZAM", 11)
                .Label("Társas vállalkozó adószáma")
                .Mask(kAdoszamMaszk)
                .Check(engine::Azonosito::Adoszam),
            F::Text("TVNEV", 30),
        });
    // An employee has one header per month, kind and period.
    t.primaryKey = {"TORZSSZAM", "HONAP", "JELLEG", "TOL", "IG"};
    MarkKeyNotNull(t);
    return t;
}

// The nine parts of an address, with "LEV" for the mailing address.
void Cim(std::vector<engine::FieldDef>& v, const std::string& elotag) {
    const std::pair<const char*, int> reszek[] = {{"IRSZ", 9},       {"VAROS", 30},  {"KOZTER", 30},
                                                  {"KOZTERJEL", 20}, {"HAZSZ", 10},  {"EPULET", 10},
                                                  {"LEPCSOHAZ", 10}, {"EMELET", 10}, {"AJTO", 10}};
    for (const auto& [n, w] : reszek)
        v.push_back(F::Text(elotag + n, w));
}

engine::TableDef MABOSZ() {
    engine::TableDef t;
    t.name = "MABOSZ";
    MunkaltatoiKulcs(t.fields);
    t.fields.insert(t.fields.end(), {
                                        F::Date("TOL"),
                                        F::Date("IG"),
                                        F::Text("VONALKOD", 10),
                                        F::Text("TIPUS", 1),
                                        F::Text("FAJTA", 1),
                                        F::Text("CEGADOSZAM", 11)
                                            .Label("Az adózó adószáma")
                                            .Mask(kAdoszamMaszk)
                                            .Check(engine::Azonosito::Adoszam),
                                        F::Text("CEGJOGELADOSZ", 11)
                                            .Label("jogelődjének adószáma")
                                            .Mask(kAdoszamMaszk)
                                            .Check(engine::Azonosito::Adoszam),
                                        F::Text("CEGADOAZ", 10)
                                            .Label("adóazonosító jele")
                                            .Mask(kAdoazonMaszk)
                                            .Check(engine::Azonosito::Adoazonosito),
                                        F::Text("CEGKULFOLDIALLAM", 2),
                                        F::Text("CEGAZONSZAM", 20),
                                        F::Text("CEGCSALGAZDNYILVSZAM", 8)
                                            .Label("családi gazdaság nyilvántartási száma")
                                            .Mask("99999999;0; "),
                                        F::Text("MAGTITULUS", 20),
                                        F::Text("MAGNEV", 20),
                                        F::Text("MAGUTONEV", 20),
                                        F::Text("MAGELOZOTITULUS", 20),
                                        F::Text("MAGELOZONEV", 20),
                                        F::Text("MAGELOZOUTONEV", 20),
                                        F::Text("CEGNEV", 60),
                                        F::Text("CEGKULFOLDI", 1),
                                        F::Text("CEGORSZAG", 20),
                                    });
    Cim(t.fields, "CEG");
    t.fields.push_back(F::Text("CEGLEVKULFOLDI", 1));
    t.fields.push_back(F::Text("CEGLEVORSZAG", 20));
    Cim(t.fields, "CEGLEV");
    t.fields.insert(
        t.fields.end(),
        {
            F::Text("CEGUGYINT", 30),
            F::Text("CEGUGYINTTEL", 20),
            F::Int("BEVSZAM"),
            F::Int("NYUGBEVSZAM"),
            F::Text("KIVA", 1),
            F::Text("HIVATAL", 1),
            F::Text("TBJ56", 1),
            F::Text("AJBEV", 1),
            F::Text("ADOTANADONEV", 20),
            F::Text("ADOTANADOADOAZ", 11).Label("adóazonosító száma").Check(engine::Azonosito::Adoazonosito),
            F::Text("ADOTANADOIGSZ", 20),
        });
    // One employer part per month and kind: the declaration file finds it by these two, and a
    // second one would silently never be sent.
    t.primaryKey = {"HONAP", "JELLEG"};
    MarkKeyNotNull(t);
    return t;
}

} // namespace

const engine::TableDef& BevallasDef(const std::string& tabla) {
    static const std::vector<engine::TableDef> defs = [] {
        std::vector<engine::TableDef> v;
        v.push_back(MAB00());
        v.push_back(MABOSZ());
        for (const BevallasLap& l : BevallasLapok())
            v.push_back(l.munkaltatoi ? MunkaltatoiLap(l.tabla) : MunkavallaloiLap(l.tabla));
        return v;
    }();
    for (const engine::TableDef& d : defs)
        if (d.name == tabla)
            return d;
    throw std::out_of_range("A(z) " + tabla + " tábla nem a havi bevallás táblája.");
}

const engine::TableDef& MABDef() {
    static const engine::TableDef def = [] {
        engine::TableDef t;
        t.name = "MAB";
        t.fields = {
            F::Int("MAB_SOR"),
            F::Int("MAB_BEKEZD"),
            F::Text("MAB_SZOVEG", 250),
        };
        return t;
    }();
    return def;
}

} // namespace data::tables
