// The pay item code window and its list: the rule on a typed code, a new code's defaults and the
// order in which its name labels are filled, Enter from page to page, the pick on click and F2, the
// delete refused by the payroll or taking the recurring items, the empty table, the list.
#include "../support/FormsFixture.h"

#include "common/Szoveg.h"

#include "masterdata/JogcimSzabalyok.h"
#include "masterdata/windows/List_TorzsJogcim.h"
#include "masterdata/windows/TorzskezJogcim.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class JogcimWindow : public FormsTest {
  protected:
    std::unique_ptr<TTorzskezJogcimForm> Open() {
        auto w = std::make_unique<TTorzskezJogcimForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    engine::Table& T() { return dm_->TableJogcim; }
    std::string F(const char* mezo) { return T().FieldByName(mezo).AsString(); }
    static std::string V(ui::MaskEdit* e) { return common::Trim(e->Value()); }
    static void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    // Types a code into the key edit from its first position and leaves it with Tab.
    static void KodBeir(TTorzskezJogcimForm& w, const QString& kod) {
        w.DBEdit1->setFocus();
        w.DBEdit1->selectAll();
        QTest::keyClick(w.DBEdit1, Qt::Key_Delete);
        QTest::keyClick(w.DBEdit1, Qt::Key_Home);
        for (QChar c : kod) {
            if (c == '>')
                QTest::keyClick(w.DBEdit1, Qt::Key_Right);
            else
                QTest::keyClicks(w.DBEdit1, QString(c));
        }
        QTest::keyClick(w.DBEdit1, Qt::Key_Tab);
    }
    void RJ(const std::string& dg, const std::string& kod) {
        db_->Exec(
            "INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES (?, ?, 0, 'X')",
            {engine::Value(dg), engine::Value(kod)});
    }
    void Shot(QWidget& w, const char* name) {
        EXPECT_TRUE(w.grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/" + name));
    }
};

TEST_F(JogcimWindow, ATypedCodeNeedsThreeDigitsWithoutASkippedPosition) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Jogcím");
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit1);
    struct Eset {
        QString typed;
        bool accepted;
    };
    // ">" steps over a position of the mask, as a clerk does with the arrow key: a skipped position.
    // A code of digits and a capital letter after them, as the shipped 300A, 327R and 999X.
    const Eset esetek[] = {{"12", false},   {"100", true},   {"1000", true},
                           {">123", false}, {"1>23", false}, {"500A", true}};
    for (const Eset& e : esetek) {
        const size_t before = Messages().size();
        KodBeir(*w, e.typed);
        if (e.accepted) {
            EXPECT_EQ(Messages().size(), before) << e.typed.toStdString();
            EXPECT_EQ(V(w->DBEdit1), e.typed.toStdString());
        } else {
            EXPECT_EQ(LastMessage(), "A beírt érték nem lehet kisebb mint 100!") << e.typed.toStdString();
            EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1) << e.typed.toStdString();
            EXPECT_TRUE(w->DBEdit1->IsBlank()) << e.typed.toStdString();
        }
    }
    // Left empty: nothing is said (the save needs a code anyway).
    const size_t before = Messages().size();
    KodBeir(*w, "");
    EXPECT_EQ(Messages().size(), before);
}

