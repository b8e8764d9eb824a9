// The employee sheet editor ("08M módosítás") over the sample company: the month and kind filter,
// a header added from the employee with its checks, the kind's correction mark, the period check,
// a page added under its header, the delete of a header with its pages, and the pages laid out from
// the cell catalogue.
#include "SzerkesztoFixture.h"

#include "data/AdoTablak.h"
#include "data/BevallasCellak.h"
#include "data/DataModule1.h"
#include "forms/KivalasztSQL.h"
#include "forms/KodMezo.h"
#include "monthlydecl/windows/MAB.h"
#include "ui/DBControls.h"
#include "ui/DBGrid.h"
#include "ui/Modal.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include <string>

namespace {

using namespace testsupport::minta;
using common::MsgButton;
using monthlydecl::TMABForm;
using monthlydecltest::Value;

class MABTest : public monthlydecltest::SzerkesztoTest {
  protected:
    engine::Table& Mab00() { return data::DM1->TableMAB00; }
    std::string Mezo(const char* n) { return common::Trim(Mab00().FieldByName(n).AsString()); }
    QWidget* Vezerlo(TMABForm& w, int tab, const char* mezo) {
        return w.Oldalak[static_cast<size_t>(tab)].vezerlok.Vezerlo(mezo);
    }
    // The window over Gábor's March header with one page of sheet 08, that sheet's tab shown.
    std::unique_ptr<TMABForm> Lap08();
    // The tab of a sheet (-1 when there is none).
    static int Ful(const TMABForm& w, const std::string& alapnev) {
        for (size_t i = 0; i < w.Oldalak.size(); ++i)
            if (w.Oldalak[i].alapnev == alapnev)
                return static_cast<int>(i);
        return -1;
    }
};

const char* const kTol = "2015-03-01";
const char* const kIg = "2015-03-31";
const int kLap08 = 5; // the tab of "1508-08"

std::unique_ptr<TMABForm> MABTest::Lap08() {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB08", kGabor, 3, "E", kTol, kIg, 1);
    auto w = Nyit<TMABForm>();
    EXPECT_EQ(w->PageControl1->tabText(kLap08), "1508-08");
    w->PageControl1->setCurrentIndex(kLap08);
    return w;
}

TEST_F(MABTest, TheFilterShowsOneMonthAndKindAndAMonthWithoutHeadersLeavesNothingToChange) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB04", kGabor, 3, "E", kTol, kIg, 1);
    Lap("MAB04", kGabor, 3, "E", kTol, kIg, 2);
    Lap("MAB04", kGabor, 3, "E", "2015-03-02", kIg, 1); // a day off: another header's page
    Lap("MAB04", kGabor, 3, "H", kTol, kIg, 1);         // another kind: another header's page
    auto w = Nyit<TMABForm>();
    // The latest month with headers, the original kind.
    EXPECT_EQ(w->ComboBox1->currentText(), "3");
    EXPECT_EQ(w->ComboBox2->currentText(), "E");
    EXPECT_EQ(w->TorzsszamEdit->text().trimmed().toStdString(), kGabor);
    EXPECT_EQ(w->DBText1->text(), "Gyermekes");
    EXPECT_TRUE(w->BitBtn6->isEnabled());
    EXPECT_TRUE(w->BitBtn7->isEnabled());
    EXPECT_EQ(w->LapSzamok[0]->text(), "2");
    EXPECT_EQ(w->LapSzamok[1]->text(), "0");
    EXPECT_EQ(w->StatusBar1->text(), "Lap : 1");

    w->PageControl1->setCurrentIndex(1); // "1508-04": the header's two pages
    EXPECT_EQ(data::DM1->TableMAB04.RecordCount(), 2);
    EXPECT_EQ(w->StatusBar1->text(), "Lap : 2");
    EXPECT_EQ(w->ParancsFelirat->text(), "1508-04 parancsok");

