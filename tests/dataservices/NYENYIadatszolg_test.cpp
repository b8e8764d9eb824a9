// The pension insurance data service window over the sample company, driven as a clerk would: the
// ranges and their defaults, the collection into the grid, a record added, changed and deleted with
// the buttons and keys, the questions, a refused collection, and the file.
#include "../support/BevitelSzovegek.h"
#include "../support/MintaCegAblak.h"

#include "common/CodePage.h"
#include "common/Dialogs.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "dataservices/NyenyiRekordok.h"
#include "dataservices/windows/NYENYIadatszolg.h"
#include "ui/Bevitel.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace {

using namespace testsupport::minta;

class NYENYIadatszolgTest : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        db_->Exec("UPDATE Dolgozo_001 SET DG_NYENYIJOGVKOD = '20'");
    }
    static std::string Beolvas(const std::string& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Types into the cell of the field in the grid's current row, as the clerk does, and leaves it
    // with Enter.
    static void Gepel(dataservices::TNYENYIadatszolgForm& w, const std::string& mezo,
                      const std::string& szoveg) {
        int oszlop = 0;
        while (w.DBGrid1->ColumnField(oszlop) != mezo)
            ++oszlop;
        w.DBGrid1->setFocus();
        w.DBGrid1->setCurrentIndex(w.DBGrid1->model()->index(w.DBGrid1->currentIndex().row(), oszlop));
        const QString s = QString::fromStdString(szoveg);
        testsupport::Keys(w.DBGrid1, s.left(1));
        ASSERT_NE(w.DBGrid1->CellEditor(), nullptr) << mezo;
        testsupport::Keys(QApplication::focusWidget(), s.mid(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // The enabled state of the buttons Felvitel, Módosít, Rögzítés, Törlés, Lekérdezés, Adatszolg.,
    // Mégsem, Kilépés, as a string of 0 and 1.
    static std::string Gombok(const dataservices::TNYENYIadatszolgForm& w) {
        std::string s;
        for (const QWidget* b :
             {w.BitBtn5, w.BitBtn6, w.BitBtn11, w.BitBtn7, w.BitBtn1, w.BitBtn3, w.BitBtn9, w.BitBtn2})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
};

TEST_F(NYENYIadatszolgTest, CollectEditAndWrite) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    EXPECT_EQ(w->windowTitle(), "Szerviz/NYENYI adatszolgáltatás");
    EXPECT_EQ(w->size(), QSize(632, 453));
    // The defaults: the payroll's smallest and largest workplace and employee number.
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "2");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    EXPECT_EQ(w->MaskEdit6->Value(), kPal);
    EXPECT_EQ(w->findChild<QLabel*>("Label5")->text(), "Központ");
    EXPECT_EQ(w->findChild<QLabel*>("Label10")->text(), "Pénztártag Pál");
    EXPECT_EQ(Gombok(*w), "00001001");
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 0);

    // A range field typed empty disables the collection at once.
    w->MaskEdit6->setFocus();
    w->MaskEdit6->selectAll();
    QTest::keyClick(w->MaskEdit6, Qt::Key_Delete);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->MaskEdit6->SetValue(kGabor);
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Gombok(*w), "11011101") << LastMessage();
    // Gábor alone: the employer's two records and his eleven.
    EXPECT_EQ(w->DBGrid1->model()->rowCount(), 13);
    EXPECT_EQ(w->DBGrid1->model()->headerData(79, Qt::Horizontal).toString(), "17 -IG");
    w->grab().save(QString(PELONAR_DATASERVICES_SHOTS) + "/nyenyi_ablak.png");

    // Ins adds a record: only "Rögzítés", "Mégsem" and "Kilépés" are usable meanwhile.
    dataservices::NyenyiRekordTabla& t = w->RX_TableNYENYIadatsz;
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    EXPECT_EQ(t.State(), engine::DataSetState::Insert);
    EXPECT_EQ(Gombok(*w), "00100011");
    EXPECT_TRUE(w->DBGrid1->CellEditing());
    // Esc gives the record up and keeps the window open.
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(t.RecordCount(), 13);
    // A second Esc asks whether to leave; No stays.
    Answer({common::MsgButton::No});
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(LastMessage(),
              "Valóban ki szeretne lépni?\rFIGYELEM: A bevitt adatok nem kerülnek eltárolásra!");
    EXPECT_TRUE(w->isVisible());

    // A previous name typed into the new row's cells is saved among Gábor's records.
    QTest::mouseClick(w->BitBtn5, Qt::LeftButton);
    Gepel(*w, "Torzsszam", kGabor);
    Gepel(*w, "Rekordjel", "06");
    Gepel(*w, "06_ElozoNev", "Regi Gabor"); // the test keyboard has no accents
    EXPECT_EQ(t.FieldByName("06_ElozoNev").AsString(), "Regi Gabor");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Gombok(*w), "11011101");
    EXPECT_FALSE(w->DBGrid1->CellEditing());
    EXPECT_EQ(t.FieldByName("Rekordjel").AsString(), "06") << "the saved record stays current";
    t.Prior();
    EXPECT_EQ(t.FieldByName("Rekordjel").AsString(), "05");

    // F12 changes the current record; closing meanwhile asks to break off, No keeps it open.
    ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "16"));
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    Answer({common::MsgButton::No});
    w->close();
    EXPECT_EQ(LastMessage(), "Félbeszakítja a műveletet?");
    EXPECT_TRUE(w->isVisible());
    Gepel(*w, "16_Oraszam", "120");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);

    // Del deletes the current record after the question.
    ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "20"));
    Answer({common::MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_FALSE(dataservices::NyenyiKeres(t, kGabor, "20"));

    // "Adatszolg." into the folder chosen: the typed name and hours are in the file.
    dialogs_->textAnswers = {dir_.string()};
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A művelet befejeződött!");
    const std::string s = Beolvas((dir_ / "NY001.xml").string());
    EXPECT_NE(s.find(common::Utf8ToCp1250("<elozoNev>\r\n<csaladiNev>Regi</csaladiNev>")), std::string::npos);
    EXPECT_NE(s.find("<onkVallMunkaOra>120</onkVallMunkaOra>"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "ADATSZLG" / "2015" / "NYENYI"));

    // A new collection over the changes asks first; No keeps them.
    Answer({common::MsgButton::No});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A kézzel végzett módosítások elvesznek. Folytatja a lekérdezést?");
    EXPECT_TRUE(dataservices::NyenyiKeres(t, kGabor, "06"));

    // A collection refused for the minimum wage leaves "Adatszolg." disabled.
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 0 WHERE EK_TIPUS = '0' AND EK_ERTEK = '32'");
    Answer({common::MsgButton::Yes});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_NE(LastMessage().find("\"32\""), std::string::npos) << LastMessage();
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    EXPECT_EQ(w->ProgressBar1->value(), 0);

    // Leaving: the question, Yes closes.
    Answer({common::MsgButton::Yes});
    QTest::mouseClick(w->BitBtn2, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

// A figure of the file (an amount, a serial number) typed below nothing is refused by its cell, as
// the file refuses it: the grid reads the rule declared with the record's field. The record keeps
// what it held.
TEST_F(NYENYIadatszolgTest, AFigureBelowNothingIsRefusedInTheGridAsItsFileRefusesIt) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    w->MaskEdit6->SetValue(kGabor);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    dataservices::NyenyiRekordTabla& t = w->RX_TableNYENYIadatsz;
    const struct {
        const char* mezo;
        const char* felirat;
    } esetek[] = {{"09_NYJbefiz", "09 Befizetett NYJ"},
                  {"09_NYJkotKerJov", "09 NYJ köt. jöv."},
                  {"09_JogvSorsz", "09 Jogv. sorszám"}};
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.mezo);
        ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "09"));
        const engine::Value elotte = t.FieldByName(e.mezo).AsValue();
        w->DBGrid1->setFocus();
        QTest::keyClick(w->DBGrid1, Qt::Key_F12);
        Gepel(*w, e.mezo, "-90");
        EXPECT_EQ(LastMessage(), "A(z) \"" + std::string(e.felirat) +
                                     "\" mező értéke nem megengedett! 0 és 2\u00A0147\u00A0483\u00A0647 "
                                     "közötti érték adható meg!");
        QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
        EXPECT_EQ(t.State(), engine::DataSetState::Browse);
        EXPECT_EQ(t.FieldByName(e.mezo).AsValue(), elotte);
    }
}