TEST_F(JogcimWindow, ANewCodeStartsUncheckedWithTheNeutralContributionCodeStillUnnamed) {
    auto w = Open();
    ASSERT_EQ(F("JC_KOD"), "100"); // the template's first code
    ASSERT_FALSE(w->Label18->text().isEmpty());
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    for (const char* mezo : JogcimIgenNemMezok()) {
        EXPECT_EQ(F(mezo), "N") << mezo;
        ASSERT_NE(w->CheckBox(mezo), nullptr) << mezo;
        EXPECT_FALSE(w->CheckBox(mezo)->isChecked()) << mezo;
    }
    // The labels were refreshed before the default was set: "00" has no name shown yet.
    EXPECT_EQ(V(w->DBEdit13), "00");
    EXPECT_EQ(w->Label18->text(), "");
    EXPECT_EQ(w->Label15->text(), "");

    KodBeir(*w, "123");
    testsupport::Keys(w->DBEdit2, "Próba pótlék");
    Enter(w->DBEdit2);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit8);
    QTest::keyClicks(w->DBEdit8, "1");
    Enter(w->DBEdit8); // leaving a coded edit refreshes every label
    EXPECT_EQ(w->Label15->text(), "Jövedelem");
    EXPECT_EQ(w->Label18->text(), "Nincs");
    QTest::keyClicks(w->DBEdit9, "05");
    EXPECT_FALSE(w->BitBtn11->isEnabled()); // the percent is still missing
    Enter(w->DBEdit9);
    QTest::keyClicks(w->DBEdit3, "12,5");
    EXPECT_TRUE(w->BitBtn11->isEnabled());

    // The contribution code emptied by hand is refused: saved empty it would be stored as "00",
    // which the window did not show.
    w->DBEdit13->SetValue("");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_NE(LastMessage().find("mező nem maradhat üres!"), std::string::npos) << LastMessage();
    w->DBEdit13->SetValue("00");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '123' AND JC_JARULKOD = '00' AND "
                      "JC_SZAMKEP = '05' AND JC_SZAZ = 12.5 AND JC_ALAP5 = 'N'"),
              1);
}

TEST_F(JogcimWindow, TheFormulaKindsMaskIsTwoDigitsWithLiteralsKept) {
    auto w = Open();
    const common::EditMask& m = w->DBEdit9->Mask();
    EXPECT_EQ(m.Source(), "99;_");
    EXPECT_EQ(m.Length(), 2);
    EXPECT_TRUE(m.SaveLiterals());
    EXPECT_EQ(m.Blank(), U'_');
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->DBEdit9->setFocus();
    w->DBEdit9->selectAll();
    const std::string elotte = F("JC_SZAMKEP");
    QTest::keyClicks(w->DBEdit9, "7");
    EXPECT_EQ(w->DBEdit9->EditText(), "7_");
    EXPECT_EQ(F("JC_SZAMKEP"), elotte); // nothing is written while typing
    // "7" is no formula kind ("07" is): refused on leaving, kept for mending, the field unchanged.
    QTest::keyClick(w->DBEdit9, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit9);
    EXPECT_EQ(w->DBEdit9->EditText(), "7_");
    EXPECT_EQ(F("JC_SZAMKEP"), elotte);
    w->DBEdit9->selectAll();
    QTest::keyClicks(w->DBEdit9, "12");
    QTest::keyClick(w->DBEdit9, Qt::Key_Tab);
    EXPECT_EQ(F("JC_SZAMKEP"), "12");
}