    w->ComboBox1->setCurrentText("5");
    EXPECT_EQ(data::DM1->TableMAB04.RecordCount(), 0);
    EXPECT_FALSE(w->BitBtn5->isEnabled()); // no header to put a page under
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    QTest::keyClick(w.get(), Qt::Key_Insert); // the key is refused as the button is
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    w->PageControl1->setCurrentIndex(0);
    EXPECT_TRUE(w->BitBtn5->isEnabled());
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    EXPECT_TRUE(w->TorzsszamEdit->text().trimmed().isEmpty());
    for (QLabel* l : w->LapSzamok)
        EXPECT_TRUE(l->text().isEmpty());
    Answer({MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Üres az adatbázis!");
}

TEST_F(MABTest, F2OnTheHeaderTabPicksAHeaderOfTheFiltersMonthAndKind) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Fej(kNora, 3, "E", kTol, kIg);
    Fej(kCsilla, 2, "E", "2015-02-01", "2015-02-28");
    Lap("MAB05", kNora, 3, "E", kTol, kIg, 1);
    auto w = Nyit<TMABForm>();
    std::vector<std::string> kinalt;
    {
        ui::ScopedModalScript s([&](QDialog& d) {
            auto* f = dynamic_cast<forms::TKivalasztSQLForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            d.show();
            auto* m = f->DBGrid1->Model();
            for (int r = 0; r < m->rowCount(); ++r)
                kinalt.push_back(m->index(r, 0).data().toString().toStdString());
            while (f->QueryKivalaszt.FieldByName("TORZSSZAM").AsString() != kNora)
                QTest::keyClick(f->DBGrid1, Qt::Key_Down);
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            return d.result();
        });
        QTest::keyClick(w.get(), Qt::Key_F2);
    }
    EXPECT_EQ(kinalt, (std::vector<std::string>{kGabor, kNora}));
    EXPECT_EQ(Mezo("TORZSSZAM"), kNora);
    EXPECT_EQ(w->LapSzamok[1]->text(), "1");
    EXPECT_EQ(data::DM1->TableMAB05.RecordCount(), 1);
}

TEST_F(MABTest, AddingAHeaderChecksTheEmployeeAndFillsItFromTheCompanyAndTheEmployee) {
    db_->Exec("UPDATE " + Tabla("Dolgozo") + " SET DG_ALKMINADATSZ = NULL WHERE DG_TORZSSZAM = ?",
              {Value(kNora)});
    db_->Exec("UPDATE " + Tabla("Dolgozo") + " SET DG_ADOAZ = NULL WHERE DG_TORZSSZAM = ?", {Value(kCsilla)});
    db_->Exec("UPDATE " + Tabla("Dolgozo") +
                  " SET DG_ADOAZ = NULL, DG_ALKMINADATSZ = NULL WHERE DG_TORZSSZAM = ?",
              {Value(kOdon)});
    db_->Exec("UPDATE " + Tabla("Dolgozo") +
                  " SET DG_ADOAZ = '81234567890', DG_MADOMEGALL = 'I' WHERE DG_TORZSSZAM = ?",
              {Value(kGabor)});
    const std::string nincsAdoaz = "A dolgozó \"Adóazonosító jel\" mezője nincs kitöltve, ezért a dolgozó "
                                   "adóbevallása nem készíthető el!";
    const std::string nincsAlkmin = "A dolgozó \"Alk. min. adatsz.\" mezője nincs kitöltve, ezért a dolgozó "
                                    "adóbevallása nem készíthető el!";
    auto w = Nyit<TMABForm>();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    ASSERT_EQ(Focus(), w->TorzsszamEdit);
    EXPECT_FALSE(w->HonapEdit->isEnabled()); // the month is the filter's
    EXPECT_FALSE(w->ComboBox1->isEnabled());
    EXPECT_EQ(Mezo("HONAP"), "1");
    EXPECT_EQ(Mezo("JELLEG"), "E");

    struct Eset {
        const char* torzsszam;
        std::vector<std::string> uzenetek;
    };
    const Eset esetek[] = {
        {"99999999999", {"Ilyen törzsszám nem létezik!"}},
        {kNora, {nincsAlkmin}},
        {kCsilla, {nincsAdoaz}},
        {kOdon, {nincsAdoaz, nincsAlkmin}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.torzsszam);
        const size_t elotte = Messages().size();
        Ir(w->TorzsszamEdit, e.torzsszam);
        Tovabb();
        const std::vector<std::string> m = Messages();
        EXPECT_EQ(std::vector<std::string>(m.begin() + static_cast<long>(elotte), m.end()), e.uzenetek);
        EXPECT_TRUE(Mab00().FieldByName("TORZSSZAM").IsNull() || Mezo("TORZSSZAM").empty());
        EXPECT_TRUE(Mezo("DOLGNEV").empty());
        EXPECT_EQ(Focus(), w->TorzsszamEdit);
    }

    // An eleven-character tax id is a tax number.
    Ir(w->TorzsszamEdit, kGabor);
    Tovabb();
    EXPECT_EQ(Mezo("TORZSSZAM"), kGabor);
    EXPECT_EQ(Mezo("CEGNEV"), "Minta Kft.");
    EXPECT_EQ(Mezo("CEGADOSZAM"), "12345676213");
    EXPECT_EQ(Mezo("ADOSZAM"), "81234567890");
    EXPECT_EQ(Mezo("DOLGADOSZAM"), "81234567890");
    EXPECT_EQ(Mezo("DOLGADOAZ"), "");
    EXPECT_EQ(Mezo("DOLGNEV"), "Gyermekes");
    EXPECT_EQ(Mezo("DOLGUTONEV"), "Gábor");
    EXPECT_EQ(Mezo("DOLGSZULNEV"), "Gyermekes");
    EXPECT_EQ(Mezo("DOLGANYJASZULNEV"), "Kiss");
    EXPECT_EQ(Mezo("DOLGANYJASZULUTONEV"), "Mária");
    EXPECT_EQ(Mezo("DOLGTBAZON"), "100000371");
    EXPECT_EQ(Mezo("DOLGALLAMP"), "HUN");
    EXPECT_EQ(Mezo("DOLGSZULHELY"), "Szeged");
    EXPECT_EQ(Mezo("MUNKADOMEGALL"), "I"); // a January header
    EXPECT_EQ(Mab00().FieldByName("DOLGSZULDAT").AsValue(), Value(Datum("1980.05.17")));
    EXPECT_EQ(w->DBText1->text(), "Gyermekes");

    // A ten-character one is a tax identifier.
    QTest::keyClick(Focus(), Qt::Key_Escape);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Ir(w->TorzsszamEdit, kZsofia);
    Tovabb();
    EXPECT_EQ(Mezo("DOLGADOAZ"), Adoazonosito(kZsofia));
    EXPECT_EQ(Mezo("DOLGADOSZAM"), "");
    EXPECT_EQ(Mezo("DOLGNEV"), "Szabados");

    // F2 in the register number picks the employee.
    QTest::keyClick(Focus(), Qt::Key_Escape);
    QTest::keyClick(w.get(), Qt::Key_Insert);
    pickAnswer = kGabor;
    QTest::keyClick(w->TorzsszamEdit, Qt::Key_F2);
    ASSERT_FALSE(picks.empty());
    EXPECT_EQ(picks.back().mezo, &forms::kDolgozoSQL);
    EXPECT_EQ(w->TorzsszamEdit->text().trimmed().toStdString(), kGabor);
}

TEST_F(MABTest, TheKindMarksCorrectionsAndThePeriodMayEndOnItsFirstDay) {
    auto w = Nyit<TMABForm>();
    QTest::keyClick(w.get(), Qt::Key_Insert);
    Ir(w->TorzsszamEdit, kGabor);
    Tovabb();
    EXPECT_FALSE(w->BitBtn11->isEnabled()); // no period yet

    for (const auto& [jelleg, jel] : {std::pair{"H3", "H"}, {"O3", ""}, {"H", "H"}, {"E", ""}}) {
        SCOPED_TRACE(jelleg);
        w->JellegCombo->setFocus();
        w->JellegCombo->setCurrentText(jelleg);
        Tovabb();
        EXPECT_EQ(Mezo("HELYESBITES"), jel);
    }
    w->JellegCombo->setCurrentText("O3");

    Ir(w->TolEdit, "20150301");
    Ir(w->IgEdit, "20150228");
    Tovabb();
    EXPECT_EQ(LastMessage(), "Hibás intervallum!");
    EXPECT_EQ(Focus(), w->IgEdit);
    const size_t elotte = Messages().size();
    Ir(w->IgEdit, "20150301");
    Tovabb();
    EXPECT_EQ(Messages().size(), elotte);
    EXPECT_TRUE(w->BitBtn11->isEnabled());

    // Enter in the kind goes to the header page's first field.
    w->JellegCombo->setFocus();
    QTest::keyClick(w->JellegCombo, Qt::Key_Return);
    EXPECT_EQ(Focus(), w->ElsoEdit);

    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban hozzá szeretné adni a rekordot?");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Darab("MAB00",
                    "JELLEG = 'O3' AND HELYESBITES IS NULL AND TOL = '2015-03-01' AND IG = '2015-03-01' "
                    "AND HONAP = 1"),
              1);
}

