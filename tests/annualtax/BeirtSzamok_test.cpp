// What a clerk types into the cells of the annual editors' grids (M30, M29, the dependants, K30,
// K32) is stored as typed or refused: a number that does not fit 32 bits, a text that is no plain
// number, a count below 0, a day that does not exist and a required field left empty each stop the
// save with a message that names the column, and the stored row stays as it was. A negative amount
// and an emptied amount are taken.
#include "../support/MintaCegAblak.h"

#include "annualtax/windows/Ado_M292mod.h"
#include "annualtax/windows/Ado_M29mod.h"
#include "annualtax/windows/Ado_M30mod.h"
#include "annualtax/windows/KModForm.h"
#include "common/MezoSzabaly.h"
#include "common/SzamMezo.h"
#include "data/DataModule1.h"
#include "data/TableDefs.h"
#include "data/tables/Tables.h"
#include "ui/QtDialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace testsupport::minta;

constexpr const char* kTartomany =
    " értéke nem megengedett! -2 147 483 648 és 2 147 483 647 közötti érték adható meg!";
constexpr const char* kDarabTartomany =
    " értéke nem megengedett! 0 és 2 147 483 647 közötti érték adható meg!";

// One typing into a cell: the column's field, the text, and the message it must meet ("" when the
// text is taken and saved). A text the cell's check refuses stays in the cell for the correction; a
// row the save refuses for its own reason (an empty kind) is left as the save found it.
struct Beiras {
    const char* mezo;
    const char* szoveg;
    std::string uzenet;
    bool cellabanMarad = true;
};

class BeirtSzamok : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        for (const char* t : {"M30", "M29", "M292", "K30", "K32"}) {
            db_->CopyTable(t, std::string(t) + "_001");
            dm_->FindTable("Table" + std::string(t))->SetTableName(std::string(t) + "_001");
        }
        const engine::Value g(kGabor);
        db_->Exec("INSERT INTO M30_001 (M30_DGTORZSSZAM, M30_S1D, M30_S44B) VALUES (?, 900000, 100)", {g});
        db_->Exec("INSERT INTO M29_001 (M29_DGADOAZ, M29_JELLEG, M29_DGTORZSSZAM, M29_SORSZAM, M29_S1D) "
                  "VALUES ('8000000001', 'E', ?, 1, 900000)",
                  {g});
        db_->Exec("INSERT INTO M292_001 (M292_DGTORZSSZAM, M292_KERESZT, M292_SZULDAT, M292_HONAP) "
                  "VALUES (?, 'Anna', '2010-05-01', 12)",
                  {g});
        db_->Exec("INSERT INTO K30_001 (K30_DGTORZSSZAM, K30_S20C, K30_S36A, K30_S48A) "
                  "VALUES (?, 1000, '2015-06-30', 6)",
                  {g});
        db_->Exec(
            "INSERT INTO K32_001 (K32_DGTORZSSZAM, K32_NYJALAP1, K32_BIZTTOL1) VALUES (?, 123, '2015-01-01')",
            {g});
    }

    std::string Tarolt(const char* tabla, const char* mezo) {
        engine::Query q(db_.get());
        q.SetSQL(std::string("SELECT ") + mezo + " FROM " + tabla + "_001");
        q.Open();
        return q.Eof() ? "<nincs>" : q.Fields(0).AsString();
    }

    // Opens the cell of the field in the current row, selects its text and types over it, as a
    // double click and the keys would.
    static void Gepel(ui::DBEditGrid* g, const char* mezo, const QString& szoveg) {
        int oszlop = -1;
        for (int o = 0; o < g->ColumnCount(); ++o)
            if (g->ColumnField(o) == mezo)
                oszlop = o;
        ASSERT_GE(oszlop, 0) << mezo;
        const QModelIndex i = g->model()->index(g->currentIndex().row(), oszlop);
        g->setCurrentIndex(i);
        static_cast<QAbstractItemView*>(g)->edit(i);
        QWidget* ed = g->CellEditor();
        auto* e = qobject_cast<QLineEdit*>(ed);
        if (auto* c = qobject_cast<QComboBox*>(ed))
            e = c->lineEdit(); // a column with a pick list
        ASSERT_NE(e, nullptr) << mezo;
        e->selectAll();
        if (szoveg.isEmpty())
            QTest::keyClick(e, Qt::Key_Backspace);
        else
            QTest::keyClicks(e, szoveg);
    }

    // Each typing in the row of the editor w over tabla: F12, the text, "Rögzítés". A refused text
    // keeps the row open and the stored cell as it was; Esc gives the row up for the next one.
    template <class W> void Bevisz(W& w, const char* tabla, const std::vector<Beiras>& esetek) {
        engine::Table& t = *dm_->FindTable("Table" + std::string(tabla));
        for (const Beiras& b : esetek) {
            SCOPED_TRACE(std::string(tabla) + " " + b.mezo + " \"" + b.szoveg + "\"");
            const std::string elotte = Tarolt(tabla, b.mezo);
            const size_t uzenetek = Messages().size();
            QTest::keyClick(w.DBGrid1, Qt::Key_F12);
            ASSERT_EQ(t.State(), engine::DataSetState::Edit);
            Gepel(w.DBGrid1, b.mezo, QString::fromUtf8(b.szoveg));
            QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
            if (b.uzenet.empty()) {
                EXPECT_EQ(Messages().size(), uzenetek) << LastMessage();
                EXPECT_EQ(t.State(), engine::DataSetState::Browse);
                continue;
            }
            EXPECT_EQ(LastMessage(), b.uzenet);
            EXPECT_EQ(t.State(), engine::DataSetState::Edit) << "the save stops";
            EXPECT_TRUE(w.DBGrid1->CellEditing());
            if (b.cellabanMarad) {
                auto* e = qobject_cast<QLineEdit*>(w.DBGrid1->CellEditor());
                ASSERT_NE(e, nullptr) << "the refused text stays in its cell";
                EXPECT_EQ(e->text(), QString::fromUtf8(b.szoveg));
                EXPECT_EQ(w.DBGrid1->ColumnField(w.DBGrid1->currentIndex().column()), b.mezo);
            }
            EXPECT_EQ(Tarolt(tabla, b.mezo), elotte);
            QTest::keyClick(w.DBGrid1, Qt::Key_Escape);
            EXPECT_EQ(t.State(), engine::DataSetState::Browse);
            EXPECT_EQ(Tarolt(tabla, b.mezo), elotte);
        }
    }
};