TEST_F(JogcimWindow, EnterWalksThePagesAndStopsBeforeADisabledSave) {
    auto w = Open();
    ASSERT_EQ(w->PageControl1->count(), 5);
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    ASSERT_EQ(QApplication::focusWidget(), w->DBEdit2);
    struct Lepes {
        QWidget* from;
        int page;
        QWidget* to;
    };
    const Lepes lepesek[] = {
        {w->DBEdit2, 0, w->DBEdit8},
        {w->DBEdit10, 1, w->CheckBox("JC_SZJAKOT")},
        {w->CheckBox("JC_ALAP5"), 2, w->CheckBox("JC_RENDSZ")},
        {w->DBEdit4, 3, w->DBEdit5},
        {w->DBEdit17, 4, w->DBEdit15},
        {w->DBEdit16, 4, w->BitBtn11},
    };
    for (const Lepes& l : lepesek) {
        l.from->setFocus();
        Enter(l.from);
        EXPECT_EQ(w->PageControl1->currentIndex(), l.page) << l.from->objectName().toStdString();
        EXPECT_EQ(QApplication::focusWidget(), l.to) << l.from->objectName().toStdString();
    }
    // Every box of the liabilities page is on the way from its first box to the last base.
    QWidget* f = w->CheckBox("JC_SZJAKOT");
    w->PageControl1->setCurrentIndex(1);
    f->setFocus();
    int boxes = 1;
    while (f != w->CheckBox("JC_ALAP5") && boxes < 40) {
        Enter(f);
        f = QApplication::focusWidget();
        ++boxes;
    }
    EXPECT_EQ(boxes, 21);
    Shot(*w, "jogcim_kotelezettsegek.png");

    // A code refused at the end of a section: its page comes back, with the focus on it.
    // The text is kept for mending and the field keeps what it held.
    w->PageControl1->setCurrentIndex(0);
    const std::string szabtip = F("JC_SZABTIP");
    w->DBEdit10->setFocus();
    w->DBEdit10->selectAll();
    QTest::keyClicks(w->DBEdit10, "9");
    Enter(w->DBEdit10);
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(w->PageControl1->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit10);
    EXPECT_EQ(V(w->DBEdit10), "9");
    EXPECT_EQ(F("JC_SZABTIP"), szabtip);
    w->DBEdit10->SetValue("");

    // Without a type "Rögzítés" is disabled: Enter on the last edit leaves the focus there.
    w->DBEdit8->SetValue("");
    w->PageControl1->setCurrentIndex(4);
    w->DBEdit16->setFocus();
    Enter(w->DBEdit16);
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit16);
}

// A click into a code field only puts the cursor there: the keys typed next go into the field, not
// into a pick dialog. F2 picks, as the caption says.
TEST_F(JogcimWindow, TheDeclarationColumnsPickOnF2AndAClickOnlyEntersTheField) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(3);
    Shot(*w, "jogcim_riport.png");
    pickAnswer = "b";
    QTest::mouseClick(w->DBEdit20, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(picks.empty()) << "a click opens no pick dialog";
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit20);
    w->DBEdit20->setFocus();
    QTest::keyClick(w->DBEdit20, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kErtekkeszlet);
    EXPECT_EQ(picks[0].tipus, "Q");
    EXPECT_EQ(V(w->DBEdit20), "b");
    EXPECT_EQ(w->Label28->text(), "b oszlop");
    // The other coded edits answer F2 too, each with its own type.
    pickAnswer = "23";
    w->DBEdit13->setFocus();
    QTest::keyClick(w->DBEdit13, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1].tipus, "D");
    EXPECT_EQ(V(w->DBEdit13), "23");
    EXPECT_EQ(w->Label18->text(), "Fizetés nélküli szabadság");
    // A code the value set lacks is refused on leaving.
    w->DBEdit11->setFocus();
    w->DBEdit11->selectAll();
    const std::string oszlop = F("JC_ADATLOSZL");
    QTest::keyClicks(w->DBEdit11, "x");
    QTest::keyClick(w->DBEdit11, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit11);
    EXPECT_EQ(V(w->DBEdit11), "x"); // kept for mending
    EXPECT_EQ(F("JC_ADATLOSZL"), oszlop);
}

TEST_F(JogcimWindow, ACodeInThePayrollIsKeptOtherwiseItGoesWithItsRecurringItems) {
    db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_JCKOD, SF_SORSZAM) "
              "VALUES ('1', 1, '2015-02-10', '100', 1)");
    for (const char* dg : {"1", "2", "3"})
        RJ(dg, "320");
    RJ("1", "321");
    auto w = Open();
    ASSERT_EQ(F("JC_KOD"), "100");
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"A jogcím nem törölhető! A számfejtett állományban szerepel!"});
    EXPECT_TRUE(dialogs_->buttonAnswers.empty() && dialogs_->shown.size() == 1); // no question
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '100'"), 1);

    ASSERT_TRUE(T().Locate("JC_KOD", {engine::Value("320")}));
    Answer({MsgButton::No});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001"), 4);
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(dialogs_->shown.back().request.text, "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '320'"), 0);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001"), 1); // the other code's item stays
    EXPECT_NE(F("JC_KOD"), "320");
    EXPECT_EQ(w->Label15->text().isEmpty(), F("JC_TIPUS").empty()); // labels follow the new record
}

