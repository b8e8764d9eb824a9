// The ground of the private pension fund lists and returns: the sample company (Pénztártag Pál is the
// one member of fund "0001"; his fee 301 is 20 000 on a base of 200 000 each month), funds "0001" and
// "0002" in NyugP, the data provider's and contact's data on the company, and further payroll items
// made from Pál's fee item of a month where a case needs them.
#pragma once

#include "../documents/Lapok.h"
#include "../support/MintaCegAblak.h"

#include "common/ProgramAdatok.h"
#include "engine/Value.h"

#include <algorithm>
#include <string>
#include <vector>

namespace dataservicestest {

namespace minta = testsupport::minta;

class PenztarListaTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV, NP_BANKSZLA) VALUES "
                  "('0001', 'Első Magánnyugdíjpénztár', '10200971-21508242-00000000'), "
                  "('0002', 'Második Pénztár', '11773016-11111111-00000000')");
        db_->Exec("UPDATE Cegek SET CG_BANKSZLA = '11773016-01234565', CG_UGYINT = 'Bér Borbála', "
                  "CG_TEL = '62/123-456', CG_ASZOLG = 'Könyvelő Kft.', CG_ASZOLGADOSZ = '87654323243', "
                  "CG_ASZOLGTEL = '62/654-321', CG_KSH = '12345678-6910-113-06' WHERE CG_KOD = '001'");
    }

    // A copy of Pál's fee item of the month for an employee under another code (with the code's item
    // type), amounts, fund and payment date.
    void Tetel(const std::string& torzsszam, int honap, const std::string& kod, double osszeg,
               double jaralap = 0, const std::string& penztar = "0001", const std::string& kifizdat = "") {
        const std::string t = minta::Tabla("Szamfejt");
        db_->Exec("CREATE TEMP TABLE uj AS SELECT * FROM " + t + " WHERE SF_DGTORZSSZAM = '" + minta::kPal +
                  "' AND SF_HONAP = " + std::to_string(honap) + " AND SF_JCKOD = '301' LIMIT 1");
        db_->Exec(
            "UPDATE uj SET SF_DGTORZSSZAM = ?, SF_JCKOD = ?, SF_OSSZEG = ?, SF_JARALAP = ?, SF_DGMNYP = ?, "
            "SF_JCTIPUS = (SELECT JC_TIPUS FROM " +
                minta::Tabla("Jogcim") +
                " WHERE JC_KOD = ?), SF_SORSZAM = SF_SORSZAM + 500 + (SELECT COUNT(*) FROM " + t + ")",
            {engine::Value(torzsszam), engine::Value(kod), engine::Value(osszeg), engine::Value(jaralap),
             engine::Value(penztar), engine::Value(kod)});
        if (!kifizdat.empty())
            db_->Exec("UPDATE uj SET SF_KIFIZDAT = ?", {engine::Value(minta::Datum(kifizdat))});
        db_->Exec("INSERT INTO " + t + " SELECT * FROM uj");
        db_->Exec("DROP TABLE uj");
    }
    void PalTetel(int honap, const std::string& kod, double osszeg, double jaralap = 0,
                  const std::string& penztar = "0001", const std::string& kifizdat = "") {
        Tetel(minta::kPal, honap, kod, osszeg, jaralap, penztar, kifizdat);
    }
    // Register fields of an employee.
    void Dolgozo(const std::string& torzsszam, const std::string& beallitas) {
        db_->Exec("UPDATE " + minta::Tabla("Dolgozo") + " SET " + beallitas + " WHERE DG_TORZSSZAM = ?",
                  {engine::Value(torzsszam)});
    }

    // The printed lines of a page ("a | b | c"), and whether one of them is there.
    static std::vector<std::string> Sorok(const report::Page& p) { return documentstest::Sorok(p); }
    static bool Van(const std::vector<std::string>& sorok, const std::string& s) {
        return std::find(sorok.begin(), sorok.end(), s) != sorok.end();
    }
    // All lines of all pages, one text.
    static std::string Osszes(const std::vector<report::Page>& lapok) {
        std::string s;
        for (const auto& p : lapok)
            for (const auto& l : Sorok(p))
                s += l + "\n";
        return s;
    }
    // The first page as a picture and the pages as a PDF next to the test binary, to look at.
    static void Ment(const std::vector<report::Page>& lapok, const std::string& nev) {
        EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DATASERVICES_SHOTS, nev));
    }
};

} // namespace dataservicestest