TEST_F(MABTest, APageAddedOnASheetGetsItsHeadersKeyAndTheEmployeesDataCodes) {
    db_->Exec("UPDATE " + Tabla("Dolgozo") +
                  " SET DG_NYUGALKMIN2 = NULL, DG_JSORSZADATSZ = 7 WHERE DG_TORZSSZAM = ?",
              {Value(kGabor)});
    auto w = Lap08();
    const int tab = kLap08;
    QTest::keyClick(w.get(), Qt::Key_Insert);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(Focus(), Vezerlo(*w, tab, "ALKMIN1"));
    for (int i = 0; i < w->PageControl1->count(); ++i)
        EXPECT_EQ(w->PageControl1->isTabVisible(i), i == tab);
    EXPECT_FALSE(w->TorzsszamEdit->isEnabled());
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    Ir(Vezerlo(*w, tab, "S520A"), "1234");
    // Enter in the page's last field goes to "Rögzítés".
    Vezerlo(*w, tab, "S545C")->setFocus();
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_EQ(Focus(), w->BitBtn11);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Darab("MAB08",
                    "TORZSSZAM = '" + std::string(kGabor) +
                        "' AND HONAP = 3 AND JELLEG = 'E' AND TOL = '2015-03-01' AND IG = '2015-03-31' AND "
                        "LAPSORSZ = 2 AND ALKMIN1 = '0' AND ALKMIN2 = '20' AND ALKMIN3 = '100101' AND "
                        "ALKMIN4 = '007' AND S520A = '1234'"),
              1);
    // The new page shows under its header at once.
    EXPECT_EQ(w->LapSzamok[4]->text(), "2");
    EXPECT_EQ(data::DM1->TableMAB08.RecordCount(), 2);
    EXPECT_EQ(w->StatusBar1->text(), "Lap : 2");
}

