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
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace testsupport::minta;

constexpr const char* kTartomany = " értéke nem megengedett! -2\u00A0147\u00A0483\u00A0648 és "
                                   "2\u00A0147\u00A0483\u00A0647 közötti érték adható meg!";
constexpr const char* kDarabTartomany =
    " értéke nem megengedett! 0 és 2\u00A0147\u00A0483\u00A0647 közötti érték adható meg!";
// A count of the year's months.
constexpr const char* kHonapTartomany = " értéke nem megengedett! 0 és 12 közötti érték adható meg!";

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
// field refuses what the cell refuses, with the same words. A count of months is a year's at most.
TEST(AnnualCounts, ACountIsFromZeroByItsDeclaredRule) {
    struct Eset {
        const engine::TableDef& def;
        const char* mezo;
        const char* felirat;
        const char* tartomany;
    };
    const Eset esetek[] = {
        {data::tables::M29Def(), "M29_SORSZAM", "Sorszám", kDarabTartomany},
        {data::tables::M292Def(), "M292_HONAP", "Kedv. hónap", kHonapTartomany},
        {data::TablaDefinicio("K30"), "K30_S48A", "Adójóváírás hónapszám", kHonapTartomany}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.mezo);
        const engine::FieldDef* d = common::MezoDef(e.def, e.mezo);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(common::MezoOlvasas(*d, e.felirat, "-5").hiba, Mezo(e.felirat) + e.tartomany);
        EXPECT_EQ(common::ErtekHiba(*d, e.felirat, engine::Value(int64_t{-1})),
                  Mezo(e.felirat) + e.tartomany);
        EXPECT_TRUE(common::MezoOlvasas(*d, e.felirat, "0").Rendben());
        EXPECT_TRUE(common::MezoOlvasas(*d, e.felirat, "12").Rendben());
        EXPECT_EQ(common::MezoOlvasas(*d, e.felirat, "13").Rendben(), e.tartomany == kDarabTartomany);
        EXPECT_EQ(common::ErtekHiba(*d, e.felirat, engine::Value(int64_t{12345})).empty(),
                  e.tartomany == kDarabTartomany);
    }
}

