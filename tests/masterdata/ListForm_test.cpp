// The selection windows and their report forms: defaults, code checks, F2, Enter, the run button,
// the common page header, and the clean-up of both run protocols after an error.
#include "../support/FormsFixture.h"
#include "../support/ValodiUzenetek.h"

#include "common/Szoveg.h"

#include "forms/ListForm.h"
#include "masterdata/windows/List_TorzsKifhely.h"
#include "masterdata/windows/List_TorzsMhely.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

using testsupport::FormsTest;

using namespace masterdata;

namespace {

class ListWindow : public FormsTest {
  protected:
    template <class W> std::unique_ptr<W> Open() {
        auto w = std::make_unique<W>();
        testsupport::ShowActive(*w);
        return w;
    }
    static std::string V(ui::MaskEdit* e) { return common::Trim(e->Value()); }
};

TEST_F(ListWindow, EmptyTableLeavesTheRangeEmptyAndTheRunButtonDisabled) {
    auto w = Open<TList_TorzsKifhelyForm>();
    EXPECT_EQ(w->windowTitle(), "Listázás/Kifizető hely");
    EXPECT_TRUE(w->MaskEdit3->IsBlank());
    EXPECT_TRUE(w->MaskEdit4->IsBlank());
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
}

TEST_F(ListWindow, DefaultsSpanTheTableAsStringsAndTheSuffixFollowsTheName) {
    AddKifhely("270", "Rövid");
    AddKifhely("1000", "Egy nagyon hosszú nevű kifizetőhely a város szélén");
    AddKifhely("300", "Harmadik");
    auto w = Open<TList_TorzsKifhelyForm>();
    EXPECT_EQ(V(w->MaskEdit3), "1000"); // "1000" < "270" < "300" as strings
    EXPECT_EQ(V(w->MaskEdit4), "300");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(w->Label7->text(), "Egy nagyon hosszú nevű kifizetőhely a város szélén");
    EXPECT_EQ(w->Label8->text(), "Harmadik");
    EXPECT_EQ(w->Label15->x(), w->Label7->x() + w->Label7->width() + 9);
    EXPECT_EQ(w->Label16->x(), w->Label8->x() + w->Label8->width() + 9);
    EXPECT_GT(w->Label15->x(), w->Label16->x());
    EXPECT_EQ(w->Label15->text(), "-tól");
    EXPECT_EQ(w->Label16->text(), "-ig");
}

// An unknown code in either end of a range stays for mending: told once on leaving (a real box: the
// clerk's next keys go into the field, none into a second box), naming the field; the run button
// waits and says why, a run asked for all the same refuses and previews nothing; the mended code runs.
TEST_F(ListWindow, AnUnknownCodeStaysForMendingAndTheRunWaitsUntilItIsMended) {
    AddKifhely("1", "Egy");
    AddKifhely("2", "Kettő");
    CapturePreviews();
    auto w = Open<TList_TorzsKifhelyForm>();
    struct Eset {
        ui::MaskEdit* e;
        QLabel* nev;
        const char* hiba;
        const char* javitott;
    };
    for (const Eset& c : {Eset{w->MaskEdit3, w->Label7,
                               "A(z) \"Kifizető hely -tól\" mező: Ilyen kifizető hely nem létezik!", "1"},
                          Eset{w->MaskEdit4, w->Label8,
                               "A(z) \"Kifizető hely -ig\" mező: Ilyen kifizető hely nem létezik!", "2"}}) {
        SCOPED_TRACE(c.hiba);
        c.e->setFocus();
        c.e->selectAll();
        QTest::keyClicks(c.e, "55");
        {
            testsupport::ValodiUzenetekKozott valodi;
            valodi.dobozok->utana = c.javitott;
            valodi.dobozok->kep = std::string(PELONAR_MASTERDATA_SHOTS) + "/lista_kod_elutasitas_" +
                                  c.e->objectName().toStdString() + ".png";
            QTest::keyClick(c.e, Qt::Key_Tab);
            QApplication::setActiveWindow(w.get());
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{c.hiba});
            EXPECT_EQ(valodi.dobozok->elveszettBillentyuk, 0);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), c.e);
        EXPECT_EQ(V(c.e), "55");
        EXPECT_EQ(c.e->selectedText().trimmed(), "55");
        EXPECT_EQ(c.nev->text(), "");
        EXPECT_FALSE(w->BitBtn1->isEnabled());
        EXPECT_EQ(w->BitBtn1->toolTip().toStdString(), c.hiba);
        if (c.e == w->MaskEdit4) {
            EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/lista_kod_megtartva.png"));
        }
        // Run all the same: refused, nothing previewed.
        const size_t volt = Messages().size();
        w->BitBtn1->setEnabled(true);
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(Messages().size(), volt + 1);
        EXPECT_EQ(LastMessage(), c.hiba);
        EXPECT_TRUE(previews.empty());
        EXPECT_EQ(V(c.e), "55");
        // Mended by what the clerk types over the selected text.
        c.e->setFocus();
        c.e->selectAll();
        QTest::keyClicks(c.e, c.javitott);
        QTest::keyClick(c.e, Qt::Key_Tab);
        EXPECT_EQ(Messages().size(), volt + 1);
        EXPECT_TRUE(w->BitBtn1->isEnabled());
        EXPECT_EQ(w->BitBtn1->toolTip(), "");
    }
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0][0].HasText("Kettő"));

    // An emptied field is no unknown code: nothing told, the run waits for it to be filled.
    testsupport::ShowActive(*w);
    const size_t volt = Messages().size();
    w->MaskEdit3->setFocus();
    w->MaskEdit3->selectAll();
    QTest::keyClick(w->MaskEdit3, Qt::Key_Delete);
    QTest::keyClick(w->MaskEdit3, Qt::Key_Return);
    EXPECT_EQ(Messages().size(), volt);
    EXPECT_EQ(QApplication::focusWidget(), w->MaskEdit4);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    QTest::keyClick(w->MaskEdit4, Qt::Key_Return); // last field, run button disabled: stays
    EXPECT_EQ(QApplication::focusWidget(), w->MaskEdit4);
}

