#include "dataservices/MnypLista.h"
#include "data/MunkaTabla.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "dataservices/ListaToltes.h"
#include "dataservices/PenztarAdatok.h"
#include "engine/Names.h"
#include "engine/Query.h"
#include "engine/Table.h"

namespace dataservices {

namespace {

engine::FieldDef Mezo(const char* nev, engine::FieldType tipus, int meret = 0) {
    engine::FieldDef f;
    f.name = nev;
    f.type = tipus;
    f.size = meret;
    return f;
}

const char* const kOsszegek[] = {"ALAP", "NORMAL", "DOLGOZOI", "VALLALATI", "OSSZESEN"};

} // namespace

std::unique_ptr<data::MunkaTabla> MnypListaTablaLetrehoz(engine::Database& db) {
    using engine::FieldType;
    std::vector<engine::FieldDef> mezok = {
        Mezo("MNYP", FieldType::String, 4), Mezo("DOLGOZO_KOD", FieldType::String, 11),
        Mezo("HONAP", FieldType::Integer), Mezo("DOLGOZO_NEV", FieldType::String, 50),
        Mezo("TAJ", FieldType::String, 9)};
    for (const char* m : kOsszegek)
        mezok.push_back(Mezo(m, FieldType::Integer));
    return data::MunkaTabla::Letrehoz(db, kMnypListaTabla, std::move(mezok),
                                      {"MNYP", "DOLGOZO_KOD", "HONAP"});
}

bool MnypListaFeltolt(engine::Database& db, const std::string& cegKod, const MnypListaFeltetelek& f,
                      const data::MunkaTabla& tabla, const std::function<void(int, int)>& folyamat) {
    ListaToltes toltes(db, tabla, folyamat);
    data::Feltetelek v("v");
    const auto lekerdezes = [&](engine::Query& q) {
        v.Tartomany("t.SF_DGTORZSSZAM", f.dolgozoTol, f.dolgozoIg)
            .Tartomany("t.SF_HONAP", f.honapTol, f.honapIg)
            .Tartomany("t.SF_DGMHKOD", f.munkahelyTol, f.munkahelyIg)
            .Tartomany("t.SF_DGKHKOD", f.kifhelyTol, f.kifhelyIg)
            .Tartomany("t.SF_KIFIZDAT", engine::Value(f.datumTol), engine::Value(f.datumIg))
            .Bennevan("t.SF_JCKOD", {engine::Value(std::string("301")), engine::Value(std::string("302")),
                                     engine::Value(std::string("333"))})
            .ElhagyhatoTartomany("t.SF_DGMNYP", {f.penztarTol, f.penztarIg});
        // The items one by one: their sums are made as the fund's file makes them (MnypOsszeg), not
        // by the database's sum of doubles.
        q.SetSQL("SELECT t.SF_DGMNYP AS Mnyp, t.SF_DGTORZSSZAM AS Dg, t.SF_HONAP AS Honap, t.SF_JCKOD AS Jc, "
                 "t.SF_OSSZEG AS Osszeg, t.SF_JARALAP AS Alap, d.DG_NEV AS Nev, d.DG_TAJSZ AS Taj "
                 "FROM " +
                 engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " t LEFT JOIN " +
                 engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
                 " d ON d.DG_TORZSSZAM = t.SF_DGTORZSSZAM" + v.Where() + " ORDER BY 1, 2, 3, 4");
        v.Kot(q);
    };
    return toltes.Futtat(lekerdezes, [&](engine::Query& q, engine::Table& w) {
        q.First();
        while (!q.Eof()) {
            const std::string mnyp = q.FieldByName("Mnyp").AsString();
            const std::string dg = q.FieldByName("Dg").AsString();
            const int64_t honap = q.FieldByName("Honap").AsInteger();
            w.Append();
            w.FieldByName("MNYP").SetAsString(mnyp);
            w.FieldByName("DOLGOZO_KOD").SetAsString(dg);
            w.FieldByName("HONAP").SetAsInteger(honap);
            w.FieldByName("DOLGOZO_NEV").SetAsString(q.FieldByName("Nev").AsString());
            w.FieldByName("TAJ").SetAsString(q.FieldByName("Taj").AsString());
            MnypOsszeg alap, normal, dolgozoi, vallalati;
            while (!q.Eof() && q.FieldByName("Mnyp").AsString() == mnyp &&
                   q.FieldByName("Dg").AsString() == dg && q.FieldByName("Honap").AsInteger() == honap) {
                const std::string jc = q.FieldByName("Jc").AsString();
                const double osszeg = q.FieldByName("Osszeg").AsFloat();
                if (jc == "301") {
                    normal.Hozzaad(osszeg);
                    alap.Hozzaad(q.FieldByName("Alap").AsFloat());
                } else if (jc == "302") {
                    dolgozoi.Hozzaad(osszeg);
                } else {
                    vallalati.Hozzaad(osszeg);
                }
                q.Next();
                toltes.Lepes();
            }
            w.FieldByName("ALAP").SetAsInteger(common::CheckedInt32(alap.Forint()));
            w.FieldByName("NORMAL").SetAsInteger(common::CheckedInt32(normal.Forint()));
            w.FieldByName("DOLGOZOI").SetAsInteger(common::CheckedInt32(dolgozoi.Forint()));
            w.FieldByName("VALLALATI").SetAsInteger(common::CheckedInt32(vallalati.Forint()));
            w.FieldByName("OSSZESEN")
                .SetAsInteger(common::CheckedInt32(common::CheckedAdd(
                    common::CheckedAdd(normal.Forint(), dolgozoi.Forint()), vallalati.Forint())));
            w.Post();
        }
    });
}

} // namespace dataservices
