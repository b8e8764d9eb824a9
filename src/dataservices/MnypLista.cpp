#include "dataservices/MnypLista.h"
#include "data/MunkaTabla.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "data/Feltetelek.h"
#include "data/TableDefs.h"
#include "dataservices/ListaToltes.h"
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
        q.SetSQL("SELECT t.SF_DGMNYP AS Mnyp, t.SF_DGTORZSSZAM AS Dg, t.SF_HONAP AS Honap, t.SF_JCKOD AS Jc, "
                 "SUM(t.SF_OSSZEG) AS Osszeg, SUM(t.SF_JARALAP) AS Alap, d.DG_NEV AS Nev, d.DG_TAJSZ AS Taj "
                 "FROM " +
                 engine::QuoteTableName(data::CegTablaNev("Szamfejt", cegKod)) + " t LEFT JOIN " +
                 engine::QuoteTableName(data::CegTablaNev("Dolgozo", cegKod)) +
                 " d ON d.DG_TORZSSZAM = t.SF_DGTORZSSZAM" + v.Where() +
                 " GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4");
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
            int32_t alap = 0, normal = 0, dolgozoi = 0, vallalati = 0, osszesen = 0;
            while (!q.Eof() && q.FieldByName("Mnyp").AsString() == mnyp &&
                   q.FieldByName("Dg").AsString() == dg && q.FieldByName("Honap").AsInteger() == honap) {
                const std::string jc = q.FieldByName("Jc").AsString();
                // Rounded as the fund's data service file rounds the same sums (halves away from
                // zero), so that the list and the file agree to the forint.
                const int32_t osszeg =
                    common::CheckedInt32(common::Kerekit(q.FieldByName("Osszeg").AsFloat()));
                if (jc == "301") {
                    alap = common::CheckedInt32(common::Kerekit(q.FieldByName("Alap").AsFloat()));
                    normal = osszeg;
                } else if (jc == "302") {
                    dolgozoi = osszeg;
                } else {
                    vallalati = osszeg;
                }
                common::Hozzaad(osszesen, osszeg);
                q.Next();
                toltes.Lepes();
            }
            w.FieldByName("ALAP").SetAsInteger(alap);
            w.FieldByName("NORMAL").SetAsInteger(normal);
            w.FieldByName("DOLGOZOI").SetAsInteger(dolgozoi);
            w.FieldByName("VALLALATI").SetAsInteger(vallalati);
            w.FieldByName("OSSZESEN").SetAsInteger(osszesen);
            w.Post();
        }
    });
}

} // namespace dataservices
