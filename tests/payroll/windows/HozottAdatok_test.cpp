// The brought-forward data window driven as a clerk drives it: the month with its proposed recording
// date, the employee with Enter or F2, the amounts typed into the list, "Rögzítés" with and without
// stored items, an unknown number, "Mégsem" and the closing questions.
#include "../../support/FormsFixture.h"
#include "../../support/ValodiValasztas.h"
#include "../HozottSorok.h"

#include "engine/Errors.h"
#include "forms/Kivalaszt.h"
#include "payroll/HozottAdatok.h"
#include "payroll/TetelTarolas.h"
#include "payroll/windows/HozottAdatok.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <QTest>
#include <functional>

using common::MsgButton;
using payroll::THozottAdatokForm;

namespace {

constexpr const char* kId = "20000000001";
using V = std::vector<std::string>;

class HozottAdatokAblakTest : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("01", "Központi pénztár");
        AddMhely("1", "Központ", "01");
        AddEmployee(kId, "1");
        AddEmployee("20000000002", "1");
        // Two brought-forward codes of the test's own in place of the shipped ones.
        db_->Exec("DELETE FROM Jogcim_001 WHERE JC_KOD >= '800' AND JC_KOD < '999'");
        data::FillTable(*db_, "Jogcim_001", {"JC_KOD", "JC_NEV", "JC_TIPUS"},
                        {{"800", "Hozott jövedelem", "1"}, {"801", "Hozott adóelőleg", "6"}});
    }

    std::unique_ptr<THozottAdatokForm> Nyit() {
        auto w = std::make_unique<THozottAdatokForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    static QWidget* Fokusz() { return QApplication::focusWidget(); }
    static void Enter() { QTest::keyClick(Fokusz(), Qt::Key_Return); }
    // Types over the focused field's text.
    static void Gepel(const QString& s) {
        QTest::keyClick(Fokusz(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Fokusz(), s);
    }
    // Each key to whatever has the focus: the first digit opens the amount cell's editor.
    static void Cellaba(const QString& s) {
        for (QChar c : s)
            QTest::keyClick(Fokusz(), c.toLatin1());
        Enter();
        QApplication::processEvents(); // the cell's editor takes the amount after the key
    }
    // From the month: the month, Enter, the proposed date (or another), Enter, the number, Enter.
    static void Fej(THozottAdatokForm& w, const QString& honap, const QString& id,
                    const QString& datum = {}) {
        w.CurrencyEdit1->setFocus();
        Gepel(honap);
        Enter();
        ASSERT_EQ(Fokusz(), w.DateEdit1);
        if (!datum.isEmpty())
            Gepel(datum);
        Enter();
        ASSERT_EQ(Fokusz(), w.MaskEdit4);
        Gepel(id);
        Enter();
    }
    V Kodok(const THozottAdatokForm& w) {
        V v;
        for (const payroll::Tetel& t : w.Lista->Lista())
            v.push_back(t.SF_JCKOD);
        return v;
    }
    payroll::TetelKulcs Kulcs(int honap, const char* datum) {
        engine::Date d;
        EXPECT_TRUE(engine::Date::TryParse(datum, d));
        return {kId, honap, d};
    }
    std::vector<std::string> Sorok(const payroll::TetelKulcs& k) {
        return payrolltest::TaroltSorok(*db_, "Szamfejt_001", k);
    }
    V Sorok(int honap = 3, const char* datum = "2015.04.03") { return Sorok(Kulcs(honap, datum)); }
    void Tarolt(const std::vector<std::pair<std::string, double>>& osszegek, int honap = 3,
                const char* datum = "2015.04.03") {
        const payroll::TetelKulcs k = Kulcs(honap, datum);
        auto d = payroll::HozottDolgozoOlvasas(*db_, "Dolgozo_001", "MHely_001", kId);
        auto l = payroll::HozottLista(*db_, "Jogcim_001", *d, honap, k.kifizDat);
        for (auto& t : l)
            for (const auto& [kod, osszeg] : osszegek)
                if (t.SF_JCKOD == kod)
                    t.SF_OSSZEG = osszeg;
        payroll::HozottAdatokRogzitese(*db_, "Szamfejt_001", k, l, false);
    }
    void Kep(QWidget& w, const char* nev) {
#ifdef PELONAR_PAYROLL_SHOTS
        w.grab().save(QStringLiteral(PELONAR_PAYROLL_SHOTS "/%1.png").arg(nev));
#endif
    }
};

TEST_F(HozottAdatokAblakTest, TheRecordingDateIsProposedForTheMonth) {
    auto w = Nyit();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Hozott Adatok");
    EXPECT_EQ(w->CurrencyEdit1->text(), "01");
    EXPECT_EQ(w->DateEdit1->Value(), "2015.02.03");
    EXPECT_EQ(Fokusz(), w->CurrencyEdit1);
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_FALSE(w->BitBtn9->isEnabled());

    for (const auto& [honap, datum] : std::vector<std::pair<QString, std::string>>{
             {"9", "2015.10.03"}, {"11", "2015.12.03"}, {"12", "2016.01.03"}}) {
        w->CurrencyEdit1->setFocus();
        Gepel(honap);
        Enter();
        EXPECT_EQ(w->DateEdit1->Value(), datum) << honap.toStdString();
    }
    // A date that is no day is refused when the field is left.
    Gepel("2015.02.30");
    Enter();
    EXPECT_EQ(LastMessage(), "A(z) \"Rögzítés dátuma\" mező: Ilyen dátum nem létezik!");
    EXPECT_EQ(Fokusz(), w->DateEdit1) << Fokusz()->objectName().toStdString() << " " << w->DateEdit1->Value();
    Kep(*w, "hozottadatok_fej");
}

// The list of every code from "800", amounts typed one after the other; only those that round to a
// forint are stored, with serials from 8001, and the head is ready for the next employee.
TEST_F(HozottAdatokAblakTest, AmountsTypedIntoTheListAreStored) {
    auto w = Nyit();
    Fej(*w, "3", kId);
    ASSERT_TRUE(w->Szerkesztes());
    EXPECT_EQ(Kodok(*w), (V{"800", "801", "999X"}));
    EXPECT_EQ(w->Label6->text(), QString("Dolgozó %1").arg(kId));
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    EXPECT_TRUE(w->MaskEdit4->isReadOnly());
    EXPECT_TRUE(w->CurrencyEdit1->isReadOnly());
    EXPECT_EQ(w->Lista->data(w->Lista->index(0, 2)).toString(), "0");
    EXPECT_EQ(w->Lista->headerData(2, Qt::Horizontal).toString(), "Összeg");

    Cellaba("150000");
    Cellaba("400");
    Cellaba("1.500"); // a thousand five hundred, as the clerk writes it
    EXPECT_EQ(w->Lista->data(w->Lista->index(0, 2)).toString(), "150000");
    EXPECT_EQ(w->Lista->data(w->Lista->index(2, 2)).toString(), "1500");
    Kep(*w, "hozottadatok_lista");

    w->BitBtn11->click();
    EXPECT_TRUE(Messages().empty()); // nothing stored before: no question
    EXPECT_EQ(Sorok(), (V{"800:8001:150000", "801:8002:400", "999X:8003:1500"}));
    EXPECT_EQ(Sorok(3, "2015.04.10"), V{});
    // The head again, for the next employee.
    EXPECT_FALSE(w->Szerkesztes());
    EXPECT_EQ(w->Lista->rowCount(), 0);
    EXPECT_TRUE(w->MaskEdit4->IsBlank());
    EXPECT_TRUE(w->Label6->text().isEmpty());
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_EQ(Fokusz(), w->CurrencyEdit1);
    EXPECT_FALSE(dm_->TableSzamfejt.Filtered());
}

// An amount out of its range, or no plain number, is refused naming the code, never reshaped ("1e15"
// is not 115, "0 500" is not 500), and stays in its cell for the correction, as in every grid: Enter, Tab, a
// click on another cell and "Rögzítés" leave it there, each telling the refusal once, and the list keeps the
// amount it had. What the clerk types then replaces it.
TEST_F(HozottAdatokAblakTest, ARefusedAmountStaysInItsCellForTheCorrection) {
    auto w = Nyit();
    Fej(*w, "3", kId);
    ASSERT_TRUE(w->Szerkesztes());
    struct Eset {
        int sor;
        const char* gepelt;
        std::string uzenet;
    };
    const std::string ezresek = "\"! Egész számot írjon; az ezreseket szóköz vagy pont választja el, hármas "
                                "csoportokban.";
    const Eset esetek[] = {
        {0, "0 500", "A(z) \"Összeg (800)\" mezőbe nem számot írt: \"0 500" + ezresek},
        {0, "0.500", "A(z) \"Összeg (800)\" mezőbe nem számot írt: \"0.500" + ezresek},
        {0, "1e15", "A(z) \"Összeg (800)\" mezőbe nem számot írt: \"1e15\"!"},
        {1, "-100000000",
         "A(z) \"Összeg (801)\" mező értéke nem megengedett! -99\u00A0999\u00A0999 és 99\u00A0999\u00A0999 "
         "közötti érték adható "
         "meg!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.gepelt);
        w->DBGrid1->setCurrentIndex(w->Lista->index(e.sor, 2));
        dialogs_->shown.clear();
        const QString elotte = w->Lista->data(w->Lista->index(e.sor, 2)).toString();
        for (QChar c : QString::fromUtf8(e.gepelt))
            QTest::keyClick(Fokusz(), c.toLatin1());
        auto* cella = qobject_cast<QLineEdit*>(Fokusz());
        ASSERT_NE(cella, nullptr);
        const auto lepesek = std::vector<std::function<void()>>{
            [&] { QTest::keyClick(cella, Qt::Key_Return); },
            [&] { QTest::keyClick(cella, Qt::Key_Tab); },
            [&] { w->DBGrid1->setCurrentIndex(w->Lista->index(2, 2)); },
            [&] { w->BitBtn11->click(); },
        };
        for (size_t i = 0; i < lepesek.size(); ++i) {
            // Each step is an action of its own, after the box of the one before has closed: it
            // is answered again.
            QApplication::processEvents();
            lepesek[i]();
            EXPECT_EQ(Messages().size(), i + 1) << i;
            EXPECT_EQ(LastMessage(), e.uzenet) << i;
            EXPECT_EQ(w->DBGrid1->currentIndex(), w->Lista->index(e.sor, 2)) << i;
            EXPECT_EQ(w->DBGrid1->indexWidget(w->DBGrid1->currentIndex()), cella) << i;
            EXPECT_EQ(cella->text().toStdString(), e.gepelt) << "kept for mending " << i;
            EXPECT_EQ(w->Lista->data(w->Lista->index(e.sor, 2)).toString(), elotte) << i;
            EXPECT_TRUE(w->Szerkesztes()) << "nothing stored " << i;
        }
        Kep(*w, "hozottadatok_elutasitas");
        cella->setFocus();
        cella->selectAll();
        QTest::keyClicks(cella, e.sor == 0 ? "1500" : "-99999999");
        QTest::keyClick(cella, Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(Messages().size(), lepesek.size());
    }
    EXPECT_EQ(w->Lista->data(w->Lista->index(0, 2)).toString(), "1500");
    EXPECT_EQ(w->Lista->data(w->Lista->index(1, 2)).toString(), "-99999999");
    w->BitBtn11->click();
    EXPECT_EQ(Sorok(), (V{"800:8001:1500", "801:8002:-99999999"}));
}

// With items stored for the employee, month and date, "Rögzítés" asks (No by default): on No they stay
// and the new ones follow their serials; on Yes they are replaced.
TEST_F(HozottAdatokAblakTest, StoredItemsAreKeptOrReplacedAsTheClerkAnswers) {
    Tarolt({{"800", 1000}, {"801", 200}});
    Tarolt({{"800", 7}}, 3, "2015.04.04"); // another date: never asked about, never touched
    auto w = Nyit();
    Fej(*w, "3", kId);
    ASSERT_TRUE(w->Szerkesztes());
    // While the list is edited, the payroll table shows the stored items of the window's employee,
    // month and date: the record filter reads the window.
    V lathato;
    for (dm_->TableSzamfejt.First(); !dm_->TableSzamfejt.Eof(); dm_->TableSzamfejt.Next())
        lathato.push_back(dm_->TableSzamfejt.FieldByName("SF_JCKOD").AsString());
    EXPECT_EQ(lathato, (V{"800", "801"}));
    // The list never shows what is stored.
    EXPECT_EQ(w->Lista->data(w->Lista->index(0, 2)).toString(), "0");

    Cellaba("500");
    Answer({MsgButton::No});
    w->BitBtn11->click();
    ASSERT_EQ(Messages(), (V{"Törölni szeretné a tárgyhavi hozott adatokat?"}));
    const common::MessageRequest& k = dialogs_->shown[0].request;
    EXPECT_EQ(k.caption, "Üzenet");
    EXPECT_EQ(k.icon, common::MsgIcon::Question);
    EXPECT_EQ(k.defaultButton, MsgButton::No);
    EXPECT_EQ(Sorok(), (V{"800:8001:1000", "801:8002:200", "800:8003:500"}));

    Fej(*w, "3", kId);
    QTest::keyClick(Fokusz(), Qt::Key_Down);
    Cellaba("60");
    Answer({MsgButton::Yes});
    w->BitBtn11->click();
    EXPECT_EQ(Sorok(), (V{"801:8001:60"}));
    EXPECT_EQ(Sorok(3, "2015.04.04"), (V{"800:8001:7"}));

    // Yes with every amount 0 leaves the employee without brought-forward items for the month and date.
    Fej(*w, "3", kId);
    Answer({MsgButton::Yes});
    w->BitBtn11->click();
    EXPECT_EQ(Sorok(), V{});
}

// An unknown number stays for mending, told once and naming the field; no list is built on it, not
// even when asked again, and the mended number builds it.
TEST_F(HozottAdatokAblakTest, AnUnknownNumberIsRefusedKeptAndNoListIsBuiltUntilItIsMended) {
    const std::string hiba = "A(z) \"Törzsszám\" mező: Ilyen törzsszám nem létezik!";
    auto w = Nyit();
    Fej(*w, "3", "99999999999");
    EXPECT_EQ(Messages(), (V{hiba}));
    EXPECT_FALSE(w->Szerkesztes());
    EXPECT_EQ(w->Lista->rowCount(), 0);
    EXPECT_EQ(w->MaskEdit4->Value(), "99999999999");
    EXPECT_EQ(Fokusz(), w->MaskEdit4);
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    // Asked again: refused again, still no list.
    QCoreApplication::processEvents();
    QTest::keyClick(Fokusz(), Qt::Key_Return);
    EXPECT_EQ(Messages(), (V{hiba, hiba}));
    EXPECT_FALSE(w->Szerkesztes());
    EXPECT_EQ(w->MaskEdit4->Value(), "99999999999");

    // A blank number goes back to the month.
    Gepel("");
    QTest::keyClick(Fokusz(), Qt::Key_Delete);
    QTest::keyClick(Fokusz(), Qt::Key_Tab);
    EXPECT_EQ(Fokusz(), w->CurrencyEdit1);

    // The number mended: the list is built.
    Fej(*w, "3", kId);
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_TRUE(w->Szerkesztes());
}

// Through the real pick dialog, shown modally: the window gets the focus back only after the dialog
// has gone, so the number never sees the focus leave; the choice itself builds the list.
TEST_F(HozottAdatokAblakTest, F2PicksTheEmployeeAndBuildsTheList) {
    int mod = 0;
    testsupport::ValodiValasztas valodi([&](QDialog& d) {
        auto* f = dynamic_cast<forms::TKivalasztForm*>(&d);
        ASSERT_NE(f, nullptr);
        mod = f->Mode();
        QTest::keyClicks(f->DBGrid1, "20000000002");
        QTest::keyClick(f->DBGrid1, Qt::Key_Return);
    });
    auto w = Nyit();
    w->MaskEdit4->setFocus();
    QTest::keyClick(w->MaskEdit4, Qt::Key_F2);
    ASSERT_EQ(valodi.Kezelt(), 1);
    testsupport::ShowActive(*w); // the window manager gives the focus back once the dialog has gone
    EXPECT_EQ(mod, 5);
    EXPECT_EQ(Fokusz(), w->DBGrid1);
    EXPECT_EQ(w->MaskEdit4->Value(), "20000000002");
    EXPECT_TRUE(w->Szerkesztes());
    EXPECT_EQ(w->Lista->Lista().front().SF_DGTORZSSZAM, "20000000002");
    EXPECT_EQ(w->Lista->Lista().front().SF_DGKHKOD, "01");
}

TEST_F(HozottAdatokAblakTest, CancelAndTheClosingQuestions) {
    auto w = Nyit();
    Fej(*w, "3", kId);
    Cellaba("100");
    w->BitBtn9->click(); // "Mégsem": nothing stored
    EXPECT_FALSE(w->Szerkesztes());
    EXPECT_EQ(Sorok(), V{});
    EXPECT_FALSE(dm_->TableSzamfejt.Filtered());

    // "Kilépés" while the list is edited: the exit question, then the question about the work.
    Fej(*w, "3", kId);
    Answer({MsgButton::Yes, MsgButton::No});
    w->BitBtn10->click();
    EXPECT_EQ(Messages(), (V{"Valóban kilép a törzskezelésből?", "Félbeszakítja a műveletet?"}));
    EXPECT_EQ(dialogs_->shown[1].request.icon, common::MsgIcon::Exclamation);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->Szerkesztes());

    dialogs_->shown.clear();
    Answer({MsgButton::Yes, MsgButton::Yes});
    QTest::keyClick(w.get(), Qt::Key_Escape);
    EXPECT_EQ(Messages().size(), 2u);
    EXPECT_FALSE(w->isVisible());
    // Closed: the tables are back as they were and the filter no longer reads the window.
    EXPECT_FALSE(dm_->TableSzamfejt.Active());
    EXPECT_FALSE(dm_->TableDolgozo.ReadOnly);
    EXPECT_THROW(dm_->HozottAdatokFilter(dm_->TableSzamfejt), engine::DatabaseError);
    EXPECT_EQ(Sorok(), V{});
}

} // namespace