TEST_F(JogcimWindow, AnEmptyTableKeepsTheListButtonAndTheListCannotRun) {
    db_->Exec("DELETE FROM Jogcim_001");
    auto w = Open();
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_FALSE(w->BitBtn7->isEnabled());
    EXPECT_TRUE(w->BitBtn8->isEnabled());
    for (ui::DBCheckBox* c : w->IgenNemMezok)
        EXPECT_FALSE(c->isChecked());
    bool listed = false;
    ui::ScopedModalScript script([&](QDialog& d) {
        auto* l = dynamic_cast<TList_TorzsJogcimForm*>(&d);
        EXPECT_NE(l, nullptr);
        if (l) {
            listed = true;
            d.show();
            EXPECT_TRUE(l->MaskEdit7->IsBlank());
            EXPECT_TRUE(l->MaskEdit8->IsBlank());
            EXPECT_FALSE(l->BitBtn1->isEnabled());
        }
        return 0;
    });
    QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(T().Active()); // open again after the list
    EXPECT_TRUE(w->BitBtn8->isEnabled());
}

TEST_F(JogcimWindow, TheWindowOpensTheValueSetsAsTheyAreAndClosesWhatItOpened) {
    {
        auto w = Open();
        EXPECT_TRUE(dm_->TableErtekkeszlet.Active());
        EXPECT_TRUE(dm_->TableErtekkeszlet.ReadOnly);
        EXPECT_TRUE(dm_->TableRJogcim.Active());
        EXPECT_FALSE(dm_->TableRJogcim.ReadOnly);
        Shot(*w, "jogcim_altalanos.png");
        w->close();
    }
    for (engine::Table* t : {&dm_->TableErtekkeszlet, &dm_->TableRJogcim, &dm_->TableJogcim})
        EXPECT_FALSE(t->Active()) << t->Name;
    EXPECT_TRUE(dm_->TableErtekkeszlet.ReadOnly);
}

// --- the list

class JogcimList : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        db_->Exec("DELETE FROM Jogcim_001");
        using Sor = std::tuple<const char*, const char*, const char*, const char*>;
        const Sor sorok[] = {{"270", "Egyéb", "2", "00"},
                             {"2700", "Négyjegyű", "2", "08"},
                             {"1000", "Első", "1", "01"},
                             {"300", "Levonás", "3", "07"}};
        for (auto [kod, nev, tipus, kep] : sorok)
            db_->Exec("INSERT INTO Jogcim_001 (JC_KOD, JC_NEV, JC_TIPUS, JC_SZAMKEP, JC_KIFIZ, JC_SZAZ) "
                      "VALUES (?, ?, ?, ?, 'N', 100)",
                      {engine::Value(kod), engine::Value(nev), engine::Value(tipus), engine::Value(kep)});
    }
};