// Row 520 of sheet 08 holds the employee's occupation code: four digits, as at every other door. A
// shorter or a longer code typed into its cell is refused naming the cell, kept for mending, and
// never stored (nor cut to four characters); four digits are stored, without a blank typed before
// them.
TEST_F(MABTest, TheOccupationCodeOfSheet08IsFourDigits) {
    auto w = Lap08();
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    auto* cella = qobject_cast<QLineEdit*>(Vezerlo(*w, kLap08, "S520A"));
    ASSERT_NE(cella, nullptr);
    for (const char* rossz : {"123", "12345"}) {
        SCOPED_TRACE(rossz);
        const size_t n = Messages().size();
        Ir(cella, rossz);
        Tovabb();
        ASSERT_EQ(Messages().size(), n + 1);
        EXPECT_EQ(LastMessage(), "A(z) \"520. sor a oszlop\" mezőbe pontosan 4 számjegy írható: \"" +
                                     std::string(rossz) + "\"!");
        EXPECT_EQ(Focus(), cella);
        EXPECT_EQ(cella->text().toStdString(), rossz);
    }
    // The save refuses it too, and stores nothing.
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Darab("MAB08", "S520A IS NOT NULL"), 0);
    Ir(cella, "1234");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(Darab("MAB08", "S520A = '1234'"), 1);

    // A blank typed before the code is no part of it: " 4121" is 4121, never cut to " 412".
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    const size_t n = Messages().size();
    Ir(cella, " 4121");
    Tovabb();
    EXPECT_EQ(Messages().size(), n) << LastMessage();
    EXPECT_NE(Focus(), cella);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(Darab("MAB08", "S520A = '4121'"), 1);
}