TEST_F(NYENYIadatszolgTest, ANegativeServiceDayCountTypedIntoTheGridIsRefused) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    w->MaskEdit6->SetValue(kGabor);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    dataservices::NyenyiRekordTabla& t = w->RX_TableNYENYIadatsz;
    ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "09"));
    const int elotte = t.FieldByName("09_SzolgIdo").AsInteger();
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    Gepel(*w, "09_SzolgIdo", "-3");
    EXPECT_EQ(LastMessage(),
              "A(z) \"09 Szolg. idő\" mező értéke nem megengedett! 0 és 366 közötti érték adható meg!")
        << LastMessage();
    // "Rögzítés" stops with the record open and the typed text kept for the correction.
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    ASSERT_NE(w->DBGrid1->CellEditor(), nullptr);
    // "Adatszolg." waits for the record being edited: no file of the refused text or the old one.
    EXPECT_FALSE(w->BitBtn3->isEnabled());
    dialogs_->textAnswers = {dir_.string()};
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    w->BitBtnClick(2);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "NY001.xml"));
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_EQ(t.FieldByName("09_SzolgIdo").AsInteger(), elotte);
}

// An occupation code is four digits in the grid as in the employee window: "123" typed into the FEOR
// cell is refused with a word and the record keeps its code; four digits are taken, and a blank typed
// before them is no part of the code (" 4121" is 4121, never cut to " 412").
TEST_F(NYENYIadatszolgTest, AFeorCodeOfThreeDigitsIsRefusedInTheGrid) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    w->MaskEdit6->SetValue(kGabor);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    dataservices::NyenyiRekordTabla& t = w->RX_TableNYENYIadatsz;
    ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "12"));
    ASSERT_EQ(t.FieldByName("12_FEOR").AsString(), "2511");
    w->DBGrid1->setFocus();
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    Gepel(*w, "12_FEOR", "123");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A(z) \"12 FEOR\" mezőbe pontosan 4 számjegy írható: \"123\"!");
    EXPECT_EQ(t.State(), engine::DataSetState::Edit) << "not stored";
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(t.FieldByName("12_FEOR").AsString(), "2511");

    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    Gepel(*w, "12_FEOR", "1110");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_EQ(t.FieldByName("12_FEOR").AsString(), "1110");

    for (const char* szoveg : {" 4121", "  4121"}) {
        SCOPED_TRACE(szoveg);
        const size_t n = Messages().size();
        QTest::keyClick(w->DBGrid1, Qt::Key_F12);
        Gepel(*w, "12_FEOR", szoveg);
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(Messages().size(), n) << LastMessage();
        EXPECT_EQ(t.State(), engine::DataSetState::Browse);
        EXPECT_EQ(t.FieldByName("12_FEOR").AsString(), "4121");
    }
}