std::string Mezo(const char* felirat) {
    return std::string("A(z) \"") + felirat + "\" mező";
}

// A count of the annual tables (the serial, the months of the allowance, K30's months of wages) is
// from 0 by the rule declared with its field, the one the cells, the import and the totals read: the
// field refuses what the cell refuses, with the same words.
TEST(AnnualCounts, ACountIsFromZeroByItsDeclaredRule) {
    struct Eset {
        const engine::TableDef& def;
        const char* mezo;
        const char* felirat;
    };
    const Eset esetek[] = {{data::tables::M29Def(), "M29_SORSZAM", "Sorszám"},
                           {data::tables::M292Def(), "M292_HONAP", "Kedv. hónap"},
                           {data::TablaDefinicio("K30"), "K30_S48A", "Adójóváírás hónapszám"}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mezo);
        const engine::FieldDef* d = common::MezoDef(e.def, e.mezo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(common::MezoOlvasas(*d, e.felirat, "-5").hiba, Mezo(e.felirat) + kDarabTartomany);
        EXPECT_EQ(common::ErtekHiba(*d, e.felirat, engine::Value(int64_t{-1})),
                  Mezo(e.felirat) + kDarabTartomany);
        EXPECT_TRUE(common::MezoOlvasas(*d, e.felirat, "0").Rendben());
        EXPECT_TRUE(common::MezoOlvasas(*d, e.felirat, "12").Rendben());
    }
}

TEST_F(BeirtSzamok, TheM30EditorStoresWhatIsTypedOrRefusesIt) {
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    Bevisz(*w, "M30",
           {{"M30_S44B", "3000000000", Mezo("M30_S44B") + kTartomany},
            {"M30_S44B", "1e15", Mezo("M30_S44B") + "be nem számot írt: \"1e15\"!"},
            {"M30_S44B", "12a", Mezo("M30_S44B") + "be nem számot írt: \"12a\"!"},
            {"M30_S44B", "12,5", Mezo("M30_S44B") + " értéke csak egész szám lehet!"},
            {"M30_S44B", "-5", ""}});
    EXPECT_EQ(Tarolt("M30", "M30_S44B"), "-5");
    EXPECT_EQ(Tarolt("M30", "M30_S1D"), "900000");

    // Tab and Enter do not take a refused text out of its cell either; a corrected one is saved.
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    Gepel(w->DBGrid1, "M30_S44B", "1e15");
    auto* e = qobject_cast<QLineEdit*>(w->DBGrid1->CellEditor());
    ASSERT_NE(e, nullptr);
    for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_Return}) {
        const size_t elotte = Messages().size();
        QTest::keyClick(e, k);
        EXPECT_EQ(Messages().size(), elotte + 1);
        EXPECT_EQ(LastMessage(), Mezo("M30_S44B") + "be nem számot írt: \"1e15\"!");
        ASSERT_EQ(w->DBGrid1->CellEditor(), e);
        EXPECT_EQ(e->text(), "1e15");
    }
    // The pictures of a refusal: the text stays in its cell, the row open; the box the clerk reads.
    EXPECT_TRUE(w->grab().save(QString(PELONAR_ANNUALTAX_SHOTS) + "/Ado_M30mod_elutasitas.png"));
    std::unique_ptr<QMessageBox> doboz(ui::BuildMessageBox(dialogs_->shown.back().request));
    doboz->adjustSize();
    EXPECT_TRUE(doboz->grab().save(QString(PELONAR_ANNUALTAX_SHOTS) + "/Ado_M30mod_elutasitas_uzenet.png"));
    e->selectAll();
    QTest::keyClicks(e, "250");
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(w->DBGrid1->ColumnField(w->DBGrid1->currentIndex().column()), "M30_S650B");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(dm_->TableM30.State(), engine::DataSetState::Browse);
    EXPECT_EQ(Tarolt("M30", "M30_S44B"), "250");
}

