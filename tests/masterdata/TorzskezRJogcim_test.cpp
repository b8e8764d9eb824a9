// The recurring pay item window: the employee and the code checked and picked with F2, the defaults
// that enable the save at once, the employee's name kept with the item, the duplicate refused, the
// employee locked while modifying, no list.
#include "../support/FormsFixture.h"

#include "common/Szoveg.h"

#include "masterdata/windows/TorzskezRJogcim.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTabWidget>
#include <QTest>

using common::MsgButton;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class RJogcimWindow : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("1", "Központ");
        AddMhely("10", "Iroda", "1");
        AddEmployee("11111111111", "10");
        AddEmployee("22222222222", "10");
    }
    std::unique_ptr<TTorzskezRJogcimForm> Open() {
        auto w = std::make_unique<TTorzskezRJogcimForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    engine::Table& T() { return dm_->TableRJogcim; }
    static std::string V(ui::MaskEdit* e) { return common::Trim(e->Value()); }
    static void Gepel(ui::MaskEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Adds an item of the employee and code through the window, saving it.
    void Felvisz(TTorzskezRJogcimForm& w, const QString& dg, const QString& kod) {
        QTest::keyClick(w.BitBtn5, Qt::Key_Insert);
        Gepel(w.DBEdit1, dg);
        QTest::keyClick(w.DBEdit1, Qt::Key_Return);
        Gepel(w.DBEdit3, kod);
        QTest::keyClick(w.DBEdit3, Qt::Key_Return);
        Answer({MsgButton::Yes});
        QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
    }
};

TEST_F(RJogcimWindow, AnItemNeedsOnlyItsEmployeeAndCodeAndKeepsTheEmployeesNameOfThatDay) {
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Rendszeres jogcím");
    EXPECT_TRUE(w->BitBtn8->isHidden()); // no list
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(V(w->DBEdit22), "0");
    EXPECT_EQ(V(w->DBEdit4), "0");
    EXPECT_EQ(V(w->DBEdit5), "0");
    Gepel(w->DBEdit1, "11111111111");
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);          // tag 1: the first page, the code
    EXPECT_EQ(w->DBText1->text(), "Dolgozó 11111111111"); // the name of the code written
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit3);
    Gepel(w->DBEdit3, "320");
    EXPECT_TRUE(w->BitBtn11->isEnabled()); // serial, amount and percent are there already
    QTest::keyClick(w->DBEdit3, Qt::Key_Tab);
    EXPECT_FALSE(w->DBText2->text().isEmpty());
    Gepel(w->DBEdit4, "25a0"); // every key stays; the text is no number and is refused
    EXPECT_EQ(V(w->DBEdit4), "25a0");
    QTest::keyClick(w->DBEdit4, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit4);
    Gepel(w->DBEdit4, "250");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(
        SqlSzam(
            "SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_DGTORZSSZAM = '11111111111' AND RJ_JCKOD = '320' "
            "AND RJ_SORSZAM = 0 AND RJ_OSSZEG = 250 AND RJ_SZAZ = 0 AND RJ_DGNEV = 'Dolgozó 11111111111'"),
        1);

    // A later rename of the employee does not reach the stored name, not even when the item is modified;
    // the employee cannot change while modifying, the code and the serial can.
    db_->Exec("UPDATE Dolgozo_001 SET DG_NEV = 'Új Név' WHERE DG_TORZSSZAM = '11111111111'");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_FALSE(w->DBEdit1->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit3);
    Gepel(w->DBEdit3, "321");
    Gepel(w->DBEdit22, "1");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_TRUE(w->DBEdit1->isEnabled());
    EXPECT_EQ(
        SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_DGTORZSSZAM = '11111111111' AND RJ_JCKOD = '321' "
                "AND RJ_SORSZAM = 1 AND RJ_DGNEV = 'Dolgozó 11111111111'"),
        1);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001"), 1);
}

TEST_F(RJogcimWindow, ASecondItemOfTheSameEmployeeAndCodeNeedsAnotherSerial) {
    auto w = Open();
    Felvisz(*w, "11111111111", "320");
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    Felvisz(*w, "11111111111", "320");
    EXPECT_EQ(LastMessage(), "Ez a rekord már szerepel a nyilvántartásban!");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas); // values kept, to correct
    EXPECT_EQ(V(w->DBEdit1), "11111111111");
    w->PageControl1->setCurrentIndex(0);
    Gepel(w->DBEdit22, "1");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_JCKOD = '320'"), 2);
}

