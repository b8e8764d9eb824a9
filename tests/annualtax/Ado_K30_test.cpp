// The K30/K32 windows as a clerk uses them: the totalling window's ranges and both runs, the
// question before rows corrected by hand are replaced, and the two editors (a new row for an
// employee typed in, row 29 recomputed on save, a K32 row kept as typed).
#include "../support/MintaCegAblak.h"
#include "../support/ValodiUzenetek.h"

#include "annualtax/windows/Ado_K30ossz.h"
#include "annualtax/windows/KModForm.h"
#include "common/Szoveg.h"
#include "data/DataModule1.h"

#include <QTest>

namespace {

using namespace testsupport::minta;
using common::MsgButton;

class K30Ablakok : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        for (const char* t : {"Nyilat", "K30", "K32"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
        db_->Exec("UPDATE Jogcim_001 SET JC_ADOELSOR = 1, JC_ADOELOSZ = 'b' WHERE JC_KOD = '100'");
    }
    std::string C(const std::string& tabla, const std::string& t, const std::string& mezo) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM " + tabla + "_001 WHERE " + tabla +
                                       "_DGTORZSSZAM = ?");
        st.Bind(1, engine::Value(t));
        return st.Step() ? st.Column(0).AsString() : "<nincs>";
    }
    void Mentes(QWidget& w, const char* nev) {
        EXPECT_TRUE(w.grab().save(QString(PELONAR_ANNUALTAX_SHOTS) + "/" + nev + ".png"));
    }
};

TEST_F(K30Ablakok, TheTotallingWindowRunsBothCertificates) {
    auto w = Nyit<annualtax::TAdo_K30osszForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/K30,32 összesítés");
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "2");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    EXPECT_EQ(w->MaskEdit6->Value(), kPal);
    EXPECT_EQ(w->BitBtn1->text(), "K30 összesít");
    EXPECT_EQ(w->BitBtn4->text(), "K32 összesít");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn4->isEnabled());
    Mentes(*w, "Ado_K30ossz");

    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM K30_001"), 14) << "everyone has an item with a certificate row";
    EXPECT_EQ(C("K30", kGabor, "K30_S1D"), std::to_string(static_cast<int64_t>(Osszeg(kGabor, "100"))));
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM K32_001"), 14);
    EXPECT_EQ(w->BitBtn1->text(), "K30 összesít");
    EXPECT_TRUE(w->BitBtn4->isEnabled());

    // A row corrected by hand: the run asks first; Enter on the real box (its default, No) and "No"
    // keep it as it is.
    db_->Exec("UPDATE K32_001 SET K32_TSTR1 = 'K', K32_UTLEVELSZ = 'AB123' WHERE K32_DGTORZSSZAM = ?",
              {engine::Value(kNora)});
    const std::string kerdes =
        "A tartományban 1 kézzel javított K32 sor van. Az összesítés felülírja őket. Folytatja?";
    {
        testsupport::ValodiUzenetekKozott valodi;
        QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
        EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{kerdes}) << "no run, no closing message";
        EXPECT_EQ(C("K32", kNora, "K32_UTLEVELSZ"), "AB123");
    }
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), kerdes);
    EXPECT_EQ(C("K32", kNora, "K32_UTLEVELSZ"), "AB123");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn4, Qt::LeftButton);
    EXPECT_EQ(C("K32", kNora, "K32_UTLEVELSZ"), "");

    // An emptied range stops both runs.
    w->MaskEdit6->clear();
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn4->isEnabled());
}

TEST_F(K30Ablakok, TheK30EditorRecomputesRow29AndChecksTheEmployee) {
    auto w = Nyit<annualtax::TAdo_K30modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/K30 módosítás");
    auto& t = dm_->TableK30;
    // A new row: the number can be typed; an unknown one is refused and the row stays open.
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    ASSERT_EQ(t.State(), engine::DataSetState::Insert);
    EXPECT_FALSE(t.FieldByName("K30_DGTORZSSZAM").ReadOnly);
    t.FieldByName("K30_DGTORZSSZAM").SetAsString("99999999999");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Ilyen Törzsszámú dolgozó nem létezik!\rA tétel így nem vihető fel!");
    EXPECT_EQ(t.State(), engine::DataSetState::Insert);
    t.FieldByName("K30_DGTORZSSZAM").SetAsString(kNora);
    t.FieldByName("K30_S20C").SetAsString("1000");
    t.FieldByName("K30_S27B").SetAsString("500");
    t.FieldByName("K30_S28C").SetAsString("70");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_EQ(C("K30", kNora, "K30_S29B"), "500");
    EXPECT_EQ(C("K30", kNora, "K30_S29C"), "1070");
    EXPECT_EQ(C("K30", kNora, "K30_S29D"), "0");
    EXPECT_EQ(C("K30", kNora, "K30_TSTR1"), "K");
    EXPECT_EQ(w->DBText2->text(), "Nagycsaládos Nóra");
    // An existing row's number cannot be changed.
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    EXPECT_TRUE(t.FieldByName("K30_DGTORZSSZAM").ReadOnly);
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    Mentes(*w, "Ado_K30mod");
}

TEST_F(K30Ablakok, TheK32EditorKeepsWhatIsTyped) {
    auto w = Nyit<annualtax::TAdo_K32modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/K32 módosítás");
    auto& t = dm_->TableK32;
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    t.FieldByName("K32_DGTORZSSZAM").SetAsString(kGabor);
    t.FieldByName("K32_NYJALAP1").SetAsString("123");
    t.FieldByName("K32_NYJ1").SetAsString("7");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_EQ(C("K32", kGabor, "K32_NYJALAP1"), "123");
    EXPECT_EQ(C("K32", kGabor, "K32_NYJ1"), "7");
    EXPECT_EQ(C("K32", kGabor, "K32_ELMARAD1"), "");
    for (int c = 0; c < w->DBGrid1->model()->columnCount(); ++c)
        EXPECT_NE(w->DBGrid1->model()->headerData(c, Qt::Horizontal).toString(), "K32_KIESOIDO");
}

} // namespace
