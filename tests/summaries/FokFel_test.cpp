// The ledger posting: one row per account with the code that first brought it in, the allowance
// netting on the "330" accounts, the codes that are left out, the all-or-nothing rebuild of FokFel,
// and the window's run with its report.
#include "../support/QtErtekKiiras.h"
#include "OsszesitoFixture.h"

#include "common/Szoveg.h"
#include "engine/Query.h"
#include "summaries/FokFel.h"
#include "summaries/windows/List_Fokfel.h"

using summaries::FokFelSor;
using summaries::FokFelSzamlak;
using summaries::FokFelTetel;
using summaries::TList_FokfelForm;
using summariestest::Torzs;

namespace {

const std::map<std::string, FokFelSzamlak> kJogcimek = {
    {"100", {"5411", "4711"}},
    {"500", {"4711", "4711"}}, // one account on both sides
    {"330", {"5431", "4731"}},
    {"328A", {}}, // allowances carry no accounts of their own
    {"328C", {}},
    {"328E", {}},
    {"328L", {}},
    {"328M", {}},
    {"328B", {}},
    {"999", {}}};

TEST(FokFelSzamol, OneRowPerAccountTheAllowanceNettedAndUnknownCodesLeftOutAndNamed) {
    const std::vector<FokFelTetel> tetelek = {
        {"100", "D1", 3, 300000},
        {"100", "D2", 3, 150000},
        // D1 in March: A 10 000, B 5 000 + 10 000 on two payment dates, C 2 000: B + C = 17 000.
        {"328A", "D1", 3, 10000},
        {"328E", "D1", 3, 2000},
        {"328L", "D1", 3, 5000},
        {"328L", "D1", 3, 10000},
        // D2 in March: A = B = 4 000, one of them counts.
        {"328B", "D2", 3, 4000},
        {"328M", "D2", 3, 4000},
        // D1 in April on its own: 1 000.
        {"328C", "D1", 4, 1000},
        {"330", "D1", 3, 81000},
        {"500", "D2", 3, 200},
        {"500", "D2", 3, -50}, // a correction counts with its sign
        {"998", "D1", 3, 5000},
        {"998", "D2", 3, 7000},
        {"999", "D1", 3, 123},
    };
    const summaries::FokFelEredmeny e = summaries::FokFelSzamol(tetelek, kJogcimek);
    EXPECT_EQ(e.szhaKedvezmeny, 22000);
    EXPECT_EQ(e.sorok, (std::vector<FokFelSor>{{"4711", "100", 150, 450150},
                                               {"4731", "330", std::nullopt, 59000},
                                               {"5411", "100", 450000, std::nullopt},
                                               {"5431", "330", 59000, std::nullopt}}));
    EXPECT_EQ(e.ismeretlenJogcimek, std::vector<std::string>{"998"});
    ASSERT_EQ(e.figyelmeztetesek.size(), 1u);
    EXPECT_NE(e.figyelmeztetesek[0].find("998"), std::string::npos);
}

TEST(FokFelSzamol, AMissing330AccountSkipsThatSideOnlyWithAWarning) {
    const std::vector<FokFelTetel> tetelek = {{"100", "D1", 3, 1000}, {"328A", "D1", 3, 300}};
    struct Eset {
        std::optional<FokFelSzamlak> szha;
        std::optional<double> tartozik5411, kovetel4711;
        size_t figyelmeztetes;
    };
    // 330 posts its debit to 5411 and its credit to 4711 here, the accounts the items reached.
    for (const Eset& c :
         {Eset{FokFelSzamlak{"5411", "4711"}, 700, 700, 0}, Eset{FokFelSzamlak{"5411", ""}, 700, 1000, 1},
          Eset{FokFelSzamlak{"", "4711"}, 1000, 700, 1}, Eset{std::nullopt, 1000, 1000, 2}}) {
        auto jc = kJogcimek;
        jc.erase("330");
        if (c.szha)
            jc["330"] = *c.szha;
        const auto e = summaries::FokFelSzamol(tetelek, jc);
        ASSERT_EQ(e.sorok.size(), 2u);
        EXPECT_EQ(e.sorok[1].tartozik, c.tartozik5411);
        EXPECT_EQ(e.sorok[0].kovetel, c.kovetel4711);
        EXPECT_EQ(e.figyelmeztetesek.size(), c.figyelmeztetes);
        for (const auto& f : e.figyelmeztetesek)
            EXPECT_NE(f.find("330"), std::string::npos) << f;
    }
    // Nothing to net: no warning for a missing account.
    auto jc = kJogcimek;
    jc.erase("330");
    EXPECT_TRUE(summaries::FokFelSzamol({{"100", "D1", 3, 1000}}, jc).figyelmeztetesek.empty());
}

class FokfelTest : public summariestest::OsszesitoTest {
  protected:
    void SetUp() override {
        OsszesitoTest::SetUp();
        // Only these codes carry accounts.
        db_->Exec("UPDATE Jogcim_001 SET JC_TARTOZIK = NULL, JC_KOVETEL = NULL");
        for (auto [kod, t, k] : {std::tuple{"500", "4711", "4711"}, std::tuple{"100", "5411", "4711"},
                                 std::tuple{"750", "4711", "3841"}, std::tuple{"330", "5431", "4731"},
                                 std::tuple{"328A", "", ""}}) {
            db_->Exec("INSERT OR IGNORE INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS) VALUES (?, ?, '1')",
                      {engine::Value(kod), engine::Value(std::string("Jogcím ") + kod)});
            db_->Exec("UPDATE Jogcim_001 SET JC_TARTOZIK = ?, JC_KOVETEL = ? WHERE JC_KOD = ?",
                      {engine::Value(t), engine::Value(k), engine::Value(kod)});
        }
        CapturePreviews();
    }