TEST_F(ListWindow, F2InTheToFieldWritesThePickedCodeThereOnly) {
    AddKifhely("1", "Egy");
    AddKifhely("2", "Kettő");
    AddKifhely("3", "Három");
    auto w = Open<TList_TorzsKifhelyForm>();
    pickAnswer = "2";
    w->MaskEdit4->setFocus();
    QTest::keyClick(w->MaskEdit4, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kKifizetohely);
    EXPECT_EQ(picks[0].pozicio, 0);
    EXPECT_EQ(V(w->MaskEdit3), "1");
    EXPECT_EQ(V(w->MaskEdit4), "2");
    EXPECT_EQ(w->Label8->text(), "Kettő");
    QTest::keyClick(w->MaskEdit4, Qt::Key_Return); // last field: to the enabled run button
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn1);
}

TEST_F(ListWindow, PaymentPlaceListPreviewsWithTheCommonHeaderAndCanRunAgain) {
    AddKifhely("1", "Központ");
    AddKifhely("2", "Telephely");
    AddKifhely("3", "Kirendeltség");
    CapturePreviews();
    auto w = Open<TList_TorzsKifhelyForm>();
    w->MaskEdit4->setFocus();
    w->MaskEdit4->selectAll();
    QTest::keyClicks(w->MaskEdit4, "2");
    QTest::keyClick(w->MaskEdit4, Qt::Key_Return);
    QTest::keyClick(w->BitBtn1, Qt::Key_Space);
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_EQ(previews[0].size(), 1u);
    const report::Page& p = previews[0][0];
    EXPECT_EQ(p.Texts(), (std::vector<std::string>{
                             "Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", "Lapszám :", "1",
                             "Felhasználó :", "Kovács Anna", "Dátum :", "2015.03.31", "Minta Kft.",
                             "Kifizető hely lista", "Kód", "Név", "1", "Központ", "2", "Telephely"}));
    EXPECT_EQ(w->List_TorzsKifhelyQRForm->QuickRep1.ReportTitle, "List_TorzsKifhelyQRForm");
    // The shared query is left closed and empty; the window is still open and runs again.
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 2u);
    EXPECT_TRUE(previews[1][0].HasText("Telephely"));

    QImage page = report::RenderPageImage(p, 100);
    EXPECT_TRUE(page.save(QString(PELONAR_MASTERDATA_SHOTS) + "/kifhely_list_page.png"));
}