TEST_F(BeirtSzamok, TheM30EditorStoresWhatIsTypedOrRefusesIt) {
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    Bevisz(*w, "M30",
           {{"M30_S44B", "3000000000", Mezo("44. sor b oszlop") + kTartomany},
            {"M30_S44B", "1e15", Mezo("44. sor b oszlop") + "be nem számot írt: \"1e15\"!"},
            {"M30_S44B", "12a", Mezo("44. sor b oszlop") + "be nem számot írt: \"12a\"!"},
            {"M30_S44B", "12,5", Mezo("44. sor b oszlop") + " értéke csak egész szám lehet!"},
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
        EXPECT_EQ(LastMessage(), Mezo("44. sor b oszlop") + "be nem számot írt: \"1e15\"!");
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
           {{"M29_S1D", "3000000000", Mezo("1. sor d oszlop") + kTartomany},
            {"M29_S1D", "1e15", Mezo("1. sor d oszlop") + "be nem számot írt: \"1e15\"!"},
            {"M29_S1D", "12a", Mezo("1. sor d oszlop") + "be nem számot írt: \"12a\"!"},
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
           {{"M292_HONAP", "3000000000", Mezo("Kedv. hónap") + kHonapTartomany},
            {"M292_HONAP", "1e15", Mezo("Kedv. hónap") + "be nem számot írt: \"1e15\"!"},
            {"M292_HONAP", "12a", Mezo("Kedv. hónap") + "be nem számot írt: \"12a\"!"},
            {"M292_HONAP", "-5", Mezo("Kedv. hónap") + kHonapTartomany},
            {"M292_HONAP", "13", Mezo("Kedv. hónap") + kHonapTartomany},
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
               {{"K30_S20C", "3000000000", Mezo("20. sor c oszlop") + kTartomany},
                {"K30_S20C", "1e15", Mezo("20. sor c oszlop") + "be nem számot írt: \"1e15\"!"},
                {"K30_S20C", "12a", Mezo("20. sor c oszlop") + "be nem számot írt: \"12a\"!"},
                {"K30_S48A", "-5", Mezo("Adójóváírás hónapszám") + kHonapTartomany},
                {"K30_S48A", "12345", Mezo("Adójóváírás hónapszám") + kHonapTartomany},
                // the employee's tax id by its check digit, as K32's and the assessment's
                {"K30_DGADOAZ", "8123456789",
                 Mezo("Adóazonosító") +
                     ": Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám."},
                {"K30_DGADOAZ", "12a",
                 Mezo("Adóazonosító") +
                     ": Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám."},
                {"K30_S36A", "20150230", Mezo("36. sor a oszlop") + "be írt \"20150230\" nem létező dátum!"},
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
           {{"K32_NYJALAP1", "3000000000", Mezo("II. 1. NYJ alap") + kTartomany},
            {"K32_NYJALAP1", "1e15", Mezo("II. 1. NYJ alap") + "be nem számot írt: \"1e15\"!"},
            {"K32_NYJALAP1", "12a", Mezo("II. 1. NYJ alap") + "be nem számot írt: \"12a\"!"},
            {"K32_BIZTTOL1", "20150230",
             Mezo("II. 1. Biztosítási idő -tól") + "be írt \"20150230\" nem létező dátum!"},
            {"K32_NYJALAP1", "-5", ""}});
    EXPECT_EQ(Tarolt("K32", "K32_NYJALAP1"), "-5");
    EXPECT_EQ(Tarolt("K32", "K32_BIZTTOL1"), "2015.01.01");
}

// The cells a save works out take no typing in any of the three editors that work cells out (M30's
// totals, taxes and differences, M29's, K30's row 29): "12345" typed there would be thrown away by the
// save without a word. The cell opens no editor, the keys change nothing, and the save stores what it
// computes. A typed cell beside them (the income the total is made of) is typed as ever.
TEST_F(BeirtSzamok, TheCellsTheSaveWorksOutTakeNoTyping) {
    struct Eset {
        const char* tabla;
        std::vector<const char*> szamolt;
        const char* gepelt; // a cell of the same rows that the clerk types
    };
    const Eset esetek[] = {
        {"M30",
         {"M30_S2D",   "M30_S17D",  "M30_S165C", "M30_S165D", "M30_S165E", "M30_S176C",
          "M30_S57E",  "M30_S42A",  "M30_S650B", "M30_S651B", "M30_S652B", "M30_S653B",
          "M30_S654B", "M30_S3D",   "M30_S6D",   "M30_S7D",   "M30_S13D",  "M30_S15D",
          "M30_S16D",  "M30_S167C", "M30_S168D", "M30_S173E", "M30_S175C"},
         "M30_S2B"},
        {"M29",
         {"M29_S2B", "M29_S17D", "M29_S24D", "M29_S25C", "M29_S29C", "M29_S30C", "M29_S31B", "M29_S33C",
          "M29_S37C", "M29_S38C", "M29_S42A", "M29_S165E", "M29_S178D", "M29_S179D", "M29_S51C", "M29_S66C",
          "M29_S69C", "M29_S70C"},
         "M29_S2C"},
        {"K30", {"K30_S29B", "K30_S29C", "K30_S29D"}, "K30_S20B"},
    };
    const std::function<std::unique_ptr<QWidget>()> nyitok[] = {
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M30modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M29modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_K30modForm>()); }};
    for (size_t i = 0; i < std::size(esetek); ++i) {
        const Eset& e = esetek[i];
        const std::unique_ptr<QWidget> ablak = nyitok[i]();
        QWidget* w = ablak.get();
        auto* racs = w->findChild<ui::DBEditGrid*>("DBGrid1");
        auto* rogzites = w->findChild<QPushButton*>("BitBtn11");
        ASSERT_NE(racs, nullptr);
        engine::Table& t = *dm_->FindTable("Table" + std::string(e.tabla));
        w->activateWindow();
        racs->setFocus();
        QTest::keyClick(racs, Qt::Key_F12);
        ASSERT_EQ(t.State(), engine::DataSetState::Edit) << e.tabla;
        for (const char* mezo : e.szamolt) {
            SCOPED_TRACE(mezo);
            int oszlop = -1;
            for (int o = 0; o < racs->ColumnCount(); ++o)
                if (racs->ColumnField(o) == mezo)
                    oszlop = o;
            ASSERT_GE(oszlop, 0);
            const QModelIndex cella = racs->model()->index(racs->currentIndex().row(), oszlop);
            racs->setCurrentIndex(cella);
            EXPECT_FALSE(racs->model()->flags(cella) & Qt::ItemIsEditable);
            static_cast<QAbstractItemView*>(racs)->edit(cella);
            QTest::keyClicks(racs, "12345");
            EXPECT_EQ(racs->CellEditor(), nullptr);
            EXPECT_NE(t.FieldByName(mezo).AsString(), "12345");
        }
        Gepel(racs, e.gepelt, "100");
        QTest::mouseClick(rogzites, Qt::LeftButton);
        EXPECT_EQ(t.State(), engine::DataSetState::Browse) << e.tabla << " " << LastMessage();
        EXPECT_EQ(Tarolt(e.tabla, e.gepelt), "100") << e.tabla;
        for (const char* mezo : e.szamolt)
            EXPECT_NE(Tarolt(e.tabla, mezo), "12345") << mezo;
        // Closing asks; the answer is Yes.
        Answer({common::MsgButton::Yes});
        w->close();
    }
    // What the save worked out from the typed cells: M30's row 2 (income 100, no cost), M29's row 2
    // (cost 100, no income), K30's row 20 (100 over the 1000 of column C stored before).
    EXPECT_EQ(Tarolt("M30", "M30_S2D"), "100");
    EXPECT_EQ(Tarolt("M30", "M30_S17D"), "900100");
    EXPECT_EQ(Tarolt("M29", "M29_S2B"), "100");
    EXPECT_EQ(Tarolt("K30", "K30_S29B"), "100");
    EXPECT_EQ(Tarolt("K30", "K30_S29C"), "1000");
}

// The grid editors of the annual tables caption every column in words: a cell by its row and column
// on the printed form, the other fields by their captions; no heading is a field's internal name.
TEST_F(BeirtSzamok, EveryAnnualEditorCaptionsItsColumnsInWords) {
    db_->CopyTable("M294", "M294_001");
    dm_->TableM294.SetTableName("M294_001");
    const std::function<std::unique_ptr<QWidget>()> nyitok[] = {
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M30modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M29modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_K30modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_K32modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M292modForm>()); },
        [this] { return std::unique_ptr<QWidget>(Nyit<annualtax::TAdo_M294modForm>()); }};
    std::set<std::string> fejlecek;
    for (const auto& nyit : nyitok) {
        const std::unique_ptr<QWidget> w = nyit();
        auto* racs = w->findChild<ui::DBEditGrid*>("DBGrid1");
        ASSERT_NE(racs, nullptr);
        for (int o = 0; o < racs->ColumnCount(); ++o) {
            const std::string f = racs->model()->headerData(o, Qt::Horizontal).toString().toStdString();
            SCOPED_TRACE(w->windowTitle().toStdString() + ", " + racs->ColumnField(o));
            EXPECT_FALSE(f.empty());
            EXPECT_EQ(f.find('_'), std::string::npos) << f;
            EXPECT_NE(f, racs->ColumnField(o));
            fejlecek.insert(f);
        }
    }
    for (const char* f : {"1. sor d oszlop", "2. sor b oszlop", "175. sor m oszlop", "28. sor a oszlop",
                          "51. sor l) -ig", "II. 3. NYJ alap", "V. 10) -tól", "Anyja családi neve",
                          "Az ingatlan helyrajzi száma", "Dolgozó adóazon.", "Adójóváírás hónapszám"})
        EXPECT_EQ(fejlecek.count(f), 1u) << f;
}