TEST_F(JogcimList, DefaultsSpanTheCodesAsStringsAndTheRowsComeInCodeOrder) {
    CapturePreviews();
    TList_TorzsJogcimForm w;
    testsupport::ShowActive(w);
    EXPECT_EQ(w.windowTitle(), "Listázás/Jogcím");
    EXPECT_EQ(common::Trim(w.MaskEdit7->Value()), "1000");
    EXPECT_EQ(common::Trim(w.MaskEdit8->Value()), "300");
    EXPECT_EQ(w.Label31->text(), "Első");
    EXPECT_EQ(w.Label26->text(), "-ig");

    // An unknown code is refused on leaving; F2 picks a code.
    w.MaskEdit8->setFocus();
    w.MaskEdit8->selectAll();
    QTest::keyClicks(w.MaskEdit8, "555");
    QTest::keyClick(w.MaskEdit8, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "A(z) \"Jogcím -ig\" mező: Ilyen jogcím nem létezik!");
    pickAnswer = "2700";
    w.MaskEdit8->setFocus();
    QTest::keyClick(w.MaskEdit8, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kJogcim);
    EXPECT_EQ(w.Label32->text(), "Négyjegyű");

    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    const auto texts = previews[0][0].Texts();
    const std::vector<std::string> vart = {"Jogcím lista", "Kód",  "Név",       "Típus", "Képlet", "1000",
                                           "Első",         "1",    "01",        "270",   "Egyéb",  "2",
                                           "00",           "2700", "Négyjegyű", "2",     "08"};
    auto it = std::find(texts.begin(), texts.end(), "Jogcím lista");
    ASSERT_NE(it, texts.end());
    EXPECT_EQ(std::vector<std::string>(it, texts.end()), vart);
    QImage page = report::RenderPageImage(previews[0][0], 100);
    EXPECT_TRUE(page.save(QString(PELONAR_MASTERDATA_SHOTS) + "/jogcim_list_page.png"));
}

} // namespace

// A key past an edit's width is never dropped without a word: a number keeps every key and is read
// whole against its range ("3000" into the data sheet's row is 3000, not 300), a text of one
// character refuses the second key with a word beside the edit, naming the field.
TEST_F(JogcimWindow, AKeyPastTheWidthIsNeverDroppedWithoutAWord) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(3); // "Riport paraméterek"
    w->DBEdit5->setFocus();
    w->DBEdit5->selectAll();
    QTest::keyClicks(w->DBEdit5, "3000");
    EXPECT_EQ(V(w->DBEdit5), "3000");
    w->DBEdit18->setFocus();
    w->DBEdit18->selectAll();
    QTest::keyClicks(w->DBEdit18, "12");
    EXPECT_EQ(V(w->DBEdit18), "1");
    EXPECT_EQ(QToolTip::text(), "A(z) \"Ktg.\" mezőbe legfeljebb 1 karakter írható!");
    Shot(*w, "jogcim_szelesseg.png");
    for (QWidget* tt : QApplication::topLevelWidgets())
        if (tt->inherits("QTipLabel") && tt->isVisible())
            Shot(*tt, "jogcim_szelesseg_szo.png");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(F("JC_ADATLSOR"), "3000");
    EXPECT_EQ(F("JC_ADOELKTG"), "1");

    // Beyond the row numbers' range: refused whole, naming the field, and not stored.
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(3); // "Riport paraméterek"
    w->DBEdit5->setFocus();
    w->DBEdit5->selectAll();
    QTest::keyClicks(w->DBEdit5, "30000");
    Enter(w->DBEdit5);
    EXPECT_EQ(LastMessage(),
              "A(z) \"Adatlap sor\" mező értéke nem megengedett! 0 és 9\u00A0999 közötti érték adható meg!");
    EXPECT_EQ(V(w->DBEdit5), "30000");
    EXPECT_EQ(F("JC_ADATLSOR"), "3000");
}

namespace {
// An account that fails its check is told as it is left, by Tab as by Enter.
TEST_F(JogcimWindow, AnAccountIsCheckedWhenLeftByTabOrEnter) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(3);
    for (const int kulcs : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backtab}) {
        SCOPED_TRACE(kulcs);
        QCoreApplication::processEvents();
        w->PageControl1->setCurrentIndex(3);
        w->DBEdit17->setFocus();
        w->DBEdit17->selectAll();
        dialogs_->shown.clear();
        QTest::keyClicks(w->DBEdit17, "1177301611111112");
        QTest::keyClick(w->DBEdit17, static_cast<Qt::Key>(kulcs));
        ASSERT_EQ(Messages().size(), 1u);
        EXPECT_EQ(LastMessage(), "A(z) \"Bankszámla\" mező: A bankszámlaszám ellenőrző számjegye hibás.");
        EXPECT_EQ(QApplication::focusWidget(), w->DBEdit17);
    }
}
} // namespace