TEST_F(ListWindow, EveryPageOfARunPrintsTheUserNameAsTheRunFoundItAndTheNextRunTheChangedOne) {
    for (int i = 1; i <= 120; ++i)
        AddKifhely(std::to_string(1000 + i), "Hely " + std::to_string(i));
    CapturePreviews();
    auto w = Open<TList_TorzsKifhelyForm>();
    auto nev = [this](const std::string& n) {
        db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKCHAR = ? WHERE EK_TIPUS = '0' AND EK_ERTEK = '02'",
                  {engine::Value(n)});
    };
    // The name is changed (as the value-set window stores it) while the first run is on its first
    // page: the run's pages all carry the one name they began with.
    auto& qr = *w->List_TorzsKifhelyQRForm;
    auto sor = qr.QRBand2->BeforePrint;
    qr.QRBand2->BeforePrint = [&, sor](report::Band& b, bool& print) {
        if (qr.QuickRep1.RunNumber() == 1 && qr.QuickRep1.RecordNumber() == 10)
            nev("Szabó Péter");
        sor(b, print);
    };
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_GE(previews[0].size(), 3u);
    for (const report::Page& p : previews[0]) {
        EXPECT_TRUE(p.HasText("Kovács Anna")) << "page " << p.number;
        EXPECT_FALSE(p.HasText("Szabó Péter")) << "page " << p.number;
    }
    // The next run of the same report prints the name as it now stands, on every page.
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 2u);
    ASSERT_EQ(previews[1].size(), previews[0].size());
    for (const report::Page& p : previews[1]) {
        EXPECT_TRUE(p.HasText("Szabó Péter")) << "page " << p.number;
        EXPECT_FALSE(p.HasText("Kovács Anna")) << "page " << p.number;
    }
    // And once more after a change between runs.
    nev("Kiss Éva");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 3u);
    EXPECT_TRUE(previews[2].back().HasText("Kiss Éva"));
    EXPECT_TRUE(previews[2].front().HasText("Kiss Éva"));
}

TEST_F(ListWindow, FromAboveToPrintsTheHeaderOnlyAndCodesWithApostrophesAreJustValues) {
    AddKifhely("1", "Egy");
    AddKifhely("5", "Öt");
    CapturePreviews();
    auto w = Open<TList_TorzsKifhelyForm>();
    w->MaskEdit3->SetValue("5");
    w->MaskEdit4->SetValue("1");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_EQ(previews[0].size(), 1u);
    EXPECT_TRUE(previews[0][0].HasText("Kifizető hely lista"));
    EXPECT_FALSE(previews[0][0].HasText("Egy"));
    EXPECT_FALSE(previews[0][0].HasText("Öt"));
}

TEST_F(ListWindow, WorkplaceListHasItsColumnsAndMessage) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddMhely("20", "Raktár", "1");
    CapturePreviews();
    auto w = Open<TList_TorzsMhelyForm>();
    EXPECT_EQ(w->windowTitle(), "Listázás/Munkahely");
    EXPECT_EQ(V(w->MaskEdit1), "10");
    EXPECT_EQ(V(w->MaskEdit2), "20");
    EXPECT_EQ(w->Label6->text(), "Raktár");
    w->MaskEdit2->setFocus();
    w->MaskEdit2->selectAll();
    QTest::keyClicks(w->MaskEdit2, "99");
    QTest::keyClick(w->MaskEdit2, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Munkahely -ig\" mező: Ilyen munkahely nem létezik!");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->MaskEdit2->SetValue("20");
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    const auto texts = previews[0][0].Texts();
    for (const char* t :
         {"Munkahely lista", "Kód", "Név", "Kifizető hely", "Munkaszám", "Gyűjtő", "Iroda", "Raktár"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

// A payroll list of the kind the other subsystems build: month, payment date and a workplace
// range from the payroll, the date option, a record filter and a work table.
class PayrollList : public forms::TListForm {
  public:
    PayrollList() : TListForm("Kifizetési listák/Próba") {
        CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
        DateEdit1 = DatumMezo("DateEdit1", 2);
        std::tie(MaskEdit3, MaskEdit4) = Tartomany(forms::kMunkahely, {"MaskEdit3", 3, "Label7", "Label15"},
                                                   {"MaskEdit4", 3, "Label8", "Label16"});
        AktualisDatumOpcio();
        Folyamatjelzo();
        MesterTablak = {&data::DM1->TableMhely, &data::DM1->TableSzamfejt, &data::DM1->TableCegek};
        FormCreate();
    }
    void BitBtn1Click() override {
        if (Futtat)
            Futtat();
    }
    std::function<void()> Futtat;
    ui::NumEdit* CurrencyEdit1;
    ui::DateEdit* DateEdit1;
    ui::MaskEdit *MaskEdit3, *MaskEdit4;
};

class PayrollListTest : public ListWindow {
  protected:
    void AddItem(const std::string& dg, int month, const std::string& date, const std::string& mh) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM, "
                  "SF_DGMHKOD) "
                  "VALUES (?, ?, ?, '100', ?, ?)",
                  {engine::Value(dg), engine::Value(month), engine::Value(date), engine::Value(++serial_),
                   engine::Value(mh)});
    }
    int serial_ = 0;
};

