// The pension insurance data service over the sample company: every employee gets a legal relation
// code ("20", an employee) so that the collection takes him; a case adds the payroll items or
// register changes it needs.
#pragma once

#include "../support/MintaCeg.h"

#include "dataservices/NyenyiLekerdezes.h"
#include "dataservices/NyenyiRekordok.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

class NyenyiTest : public MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        db_->Exec("UPDATE Dolgozo_001 SET DG_NYENYIJOGVKOD = '20'");
    }

    // A register field of an employee ("" for NULL).
    void Dolgozo(const std::string& torzsszam, const std::string& mezo, const std::string& ertek) {
        db_->Exec("UPDATE Dolgozo_001 SET " + mezo + " = ? WHERE DG_TORZSSZAM = ?",
                  {ertek.empty() ? engine::Value() : engine::Value(ertek), engine::Value(torzsszam)});
    }

    // A payroll item added to the stored month (paid on the month's usual date).
    void Tetel(const std::string& torzsszam, int honap, const std::string& kod, double osszeg,
               std::optional<double> jaralap = std::nullopt, std::optional<int> nap = std::nullopt,
               const std::string& tol = {}, const std::string& ig = {}) {
        static int sorszam = 900;
        const auto datum = [](const std::string& s) {
            return s.empty() ? engine::Value() : engine::Value(minta::Datum(s));
        };
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                  "SF_OSSZEG, SF_JARALAP, SF_NAP, SF_TOL, SF_IG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {engine::Value(torzsszam), engine::Value(honap),
                   engine::Value(minta::Datum(minta::KifizDatum(std::min(honap, 3)))),
                   engine::Value(++sorszam), engine::Value(kod), engine::Value(osszeg),
                   jaralap ? engine::Value(*jaralap) : engine::Value(),
                   nap ? engine::Value(*nap) : engine::Value(), datum(tol), datum(ig)});
    }

    dataservices::NyenyiEredmeny Gyujt(const std::string& dgTol = minta::kGabor,
                                       const std::string& dgIg = minta::kPal) {
        return dataservices::NyenyiLekerdezes(*db_, {minta::kCeg, 2015, "1", "2", dgTol, dgIg}, rekordok_);
    }

    // The records of an employee and mark, in set order, as field -> text.
    std::vector<std::map<std::string, std::string>> Rekordok(const std::string& torzsszam,
                                                             const std::string& jel) {
        std::vector<std::map<std::string, std::string>> v;
        for (rekordok_.First(); !rekordok_.Eof(); rekordok_.Next()) {
            if (rekordok_.FieldByName("Torzsszam").AsString() != torzsszam ||
                rekordok_.FieldByName("Rekordjel").AsString() != jel)
                continue;
            std::map<std::string, std::string> r;
            for (int i = 0; i < rekordok_.FieldCount(); ++i)
                if (!rekordok_.Fields(i).IsNull())
                    r[rekordok_.Fields(i).FieldName()] = rekordok_.Fields(i).AsString();
            v.push_back(std::move(r));
        }
        return v;
    }

    int Szam(const std::map<std::string, std::string>& r, const std::string& mezo) {
        const auto it = r.find(mezo);
        return it == r.end() ? 0 : std::stoi(it->second);
    }

    dataservices::NyenyiRekordTabla rekordok_;
};

} // namespace testsupport