TEST_F(RJogcimWindow, UnknownEmployeeAndCodeAreRefusedAndKeptForMending) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    Gepel(w->DBEdit1, "99");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "Ilyen törzsszám nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit1);
    EXPECT_EQ(V(w->DBEdit1), "99");
    EXPECT_EQ(w->DBText1->text(), "");
    Gepel(w->DBEdit1, "22222222222");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    Gepel(w->DBEdit3, "999");
    QTest::keyClick(w->DBEdit3, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "Ilyen kód nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit3);
    EXPECT_EQ(V(w->DBEdit3), "999");
    EXPECT_TRUE(T().FieldByName("RJ_JCKOD").IsNull());
    EXPECT_EQ(Messages().size(), 2u);
}

// Every caption the clerk sees is drawn whole: each label's ink on the window is as tall as its text
// drawn in its font with room all round, so that no accent is lost at the label's edge ("Összeg :"
// read "Osszeg :").
TEST_F(RJogcimWindow, EveryCaptionIsDrawnWithItsAccents) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert); // the captions in black, as while the clerk types
    // The rows from the text's top ink to its bottom ink: darker than the background by a fifth.
    const auto magassag = [](const QImage& kep) {
        const int hatter = qGray(kep.pixel(0, 0));
        int felso = -1, also = -1;
        for (int y = 0; y < kep.height(); ++y)
            for (int x = 0; x < kep.width(); ++x)
                if (qGray(kep.pixel(x, y)) < hatter - 50) {
                    felso = felso < 0 ? y : felso;
                    also = y;
                }
        return felso < 0 ? 0 : also - felso + 1;
    };
    const QImage ablak = w->grab().toImage();
    int nezett = 0;
    for (QLabel* l : w->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        QImage egesz(l->width() + 40, l->height() + 40, QImage::Format_RGB32);
        egesz.fill(Qt::white);
        {
            QPainter p(&egesz);
            p.setFont(l->font());
            p.setPen(Qt::black);
            p.drawText(QPoint(20, 20 + QFontMetrics(l->font()).ascent()), l->text());
        }
        // What the window shows of the label, as the clerk sees it.
        const QImage latszik = ablak.copy(QRect(l->mapTo(w.get(), QPoint(0, 0)), l->size()));
        EXPECT_GE(magassag(latszik), magassag(egesz)) << l->text().toStdString() << ": drawn cut";
        ++nezett;
    }
    EXPECT_GE(nezett, 8);
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/rjogcim_feliratok.png"));
}

TEST_F(RJogcimWindow, F2PicksTheEmployeeAndTheCodeAClickDoesNot) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    pickAnswer = "22222222222";
    QTest::mouseClick(w->DBEdit1, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(picks.empty());
    QTest::keyClick(w->DBEdit1, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kDolgozo);
    EXPECT_EQ(picks[0].pozicio, 0);
    EXPECT_EQ(V(w->DBEdit1), "22222222222");
    EXPECT_EQ(w->DBText1->text(), "Dolgozó 22222222222");
    QTest::keyClick(w->DBEdit1, Qt::Key_Return);
    pickAnswer = "300";
    QTest::keyClick(w->DBEdit3, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[1].mezo, &forms::kJogcim);
    EXPECT_EQ(V(w->DBEdit3), "300");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/rjogcim_altalanos.png"));
}

TEST_F(RJogcimWindow, EnterGoesThroughThePagesAndTheDatesAreChecked) {
    auto w = Open();
    Felvisz(*w, "11111111111", "320");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    const std::string veg = T().FieldByName("RJ_VEG").AsString();
    Gepel(w->DBDateEdit2, "20150230");
    QTest::keyClick(w->DBDateEdit2, Qt::Key_Return); // tag 2: the beneficiary's page
    EXPECT_EQ(LastMessage(), "A(z) \"Vége\" mező: Ilyen dátum nem létezik!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBDateEdit2);
    // The refused day stays for mending; the field keeps what it held.
    EXPECT_EQ(w->DBDateEdit2->text().toStdString(), "2015.02.30");
    EXPECT_EQ(T().FieldByName("RJ_VEG").AsString(), veg);
    Gepel(w->DBDateEdit2, "20151231");
    QTest::keyClick(w->DBDateEdit2, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit14);
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/rjogcim_kedvezmenyezett.png"));
    w->DBEdit19->setFocus();
    QTest::keyClick(w->DBEdit19, Qt::Key_Return); // tag 3: the ledger page
    EXPECT_EQ(w->PageControl1->currentIndex(), 2);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit20);
    QTest::keyClick(w->DBEdit20, Qt::Key_Return);
    QTest::keyClick(w->DBEdit21, Qt::Key_Return); // tag 4: "Rögzítés"
    EXPECT_EQ(QApplication::focusWidget(), w->BitBtn11);
}