TEST_F(PayrollListTest, EmptyPayrollLeavesEveryFieldEmpty) {
    auto w = Open<PayrollList>();
    EXPECT_TRUE(w->CurrencyEdit1->text().isEmpty());
    EXPECT_EQ(w->DateEdit1->Kind(), ui::DateEdit::TextKind::Empty);
    EXPECT_TRUE(w->MaskEdit3->IsBlank());
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->AktualisDatumCheckBox->isChecked());
    EXPECT_EQ(w->AktualisDatumCheckBox->text(), "Aktuális dátum megjelenítése :");
}

TEST_F(PayrollListTest, MonthDefaultsToTheLastAndThePaymentDateFollowsTheMonth) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddMhely("20", "Raktár", "1");
    AddItem("1", 2, "2015-02-05", "20");
    AddItem("1", 2, "2015-02-10", "10");
    AddItem("1", 3, "2015-03-05", "10");
    AddItem("1", 3, "2015-03-20", "20");
    auto w = Open<PayrollList>();
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->DateEdit1->text(), "2015.03.20");
    EXPECT_EQ(V(w->MaskEdit3), "10");
    EXPECT_EQ(V(w->MaskEdit4), "20");
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->selectAll();
    QTest::keyClicks(w->CurrencyEdit1, "2");
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Return);
    EXPECT_EQ(w->DateEdit1->text(), "2015.02.10");
    EXPECT_EQ(QApplication::focusWidget(), w->DateEdit1);

    // Bad dates are kept for mending; while the text is no day the run waits for it.
    w->DateEdit1->setText("2015.02.30");
    QTest::keyClick(w->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "A(z) \"Kifizetés dátuma\" mező: Ilyen dátum nem létezik!");
    EXPECT_EQ(w->DateEdit1->text(), "2015.02.30");
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    w->DateEdit1->setText("2080.01.01");
    QTest::keyClick(w->DateEdit1, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "A(z) \"Kifizetés dátuma\" mező: Ellenőrizze le helyesen írta-e be a dátumot!");
    EXPECT_EQ(w->DateEdit1->text(), "2080.01.01");
    EXPECT_EQ(QApplication::focusWidget(), w->DateEdit1);
}

TEST_F(PayrollListTest, TheMonthTakesOneToTwelveAndShowsTwoDigits) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddItem("1", 3, "2015-03-05", "10");
    auto w = Open<PayrollList>();
    ui::NumEdit* h = w->CurrencyEdit1;
    struct Case {
        const char* typed;
        const char* left; // the text after leaving the field
    };
    for (const Case& c : {Case{"3", "03"}, Case{"12", "12"}, Case{"13", "01"}, Case{"0", ""}, Case{"00", ""},
                          Case{"1,5", "01"}, Case{"-2", "02"}}) {
        SCOPED_TRACE(c.typed);
        h->setFocus();
        h->selectAll();
        QTest::keyClick(h, Qt::Key_Delete);
        QTest::keyClicks(h, c.typed);
        QTest::keyClick(h, Qt::Key_Return);
        EXPECT_EQ(h->text(), c.left);
    }
    // No month: the list cannot run.
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_F(PayrollListTest, AReportErrorLeavesNoFilterNoQueryAndAWorkingButton) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddItem("1", 3, "2015-03-05", "10");
    CapturePreviews();
    auto w = Open<PayrollList>();
    std::vector<std::string> errors;
    ui::SetHibaKezelo([&](const QObject*, const std::exception& e) { errors.push_back(e.what()); });
    // A report whose detail fails while the payroll table is filtered for it.
    TList_TorzsKifhelyQRForm form;
    form.QRBand2->BeforePrint = [](report::Band&, bool&) { throw std::runtime_error("hibás sor"); };
    auto& sz = dm_->TableSzamfejt;
    bool filterWasOn = false;
    w->Futtat = [&] {
        w->LekerdezesFuttat(
            form,
            [&](engine::Query& q) {
                q.AddSQL("SELECT * FROM \"" + sz.TableName() + "\" WHERE SF_HONAP = :honap");
                q.ParamByName("honap") = engine::Value(3);
            },
            &sz, [&](engine::DataSet&) { return filterWasOn = true; });
    };
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(errors, std::vector<std::string>{"hibás sor"});
    EXPECT_FALSE(sz.Filtered());
    EXPECT_FALSE(sz.OnFilterRecord);
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());

    // A statement that cannot run: the same clean-up, and the next run works.
    w->Futtat = [&] {
        w->LekerdezesFuttat(form, [](engine::Query& q) { q.AddSQL("SELECT * FROM NincsIlyenTabla"); });
    };
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("NincsIlyenTabla"), std::string::npos);
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