TEST_F(MABTest, F12ModifiesTheHeaderOrThePageOfTheTabShown) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB04", kGabor, 3, "E", kTol, kIg, 1);
    auto w = Nyit<TMABForm>();
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Focus(), Vezerlo(*w, 0, "CEGADOSZAM"));
    for (QWidget* k : std::initializer_list<QWidget*>{w->TorzsszamEdit, w->HonapEdit, w->TolEdit, w->IgEdit,
                                                      w->JellegCombo})
        EXPECT_FALSE(k->isEnabled());
    Ir(Vezerlo(*w, 0, "TVNEV"), "Társ Bt.");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(Darab("MAB00", "TVNEV = 'Társ Bt.'"), 1);

    w->PageControl1->setCurrentIndex(1);
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Focus(), Vezerlo(*w, 1, "S360D"));
    Ir(Vezerlo(*w, 1, "S360D"), "98765");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Darab("MAB04", "S360D = 98765"), 1);
    EXPECT_EQ(Darab("MAB04"), 1);
    EXPECT_EQ(w->PageControl1->currentIndex(), 1); // the tab stays
}

TEST_F(MABTest, DeletingAHeaderDeletesItsPagesOnEverySheetAndNoOtherPage) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Fej(kNora, 3, "E", kTol, kIg);
    for (const std::string& t : MunkavallaloiLapok()) {
        Lap(t, kGabor, 3, "E", kTol, kIg, 1);
        Lap(t, kGabor, 3, "E", kTol, kIg, 2);
        Lap(t, kNora, 3, "E", kTol, kIg, 1);
    }
    auto w = Nyit<TMABForm>();
    ASSERT_EQ(Mezo("TORZSSZAM"), kGabor);
    EXPECT_EQ(w->LapSzamok[10]->text(), "2");

    // A page alone on its sheet tab.
    w->PageControl1->setCurrentIndex(11); // "1508-13"
    Answer({MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(Darab("MAB13", "TORZSSZAM = '" + std::string(kGabor) + "'"), 1);
    EXPECT_EQ(Darab("MAB00"), 2);

    // Not answered yes: nothing goes.
    w->PageControl1->setCurrentIndex(0);
    Answer({MsgButton::No});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(Darab("MAB00"), 2);

    Answer({MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot és a hozzá tartozó összes lapot?");
    EXPECT_EQ(Darab("MAB00"), 1);
    for (const std::string& t : MunkavallaloiLapok()) {
        SCOPED_TRACE(t);
        EXPECT_EQ(Darab(t, "TORZSSZAM = '" + std::string(kGabor) + "'"), 0);
        EXPECT_EQ(Darab(t, "TORZSSZAM = '" + std::string(kNora) + "'"), 1);
    }
    // Nóra's header is current now, with its pages.
    EXPECT_EQ(Mezo("TORZSSZAM"), kNora);
    for (QLabel* l : w->LapSzamok)
        EXPECT_EQ(l->text(), "1");
}

TEST_F(MABTest, ADeleteThatFailsOnALaterSheetLeavesTheHeaderAndAllItsPages) {
    Fej(kGabor, 3, "E", kTol, kIg);
    for (const std::string& t : MunkavallaloiLapok())
        Lap(t, kGabor, 3, "E", kTol, kIg, 1);
    // The last sheet refuses to let its pages go (as a locked or damaged table would).
    db_->Exec("CREATE TRIGGER Zar BEFORE DELETE ON " + Tabla("MAB13") +
              " BEGIN SELECT RAISE(ABORT, 'zárolva'); END");
    auto w = Nyit<TMABForm>();
    Answer({MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Delete);
    EXPECT_EQ(Darab("MAB00"), 1);
    for (const std::string& t : MunkavallaloiLapok())
        EXPECT_EQ(Darab(t), 1) << t;
    // The window shows them as stored.
    EXPECT_EQ(Mezo("TORZSSZAM"), kGabor);
    for (QLabel* l : w->LapSzamok)
        EXPECT_EQ(l->text(), "1");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
}

TEST_F(MABTest, EveryCellOfTheCatalogueHasItsControlOnItsSheetsTab) {
    auto w = Nyit<TMABForm>();
    std::vector<std::string> fulek;
    for (int i = 0; i < w->PageControl1->count(); ++i)
        fulek.push_back(w->PageControl1->tabText(i).toStdString());
    EXPECT_EQ(fulek, (std::vector<std::string>{"1508M (fej)", "1508-04", "1508-05", "1508-06", "1508-07",
                                               "1508-08", "1508-09", "1508-09-01", "1508-10", "1508-11",
                                               "1508-12", "1508-13"}));
    size_t cellak = 0;
    for (size_t i = 1; i < w->Oldalak.size(); ++i) {
        const auto& o = w->Oldalak[i];
        for (const data::BevallasCella* c : data::LapCellai(o.alapnev)) {
            QWidget* v = o.lap->findChild<QWidget*>(QString::fromStdString(c->Nev()));
            ASSERT_NE(v, nullptr) << c->Nev();
            // Offered values are a list; dates a date edit.
            if (!c->ertekek.empty()) {
                EXPECT_NE(qobject_cast<QComboBox*>(v), nullptr) << c->Nev();
            } else if (c->fajta == data::CellaFajta::Datum) {
                EXPECT_NE(qobject_cast<ui::DBDateEdit*>(v), nullptr) << c->Nev();
            }
            ++cellak;
        }
    }
    EXPECT_EQ(
        cellak, data::BevallasCellak().size() - [] {
            size_t n = 0;
            for (const data::BevallasCella& c : data::BevallasCellak())
                n += data::FindBevallasLap(c.tabla)->munkaltatoi ? 1 : 0;
            return n;
        }());
    // The rows' captions name their MAB row.
    auto* l = w->findChild<QLabel*>("Label361");
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->text(), "361    361");
    EXPECT_TRUE(Messages().empty()) << LastMessage();
}

TEST_F(MABTest, PictureOfASheetTab) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB06", kGabor, 3, "E", kTol, kIg, 1);
    db_->Exec("UPDATE " + Tabla("MAB06") +
              " SET S450A = '2015-03-01', S451A = 250000, S455A = 'X', S464K = 12");
    auto w = Nyit<TMABForm>();
    Kep(*w, 3, "MAB_1508-06.png");
    Kep(*w, 0, "MAB_fej.png");
}

} // namespace

namespace {

// The first date cell of a sheet, from the catalogue.
std::string DatumCella(const char* tabla) {
    for (const data::BevallasCella* c : data::LapCellai(tabla))
        if (c->fajta == data::CellaFajta::Datum)
            return c->Nev();
    return {};
}

} // namespace

// A date mistyped into a sheet's cell stops the save and shows again the date the cell holds (it was
// saved emptied); a number that is none is refused naming its cell. Nothing is stored.
TEST_F(MABTest, AMistypedDateOrNumberOfASheetStopsTheSaveAndKeepsTheStoredValue) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB04", kGabor, 3, "E", kTol, kIg, 1);
    Lap("MAB08", kGabor, 3, "E", kTol, kIg, 1);
    const std::string datum = DatumCella("MAB08");
    ASSERT_FALSE(datum.empty());
    db_->Exec("UPDATE " + monthlydecltest::Tabla("MAB08") + " SET " + datum + " = '2015-03-02'");
    db_->Exec("UPDATE " + monthlydecltest::Tabla("MAB04") + " SET S360D = 1000");
    auto w = Nyit<TMABForm>();
    const int tab08 = Ful(*w, "MAB08");
    ASSERT_GT(tab08, 0);

    w->PageControl1->setCurrentIndex(tab08);
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    auto* d = qobject_cast<ui::DBDateEdit*>(Vezerlo(*w, tab08, datum.c_str()));
    ASSERT_NE(d, nullptr);
    Ir(d, "20150230");
    dialogs_->shown.clear();
    QTest::keyClick(w->BitBtn11, Qt::Key_Space); // "Rögzítés", the field not left: told once
    const data::BevallasCella* cella = data::FindBevallasCella("MAB08", datum);
    ASSERT_NE(cella, nullptr);
    // The cell named as the sheet shows it, by its row and column.
    EXPECT_EQ(Messages(), std::vector<std::string>{"A(z) \"" + data::CellaFelirat(cella->sor, cella->oszlop) +
                                                   "\" mező: Ilyen dátum nem létezik!"});
    EXPECT_EQ(d->text(), "2015.02.30"); // kept for mending; the stored day stays
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Darab("MAB08", datum + " = '2015-03-02'"), 1);
    // The same page's date saved as typed once it is a day.
    Ir(d, "20150305");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?");
    EXPECT_EQ(Darab("MAB08", datum + " = '2015-03-05'"), 1);

    w->PageControl1->setCurrentIndex(1);
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    Ir(Vezerlo(*w, 1, "S360D"), "1e15");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A(z) \"360. sor d oszlop\" mezőbe nem számot írt: \"1e15\"!");
    EXPECT_EQ(Darab("MAB04", "S360D = 1000"), 1);
}

