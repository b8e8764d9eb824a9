// The ground of the private pension fund tests: the sample company, whose Pénztártag Pál is the one
// member of fund "0001", the fund in NyugP, the program's base folder in the test's year directory,
// a fixed clock and scripted dialogs; the two in-memory tables the window owns.
#pragma once

#include "../support/MintaCeg.h"

#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "dataservices/MnypAdatGyujt.h"
#include "dataservices/MnypFajlok.h"
#include "engine/MemTable.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace dataservicestest {

class MnypTest : public testsupport::MintaCegAdatTest {
  protected:
    void SetUp() override {
        MintaCegAdatTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        common::Clock::Set({2015, 4, 9, 14, 0, 0});
        dlg_ = std::make_shared<common::ScriptedDialogs>();
        regiDlg_ = common::SetDialogs(dlg_);
        db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV, NP_BANKSZLA) VALUES "
                  "('0001', 'Első Magánnyugdíjpénztár', '10200971-21508242-00000000')");
        db_->Exec("UPDATE Cegek SET CG_BANKSZLA = '11773016-01234565', CG_UGYINT = 'Bér Borbála', "
                  "CG_TEL = '62/123-456', CG_ASZOLG = 'Könyvelő Kft.', CG_ASZOLGADOSZ = '87654323243', "
                  "CG_ASZOLGTEL = '62/654-321' WHERE CG_KOD = '001'");
    }
    void TearDown() override {
        common::SetDialogs(regiDlg_);
        common::Clock::Reset();
        common::SetProgramAdatok({});
        MintaCegAdatTest::TearDown();
    }

    dataservices::MnypFeltetelek Feltetelek(int honap = 3, const std::string& penztar = "0001") const {
        dataservices::MnypFeltetelek f;
        f.cegKod = "001";
        f.ev = 2015;
        f.honap = honap;
        f.penztarKod = penztar;
        f.tetelFajlNev = "B00001T5." + dataservices::HonapRovidites(honap);
        return f;
    }
    bool Gyujt(const dataservices::MnypFeltetelek& f) {
        ertesitesek_.clear();
        return dataservices::MnypAdatGyujt(*db_, f, haviForg_, foglOssz_, ertesitesek_);
    }
    std::string HF(const char* mezo) { return haviForg_.FieldByName(mezo).AsString(); }
    std::string FO(const char* mezo) { return foglOssz_.FieldByName(mezo).AsString(); }
    // Pál's items of a month, as the calculation stored them.
    std::string PalTetelei(int honap) const {
        return testsupport::minta::Tabla("Szamfejt") + " WHERE SF_DGTORZSSZAM = '" +
               testsupport::minta::kPal + "' AND SF_HONAP = " + std::to_string(honap);
    }
    // A copy of Pál's fee item of the month under another code and amount.
    void PalTetel(int honap, const std::string& kod, double osszeg, double jaralap = 0) {
        const std::string t = testsupport::minta::Tabla("Szamfejt");
        db_->Exec("CREATE TEMP TABLE uj AS SELECT * FROM " + PalTetelei(honap) +
                  " AND SF_JCKOD = '301' LIMIT 1");
        db_->Exec(
            "UPDATE uj SET SF_JCKOD = ?, SF_OSSZEG = ?, SF_JARALAP = ?, SF_SORSZAM = SF_SORSZAM + 500 + "
            "(SELECT COUNT(*) FROM " +
                t + ")",
            {engine::Value(kod), engine::Value(osszeg), engine::Value(jaralap)});
        db_->Exec("INSERT INTO " + t + " SELECT * FROM uj");
        db_->Exec("DROP TABLE uj");
    }
    static std::string Beolvas(const std::string& fajl) {
        std::ifstream in(fajl, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    engine::MemTable haviForg_, foglOssz_;
    std::vector<std::string> ertesitesek_;
    std::shared_ptr<common::ScriptedDialogs> dlg_;
    std::shared_ptr<common::Dialogs> regiDlg_;
};

} // namespace dataservicestest