TEST_F(PayrollListTest, AFailingWorkTableFillShowsTheListErrorAndDetachesTable1) {
    AddKifhely("1", "Központ");
    AddMhely("10", "Iroda", "1");
    AddItem("1", 3, "2015-03-05", "10");
    CapturePreviews();
    auto w = Open<PayrollList>();
    bool formFreed = false;
    struct Form : TList_TorzsKifhelyQRForm {
        bool* freed;
        ~Form() override { *freed = true; }
    };
    w->MunkatablaFuttat(
        "List_Proba", []() -> bool { throw std::runtime_error("lemez megtelt"); },
        [&] {
            auto f = std::make_unique<Form>();
            f->freed = &formFreed;
            return std::unique_ptr<forms::TListQRForm>(std::move(f));
        });
    EXPECT_EQ(LastMessage(), "HIBA történt a lista megjelenítésekor! \nlemez megtelt");
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenetkezelő");
    EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Error);
    EXPECT_TRUE(formFreed);
    EXPECT_FALSE(dm_->Table1.Active());
    EXPECT_TRUE(dm_->Table1.TableName().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(previews.empty());

    // A fill that succeeds: Table1 on the work table, the date option applied, then detached. The
    // header without its date, and (a list's own variant) without the company.
    db_->Exec("CREATE TABLE List_Proba (KH_KOD VARCHAR(6) PRIMARY KEY, KH_NEV VARCHAR(50))");
    db_->Exec("INSERT INTO List_Proba VALUES ('7', 'Munkatábla sora')");
    w->AktualisDatumCheckBox->setChecked(false);
    w->MunkatablaFuttat(
        "List_Proba", [] { return true; },
        [] { return std::unique_ptr<forms::TListQRForm>(new TList_TorzsKifhelyQRForm); },
        [](forms::TListQRForm& f) { f.CegMezo.clear(); });
    ASSERT_EQ(previews.size(), 1u);
    EXPECT_TRUE(previews[0][0].HasText("Munkatábla sora"));
    EXPECT_TRUE(previews[0][0].HasText("Kovács Anna"));
    EXPECT_FALSE(previews[0][0].HasText("Minta Kft."));
    EXPECT_FALSE(previews[0][0].HasText("Dátum :"));
    EXPECT_FALSE(previews[0][0].HasText("2015.03.31"));
    EXPECT_FALSE(dm_->Table1.Active());
    EXPECT_TRUE(dm_->Table1.TableName().empty());
}

// A selection window with the three kinds of range the lists have: a code range the run needs, a
// fund range the clerk may leave blank, and a job number range whose blank end opens that side.
class RangeList : public forms::TListForm {
  public:
    RangeList() : TListForm("Kifizetési listák/Próba") {
        CurrencyEdit1 = HonapMezo("CurrencyEdit1", 1);
        DateEdit1 = DatumMezo("DateEdit1", 2);
        std::tie(MaskEdit1, MaskEdit2) = Tartomany(forms::kMunkahely, {"MaskEdit1", 3, "Label5", "Label13"},
                                                   {"MaskEdit2", 3, "Label6", "Label14"});
        std::tie(MaskEdit7, MaskEdit8) = Tartomany(forms::kNyugP, {"MaskEdit7", 6, "Label25", "Label23"},
                                                   {"MaskEdit8", 6, "Label26", "Label24"});
        std::tie(MaskEdit9, MaskEdit10) =
            SzabadTartomany(QStringLiteral("Munkaszám :"), "999999;1; ", {"MaskEdit9", 7, nullptr, "Label21"},
                            {"MaskEdit10", 7, nullptr, "Label22"}, "SF_MUNKSZAM");
        ElhagyhatoMezok = {MaskEdit7, MaskEdit8};
        MesterTablak = {&data::DM1->TableNyugP, &data::DM1->TableMhely, &data::DM1->TableSzamfejt};
        FormCreate();
    }
    ui::NumEdit* CurrencyEdit1;
    ui::DateEdit* DateEdit1;
    ui::MaskEdit *MaskEdit1, *MaskEdit2, *MaskEdit7, *MaskEdit8, *MaskEdit9, *MaskEdit10;
};

