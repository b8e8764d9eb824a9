#include "dataservices/UtalOsszegek.h"

#include "common/Errors.h"
#include "common/SegedUnit.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"
#include "data/tables/Tables.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <strings.h>

#include <exception>
#include <optional>

namespace dataservices {

namespace {

// The sum of SF_OSSZEG of the code in the period; with a link, of the employees whose linked field
// holds the identifier.
double JogcimOsszeg(const UtalIdoszak& p, const std::string& jcKod, const std::string& kapcsMezo,
                    const std::string& azon) {
    auto& dm = *data::DM1;
    engine::Query q(dm.GetDatabase());
    std::string sql = "SELECT TOTAL(SF_OSSZEG) FROM " + engine::QuoteTableName(dm.TableSzamfejt.TableName());
    if (!kapcsMezo.empty())
        sql += " JOIN " + engine::QuoteTableName(dm.TableDolgozo.TableName()) +
               " AS Dolg ON SF_DGTORZSSZAM = Dolg.DG_TORZSSZAM";
    sql += " WHERE SF_JCKOD = :kod";
    if (!kapcsMezo.empty())
        sql += " AND Dolg." + engine::QuoteIdentifier(kapcsMezo) + " = :azon";
    sql += " AND SF_HONAP >= :m1 AND SF_HONAP <= :m2 AND SF_DGMHKOD >= :w1 AND SF_DGMHKOD <= :w2";
    q.SetSQL(sql);
    q.ParamByName("kod") = engine::Value(jcKod);
    if (!kapcsMezo.empty())
        q.ParamByName("azon") = engine::Value(azon);
    q.ParamByName("m1") = engine::Value(p.honapTol);
    q.ParamByName("m2") = engine::Value(p.honapIg);
    q.ParamByName("w1") = engine::Value(p.munkahelyTol);
    q.ParamByName("w2") = engine::Value(p.munkahelyIg);
    q.Open();
    const double osszeg = q.Fields(0).IsNull() ? 0 : q.Fields(0).AsFloat();
    q.Close();
    return osszeg;
}

} // namespace

std::optional<std::string> UtalKapcsolatMezo(const std::string& kapcs) {
    // The pick list's entry carries the caption after " - " (cut, maybe, to the field's size);
    // anything else after the name is no link.
    const std::string szoveg = common::Trim(kapcs);
    const std::size_t kotojel = szoveg.find(" - ");
    const std::string nev = szoveg.substr(0, kotojel);
    const std::string felirat = kotojel == std::string::npos ? std::string() : szoveg.substr(kotojel + 3);
    if (nev.empty())
        return std::nullopt;
    // Ignoring case, as the field names of the tables do.
    for (const engine::FieldDef& f : data::tables::DolgozoDef().fields)
        if (strcasecmp(f.name.c_str(), nev.c_str()) == 0) {
            if (kotojel != std::string::npos && (felirat.empty() || f.displayLabel.rfind(felirat, 0) != 0))
                return std::nullopt;
            return f.name;
        }
    return std::nullopt;
}

std::vector<std::string> UtalKapcsolatValasztek() {
    std::vector<std::string> v;
    for (const engine::FieldDef& f : data::tables::DolgozoDef().fields)
        v.push_back(f.displayLabel.empty() ? f.name : f.name + " - " + f.displayLabel);
    return v;
}

std::string UtalHiba::Szoveg() const {
    std::string s = "Jogcím: " + jcKod;
    if (!common::Trim(azon).empty())
        s += ", azonosító: " + azon;
    if (!common::Trim(dolgKapcs).empty())
        s += ", dolgozó kapcsolat: " + dolgKapcs;
    return s + " - " + ok;
}

std::vector<UtalHiba> UtalOsszegekFrissit(const UtalIdoszak& idoszak) {
    auto& dm = *data::DM1;
    engine::Table& utal = dm.TableUtal;
    std::vector<UtalHiba> hibak;
    engine::Database::Transaction tr(*dm.GetDatabase());
    for (utal.First(); !utal.Eof(); utal.Next()) {
        const std::string jcKod = common::Trim(utal.FieldByName("UT_JCKOD").AsString());
        const std::string azon = utal.FieldByName("UT_AZON").AsString();
        const std::string kapcs = common::Trim(utal.FieldByName("UT_DOLGKAPCS").AsString());
        // The amount of an earlier period goes first: a row that cannot be computed stays empty.
        utal.Edit();
        utal.FieldByName("UT_OSSZEG").Clear();
        utal.Post();
        std::optional<double> osszeg;
        if (kapcs.empty()) {
            osszeg = JogcimOsszeg(idoszak, jcKod, {}, {});
        } else if (const auto mezo = UtalKapcsolatMezo(kapcs)) {
            osszeg = JogcimOsszeg(idoszak, jcKod, *mezo, azon);
        } else {
            hibak.push_back(
                {jcKod, azon, kapcs, "a(z) " + kapcs + " mező nem létezik a dolgozók adatai között."});
        }
        if (osszeg) {
            utal.Edit();
            utal.FieldByName("UT_OSSZEG").SetAsFloat(*osszeg);
            utal.Post();
        }
    }
    tr.Commit();
    utal.First();
    return hibak;
}

std::string UtalListaSql() {
    auto& dm = *data::DM1;
    return "SELECT Utal.*, Jogc.JC_NEV FROM " + engine::QuoteTableName(dm.TableUtal.TableName()) +
           " AS Utal JOIN " + engine::QuoteTableName(dm.TableJogcim.TableName()) +
           " AS Jogc ON Utal.UT_JCKOD = Jogc.JC_KOD"
           " WHERE Utal.UT_OSSZEG IS NOT NULL AND Utal.UT_OSSZEG <> 0"
           " ORDER BY Utal.UT_SZAMLA, Utal.rowid";
}

void UtalCsoportOsszeg::Hozzaad(double osszeg) {
    osszeg_ += osszeg;
    common::Hozzaad(egesz_, common::Kerekit(osszeg));
}

int64_t UtalCsoportOsszeg::Utalando() const {
    return common::Kerekit(static_cast<long double>(egesz_) / 1000) * 1000;
}

} // namespace dataservices