// The beneficiary's account reaches the bank's file: one that cannot exist is refused when it is
// left and when the item is saved; a right one, or none, is taken.
TEST_F(RJogcimWindow, TheBeneficiarysAccountIsChecked) {
    auto w = Open();
    Felvisz(*w, "11111111111", "320");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Gepel(w->DBEdit19, "117730161111111"); // 15 digits
    QTest::keyClick(w->DBEdit19, Qt::Key_Return);
    EXPECT_EQ(LastMessage(),
              "A(z) \"Bankszámla száma\" mező: A bankszámlaszám 15 számjegyű; 16 vagy 24 számjegy kell.");
    EXPECT_EQ(w->PageControl1->currentIndex(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit19);
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/rjogcim_bankszamla.png"));
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(),
              "A(z) \"Bankszámla száma\" mező: A bankszámlaszám 15 számjegyű; 16 vagy 24 számjegy kell.");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);

    Gepel(w->DBEdit19, "1177301611111111");
    QTest::keyClick(w->DBEdit19, Qt::Key_Return);
    EXPECT_EQ(w->PageControl1->currentIndex(), 2);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_KEDVSZAMLASZ LIKE '11773016-11111111%'"), 1);
}

// An account pasted as it was copied, with blanks (or a line end) around it, or printed with blanks
// around its hyphens or between its groups, is the account it is, as the bank files and every other
// door read it; a wrong one pasted so is refused for what is wrong with it, not for a group cut short.
TEST_F(RJogcimWindow, AnAccountPastedWithBlanksAroundItIsTheAccount) {
    auto w = Open();
    Felvisz(*w, "11111111111", "320");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(1);
    const auto beilleszt = [&](const char* szoveg) {
        w->DBEdit19->setFocus();
        w->DBEdit19->selectAll();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(szoveg));
        QTest::keyClick(w->DBEdit19, Qt::Key_V, Qt::ControlModifier);
    };
    for (const char* szoveg :
         {" 11773016-11111018 ", "11773016-11111018\n", "\t11773016 - 11111018 ", " 11773016 11111018"}) {
        SCOPED_TRACE(szoveg);
        const size_t n = Messages().size();
        beilleszt(szoveg);
        EXPECT_EQ(w->DBEdit19->displayText().toStdString(), "11773016-11111018-________");
        QTest::keyClick(w->DBEdit19, Qt::Key_Return);
        EXPECT_EQ(Messages().size(), n) << LastMessage();
        EXPECT_EQ(w->PageControl1->currentIndex(), 2);
        w->PageControl1->setCurrentIndex(1);
    }
    beilleszt(" 11773016-11111019 ");
    QTest::keyClick(w->DBEdit19, Qt::Key_Return);
    EXPECT_EQ(LastMessage(), "A(z) \"Bankszámla száma\" mező: A bankszámlaszám ellenőrző számjegye hibás.");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit19);
    beilleszt(" 11773016-11111018 ");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_KEDVSZAMLASZ LIKE '11773016-11111018%'"), 1);
}

} // namespace

// "3000000000" typed into the amount stays whole on the screen and is refused by the amount's range
// when the field is left; it is never cut to the edit's width and stored as 30 000 000.
TEST_F(RJogcimWindow, ANumberLongerThanTheFieldIsRefusedWholeNotCut) {
    auto w = Open();
    Felvisz(*w, "11111111111", "320");
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Gepel(w->DBEdit4, "3000000000");
    EXPECT_EQ(V(w->DBEdit4), "3000000000");
    QTest::keyClick(w->DBEdit4, Qt::Key_Tab);
    EXPECT_EQ(
        LastMessage(),
        "A(z) \"Összeg\" mező értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!");
    EXPECT_EQ(QApplication::focusWidget(), w->DBEdit4);
    EXPECT_EQ(V(w->DBEdit4), "3000000000");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_OSSZEG = 30000000"), 0);
    Gepel(w->DBEdit4, "30.000.000");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(SqlSzam("SELECT RJ_OSSZEG FROM RJogcim_001"), 30000000);
}