// Every text of the sweep into every typed cell of a collected record, saved with "Rögzítés": the
// record holds what the cell shows, or the save is refused with a word and the record keeps what it
// held. The cells with a rule refuse what it refuses: the weekly hours a week's hours at most, the
// year, the tax numbers, the TAJ numbers and the codes digits only (no Arabic-Indic ones), each
// identifier with its check digit, a service day count a year's days.
TEST_F(NYENYIadatszolgTest, EveryTextTypedIntoEveryCellIsStoredAsShownOrRefused) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    w->MaskEdit6->SetValue(kGabor);
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    dataservices::NyenyiRekordTabla& t = w->RX_TableNYENYIadatsz;
    ASSERT_TRUE(dataservices::NyenyiKeres(t, kGabor, "09"));
    const std::set<std::string> szabalyos = {"01_Targyev", "02_TBtorzsszam", "02_Adoszam", "02_Adoazonosito",
                                             "03_TAJ",     "04_TAJ",         "05_IRSZ",    "09_SzolgIdo",
                                             "11_HetiOra", "12_FEOR",        "15_TEAOR"};
    const std::set<std::string> kHibas = {"1e15", "12a45", "-900000", "XQ9", "12a",
                                          "1e1",  "-90",   "abc",     "١٢"};
    for (int oszlop = 0; oszlop < w->DBGrid1->ColumnCount(); ++oszlop) {
        const std::string mezo = w->DBGrid1->ColumnField(oszlop);
        const engine::FieldDef d = t.FieldByName(mezo).Def();
        if (d.type == engine::FieldType::Date)
            continue; // the days have their own sweep
        for (const char* szoveg : testsupport::kSopresSzovegek) {
            SCOPED_TRACE(mezo + " \"" + szoveg + "\"");
            const engine::Value elotte = t.FieldByName(mezo).AsValue();
            dialogs_->shown.clear();
            w->DBGrid1->setFocus();
            QTest::keyClick(w->DBGrid1, Qt::Key_F12);
            ASSERT_EQ(t.State(), engine::DataSetState::Edit);
            Gepel(*w, mezo, szoveg);
            QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
            const bool mentve = t.State() == engine::DataSetState::Browse;
            if (mentve) {
                // A stored number as an edit shows it, with its decimal comma.
                const std::string tarolt = common::Trim(ui::BevitelSzoveg(t.FieldByName(mezo).AsValue()));
                const std::string latszik = common::Trim(w->DBGrid1->model()
                                                             ->index(w->DBGrid1->currentIndex().row(), oszlop)
                                                             .data()
                                                             .toString()
                                                             .toStdString());
                EXPECT_EQ(tarolt, latszik);
            } else {
                EXPECT_FALSE(dialogs_->shown.empty()) << "refused without a word";
                QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
                EXPECT_EQ(t.FieldByName(mezo).AsValue().AsString(), elotte.AsString());
            }
            // A letter, a sign, an exponent or another script's digit never reaches a cell with a
            // rule, nor a number beyond a week's hours or a year's days.
            const std::string sz = szoveg;
            const bool szam = d.type != engine::FieldType::String;
            if (szabalyos.count(mezo) && (kHibas.count(sz) || (szam && sz == "3000000000"))) {
                EXPECT_EQ(t.FieldByName(mezo).AsValue().AsString(), elotte.AsString()) << "the cell took it";
            }
        }
    }
}