    std::vector<std::string> FokFel() {
        engine::Query q(db_.get());
        q.SetSQL("SELECT FF_KOD, FF_JCKOD, FF_TARTERT, FF_KOVERT FROM FokFel ORDER BY FF_KOD");
        q.Open();
        std::vector<std::string> out;
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.FieldByName("FF_KOD").AsString() + " " + q.FieldByName("FF_JCKOD").AsString() +
                          " " + q.FieldByName("FF_TARTERT").AsString() + " " +
                          q.FieldByName("FF_KOVERT").AsString());
        return out;
    }

    static summaries::SzamfejtValasztas Marcius() {
        summaries::SzamfejtValasztas v;
        v.honap = summaries::HonapTartomany{3, 3};
        v.kifizDatum = summaries::DatumTartomany{engine::Date::FromIso("2015-03-01"),
                                                 engine::Date::FromIso("2015-03-31")};
        v.munkahely = summaries::KodTartomany{"1", "2"};
        return v;
    }
};

TEST_F(FokfelTest, TheRunReplacesTheTableAndAFailedRunLeavesThePreviousPosting) {
    db_->Exec("INSERT INTO FokFel (FF_KOD, FF_JCKOD, FF_TARTERT) VALUES ('9999', '100', 1)");
    const auto e = summaries::FokFelFeladas(*db_, "001", Marcius());
    EXPECT_EQ(e.ismeretlenJogcimek, std::vector<std::string>{"998"});
    // Régi Rezső is no longer in the register: his items count by the workplace stored on them.
    const std::vector<std::string> elso = FokFel();
    EXPECT_EQ(elso, (std::vector<std::string>{"3841 750  286303", "4711 100 286603.5 700300.5",
                                              "5411 100 700000 "}));

    Tarol({{"10000000002", "Ábel Anna", 3, "2015-03-10", "330", 40000}});
    db_->Exec("CREATE TRIGGER tele BEFORE INSERT ON FokFel WHEN NEW.FF_KOD = '5431' "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    EXPECT_THROW(summaries::FokFelFeladas(*db_, "001", Marcius()), std::exception);
    EXPECT_EQ(FokFel(), elso);
}

TEST_F(FokfelTest, TheWindowPostsThenPrintsTheAccountsWithTheirSums) {
    Tarol({{"10000000001", "Zöld Zoltán", 3, "2015-03-10", "330", 50000},
           {"10000000001", "Zöld Zoltán", 3, "2015-03-10", "328A", 7000},
           // Outside the job number range below: left out.
           {"10000000002", "Ábel Anna", 3, "2015-03-10", "330", 1000, {}, {}, "01", "1", "000900"}});
    auto w = Nyit<TList_FokfelForm>();
    EXPECT_EQ(w->windowTitle(), "Összesítő listák/Főkönyvi feladás");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 1));
    EXPECT_EQ(w->DateEdit2->Date(), QDate(2015, 3, 25));
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/fokfel_ablak.png"));
    // Only the from end: the items without a job number come along.
    EXPECT_EQ(common::Trim(w->MaskEdit9->Value()), ""); // a row without a job number
    w->MaskEdit10->SetValue("000800");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_EQ(Torzs(lapok[0]),
              (std::vector<std::string>{"Hónap : | 03 - 03 | Kifiz. dát. : | 2015.03.01 - 2015.03.25",
                                        "Név | Tartozik | Követel", "3841 | 286303",
                                        "4711 | 286603,5 | 700300,5", "4731 | 43000", "5411 | 700000",
                                        "5431 | 43000", "Összesen : | 1029603,5 | 1029603,5"}));
    EXPECT_FALSE(lapok[0].HasText("Dátum :"));
    EXPECT_EQ(Messages().size(), 1u); // the unknown code "998"
    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/fokfel_lap.png");
}

TEST_F(FokfelTest, TheWindowSelectsByTheWorkplaceStoredOnTheRows) {
    // Zöld Zoltán moved to the second workplace after March was calculated at the first; Régi Rezső
    // has left the register. Both count where their rows were calculated.
    db_->Exec("UPDATE Dolgozo_001 SET DG_MHKOD = '2' WHERE DG_TORZSSZAM = '10000000001'");
    auto w = Nyit<TList_FokfelForm>();
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    w->MaskEdit2->SetValue("1");
    Futtat(w->BitBtn1);
    // 300 000 + 150 000 + 50 000 of base wage; Csonka Csaba's rows are the second workplace's.
    const auto sorok = FokFel();
    ASSERT_EQ(sorok.size(), 3u);
    EXPECT_EQ(sorok[2], "5411 100 500000 ");
}

TEST_F(FokfelTest, AFailedPostingIsReportedAndTheWindowStaysUsable) {
    db_->Exec("CREATE TRIGGER tele BEFORE INSERT ON FokFel WHEN NEW.FF_KOD = '5411' "
              "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    auto w = Nyit<TList_FokfelForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_TRUE(previews.empty());
    ASSERT_FALSE(dialogs_->shown.empty());
    const auto& hiba = dialogs_->shown.back().request;
    EXPECT_EQ(hiba.caption, "Üzenet");
    EXPECT_EQ(hiba.icon, common::MsgIcon::Error);
    EXPECT_EQ(hiba.text.rfind("Hiba keletkezett a Főkönyvi feladás során!\n", 0), 0u) << hiba.text;
    EXPECT_NE(hiba.text.find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos);
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
