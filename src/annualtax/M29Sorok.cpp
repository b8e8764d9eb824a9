#include "annualtax/M29Sorok.h"

#include "annualtax/M29Xml.h"
#include "common/Errors.h"
#include "common/Ev2015.h"
#include "common/Kulcs.h"
#include "data/DataModule1.h"
#include "engine/Names.h"
#include "engine/Query.h"

#include <algorithm>
#include <map>

namespace annualtax {

namespace {

// The credits of rows 31, 32 and 36: the form's rates of the amounts claimed, and their caps.
constexpr double kJovairas31Kulcs = 0.4;
constexpr double kJovairas32Kulcs = 0.3;
constexpr double kJovairas36Kulcs = 0.3;
constexpr int32_t kJovairas3132Plafon = 120000;
constexpr int32_t kJovairas36Plafon = 100000;

// x at a rate, the exact decimal product rounded to a whole forint, halves away from zero.
int32_t Kulcs(int32_t x, double kulcs) {
    return common::CheckedInt32(common::KulcsSzerint(x, kulcs));
}

} // namespace

const std::vector<std::string>& M29SzarmaztatottCellak() {
    static const std::vector<std::string> k = {
        "M29_S2B",   "M29_S3B",   "M29_S6B",   "M29_S17D",  "M29_S24D", "M29_S25C",  "M29_S29C",
        "M29_S31B",  "M29_S32B",  "M29_S33C",  "M29_S36C",  "M29_S42A", "M29_S165E", "M29_S167E",
        "M29_S173E", "M29_S178D", "M29_S178E", "M29_S179D", "M29_S30C", "M29_S37C",  "M29_S38C",
        "M29_S51C",  "M29_S66C",  "M29_S69C",  "M29_S70C"};
    return k;
}

void M29SorokSzamol(const M29CellaOlvas& olvas, const M29CellaIr& ir) {
    using common::CheckedAdd;
    using common::CheckedSub;
    const auto c = [&](const char* n) { return olvas(std::string("M29_S") + n); };
    const auto w = [&](const char* n, int32_t v) { ir(std::string("M29_S") + n, v); };
    const auto osszeg = [&](std::initializer_list<const char*> cellak) {
        int32_t s = 0;
        for (const char* n : cellak)
            s = CheckedAdd(s, c(n));
        return s;
    };
    // 1. Revenue = cost + income.
    w("2B", osszeg({"2C", "2D"}));
    w("3B", osszeg({"3C", "3D"}));
    w("6B", osszeg({"6C", "6D"}));
    // 2. The incomes of the consolidated base.
    w("17D", osszeg({"1D", "2D", "3D", "4D", "5D", "6D", "7D", "13D"}));
    // 3. The base after the family allowance, never below 0.
    w("24D", std::max(CheckedSub(c("17D"), c("21D")), 0));
    // 4. Its tax.
    w("25C", Kulcs(c("24D"), common::ev::kSzjaKulcs));
    w("29C", c("25C"));
    // 5.-7. The credits with their caps.
    w("31B", std::min(Kulcs(c("31A"), kJovairas31Kulcs), kJovairas3132Plafon));
    w("32B", std::min(Kulcs(c("32A"), kJovairas32Kulcs), kJovairas3132Plafon));
    w("33C", std::min(osszeg({"31B", "32B"}), kJovairas3132Plafon));
    w("36C", std::min(Kulcs(c("36A"), kJovairas36Kulcs), kJovairas36Plafon));
    // 8.-10. The dividend advance and the separately taxed incomes.
    w("42A", Kulcs(c("42B"), common::ev::kSzjaKulcs));
    w("165E", Kulcs(c("165D"), common::ev::kSzjaKulcs));
    w("167E", Kulcs(c("167D"), common::ev::kSzjaKulcs));
    w("173E", Kulcs(c("173D"), common::ev::kSzjaKulcs));
    w("178D", osszeg({"165D", "167D", "173D"}));
    w("178E", osszeg({"165E", "167E", "173E"}));
    w("179D", c("178D"));
    // 11. The year's total income, only when a credit is claimed.
    w("30C", osszeg({"31A", "32A", "36A"}) <= 0 ? 0 : osszeg({"17D", "179D"}));
    // 12.-14. The credits in total, the tax they leave, the year's tax.
    w("37C", osszeg({"33C", "34C", "36C"}));
    w("38C", CheckedSub(c("29C"), c("37C")));
    w("51C", osszeg({"38C", "178E"}));
    // 15.-16. What was withheld, and what is still payable or refunded.
    w("66C", osszeg({"55B", "56B", "57B"}));
    w("69C", std::max(CheckedSub(c("51C"), c("66C")), 0));
    w("70C", std::max(CheckedSub(c("66C"), c("51C")), 0));
}

void M29SorokSzamol(engine::DataSet& sor) {
    M29SorokSzamol(
        [&](const std::string& n) {
            const engine::Field& f = sor.FieldByName(n);
            return f.IsNull() ? 0 : common::CheckedInt32(f.AsInteger());
        },
        [&](const std::string& n, int32_t v) { sor.FieldByName(n).SetAsInteger(v); });
}

bool M29JellegE(const std::string& jelleg) {
    const auto& k = M29Jellegek();
    return std::find(k.begin(), k.end(), jelleg) != k.end();
}

void M29Atszamol(data::TDM1& dm) {
    engine::Database* db = dm.GetDatabase();
    const std::string tabla = engine::QuoteTableName(dm.TableM29.TableName());
    engine::Query q(db);
    q.SetSQL("SELECT rowid AS sor_id, * FROM " + tabla + " ORDER BY M29_DGADOAZ, M29_JELLEG");

    std::string set;
    for (const std::string& n : M29SzarmaztatottCellak())
        set += n + " = :" + n + ", ";
    engine::Query ir(db);
    ir.SetSQL("UPDATE " + tabla + " SET " + set + "M29_SORSZAM = :sorszam WHERE rowid = :sor_id");

    {
        engine::Database::Transaction tr(*db);
        q.Open();
        std::map<std::string, int> szamlalok;
        for (q.First(); !q.Eof(); q.Next()) {
            // Later steps read what the earlier ones wrote.
            std::map<std::string, int32_t> irt;
            M29SorokSzamol(
                [&](const std::string& n) {
                    if (const auto it = irt.find(n); it != irt.end())
                        return it->second;
                    const engine::Field& f = q.FieldByName(n);
                    return f.IsNull() ? 0 : common::CheckedInt32(f.AsInteger());
                },
                [&](const std::string& n, int32_t v) {
                    irt[n] = v;
                    ir.ParamByName(n) = engine::Value(v);
                });
            const std::string jelleg = q.FieldByName("M29_JELLEG").AsString();
            ir.ParamByName("sorszam") = M29JellegE(jelleg) ? engine::Value(++szamlalok[jelleg])
                                                           : q.FieldByName("M29_SORSZAM").AsValue();
            ir.ParamByName("sor_id") = q.FieldByName("sor_id").AsValue();
            ir.ExecSQL();
        }
        q.Close();
        tr.Commit();
    }
    if (dm.TableM29.Active()) {
        dm.TableM29.Refresh();
        dm.TableM29.First();
    }
}

} // namespace annualtax