// The serial is a count; the kind is required (the editor's own refusal).
TEST_F(BeirtSzamok, TheM29EditorStoresWhatIsTypedOrRefusesIt) {
    auto w = Nyit<annualtax::TAdo_M29modForm>();
    Bevisz(*w, "M29",
           {{"M29_S1D", "3000000000", Mezo("M29_S1D") + kTartomany},
            {"M29_S1D", "1e15", Mezo("M29_S1D") + "be nem számot írt: \"1e15\"!"},
            {"M29_S1D", "12a", Mezo("M29_S1D") + "be nem számot írt: \"12a\"!"},
            {"M29_SORSZAM", "-5", Mezo("Sorszám") + kDarabTartomany},
            {"M29_JELLEG", "", "A jelleg csak E, P, H vagy H1-H9 lehet!", false},
            {"M29_S41B", "-5", ""}});
    EXPECT_EQ(Tarolt("M29", "M29_S41B"), "-5");
    EXPECT_EQ(Tarolt("M29", "M29_SORSZAM"), "1");
}

// The months of the allowance are a count; the birth date must be a day.
TEST_F(BeirtSzamok, TheDependantsEditorStoresWhatIsTypedOrRefusesIt) {
    auto w = Nyit<annualtax::TAdo_M292modForm>();
    Bevisz(*w, "M292",
           {{"M292_HONAP", "3000000000", Mezo("Kedv. hónap") + kDarabTartomany},
            {"M292_HONAP", "1e15", Mezo("Kedv. hónap") + "be nem számot írt: \"1e15\"!"},
            {"M292_HONAP", "12a", Mezo("Kedv. hónap") + "be nem számot írt: \"12a\"!"},
            {"M292_HONAP", "-5", Mezo("Kedv. hónap") + kDarabTartomany},
            {"M292_SZULDAT", "20150230", Mezo("Szül. dát.") + "be írt \"20150230\" nem létező dátum!"},
            {"M292_HONAP", "", ""}});
    EXPECT_EQ(Tarolt("M292", "M292_HONAP"), "");
    EXPECT_EQ(Tarolt("M292", "M292_SZULDAT"), "2010.05.01");
}

// K30's months of wages (row 48) are a count; a new row needs an employee of the register.
TEST_F(BeirtSzamok, TheK30AndK32EditorsStoreWhatIsTypedOrRefuseIt) {
    {
        auto w = Nyit<annualtax::TAdo_K30modForm>();
        Bevisz(*w, "K30",
               {{"K30_S20C", "3000000000", Mezo("K30_S20C") + kTartomany},
                {"K30_S20C", "1e15", Mezo("K30_S20C") + "be nem számot írt: \"1e15\"!"},
                {"K30_S20C", "12a", Mezo("K30_S20C") + "be nem számot írt: \"12a\"!"},
                {"K30_S48A", "-5", Mezo("Adójóváírás hónapszám") + kDarabTartomany},
                // the employee's tax id by its check digit, as K32's and the assessment's
                {"K30_DGADOAZ", "8123456789",
                 Mezo("Adóazonosító") +
                     ": Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám."},
                {"K30_DGADOAZ", "12a",
                 Mezo("Adóazonosító") +
                     ": Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám."},
                {"K30_S36A", "20150230", Mezo("K30_S36A") + "be írt \"20150230\" nem létező dátum!"},
                {"K30_S20C", "-5", ""}});
        EXPECT_EQ(Tarolt("K30", "K30_S20C"), "-5");
        EXPECT_EQ(Tarolt("K30", "K30_S29C"), "-5");
        EXPECT_EQ(Tarolt("K30", "K30_S48A"), "6");
        // A new row whose employee number is left empty.
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        Gepel(w->DBGrid1, "K30_S20C", "5");
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), "Ilyen Törzsszámú dolgozó nem létezik!\rA tétel így nem vihető fel!");
        EXPECT_EQ(dm_->TableK30.State(), engine::DataSetState::Insert);
        QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
        EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM K30_001"), 1);
    }
    auto w = Nyit<annualtax::TAdo_K32modForm>();
    Bevisz(*w, "K32",
           {{"K32_NYJALAP1", "3000000000", Mezo("K32_NYJALAP1") + kTartomany},
            {"K32_NYJALAP1", "1e15", Mezo("K32_NYJALAP1") + "be nem számot írt: \"1e15\"!"},
            {"K32_NYJALAP1", "12a", Mezo("K32_NYJALAP1") + "be nem számot írt: \"12a\"!"},
            {"K32_BIZTTOL1", "20150230", Mezo("K32_BIZTTOL1") + "be írt \"20150230\" nem létező dátum!"},
            {"K32_NYJALAP1", "-5", ""}});
    EXPECT_EQ(Tarolt("K32", "K32_NYJALAP1"), "-5");
    EXPECT_EQ(Tarolt("K32", "K32_BIZTTOL1"), "2015.01.01");
}

} // namespace