// The save caps the disabled persons' allowance at 58 800 a year: a larger figure typed in S34B is
// stored as the cap, and the clerk is told so before it is stored, the cell and the cap named. A
// figure within the cap is stored as typed without a word.
TEST_F(BeirtSzamok, TheM30EditorTellsTheCapOfTheAllowanceItStores) {
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    struct Eset {
        const char* gepelt;
        const char* tarolt;
        std::string uzenet;
    };
    const Eset esetek[] = {
        {"99 999", "58800",
         "A 34. sor b oszlopába (Az adóelőleg megállapításánál figyelembe vett fogyatékos kedvezmény) "
         "legfeljebb 58 800 írható: a beírt 99 999 helyett 58 800 kerül rögzítésre!"},
        {"58801", "58800",
         "A 34. sor b oszlopába (Az adóelőleg megállapításánál figyelembe vett fogyatékos kedvezmény) "
         "legfeljebb 58 800 írható: a beírt 58 801 helyett 58 800 kerül rögzítésre!"},
        {"58800", "58800", ""},
        {"4900", "4900", ""},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        const size_t elotte = Messages().size();
        QTest::keyClick(w->DBGrid1, Qt::Key_F12);
        Gepel(w->DBGrid1, "M30_S34B", e.gepelt);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(dm_->TableM30.State(), engine::DataSetState::Browse);
        EXPECT_EQ(Tarolt("M30", "M30_S34B"), e.tarolt);
        if (e.uzenet.empty()) {
            EXPECT_EQ(Messages().size(), elotte);
        } else {
            ASSERT_EQ(Messages().size(), elotte + 1);
            EXPECT_EQ(LastMessage(), e.uzenet);
        }
    }
}

} // namespace