// A working amount the totalling stored below 0 (sheet 09's fringe benefit tax after a reversal) is
// not the clerk's entry: it stops no save of the header, of another sheet or of another field of its
// own page. What the clerk types into it is checked as ever (below 0 too, as the totalling stores it),
// and a refusal keeps the stored amount.
TEST_F(MABTest, AStoredNegativeWorkingAmountStopsNoSaveOfWhatTheClerkChanged) {
    Fej(kGabor, 3, "E", kTol, kIg);
    Lap("MAB04", kGabor, 3, "E", kTol, kIg, 1);
    Lap("MAB09", kGabor, 3, "E", kTol, kIg, 1);
    db_->Exec("UPDATE " + monthlydecltest::Tabla("MAB09") + " SET L09_BERKIVJUT = -5000");
    auto w = Nyit<TMABForm>();
    const int tab09 = Ful(*w, "MAB09");
    ASSERT_GT(tab09, 0);
    ASSERT_NE(Vezerlo(*w, tab09, "S556C"), nullptr);
    auto* munka = qobject_cast<QLineEdit*>(Vezerlo(*w, tab09, "L09_BERKIVJUT"));
    ASSERT_NE(munka, nullptr);

    const struct {
        int tab;
        const char* mezo;
        const char* szoveg;
        const char* tabla;
        const char* tarolva;
    } esetek[] = {
        {0, "TVNEV", "Társ Bt.", "MAB00", "TVNEV = 'Társ Bt.'"},
        {1, "S360D", "98765", "MAB04", "S360D = 98765"},
        {tab09, "S556C", "1200", "MAB09", "S556C = 1200 AND L09_BERKIVJUT = -5000"},
    };
    for (const auto& e : esetek) {
        w->PageControl1->setCurrentIndex(e.tab);
        QTest::keyClick(w.get(), Qt::Key_F12);
        ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas) << e.mezo;
        Ir(Vezerlo(*w, e.tab, e.mezo), e.szoveg);
        Answer({MsgButton::Yes});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), "Valóban módosítani szeretné a rekordot?") << e.mezo;
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << e.mezo;
        EXPECT_EQ(Darab(e.tabla, e.tarolva), 1) << e.mezo;
    }

    // Typed by the clerk, the working amount is checked: a text that is no number is refused and
    // the stored one stays; an amount below 0, as the totalling stores it, is taken.
    w->PageControl1->setCurrentIndex(tab09);
    QTest::keyClick(w.get(), Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    Ir(munka, "-40a0");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_NE(LastMessage().find("nem számot írt"), std::string::npos) << LastMessage();
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Focus(), munka);
    EXPECT_EQ(Darab("MAB09", "L09_BERKIVJUT = -5000"), 1);
    Ir(munka, "-4000");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(Darab("MAB09", "L09_BERKIVJUT = -4000"), 1);
    // The next edit of the page saves what the clerk changes there.
    QTest::keyClick(w.get(), Qt::Key_F12);
    Ir(Vezerlo(*w, tab09, "S556C"), "1300");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Darab("MAB09", "S556C = 1300 AND L09_BERKIVJUT = -4000"), 1);
}
