// The payroll the certificates on leaving are tested on: company "001" of the plain company fixture
// (the window fixture for the window's tests, MunkigAlap<testsupport::FormsTest>) with an
// address, its workplaces, pay item codes of known flags, employees written field by field, payroll
// rows as the payroll window stores them, and, on request, the previous year's database with the
// company's tables under its previous code ("004").
#pragma once

#include "../support/CegFixture.h"

#include "data/TableDefs.h"
#include "documents/Munkig.h"
#include "engine/Query.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace documentstest {

using Mezok = std::vector<std::pair<std::string, engine::Value>>;

inline engine::Date D(int y, int m, int d) {
    return engine::Date::FromYmd(y, m, d);
}

template <class Alap> class MunkigAlap : public Alap {
  protected:
    using Alap::AddKifhely;
    using Alap::AddMhely;
    using Alap::db_;
    using Alap::dir_;

    static constexpr const char* kElozoKod = "004";

    void SetUp() override {
        Alap::SetUp();
        db_->Exec("UPDATE Cegek SET CG_IRSZ = '1111', CG_VAROS = 'Budapest', CG_KOZTER = 'Fő', "
                  "CG_KOZTERJEL = 'utca', CG_HAZSZ = '1', CG_ADOSZAM = '12345678241', CG_TEAOR = '6920' "
                  "WHERE CG_KOD = '001'");
        AddKifhely("01", "Központi pénztár");
        AddMhely("1", "Központ", "01");
        AddMhely("2", "Telephely", "01");
        // Codes with the flags the documents read: regular and non-regular income, an absence, the
        // sick leave, the contribution bases.
        Jogcim("100", "Havi alapbér", "1", "00", "I", "I");
        Jogcim("103", "Betegszabadság", "1", "00", "I", "I");
        Jogcim("120", "Egyéb rendszeres, nem járulékköteles", "1", "00", "N", "I");
        Jogcim("200", "Táppénz", "1", "10", "N", "N");
        Jogcim("210", "Fizetés nélküli szabadság", "1", "21", "I", "N");
        Jogcim("306", "Munkaerő-piaci járulék", "9", "00", "N", "N");
        Jogcim("307", "Pénzbeli eb. járulék", "9", "00", "N", "N");
        Jogcim("500", "Jutalom", "1", "00", "I", "N");
        Jogcim("610", "Tartásdíj", "3", "00", "N", "N");
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = '999'");
    }

    void TearDown() override {
        Alap::TearDown();
        std::filesystem::remove_all(ElozoMappa());
    }

    static void Beszur(engine::Database& db, const std::string& tabla, const Mezok& mezok) {
        std::string nevek, jelek;
        std::vector<engine::Value> ertekek;
        for (const auto& [n, v] : mezok) {
            nevek += (nevek.empty() ? "" : ", ") + n;
            jelek += jelek.empty() ? "?" : ", ?";
            ertekek.push_back(v);
        }
        db.Exec("INSERT OR REPLACE INTO " + tabla + " (" + nevek + ") VALUES (" + jelek + ")", ertekek);
    }

    void Jogcim(const std::string& kod, const std::string& nev, const std::string& tipus,
                const std::string& jarulkod, const std::string& ebjkot, const std::string& rendsz) {
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD = ?", {engine::Value(kod)});
        Beszur(*db_, "Jogcim_001",
               {{"JC_KOD", kod},
                {"JC_NEV", nev},
                {"JC_TIPUS", tipus},
                {"JC_JARULKOD", jarulkod},
                {"JC_EBJKOT", ebjkot},
                {"JC_RENDSZ", rendsz}});
    }

    // An employee of the register: code, name, workplace and whatever else the test sets.
    void Dolgozo(const std::string& kod, const std::string& nev, const std::string& mh, Mezok tovabbi = {},
                 engine::Database* db = nullptr, const std::string& tabla = "Dolgozo_001") {
        tovabbi.insert(tovabbi.begin(), {{"DG_TORZSSZAM", kod}, {"DG_NEV", nev}, {"DG_MHKOD", mh}});
        Beszur(db ? *db : *db_, tabla, tovabbi);
    }

    // One payroll row; rows are numbered per employee, month and payment date in the order stored.
    void Tetel(const std::string& kod, int honap, engine::Date kifizDat, const std::string& jckod,
               Mezok tovabbi = {}, engine::Database* db = nullptr,
               const std::string& tabla = "Szamfejt_001") {
        engine::Database& d = db ? *db : *db_;
        engine::Statement st(d, "SELECT COUNT(*) FROM " + tabla +
                                    " WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ? AND SF_KIFIZDAT = ?");
        st.Bind(1, engine::Value(kod));
        st.Bind(2, engine::Value(honap));
        st.Bind(3, engine::Value(kifizDat));
        st.Step();
        const int64_t sorszam = st.ColumnInt(0) + 1;
        tovabbi.insert(tovabbi.begin(), {{"SF_DGTORZSSZAM", kod},
                                         {"SF_HONAP", honap},
                                         {"SF_KIFIZDAT", kifizDat},
                                         {"SF_SORSZAM", sorszam},
                                         {"SF_JCKOD", jckod},
                                         {"SF_DGMHKOD", "1"}});
        Beszur(d, tabla, tovabbi);
    }

    // --- the previous year

    std::filesystem::path ElozoMappa() const { return dir_.string() + "_elozo"; }
    std::string ElozoAdatbazis() const { return engine::DatabasePathInFolder(ElozoMappa().string()); }
    // Last year's database with the company's payroll, employee and pay item tables; the company is
    // marked as brought over from it. The pay item codes of last year are this year's.
    std::unique_ptr<engine::Database> ElozoEv(bool jogcimmel = true) {
        std::filesystem::create_directories(ElozoMappa());
        auto elozo = std::make_unique<engine::Database>(ElozoAdatbazis());
        elozo->CreateTable(data::CegTablaDefinicio("Szamfejt", kElozoKod));
        elozo->CreateTable(data::CegTablaDefinicio("Dolgozo", kElozoKod));
        if (jogcimmel) {
            elozo->CreateTable(data::CegTablaDefinicio("Jogcim", kElozoKod));
            engine::Query q(db_.get());
            q.SetSQL("SELECT JC_KOD, JC_NEV, JC_TIPUS, JC_JARULKOD FROM Jogcim_001 ORDER BY JC_KOD");
            q.Open();
            for (q.First(); !q.Eof(); q.Next())
                Beszur(*elozo, "Jogcim_004",
                       {{"JC_KOD", q.FieldByName("JC_KOD").AsValue()},
                        {"JC_NEV", q.FieldByName("JC_NEV").AsValue()},
                        {"JC_TIPUS", q.FieldByName("JC_TIPUS").AsValue()},
                        {"JC_JARULKOD", q.FieldByName("JC_JARULKOD").AsValue()}});
        }
        db_->Exec("UPDATE Cegek SET CG_NYITMOD = 'E', CG_ELOZOEVIKOD = ? WHERE CG_KOD = '001'",
                  {engine::Value(kElozoKod)});
        return elozo;
    }

    static documents::MunkigBeallitas Mind() { return {"1", "999999", "1", "99999999999"}; }

    // The rows of a table as "F1|F2|...", in the order of the statement.
    std::vector<std::string> TablaSorok(const std::string& sql, const std::vector<std::string>& mezok) {
        engine::Query q(db_.get());
        q.SetSQL(sql);
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next()) {
            std::string s;
            for (size_t i = 0; i < mezok.size(); ++i)
                s += (i ? "|" : "") + q.FieldByName(mezok[i]).AsString();
            out.push_back(s);
        }
        return out;
    }
};

using MunkigTest = MunkigAlap<testsupport::CegTest>;

} // namespace documentstest