// Every list reads its ranges through the base: the trimmed texts as typed, never swapped; whether a
// blank end lets the list run is the range's kind.
TEST_F(ListWindow, RangesReadAsTypedAndABlankEndRunsOnlyWhereTheRangeMayBeLeftBlank) {
    auto w = Open<RangeList>();
    w->CurrencyEdit1->setText("03");
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    enum Fajta { Kotelezo, Elhagyhato, Szabad };
    const struct {
        Fajta fajta;
        const char *tol, *ig;
        data::KodTartomany olvasott;
        bool fut;
    } esetek[] = {
        {Kotelezo, "12", "20", {"12", "20"}, true},
        {Kotelezo, "20", "12", {"20", "12"}, true},       // from above to: kept, the list comes out empty
        {Kotelezo, "  12  ", "1 2", {"12", "1 2"}, true}, // the mask's blanks around, not inside
        {Kotelezo, "", "20", {"", "20"}, false},
        {Kotelezo, "12", "   ", {"12", ""}, false},
        {Kotelezo, "", "", {"", ""}, false},
        {Elhagyhato, "", "", {"", ""}, true},
        {Elhagyhato, "01", "", {"01", ""}, true},
        {Szabad, "", "000200", {"", "000200"}, true},
        {Szabad, "", "", {"", ""}, true},
    };
    for (const auto& e : esetek) {
        // The other ranges filled, so that only the case's range decides.
        for (auto [tol, ig] : {std::pair(w->MaskEdit1, w->MaskEdit2), std::pair(w->MaskEdit7, w->MaskEdit8),
                               std::pair(w->MaskEdit9, w->MaskEdit10)}) {
            tol->SetValue("1");
            ig->SetValue("9");
        }
        ui::MaskEdit* tol = e.fajta == Kotelezo     ? w->MaskEdit1
                            : e.fajta == Elhagyhato ? w->MaskEdit7
                                                    : w->MaskEdit9;
        ui::MaskEdit* ig = e.fajta == Kotelezo     ? w->MaskEdit2
                           : e.fajta == Elhagyhato ? w->MaskEdit8
                                                   : w->MaskEdit10;
        tol->SetValue(e.tol);
        ig->SetValue(e.ig);
        w->NyomtatasMehet();
        const data::KodTartomany t = forms::TListForm::Kodok(*tol, *ig);
        const std::string eset = std::string(e.tol) + "|" + e.ig;
        EXPECT_EQ(t.tol, e.olvasott.tol) << eset;
        EXPECT_EQ(t.ig, e.olvasott.ig) << eset;
        EXPECT_EQ(w->BitBtn1->isEnabled(), e.fut) << eset;
    }
}

// The month and the payment date as every list reads them: an empty month is 0; a date as every door
// of the program reads one (a day of one digit is that day), and a text that is no day (its day not
// typed yet) is the empty date.
TEST_F(ListWindow, MonthAndDateReadAsNumbersAndADateAsEveryDoorReadsIt) {
    auto w = Open<RangeList>();
    w->CurrencyEdit1->setText("03");
    EXPECT_EQ(forms::TListForm::Honap(*w->CurrencyEdit1), 3);
    w->CurrencyEdit1->clear();
    EXPECT_EQ(forms::TListForm::Honap(*w->CurrencyEdit1), 0);
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    EXPECT_EQ(forms::TListForm::Datum(*w->DateEdit1), engine::Date::FromYmd(2015, 3, 10));
    w->DateEdit1->SetValue("2015.04.1 ");
    EXPECT_EQ(forms::TListForm::Datum(*w->DateEdit1), engine::Date::FromYmd(2015, 4, 1));
    w->DateEdit1->SetValue("2015.04.  ");
    EXPECT_EQ(forms::TListForm::Datum(*w->DateEdit1), engine::Date());
    w->DateEdit1->ClearDate();
    EXPECT_EQ(forms::TListForm::Datum(*w->DateEdit1), engine::Date());
}

} // namespace