TEST_F(NYENYIadatszolgTest, TheCollectionNamesWhomItLeavesOut) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_NYENYIJOGVKOD = NULL WHERE DG_TORZSSZAM = ?",
              {engine::Value(kKlara)});
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_NE(LastMessage().find("1 dolgozó kimaradt:\r" + std::string(kKlara) +
                                 " Kilépő Klára: üres az \"Adatsz. NYENYI jogv. kód.\" mezője"),
              std::string::npos)
        << LastMessage();
    EXPECT_TRUE(w->BitBtn3->isEnabled()) << "the others are collected";
    EXPECT_FALSE(dataservices::NyenyiKeres(w->RX_TableNYENYIadatsz, kKlara));
}

TEST_F(NYENYIadatszolgTest, TheCollectionNamesWhoseTajNumberIsEmpty) {
    db_->Exec("UPDATE Dolgozo_001 SET DG_TAJSZ = NULL WHERE DG_TORZSSZAM = ?", {engine::Value(kKlara)});
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_NE(LastMessage().find("1 dolgozó \"TAJ szám\" mezője nincs kitöltve, az adatai TAJ szám nélkül "
                                 "szerepelnek:\r" +
                                 std::string(kKlara) + " Kilépő Klára"),
              std::string::npos)
        << LastMessage();
    EXPECT_TRUE(dataservices::NyenyiKeres(w->RX_TableNYENYIadatsz, kKlara)) << "her records are kept";
}

TEST_F(NYENYIadatszolgTest, AnUnknownCodeIsRefusedAndAnEmptyPayrollLeavesNothingToRun) {
    auto w = Nyit<dataservices::TNYENYIadatszolgForm>();
    w->MaskEdit1->setFocus();
    w->MaskEdit1->SetValue("9");
    QTest::keyClick(w->MaskEdit1, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Munkahely -tól\" mező: Ilyen munkahely nem létezik!");
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "9");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w.reset();

    db_->Exec("DELETE FROM Szamfejt_001");
    auto u = Nyit<dataservices::TNYENYIadatszolgForm>();
    EXPECT_EQ(common::Trim(u->MaskEdit5->Value()), "");
    EXPECT_FALSE(u->BitBtn1->isEnabled());
}

} // namespace
