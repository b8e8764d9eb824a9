// The employee window as a clerk uses it: the twelve pages in sight, the Enter chain through every
// field, a new record's values, the pick dialogs and the rules that follow the fields.
#include "../support/FormsFixture.h"
#include "../support/ValodiUzenetek.h"

#include "common/ScopeGuard.h"
#include "common/Szoveg.h"
#include "engine/Database.h"
#include "forms/uKVSearch.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "masterdata/windows/DolgozoNezetek.h"
#include "masterdata/windows/List_TorzsDolgozo.h"
#include "masterdata/windows/TorzskezDolgozo.h"
#include "ui/Bevitel.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <functional>
#include <utility>

using common::MsgButton;
using engine::Value;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

class DolgozoWindow : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The pick dialog stand-in, aware of the value-set type as the real dialog is.
        forms::SetKivalaszt([this](const forms::KivalasztBeallitas& b) {
            picks.push_back(b);
            if (pickAnswer.empty())
                return false;
            if (b.mezo->Ertekkeszlet())
                return b.mezo->Tabla().Locate("EK_TIPUS;EK_ERTEK", {Value(b.tipus), Value(pickAnswer)});
            return b.mezo->Tabla().Locate(b.mezo->kod, {Value(pickAnswer)});
        });
        AddKifhely("1", "Központ");
        AddMhely("1", "Iroda", "1");
    }
    std::unique_ptr<TTorzskezDolgozoForm> Open() {
        auto w = std::make_unique<TTorzskezDolgozoForm>();
        testsupport::ShowActive(*w);
        return w;
    }
    // A complete employee as the window would have saved it.
    void Dolgozo(const std::string& id, const std::string& nev, const std::string& extra = {}) {
        db_->Exec(
            "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ALAPBER, DG_BELEPDAT, DG_ADOAZ, "
            "DG_BERFORM, DG_ALKMIN, DG_NAPIKOTORA, DG_HETIKOTORA, DG_MUNKAREND, DG_NAPIATL) VALUES "
            "(?, ?, '1', 200000, '2010-05-01', '8123456789', '1', '1', 8, 40, '1', 0)",
            {Value(id), Value(nev)});
        if (!extra.empty())
            db_->Exec("UPDATE Dolgozo_001 SET " + extra + " WHERE DG_TORZSSZAM = ?", {Value(id)});
    }
    static void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    // Types into a field's edit as a clerk does: the edit selects its text on entry.
    static void Ir(ui::MaskEdit* e, const QString& text) {
        e->setFocus();
        e->selectAll();
        if (text.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            testsupport::Keys(e, text);
    }
    Value Get(const char* f) { return dm_->TableDolgozo.FieldByName(f).AsValue(); }
    static std::string Szoveg(ui::MaskEdit* e) { return common::Trim(e->Value()); }
};

// The Enter chain of the window, page by page, as the clerk walks it.
const std::vector<std::vector<const char*>> kLapok = {
    {"DG_BELEPDAT", "DG_ADOAZ", "DG_TAJSZ", "DG_UTLEVELSZ", "DG_NEM", "DG_LEANYKNEV", "DG_ANYJANEV",
     "DG_SZULHELY", "DG_ALLAMP", "DG_SZULDAT", "DG_MHKOD", "DG_TITULUS", "DG_NYUGDIJAS", "DG_NYUGTORZSSZ",
     "DG_JOGIALL", "DG_OSTERMIGSZAM", "DG_CSALGAZDNYILVSZAM", "DG_MEZGAZDTERMSZAM"},
    {"DG_FEOR",           "DG_MUNKAKOR",       "DG_BERFORM",          "DG_ALKMIN",
     "DG_ALAPBER",        "DG_NAPIKOTORA",     "DG_HETIKOTORA",       "DG_MUNKAIDOKERKEZD",
     "DG_MUNKAIDOKERHO",  "DG_MUNKAREND",      "DG_GYEDGYESMELLETTI", "DG_ALKMINADATSZ",
     "DG_FOGLJELL",       "DG_NYUGALKMIN2",    "DG_JSORSZADATSZ",     "DG_NYENYIJOGVKOD",
     "DG_KORKEDVMKORKOD", "DG_KORKEDVMKORTOL", "DG_KORKEDVMKORIG",    "DG_BESOROL"},
    {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ", "DG_ERDEKTAGD", "DG_MPJDOLG", "DG_SZHA", "DG_BALJAR",
     "DG_VALLALKMINBER"},
    {"DG_VAROS", "DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ", "DG_EPULET", "DG_LEPCSOHAZ", "DG_EMELET", "DG_AJTO",
     "DG_HRSZ", "DG_IRSZ", "DG_KULFIRSZ", "DG_TELSZ"},
    {"DG_NAPIATL", "DG_TAVDIJKORR"},
    {"DG_MUNKSZAM", "DG_GYUJTO"},
    {"DG_ELOSZAB", "DG_EVISZAB", "DG_POTSZAB", "DG_SZABKER", "DG_BETEGSZABKER"},
    {"DG_MNYP", "DG_MNYPBEDAT", "DG_ELOZOMNYP", "DG_ELOZOMNYPBEDAT", "DG_ELOZOMNYPKIDAT", "DG_MNYPAZON",
     "DG_MNYPFORGKOD", "DG_MNYPJOGVKOD", "DG_TAJKIEGKOD", "DG_ERDKEPV", "DG_ONKEPTTAGS", "DG_ONKPTTAGS"},
    {"DG_KTGHANYAD", "DG_KTGNYIL", "DG_KTGKULF", "DG_EVA", "DG_OKPKIEG1", "DG_PIACIERT", "DG_TARSASZ",
     "DG_TARSNEV", "DG_MADOMEGALL", "DG_EHOLEV", "DG_EKHOERTHAT", "DG_EKHOVALTELJ", "DG_MEGJEGYZES"},
    {"DG_GYERMSZAM", "DG_BESZAMGYERM", "DG_CSALKEDV", "DG_CSJARKEDVERV", "DG_ELSOHAZASOSSZ",
     "DG_ELSOHAZASVEGE", "DG_FOGYKEDV", "DG_FOGYKEZD", "DG_FOGYVEG", "DG_JOVNYIL"},
    {"DG_GYGONDKEDV",     "DG_KOZFOGL",        "DG_SZAKKEPZETLEN", "DG_IDOSKORU",     "DG_PKEZDO",
     "DG_PKEZDOKEZD",     "DG_PKEZDOVALT",     "DG_PKEZDOVEG",     "DG_ALLASKER",     "DG_ALLASKERKEZD",
     "DG_ALLASKERVALT",   "DG_ALLASKERVEG",    "DG_GYESUTAN",      "DG_GYESUTANKEZD", "DG_GYESUTANVALT",
     "DG_GYESUTANVEG",    "DG_REHAB",          "DG_REHABKEZD",     "DG_REHABVEG",     "DG_SZABADVALL",
     "DG_SZABADVALLKEZD", "DG_SZABADVALLVALT", "DG_SZABADVALLVEG"},
    {"DG_KILEPDAT", "DG_MEGSZMOD", "DG_ATLAGKER", "DG_ATLAGKEZD", "DG_ATLAGHONAP", "DG_UTMUNKAKOR",
     "DG_REHABKIEG", "DG_VEGKIHOTV", "DG_FELMIDOKEZD", "DG_FELMIDOVEG", "DG_VEGKIKEZD", "DG_VEGKIVEG",
     "DG_UTMUNKNAP"},
};

} // namespace

TEST_F(DolgozoWindow, EveryPageIsInSightOnAClerksScreen) {
    // An employee with a name beside every code, the longest ones included.
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_NEV) VALUES ('0101', 'Aranykor Országos Önkéntes és "
              "Magánnyugdíjpénztár')");
    Dolgozo("10000000001", "Kovácsné Szentgyörgyi Annamária",
            "DG_NEM = '2', DG_FEOR = '0310', DG_ALKMINADATSZ = '20', DG_NYUGALKMIN2 = '1', "
            "DG_NYENYIJOGVKOD = '20', DG_GYEDGYESMELLETTI = '3', DG_MNYP = '0101', DG_MNYPFORGKOD = '03', "
            "DG_MNYPJOGVKOD = '20', DG_TAJKIEGKOD = '00', DG_ERVENYKEZD = '2015-03-01', "
            "DG_SZULDAT = '1975-11-30', DG_TAJSZ = '123456789', DG_VAROS = 'Hódmezővásárhely', "
            "DG_KILEPDAT = '2015-12-31', DG_MEGSZMOD = 'Munkavállalói felmondás a próbaidő alatt'");
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Törzskezelés/Dolgozó");
    ASSERT_EQ(w->PageControl1->count(), 12);
    const QStringList cimek = {"Személyi adatok", "Munkaszerződési adatok",
                               "Kötelezettségek", "Elérhetőség",
                               "Bérezés",         "Bérfeladás",
                               "Szabadság keret", "Tagságok",
                               "Nyilatkozatok",   "Kedvezmények",
                               "SZHA kedv.",      "Kilépés"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(w->PageControl1->tabText(i), cimek[i]);
    // 1280 x 1024 less the title bar and a task bar.
    EXPECT_LE(w->width(), 1280);
    EXPECT_LE(w->height(), 950);

    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_EQ(w->NevLabel("DG_FEOR")->text(), "Fegyveres szervek középfokú képesítést nem ig. foglalkozásai");
    for (int i = 0; i < 12; ++i) {
        w->PageControl1->setCurrentIndex(i);
        QWidget* lap = w->PageControl1->widget(i);
        QCoreApplication::processEvents();
        // Every control of the page lies wholly inside it, and no caption is cut.
        for (const char* mezo : kLapok[static_cast<size_t>(i)]) {
            QWidget* v = w->Vezerlo(mezo);
            ASSERT_NE(v, nullptr) << mezo;
            const QRect r(v->mapTo(lap, QPoint(0, 0)), v->size());
            EXPECT_TRUE(lap->rect().contains(r)) << mezo;
            if (QLabel* l = w->Felirat(mezo)) {
                EXPECT_GE(l->width(), l->sizeHint().width()) << mezo;
            }
        }
        EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) +
                                   QString("/dolgozo_lap%1.png").arg(i + 1, 2, 10, QChar('0'))));
    }
}

TEST_F(DolgozoWindow, WithoutWorkplacesAddingIsRefused) {
    db_->Exec("DELETE FROM MHely_001");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nincs Munkahely! Nem tud Dolgozót felvinni!\nVigyen fel "
                                                   "Munkahely-et!"});
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(dm_->TableDolgozo.State(), engine::DataSetState::Browse);
}

TEST_F(DolgozoWindow, ANewEmployeeStartsWithItsDefaults) {
    Dolgozo("100", "Kiss Anna", "DG_NEM = '2', DG_NYUGDIJAS = 'I'");
    auto w = Open();
    EXPECT_EQ(w->NevLabel("DG_MHKOD")->text(), "Iroda");
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Hozzaadas);
    EXPECT_EQ(Focus(), w->DBEdit1);
    EXPECT_EQ(w->NevLabel("DG_MHKOD")->text(), "");
    EXPECT_EQ(Get("DG_EVISZAB").AsFloat(), 20);
    EXPECT_EQ(Get("DG_SZABKER").AsFloat(), 20);
    EXPECT_EQ(Get("DG_BETEGSZABKER").AsFloat(), 15);
    EXPECT_EQ(Get("DG_NAPIKOTORA").AsFloat(), 8);
    EXPECT_EQ(Get("DG_HETIKOTORA").AsFloat(), 40);
    EXPECT_EQ(Get("DG_MUNKAREND").AsString(), "1");
    EXPECT_EQ(Get("DG_NYITMOD").AsString(), "M");
    EXPECT_EQ(Get("DG_NYITDAT").AsString(), "2015.03.31");
    // The edits show them.
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_NAPIKOTORA")), "8");
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_MUNKAREND")), "1");
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_EVISZAB")), "20");
    // Every box "N" but the two that start ticked.
    for (const std::string& m : IgenNemMezok()) {
        SCOPED_TRACE(m);
        const bool igen = m == "DG_EHOLEV" || m == "DG_CSJARKEDVERV";
        EXPECT_EQ(Get(m.c_str()).AsString(), igen ? "I" : "N");
        if (auto* c = qobject_cast<QCheckBox*>(w->Vezerlo(m))) {
            EXPECT_EQ(c->isChecked(), igen);
        }
    }
    EXPECT_FALSE(w->Vezerlo("DG_NYUGTORZSSZ")->isEnabled());
    EXPECT_FALSE(w->BitBtn11->isEnabled());

    // Cancelling returns to the first record, its names shown again.
    QTest::keyClick(w->DBEdit1, Qt::Key_Escape);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "100");
    EXPECT_EQ(w->NevLabel("DG_NEM")->text(), "Nő");
}

TEST_F(DolgozoWindow, EnterWalksEveryFieldOfEveryPageAndEndsOnSave) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    testsupport::Keys(w->DBEdit1, "123");
    Enter(w->DBEdit1);
    ASSERT_EQ(Focus(), w->DBDateEdit13);
    Enter(w->DBDateEdit13);
    ASSERT_EQ(Focus(), w->DBEdit2);
    testsupport::Keys(w->DBEdit2, "Teszt Elek");
    Enter(w->DBEdit2);
    // What the clerk types where the record needs it.
    const std::map<std::string, QString> gepel = {
        {"DG_BELEPDAT", "20150105"}, {"DG_ADOAZ", "8123456786"}, {"DG_MHKOD", "1"},
        {"DG_BERFORM", "1"},         {"DG_ALKMIN", "1"},
    };
    for (size_t lap = 0; lap < kLapok.size(); ++lap) {
        for (const char* mezo : kLapok[lap]) {
            SCOPED_TRACE(mezo);
            if (std::string(mezo) == "DG_NYUGTORZSSZ" || std::string(mezo) == "DG_MUNKAKOR")
                continue; // disabled (for a non-pensioner; the title follows the occupation): passed by
            ASSERT_EQ(w->PageControl1->currentIndex(), static_cast<int>(lap));
            ASSERT_EQ(Focus(), w->Vezerlo(mezo)) << (Focus() ? Focus()->objectName().toStdString() : "none");
            if (auto it = gepel.find(mezo); it != gepel.end())
                testsupport::Keys(Focus(), it->second);
            Enter(Focus());
            if (std::string(mezo) == "DG_NYUGDIJAS") {
                ASSERT_EQ(Focus(), w->Vezerlo("DG_JOGIALL"));
            }
        }
    }
    // The last field: its checks run and "Rögzítés" takes the focus.
    EXPECT_EQ(Focus(), w->BitBtn11);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Space);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "123");
    EXPECT_EQ(Get("DG_NEV").AsString(), "Teszt Elek");
    EXPECT_EQ(Get("DG_BELEPDAT").AsString(), "2015.01.05");
    EXPECT_EQ(Get("DG_EVISZAB").AsFloat(), 20); // no birth date
    EXPECT_EQ(Get("DG_NYITMOD").AsString(), "M");
    // Employment kind "1": the liabilities of an employee are there without a tick by the clerk.
    for (const std::string& m : AlapKotelezettsegMezok())
        EXPECT_EQ(Get(m.c_str()).AsString(), "I") << m;
    EXPECT_EQ(Get("DG_BALJAR").AsString(), "N");
    EXPECT_EQ(Get("DG_ERDEKTAGD").AsString(), "N");
}

TEST_F(DolgozoWindow, ANewEmployeesLiabilitiesFollowTheEmploymentKindUntilSaved) {
    const auto kotelezettsegek = [&] {
        std::string s;
        for (const std::string& m : AlapKotelezettsegMezok())
            s += Get(m.c_str()).AsString();
        return s;
    };
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    EXPECT_EQ(kotelezettsegek(), "NNNNN");
    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_ALKMIN"), "1");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(kotelezettsegek(), "IIIII");
    auto* szha = qobject_cast<QCheckBox*>(w->Vezerlo("DG_SZHA"));
    ASSERT_TRUE(szha);
    EXPECT_TRUE(szha->isChecked()) << "the box shows it";

    // The clerk's own untick stays while the kind stays; another kind brings its own standard.
    w->PageControl1->setCurrentIndex(2);
    QTest::mouseClick(szha, Qt::LeftButton, {}, QPoint(4, szha->height() / 2));
    EXPECT_EQ(Get("DG_SZHA").AsString(), "N");
    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_ALKMIN"), "1");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(kotelezettsegek(), "IIIIN");
    Ir(w->Szerkeszto("DG_ALKMIN"), "3"); // an assignment: insured only above a threshold
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(kotelezettsegek(), "NNNNN");
    EXPECT_FALSE(szha->isChecked());
    Ir(w->Szerkeszto("DG_ALKMIN"), "6");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(kotelezettsegek(), "IIIII");
    // The data services' codes follow the kind in the edits as well, with their names.
    EXPECT_EQ(w->Szerkeszto("DG_ALKMINADATSZ")->Value(), "30");
    EXPECT_EQ(w->Szerkeszto("DG_NYENYIJOGVKOD")->Value(), "30");
    Ir(w->Szerkeszto("DG_NYENYIJOGVKOD"), "00");
    Enter(w->Vezerlo("DG_NYENYIJOGVKOD"));
    Ir(w->Szerkeszto("DG_ALKMIN"), "1");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(Get("DG_ALKMINADATSZ").AsString(), "20");
    EXPECT_EQ(Get("DG_NYENYIJOGVKOD").AsString(), "00") << "the clerk's code stays";
    QTest::keyClick(w->Vezerlo("DG_ALKMIN"), Qt::Key_Escape);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);

    // A saved employee's boxes are the clerk's: a new kind while modifying leaves them alone.
    Dolgozo("100", "Kiss Anna", "DG_ALKMIN = '3', DG_NYUGJAR = 'N', DG_SZHA = 'N'");
    w.reset();
    w = Open();
    QTest::keyClick(w->BitBtn6, Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_ALKMIN"), "1");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(Get("DG_NYUGJAR").AsString(), "N");
    EXPECT_EQ(Get("DG_SZHA").AsString(), "N");
}

// A working pensioner pays the pension contribution and his employer the social contribution tax;
// no health or labour-market contribution is due from him. A new employee's boxes say so whether
// the flag comes before the kind or after it, and the boxes the flag does not decide stay as the
// clerk left them.
TEST_F(DolgozoWindow, ANewPensionersLiabilitiesAreThoseAWorkingPensionerOwes) {
    const auto kotelezettsegek = [&] {
        std::string s;
        for (const std::string& m : AlapKotelezettsegMezok()) // pension, health x2, labour market, SZHA
            s += Get(m.c_str()).AsString();
        return s;
    };
    const auto kattint = [](QWidget* w) {
        auto* c = qobject_cast<QCheckBox*>(w);
        ASSERT_TRUE(c);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(4, c->height() / 2));
    };
    const auto alkmin = [&](TTorzskezDolgozoForm& w, const QString& kod) {
        w.PageControl1->setCurrentIndex(1);
        Ir(w.Szerkeszto("DG_ALKMIN"), kod);
        Enter(w.Vezerlo("DG_ALKMIN"));
    };
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    // The flag first, then the kind.
    w->PageControl1->setCurrentIndex(0);
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    ASSERT_EQ(Get("DG_NYUGDIJAS").AsString(), "I");
    alkmin(*w, "1");
    EXPECT_EQ(kotelezettsegek(), "INNNI");
    auto* egbizTerm = qobject_cast<QCheckBox*>(w->Vezerlo("DG_EGBIZJARTERM"));
    ASSERT_TRUE(egbizTerm);
    EXPECT_FALSE(egbizTerm->isChecked()) << "the box shows it";
    w->PageControl1->setCurrentIndex(2);
    EXPECT_TRUE(w->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/dolgozo_nyugdijas_kotelezettsegek.png"));

    // The flag taken off and put back after the kind: the three contributions it decides follow it.
    w->PageControl1->setCurrentIndex(0);
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    EXPECT_EQ(kotelezettsegek(), "IIIII");
    EXPECT_TRUE(egbizTerm->isChecked());
    // The clerk's own untick of the social contribution tax stays through the flag.
    w->PageControl1->setCurrentIndex(2);
    kattint(w->Vezerlo("DG_SZHA"));
    w->PageControl1->setCurrentIndex(0);
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    EXPECT_EQ(kotelezettsegek(), "INNNN");
    w->PageControl1->setCurrentIndex(2);
    kattint(w->Vezerlo("DG_SZHA"));
    // A kind insured only above a threshold owes nothing by itself, pensioner or not.
    alkmin(*w, "3");
    EXPECT_EQ(kotelezettsegek(), "NNNNN");
    w->PageControl1->setCurrentIndex(0);
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    EXPECT_EQ(kotelezettsegek(), "NNNNN");
    // Public work of a pensioner, saved as the boxes show.
    alkmin(*w, "5");
    EXPECT_EQ(kotelezettsegek(), "INNNI");
    Ir(w->DBEdit1, "300");
    Ir(w->DBEdit2, "Nyugdíjas Béla");
    w->PageControl1->setCurrentIndex(0);
    Ir(w->Szerkeszto("DG_BELEPDAT"), "20150105");
    Ir(w->Szerkeszto("DG_ADOAZ"), "8123456786");
    Ir(w->Szerkeszto("DG_MHKOD"), "1");
    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_BERFORM"), "1");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << (Messages().empty() ? "" : Messages().back());
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "300");
    EXPECT_EQ(kotelezettsegek(), "INNNI");

    // A saved pensioner's boxes are the clerk's: the flag taken off while modifying leaves them.
    QTest::keyClick(w->BitBtn6, Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    w->PageControl1->setCurrentIndex(0);
    kattint(w->Vezerlo("DG_NYUGDIJAS"));
    EXPECT_EQ(Get("DG_NYUGDIJAS").AsString(), "N");
    EXPECT_EQ(kotelezettsegek(), "INNNI");
    QTest::keyClick(w->Vezerlo("DG_NYUGDIJAS"), Qt::Key_Escape);
}

TEST_F(DolgozoWindow, PickDialogsFillTheCodeAndItsName) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    w->PageControl1->setCurrentIndex(1);
    // A click into an empty value-set code while adding only enters it: what the clerk types next
    // goes into the field, never into a pick dialog. F2 picks.
    pickAnswer = "2";
    QWidget* alkmin = w->Vezerlo("DG_ALKMIN");
    QTest::mouseClick(alkmin, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(picks.empty()) << "a click opens no pick dialog";
    EXPECT_EQ(QApplication::focusWidget(), alkmin);
    QTest::keyClick(alkmin, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kErtekkeszlet);
    EXPECT_EQ(picks[0].tipus, "2");
    EXPECT_EQ(picks[0].pozicio, 0);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_ALKMIN")), "2");
    EXPECT_EQ(w->NevLabel("DG_ALKMIN")->text(), "Részmunkaidős munkaviszony");

    // F2 in the occupation code: the code, its name, and the job title from it.
    dm_->TableFEOR.First();
    const std::string feor = dm_->TableFEOR.FieldByName("FE_KOD").AsString();
    const std::string feorNev = dm_->TableFEOR.FieldByName("FE_NEV").AsString();
    pickAnswer = feor;
    w->Vezerlo("DG_FEOR")->setFocus();
    QTest::keyClick(w->Vezerlo("DG_FEOR"), Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kFEOR);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_FEOR")), feor);
    EXPECT_EQ(w->NevLabel("DG_FEOR")->text().toStdString(), feorNev);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_MUNKAKOR")), feorNev);

    // The workplace through its own pick mode.
    pickAnswer = "1";
    w->PageControl1->setCurrentIndex(0);
    w->Vezerlo("DG_MHKOD")->setFocus();
    QTest::keyClick(w->Vezerlo("DG_MHKOD"), Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kMunkahely);
    EXPECT_EQ(w->NevLabel("DG_MHKOD")->text(), "Iroda");

    // The pension funds are picked in the query pick dialog's declaration.
    pickAnswer.clear();
    w->PageControl1->setCurrentIndex(7);
    w->Vezerlo("DG_ELOZOMNYP")->setFocus();
    QTest::keyClick(w->Vezerlo("DG_ELOZOMNYP"), Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kNyugP);
    EXPECT_EQ(w->NevLabel("DG_ELOZOMNYP"), nullptr);
}

TEST_F(DolgozoWindow, CodesAreCheckedOnLeavingButAnUnknownOccupationIsKept) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    Ir(w->Szerkeszto("DG_MHKOD"), "7");
    Enter(w->Vezerlo("DG_MHKOD"));
    EXPECT_EQ(LastMessage(), "Munkahely nem létezik!");
    EXPECT_EQ(Focus(), w->Vezerlo("DG_MHKOD"));
    // Kept for mending; the field holds no code.
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_MHKOD")), "7");
    EXPECT_TRUE(Get("DG_MHKOD").IsNull());
    Ir(w->Szerkeszto("DG_MHKOD"), "");

    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_BERFORM"), "7");
    Enter(w->Vezerlo("DG_BERFORM"));
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_BERFORM")), "7");
    Ir(w->Szerkeszto("DG_BERFORM"), "");

    // The job title is the occupation's name, empty for an unknown code: shown, never typed.
    EXPECT_FALSE(w->Vezerlo("DG_MUNKAKOR")->isEnabled());
    const size_t uzenetek = Messages().size();
    Ir(w->Szerkeszto("DG_FEOR"), "9999");
    Enter(w->Vezerlo("DG_FEOR"));
    EXPECT_EQ(Messages().size(), uzenetek);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_FEOR")), "9999");
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_MUNKAKOR")), "");
    EXPECT_EQ(w->NevLabel("DG_FEOR")->text(), "");
}

TEST_F(DolgozoWindow, LeaveHoursAndTheDatesOfAllowancesFollowTheFields) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    // Birth year 1990 in 2015: 21 days, and the quota with it.
    Ir(w->Szerkeszto("DG_SZULDAT"), "19900615");
    Enter(w->Vezerlo("DG_SZULDAT"));
    EXPECT_EQ(Get("DG_EVISZAB").AsFloat(), 21);
    EXPECT_EQ(Get("DG_SZABKER").AsFloat(), 21);
    w->PageControl1->setCurrentIndex(6);
    Ir(w->Szerkeszto("DG_ELOSZAB"), "3");
    Enter(w->Vezerlo("DG_ELOSZAB"));
    Ir(w->Szerkeszto("DG_POTSZAB"), "2");
    Enter(w->Vezerlo("DG_POTSZAB"));
    EXPECT_EQ(Get("DG_SZABKER").AsFloat(), 26);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_SZABKER")), "26");

    // Daily hours 6: weekly 30. Employment kind "6": both hours 0.
    w->PageControl1->setCurrentIndex(1);
    Ir(w->Szerkeszto("DG_NAPIKOTORA"), "6");
    Enter(w->Vezerlo("DG_NAPIKOTORA"));
    EXPECT_EQ(Get("DG_HETIKOTORA").AsFloat(), 30);
    Ir(w->Szerkeszto("DG_ALKMIN"), "5");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(Get("DG_NAPIKOTORA").AsFloat(), 6);
    Ir(w->Szerkeszto("DG_ALKMIN"), "6");
    Enter(w->Vezerlo("DG_ALKMIN"));
    EXPECT_EQ(Get("DG_NAPIKOTORA").AsFloat(), 0);
    EXPECT_EQ(Get("DG_HETIKOTORA").AsFloat(), 0);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_HETIKOTORA")), "0");

    // Career starter from 2015.03.01 with empty dates; a jobseeker's change date typed first stays.
    w->PageControl1->setCurrentIndex(10);
    Ir(w->Szerkeszto("DG_PKEZDOKEZD"), "20150301");
    Enter(w->Vezerlo("DG_PKEZDOKEZD"));
    EXPECT_EQ(w->Szerkeszto("DG_PKEZDOVALT")->EditText(), "2017.03.01");
    EXPECT_EQ(w->Szerkeszto("DG_PKEZDOVEG")->EditText(), "2018.02.28");
    Ir(w->Szerkeszto("DG_ALLASKERVALT"), "20160630");
    Ir(w->Szerkeszto("DG_ALLASKERKEZD"), "20150131");
    Enter(w->Vezerlo("DG_ALLASKERKEZD"));
    EXPECT_EQ(w->Szerkeszto("DG_ALLASKERVALT")->EditText(), "2016.06.30");
    EXPECT_EQ(w->Szerkeszto("DG_ALLASKERVEG")->EditText(), "2018.01.30");
    // A start out of the entry range is refused: kept in the edit for mending, not written, and
    // nothing is derived from it.
    Ir(w->Szerkeszto("DG_GYESUTANKEZD"), "20800104");
    Enter(w->Vezerlo("DG_GYESUTANKEZD"));
    EXPECT_EQ(LastMessage(),
              "A(z) \"GYES/GYED után kezdete\" mező: Ellenőrizze le helyesen írta-e be a dátumot!");
    EXPECT_TRUE(Messages().size() == 1u) << Messages().back();
    EXPECT_EQ(Focus(), w->Vezerlo("DG_GYESUTANKEZD"));
    EXPECT_EQ(w->Szerkeszto("DG_GYESUTANKEZD")->EditText(), "2080.01.04");
    EXPECT_TRUE(Get("DG_GYESUTANKEZD").IsNull());
    EXPECT_TRUE(Get("DG_GYESUTANVEG").IsNull());
    EXPECT_EQ(w->Szerkeszto("DG_GYESUTANVEG")->EditText(), "    .  .  ");
    // Mended, it is written and the end follows.
    Ir(w->Szerkeszto("DG_GYESUTANKEZD"), "20150104");
    Enter(w->Vezerlo("DG_GYESUTANKEZD"));
    EXPECT_TRUE(Messages().size() == 1u) << Messages().back();
    EXPECT_EQ(w->Szerkeszto("DG_GYESUTANVEG")->EditText(), "2018.01.03");
}

TEST_F(DolgozoWindow, RangesAndTheLeavingDateAreToldAndKept) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    struct Case {
        int lap;
        const char* mezo;
        const char* szoveg;
        const char* uzenet;
    };
    const Case cases[] = {
        // an occupation code is digits, as the pension record's grid reads it, and four of them: a
        // longer one is refused whole, never cut to a code that passes
        {1, "DG_FEOR", "12a", "A(z) \"FEOR\" mezőbe csak számjegy írható: \"12a\"!"},
        {1, "DG_FEOR", "12345", "A(z) \"FEOR\" mezőbe pontosan 4 számjegy írható: \"12345\"!"},
        {1, "DG_MUNKAIDOKERHO", "13", "A(z) \"Munkaidőker. hónap\" mező: Üres, 1..12 érték adható meg!"},
        {8, "DG_EKHOERTHAT", "4", "A(z) \"EKHO értékhatár\" mező: Üres, 1..3 érték adható meg!"},
        {8, "DG_KTGKULF", "0", "A(z) \"Külf. kik.\" mező: Üres, 1..3 érték adható meg!"},
        {9, "DG_ELSOHAZASOSSZ", "31251",
         "A(z) \"Első házas kedv. össz.\" mező: 0 és 31250 közötti érték adható meg!"},
        {11, "DG_KILEPDAT", "20141231", "Csak adott évi dátum adható meg!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mezo);
        w->PageControl1->setCurrentIndex(c.lap);
        ui::MaskEdit* e = w->Szerkeszto(c.mezo);
        Ir(e, c.szoveg);
        const std::string latott = e->EditText();
        const size_t n = Messages().size();
        Enter(e);
        EXPECT_EQ(Messages().size(), n + 1);
        EXPECT_EQ(LastMessage(), c.uzenet);
        EXPECT_EQ(Focus(), e);
        EXPECT_EQ(e->EditText(), latott); // kept, and it could be saved
        // Emptied, the field is accepted and the clerk moves on.
        Ir(e, "");
        Enter(e);
        EXPECT_EQ(Messages().size(), n + 1);
        EXPECT_NE(Focus(), e);
    }
    // A leaving date within the year is accepted.
    Ir(w->Szerkeszto("DG_KILEPDAT"), "20151231");
    Enter(w->Vezerlo("DG_KILEPDAT"));
    EXPECT_EQ(Get("DG_KILEPDAT").AsString(), "2015.12.31");
    EXPECT_EQ(Messages().size(), 7u);
}

// A date is typed as every other door of the program reads one: a month or a day of one digit ended
// by its point, blanks around the numbers, the day's closing point. The edit shows the day it
// stands for, never another ("2012.1.15" is the 15th of January, not "2012.11.5"), and the field
// gets that day; a text that is no day is refused and kept. A whole date pasted in such a form is
// the day too.
TEST_F(DolgozoWindow, ADateIsTakenInEveryFormTheOtherDoorsTake) {
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Insert);
    const struct {
        const char* szoveg;
        const char* latszik; // what the edit shows after Enter
        const char* nap;     // the field's day, "" when refused
    } esetek[] = {
        {"2012.1.1", "2012.01.01", "2012.01.01"},
        {"2012.12.1", "2012.12.01", "2012.12.01"},
        {"2012.1.15", "2012.01.15", "2012.01.15"},
        {"2012. 01. 01.", "2012.01.01", "2012.01.01"},
        {"2012.01.01.", "2012.01.01", "2012.01.01"},
        {"2012. 1. 5", "2012.01.05", "2012.01.05"},
        {"20120101", "2012.01.01", "2012.01.01"},
        {"1990.6.15", "1990.06.15", "1990.06.15"},
        {"2012.2.30", "2012.02.30", ""},
        {"2012.13.1", "2012.13.1 ", ""},
        {"2012.1", "2012.1 .  ", ""},
    };
    ui::MaskEdit* e = w->Szerkeszto("DG_SZULDAT");
    for (const auto& c : esetek) {
        SCOPED_TRACE(c.szoveg);
        Ir(w->Szerkeszto("DG_SZULDAT"), "");
        Enter(e);
        const size_t n = Messages().size();
        Ir(e, c.szoveg);
        Enter(e);
        EXPECT_EQ(e->EditText(), c.latszik);
        if (*c.nap) {
            EXPECT_EQ(Messages().size(), n) << LastMessage();
            EXPECT_EQ(Get("DG_SZULDAT").AsString(), c.nap);
            EXPECT_NE(Focus(), e);
        } else {
            ASSERT_EQ(Messages().size(), n + 1);
            EXPECT_EQ(LastMessage(), "A(z) \"Születési dátum\" mező: Ilyen dátum nem létezik!");
            EXPECT_EQ(Focus(), e);
        }
    }
    for (const char* beillesztett : {" 2012.1.1 ", "2012. 01. 01.\n"}) {
        SCOPED_TRACE(beillesztett);
        Ir(e, "");
        QGuiApplication::clipboard()->setText(QString::fromUtf8(beillesztett));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(e->EditText(), "2012.01.01");
        Enter(e);
        EXPECT_EQ(Get("DG_SZULDAT").AsString(), "2012.01.01");
    }
    // A paste refused is not taken: a day that does not exist is told in the typed one's words, a
    // text with a character no date holds as the mask's; the edit and the field keep the day they had.
    const struct {
        const char* szoveg;
        const char* szo;
    } elutasitott[] = {
        {"2012.1.32", "A(z) \"Születési dátum\" mező: Ilyen dátum nem létezik!"},
        {"2012.02.30", "A(z) \"Születési dátum\" mező: Ilyen dátum nem létezik!"},
        {"2012.01.1x", "A(z) \"Születési dátum\" mezőbe csak számjegy írható: \"2012.01.1x\"!"},
    };
    for (const auto& c : elutasitott) {
        SCOPED_TRACE(c.szoveg);
        e->setFocus();
        e->selectAll();
        QToolTip::hideText();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.szoveg));
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(QToolTip::text().toStdString(), c.szo);
        EXPECT_EQ(e->EditText(), "2012.01.01");
        Enter(e);
        EXPECT_EQ(Get("DG_SZULDAT").AsString(), "2012.01.01");
    }
}

// What the window stores is what it shows: the sick-leave quota and the legal relationship's serial,
// blanked, would be saved as 15 and 1, so a blank is refused naming the field; the month count of
// the working-time frame is refused with its own range's message whatever the text; a value stored
// long ago outside its range, in a field the clerk does not touch, never stops the save.
TEST_F(DolgozoWindow, ABlankTheSaveWouldFillIsRefusedAndAnUntouchedFieldNeverStopsTheSave) {
    Dolgozo("100", "Kiss Anna");
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALAPBER = -5, DG_BETEGSZABKER = 20, DG_JSORSZADATSZ = 2");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    for (const char* mezo : {"DG_BETEGSZABKER", "DG_JSORSZADATSZ"}) {
        SCOPED_TRACE(mezo);
        const Value elotte = Get(mezo);
        ui::MaskEdit* e = w->Szerkeszto(mezo);
        ui::Visszafokusz(e);
        Ir(e, "");
        const size_t n = Messages().size();
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
        ASSERT_GT(Messages().size(), n);
        EXPECT_NE(LastMessage().find("mező nem maradhat üres!"), std::string::npos) << LastMessage();
        EXPECT_EQ(Szoveg(e), "");
        EXPECT_EQ(SqlSzam(std::string("SELECT ") + mezo + " FROM Dolgozo_001"), elotte.AsInteger());
        Ir(e, "3");
    }
    ui::MaskEdit* ho = w->Szerkeszto("DG_MUNKAIDOKERHO");
    ui::Visszafokusz(ho);
    Ir(ho, "3000000000");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(LastMessage(), "A(z) \"Munkaidőker. hónap\" mező: Üres, 1..12 érték adható meg!");
    Ir(ho, "");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(SqlSzam("SELECT DG_BETEGSZABKER FROM Dolgozo_001"), 3);
    EXPECT_EQ(SqlSzam("SELECT DG_JSORSZADATSZ FROM Dolgozo_001"), 3);
    EXPECT_EQ(SqlSzam("SELECT DG_ALAPBER FROM Dolgozo_001"), -5);
}

// A blank typed before the occupation code is no part of it: " 4121" is the code 4121, shown with its
// name and stored, never cut to " 412" at the field's four characters.
TEST_F(DolgozoWindow, ABlankTypedBeforeTheOccupationCodeIsNoPartOfIt) {
    Dolgozo("100", "Kiss Anna");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    w->PageControl1->setCurrentIndex(1);
    for (const char* szoveg : {" 4121", "  4121", "4121 "}) {
        SCOPED_TRACE(szoveg);
        Ir(w->Szerkeszto("DG_FEOR"), "");
        Enter(w->Vezerlo("DG_FEOR"));
        Ir(w->Szerkeszto("DG_FEOR"), szoveg);
        Enter(w->Vezerlo("DG_FEOR"));
        EXPECT_NE(Focus(), w->Vezerlo("DG_FEOR"));
        EXPECT_EQ(Get("DG_FEOR").AsString(), "4121");
        EXPECT_EQ(w->NevLabel("DG_FEOR")->text(), "Könyvelő (analitikus)");
    }
    EXPECT_TRUE(Messages().empty()) << LastMessage();
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Dolgozo_001 WHERE DG_FEOR = '4121'"), 1);
}

TEST_F(DolgozoWindow, FamilyAllowanceFollowsTheChildCounts) {
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 10000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '34'");
    db_->Exec("UPDATE Ertekkeszlet_001 SET EK_ERTEKNUM = 33000 WHERE EK_TIPUS = '0' AND EK_ERTEK = '35'");
    Dolgozo("100", "Kiss Anna", "DG_GYERMSZAM = 2, DG_CSALKEDV = 15000");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(9);
    // Modifying with the counts unchanged: the amount typed by hand survives.
    Ir(w->Szerkeszto("DG_GYERMSZAM"), "2");
    Enter(w->Vezerlo("DG_GYERMSZAM"));
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 15000);
    // A changed count recomputes: one entitled and two counted children, "35".
    Ir(w->Szerkeszto("DG_GYERMSZAM"), "1");
    Enter(w->Vezerlo("DG_GYERMSZAM"));
    Ir(w->Szerkeszto("DG_BESZAMGYERM"), "2");
    Enter(w->Vezerlo("DG_BESZAMGYERM"));
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 33000);
    EXPECT_EQ(Szoveg(w->Szerkeszto("DG_CSALKEDV")), "33000");
    // One entitled and one counted child, "34".
    Ir(w->Szerkeszto("DG_BESZAMGYERM"), "1");
    Enter(w->Vezerlo("DG_BESZAMGYERM"));
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 10000);
    // Back to the counts the record had: an amount typed now is the clerk's again.
    Ir(w->Szerkeszto("DG_BESZAMGYERM"), "0");
    Enter(w->Vezerlo("DG_BESZAMGYERM"));
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 62500); // "33" of the template
    // No children: the amount stays as typed.
    Ir(w->Szerkeszto("DG_CSALKEDV"), "5000");
    Ir(w->Szerkeszto("DG_GYERMSZAM"), "0");
    Enter(w->Vezerlo("DG_GYERMSZAM"));
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 5000);
    EXPECT_TRUE(Messages().empty());

    // A missing parameter is named and the amount is left alone.
    db_->Exec("DELETE FROM Ertekkeszlet_001 WHERE EK_TIPUS = '0' AND EK_ERTEK = '33'");
    Ir(w->Szerkeszto("DG_GYERMSZAM"), "1");
    Enter(w->Vezerlo("DG_GYERMSZAM"));
    EXPECT_EQ(LastMessage(), "Hiányzik az értékkészletből a(z) \"0\"/\"33\" paraméter!");
    EXPECT_EQ(Get("DG_CSALKEDV").AsFloat(), 5000);
}

TEST_F(DolgozoWindow, TajAndPassportLockEachOtherAndThePensionIdNeedsAPensioner) {
    Dolgozo("100", "Kiss Anna", "DG_NYUGDIJAS = 'I', DG_NYUGTORZSSZ = '1234567890'");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_TRUE(w->Vezerlo("DG_NYUGTORZSSZ")->isEnabled());
    ui::MaskEdit* taj = w->Szerkeszto("DG_TAJSZ");
    ui::MaskEdit* utlevel = w->Szerkeszto("DG_UTLEVELSZ");
    Ir(taj, "123456789");
    EXPECT_FALSE(utlevel->isEnabled());
    EXPECT_FALSE(w->Felirat("DG_UTLEVELSZ")->isEnabled());
    Ir(taj, "");
    EXPECT_TRUE(utlevel->isEnabled());
    Ir(utlevel, "AB123456");
    EXPECT_FALSE(taj->isEnabled());
    Ir(utlevel, "");
    EXPECT_TRUE(taj->isEnabled());

    auto* nyugdijas = static_cast<QCheckBox*>(w->Vezerlo("DG_NYUGDIJAS"));
    QTest::mouseClick(nyugdijas, Qt::LeftButton);
    EXPECT_FALSE(nyugdijas->isChecked());
    EXPECT_FALSE(w->Vezerlo("DG_NYUGTORZSSZ")->isEnabled());
    EXPECT_TRUE(Get("DG_NYUGTORZSSZ").IsNull());
    QTest::mouseClick(nyugdijas, Qt::LeftButton);
    EXPECT_TRUE(w->Vezerlo("DG_NYUGTORZSSZ")->isEnabled());
}

// A tax id or TAJ number of a wrong check digit is questioned when the clerk leaves it: No takes
// the clerk back to correct it, Yes keeps it (and is not asked again for the same value).
TEST_F(DolgozoWindow, WrongCheckDigitsAreKeptOnlyWhenTheClerkConfirms) {
    Dolgozo("100", "Kiss Anna");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    ui::MaskEdit* adoaz = w->Szerkeszto("DG_ADOAZ");
    adoaz->setFocus();
    Ir(adoaz, "8123456789"); // 8·1 + 1·2 + ... + 8·9 = 248 = 22·11 + 6: the tenth digit should be 6
    Answer({MsgButton::No});
    Enter(adoaz);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Hibás adóazonosító jel! Tíz számjegy, az első 8, az utolsó az ellenőrző szám."
                             "\rMegtartja mégis?");
    EXPECT_EQ(Focus(), adoaz);
    Ir(adoaz, "8123456786");
    Enter(adoaz);
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_NE(Focus(), adoaz);

    ui::MaskEdit* taj = w->Szerkeszto("DG_TAJSZ");
    taj->setFocus();
    Ir(taj, "123456789"); // 3·(1+3+5+7) + 7·(2+4+6+8) = 188: the ninth digit should be 8
    Answer({MsgButton::Yes});
    Enter(taj);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages()[1].find("Hibás TAJ szám!"), std::string::npos);
    EXPECT_NE(Focus(), taj);
    taj->setFocus();
    Enter(taj);
    EXPECT_EQ(Messages().size(), 2u);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Get("DG_ADOAZ").AsString(), "8123456786");
    EXPECT_EQ(Get("DG_TAJSZ").AsString(), "123456789");
}

// --- saving with history, deleting, the list and the views

namespace {

class DolgozoMentesWindow : public DolgozoWindow {
  protected:
    int64_t Szam(const std::string& sql) {
        engine::Statement s(*db_, sql);
        s.Step();
        return s.ColumnInt(0);
    }
    std::string Mezo(const std::string& sql) {
        engine::Statement s(*db_, sql);
        s.Step();
        return s.Column(0).AsString();
    }
    void Szamfejtes(const std::string& id, int sorszam) {
        db_->Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                  "SF_OSSZEG) VALUES (?, 3, '2015-04-10', ?, '100', 200000)",
                  {Value(id), Value(sorszam)});
    }
    // What one showing of the grid search dialog held.
    struct Nezet {
        std::vector<std::string> sql;
        int sorok = -1;
        int oszlopok = 0;
        bool nevjegy = true;
        std::map<std::string, std::string> feliratok;
    };
    std::vector<Nezet> nezetek;
    // Shows views without blocking; choose: a row is chosen with Enter.
    ui::ScopedModalScript NezetFelvetel(bool valaszt = false) {
        return ui::ScopedModalScript([this, valaszt](QDialog& d) {
            auto* f = dynamic_cast<forms::TfrmKVSearch*>(&d);
            if (!f)
                return 0;
            Nezet n;
            n.sql = f->SQLSorok();
            n.sorok = f->Query1.RecordCount();
            n.oszlopok = f->Query1.FieldCount();
            n.nevjegy = f->MNU_Sugo_Nevjegy->isVisible();
            for (int i = 0; i < f->Query1.FieldCount(); ++i) {
                const std::string m = f->Query1.Fields(i).FieldName();
                n.feliratok[m] = f->Table1.FieldByName(m).DisplayLabel();
            }
            nezetek.push_back(n);
            if (valaszt && n.sorok > 0) {
                QTest::keyClick(f->DBGrid1, Qt::Key_Down);
                QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            }
            return d.result();
        });
    }
};

} // namespace

TEST_F(DolgozoMentesWindow, ALaterValidityStartKeepsTheOldVersionInTheHistoryView) {
    Dolgozo("100", "Kiss Anna");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Ir(w->DBEdit2, "Kiss Anna Mária");
    Ir(w->DBDateEdit13, "20150301");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Mezo("SELECT DG_NEV FROM Dolgozo_001"), "Kiss Anna Mária");
    ASSERT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Mezo("SELECT DG_NEV FROM DolgRegi_001"), "Kiss Anna");
    EXPECT_EQ(Mezo("SELECT DG_ERVENYVEG FROM DolgRegi_001"), "2015-02-28");

    // Saved again without moving the start: no further row.
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Ir(w->DBEdit2, "Kiss Anna Mária Dr.");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);

    const auto nezo = NezetFelvetel();
    QTest::mouseClick(w->BitBtnElozmenyek, Qt::LeftButton);
    ASSERT_EQ(nezetek.size(), 1u);
    EXPECT_EQ(nezetek[0].sorok, 1);
    EXPECT_EQ(nezetek[0].oszlopok, 144);
    EXPECT_FALSE(nezetek[0].nevjegy);
    EXPECT_EQ(nezetek[0].sql[1], "Where DG_TORZSSZAM = :torzsszam");
    EXPECT_EQ(nezetek[0].feliratok["DG_ERVENYVEG"], "Rekord érvényesség vége");
    EXPECT_EQ(nezetek[0].feliratok["DG_SORSZAM"], "Sorszám");
}

// January, a March change of the wage, then the clerk empties the March start: refused, both
// versions stay.
TEST_F(DolgozoMentesWindow, EmptyingTheValidityStartIsRefusedAndKeepsBothVersions) {
    Dolgozo("100", "Kiss Anna");
    db_->Exec("UPDATE Dolgozo_001 SET DG_ERVENYKEZD = '2015-01-01', DG_ALAPBER = 200000");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Ir(w->Szerkeszto("DG_ALAPBER"), "250000");
    Ir(w->DBDateEdit13, "20150301");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    ASSERT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);

    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Ir(w->Szerkeszto("DG_ALAPBER"), "260000");
    Ir(w->DBDateEdit13, "");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A rekord érvényesség kezdete nem hagyható üresen: a(z) 2015.03.01-tól érvényes "
                             "változat előzmény nélkül veszne el!");
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Focus(), w->DBDateEdit13);
    QTest::keyClick(w->DBDateEdit13, Qt::Key_Escape);

    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM DolgRegi_001"), 200000);
    EXPECT_EQ(Mezo("SELECT DG_ERVENYVEG FROM DolgRegi_001"), "2015-02-28");
    EXPECT_EQ(Szam("SELECT DG_ALAPBER FROM Dolgozo_001"), 250000);
    EXPECT_EQ(Mezo("SELECT DG_ERVENYKEZD FROM Dolgozo_001"), "2015-03-01");
}

TEST_F(DolgozoMentesWindow, AFailedHistoryRowKeepsTheClerksValuesAndChangesNothing) {
    Dolgozo("100", "Kiss Anna");
    db_->Exec("CREATE TRIGGER tilt BEFORE INSERT ON DolgRegi_001 BEGIN SELECT RAISE(ABORT, 'a lemez "
              "megtelt'); END");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    Ir(w->DBEdit2, "Kiss Anna Mária");
    Ir(w->DBDateEdit13, "20150301");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    const common::MessageRequest& r = dialogs_->shown.back().request;
    EXPECT_EQ(r.text.rfind("HIBA történt a RÉGI adatok elmentésekor! \n", 0), 0u) << r.text;
    EXPECT_NE(r.text.find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos) << r.text;
    EXPECT_EQ(r.caption, "Üzenetkezelő");
    EXPECT_EQ(r.icon, common::MsgIcon::Error);
    // Nothing stored changed; the window still modifies, with what the clerk typed.
    EXPECT_EQ(Mezo("SELECT DG_NEV FROM Dolgozo_001"), "Kiss Anna");
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001 WHERE DG_ERVENYKEZD IS NULL"), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 0);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Szoveg(w->DBEdit2), "Kiss Anna Mária");
    EXPECT_EQ(w->DBDateEdit13->EditText(), "2015.03.01");
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    EXPECT_TRUE(w->BitBtn9->isEnabled());
    // Once the cause is gone the same values are saved, with their history.
    db_->Exec("DROP TRIGGER tilt");
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
    EXPECT_EQ(Mezo("SELECT DG_NEV FROM Dolgozo_001"), "Kiss Anna Mária");
    EXPECT_EQ(Mezo("SELECT DG_NEV FROM DolgRegi_001"), "Kiss Anna");
}

TEST_F(DolgozoMentesWindow, AnEmployeeWithPayrollItemsStaysAnotherGoesWithRecurringItemsButNotHistory) {
    Dolgozo("100", "Kiss Anna");
    Dolgozo("200", "Nagy Béla");
    Szamfejtes("100", 1);
    db_->Exec("INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES "
              "('100', '500', 1, 'a'), ('200', '500', 1, 'b'), ('200', '510', 1, 'b')");
    db_->Exec("INSERT INTO DolgRegi_001 (DG_SORSZAM, DG_TORZSSZAM, DG_NEV) VALUES (1, '200', 'Nagy B.')");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "A dolgozó nem törölhető! A számfejtett állományban szerepel!");
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001"), 2);
    EXPECT_FALSE(dm_->TableSzamfejt.Active());

    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001"), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_DGTORZSSZAM = '200'"), 0);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM RJogcim_001 WHERE RJ_DGTORZSSZAM = '100'"), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM DolgRegi_001"), 1);
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "100");
    EXPECT_EQ(dm_->TableRJogcim.RecordCount(), 1);
}

// Another workstation stores the employee's payroll while the delete question is open: the check
// runs again inside the delete's transaction, and the employee stays.
TEST_F(DolgozoMentesWindow, PayrollStoredWhileTheDeleteQuestionIsOpenKeepsTheEmployee) {
    struct Kozben : common::ScriptedDialogs {
        std::function<void()> kerdesnel;
        common::MsgButton Message(const common::MessageRequest& r) override {
            if (r.text == "Valóban törölni szeretné a rekordot?" && kerdesnel)
                std::exchange(kerdesnel, {})();
            return ScriptedDialogs::Message(r);
        }
    };
    auto d = std::make_shared<Kozben>();
    common::SetDialogs(d);
    Dolgozo("200", "Nagy Béla");
    db_->Exec("INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES "
              "('200', '500', 1, 'b')");
    auto w = Open();
    d->kerdesnel = [this] {
        engine::Database masik(engine::DatabasePathInFolder(dir_.string()));
        masik.Exec("INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, "
                   "SF_OSSZEG) VALUES ('200', 3, '2015-04-10', 1, '100', 200000)");
    };
    d->buttonAnswers = {MsgButton::Yes};
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_EQ(d->Messages(),
              (std::vector<std::string>{"Valóban törölni szeretné a rekordot?",
                                        "A dolgozó nem törölhető! A számfejtett állományban szerepel!"}));
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001"), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM RJogcim_001"), 1);
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "200");
    EXPECT_FALSE(db_->InTransaction());
}

TEST_F(DolgozoMentesWindow, AFailedDeleteKeepsTheRecurringItemsToo) {
    Dolgozo("200", "Nagy Béla");
    db_->Exec("INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV) VALUES "
              "('200', '500', 1, 'b')");
    db_->Exec("CREATE TRIGGER tilt BEFORE DELETE ON Dolgozo_001 BEGIN SELECT RAISE(ABORT, 'zárolva'); END");
    auto w = Open();
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn5, Qt::Key_Delete);
    EXPECT_NE(LastMessage().find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos)
        << LastMessage();
    EXPECT_EQ(Messages().size(), 2u); // asked once, told once
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM Dolgozo_001"), 1);
    EXPECT_EQ(Szam("SELECT COUNT(*) FROM RJogcim_001"), 1);
    EXPECT_FALSE(db_->InTransaction());
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "200");
    EXPECT_EQ(dm_->TableRJogcim.RecordCount(), 1);
}

TEST_F(DolgozoMentesWindow, TheViewsShowTheirTablesAndBindTheCode) {
    Dolgozo("10'5", "O'Brien Anna");
    Dolgozo("200", "Nagy Béla");
    Szamfejtes("10'5", 1);
    Szamfejtes("10'5", 2);
    Szamfejtes("200", 1);
    auto w = Open();
    ASSERT_EQ(Get("DG_TORZSSZAM").AsString(), "10'5");
    const auto nezo = NezetFelvetel(true);
    QTest::keyClick(w->BitBtn5, Qt::Key_F3);
    QTest::keyClick(w->BitBtn5, Qt::Key_F4);
    QTest::mouseClick(w->BitBtnSzamfejtesek, Qt::LeftButton);
    QTest::mouseClick(w->BitBtnElozmenyek, Qt::LeftButton);
    ASSERT_EQ(nezetek.size(), 4u);
    // F3: every employee, 44 columns with the table's captions.
    EXPECT_EQ(nezetek[0].sorok, 2);
    EXPECT_EQ(nezetek[0].oszlopok, 44);
    EXPECT_EQ(nezetek[0].sql.size(), 2u);
    EXPECT_EQ(nezetek[0].feliratok["DG_ADOAZ"], "Adóazonosító jel");
    EXPECT_EQ(nezetek[0].feliratok["DG_IDOSKORU"], "55 év felett/25 év alatt");
    // F4: every payroll item of the company.
    EXPECT_EQ(nezetek[1].sorok, 3);
    EXPECT_EQ(nezetek[1].oszlopok, 19);
    EXPECT_EQ(nezetek[1].feliratok["SF_GYUJTO"], "Gyűjtő");
    // This employee's items: the code with its apostrophe is a value.
    EXPECT_EQ(nezetek[2].sorok, 2);
    EXPECT_EQ(nezetek[2].sql[1], "Where SF_DGTORZSSZAM = :torzsszam");
    // Never saved with a later start: no history.
    EXPECT_EQ(nezetek[3].sorok, 0);
    for (const Nezet& n : nezetek)
        EXPECT_FALSE(n.nevjegy);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    // A row was chosen in each view; the window stays on its employee.
    EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "10'5");
    EXPECT_EQ(Szoveg(w->DBEdit2), "O'Brien Anna");
}

TEST(DolgozoNezetek, TheHistoryColumnsAreTheCaptionedFieldsTheWindowKeeps) {
    const NezetOszlopok& c = ElozmenyOszlopai();
    ASSERT_EQ(c.mezok.size(), 144u);
    ASSERT_EQ(c.feliratok.size(), 144u);
    EXPECT_EQ(std::vector<std::string>(c.mezok.begin(), c.mezok.begin() + 6),
              (std::vector<std::string>{"DG_SORSZAM", "DG_ERVENYKEZD", "DG_ERVENYVEG", "DG_TORZSSZAM",
                                        "DG_NEV", "DG_BELEPDAT"}));
    EXPECT_EQ(c.mezok.back(), "DG_UTMUNKNAP");
    auto van = [&](const char* m) { return std::find(c.mezok.begin(), c.mezok.end(), m) != c.mezok.end(); };
    EXPECT_TRUE(van("DG_JARALAP"));
    EXPECT_TRUE(van("DG_KORHATELOTTELLAT"));
    EXPECT_FALSE(van("DG_PIACIERT"));
    EXPECT_FALSE(van("DG_ADOMOD"));
    EXPECT_FALSE(van("DG_NYUGDIJ"));
    for (const std::string& f : c.feliratok)
        EXPECT_FALSE(f.empty());
    EXPECT_EQ(DolgozokOszlopai().mezok.size(), 44u);
    EXPECT_EQ(SzamfejtesOszlopai().mezok.size(), 19u);
}

TEST_F(DolgozoMentesWindow, TheListOrdersIdsAsTextAndTheWindowIsOnItsFirstEmployeeAfterIt) {
    Dolgozo("2", "Kettő Kata");
    Dolgozo("10", "Tíz Tamás", "DG_KILEPDAT = '2015-06-30'");
    Dolgozo("1", "Egy Endre");
    // From the window: the list opens with the window's tables closed meanwhile.
    {
        auto w = Open();
        QTest::keyClick(w->BitBtn5, Qt::Key_End);
        ASSERT_EQ(Get("DG_TORZSSZAM").AsString(), "2");
        bool megnyilt = false;
        const ui::ScopedModalScript s([&](QDialog& d) {
            megnyilt = dynamic_cast<TList_TorzsDolgozoForm*>(&d) != nullptr;
            EXPECT_TRUE(dm_->TableDolgozo.ReadOnly);
            return 0;
        });
        QTest::mouseClick(w->BitBtn8, Qt::LeftButton);
        EXPECT_TRUE(megnyilt);
        EXPECT_FALSE(dm_->TableDolgozo.ReadOnly);
        EXPECT_EQ(Get("DG_TORZSSZAM").AsString(), "1");
        EXPECT_EQ(Szoveg(w->DBEdit2), "Egy Endre");
    }
    CapturePreviews();
    TList_TorzsDolgozoForm l;
    testsupport::ShowActive(l);
    EXPECT_EQ(l.windowTitle(), "Listázás/Dolgozó");
    EXPECT_EQ(Szoveg(l.MaskEdit5), "1");
    EXPECT_EQ(Szoveg(l.MaskEdit6), "2");
    EXPECT_EQ(l.Label9->text(), "Egy Endre");
    EXPECT_EQ(l.Label10->text(), "Kettő Kata");
    QTest::mouseClick(l.BitBtn1, Qt::LeftButton);
    ASSERT_EQ(previews.size(), 1u);
    ASSERT_EQ(previews[0].size(), 1u);
    const report::Page& p = previews[0][0];
    const std::vector<std::string> t = p.Texts();
    const std::vector<std::string> fejlec = {"Törzsszám",      "Név",          "Munkahely",  "Alapbér",
                                             "Belépés dátuma", "Adóazonosító", "TAJ",        "Bérforma",
                                             "Alkalm. min.",   "Szül. dát.",   "Kilép. dát."};
    auto hol = [&](const std::string& s) { return std::find(t.begin(), t.end(), s) - t.begin(); };
    EXPECT_TRUE(p.HasText("Dolgozó lista"));
    for (const std::string& h : fejlec)
        EXPECT_TRUE(p.HasText(h)) << h;
    // 1, 10, 2: all three, in the order of the key as text.
    EXPECT_LT(hol("Egy Endre"), hol("Tíz Tamás"));
    EXPECT_LT(hol("Tíz Tamás"), hol("Kettő Kata"));
    EXPECT_TRUE(p.HasText("200000"));
    EXPECT_TRUE(p.HasText("2010.05.01"));
    EXPECT_TRUE(p.HasText("2015.06.30"));
    EXPECT_EQ(l.List_TorzsDolgozoQRForm->QuickRep1.ReportTitle, "List_TorzsDolgozoQRForm");
    EXPECT_TRUE(l.BitBtn1->isEnabled());
    QImage kep = report::RenderPageImage(p, 100);
    EXPECT_TRUE(kep.save(QString(PELONAR_MASTERDATA_SHOTS) + "/dolgozo_lista.png"));
}

// The document buttons hand over to the documents installed by SetDolgozoDokumentumok: the
// certificate sees the window's employee with the companies open read-only; the master sheets find
// the window's tables closed, and the window opens them again even when the sheets failed.
TEST_F(DolgozoMentesWindow, TheDocumentButtonsOpenTheInstalledDocumentsAroundTheirTables) {
    Dolgozo("100", "Kiss Anna");
    Dolgozo("200", "Nagy Béla");
    std::vector<std::string> hivasok;
    auto w = Open();
    bool torzslapHiba = false;
    SetDolgozoDokumentumok({.nyilvantartasbaVetel =
                                [&] {
                                    EXPECT_TRUE(dm_->TableCegek.Active());
                                    EXPECT_TRUE(dm_->TableCegek.ReadOnly);
                                    EXPECT_FALSE(w->BitBtnNyilvTartVet->isEnabled());
                                    hivasok.push_back("nyilv " + Get("DG_TORZSSZAM").AsString());
                                },
                            .egysMunkugyNyilv =
                                [&] {
                                    EXPECT_TRUE(dm_->TableCegek.ReadOnly);
                                    EXPECT_FALSE(w->BitBtnEgysMunkugyNyilv->isEnabled());
                                    hivasok.push_back("egys " + Get("DG_TORZSSZAM").AsString());
                                },
                            .torzslap =
                                [&] {
                                    EXPECT_FALSE(dm_->TableDolgozo.Active());
                                    EXPECT_FALSE(dm_->TableRJogcim.Active());
                                    hivasok.push_back("torzslap");
                                    if (torzslapHiba)
                                        throw std::runtime_error("a nyomtató nem válaszol");
                                }});
    const common::ScopeGuard vissza([] { SetDolgozoDokumentumok({}); });

    // In browse state only.
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    EXPECT_FALSE(w->BitBtnNyilvTartVet->isEnabled());
    EXPECT_FALSE(w->BitBtnTorzslap->isEnabled());
    EXPECT_FALSE(w->BitBtnEgysMunkugyNyilv->isEnabled());
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    ASSERT_TRUE(w->BitBtnNyilvTartVet->isEnabled());

    QTest::keyClick(w->BitBtn5, Qt::Key_End);
    QTest::mouseClick(w->BitBtnNyilvTartVet, Qt::LeftButton);
    EXPECT_FALSE(dm_->TableCegek.Active());
    EXPECT_FALSE(dm_->TableCegek.ReadOnly);
    EXPECT_TRUE(w->BitBtnNyilvTartVet->isEnabled());
    QTest::mouseClick(w->BitBtnEgysMunkugyNyilv, Qt::LeftButton);
    EXPECT_FALSE(dm_->TableCegek.Active());
    EXPECT_TRUE(w->BitBtnEgysMunkugyNyilv->isEnabled());

    QTest::mouseClick(w->BitBtnTorzslap, Qt::LeftButton);
    EXPECT_TRUE(dm_->TableDolgozo.Active());
    EXPECT_TRUE(dm_->TableRJogcim.Active());
    torzslapHiba = true;
    QTest::mouseClick(w->BitBtnTorzslap, Qt::LeftButton);
    EXPECT_NE(LastMessage().find("a nyomtató nem válaszol"), std::string::npos) << LastMessage();
    EXPECT_TRUE(dm_->TableDolgozo.Active());
    EXPECT_TRUE(dm_->TableDolgRegi.Active());
    EXPECT_EQ(hivasok, (std::vector<std::string>{"nyilv 200", "egys 200", "torzslap", "torzslap"}));
    EXPECT_EQ(Szoveg(w->DBEdit2), "Kiss Anna");
}

// Money and hours out of their ranges, or no plain number, are refused naming the field, kept as
// typed for the clerk to correct, and never saved.
TEST_F(DolgozoMentesWindow, MoneyAndHoursOutOfRangeAreRefusedAndNotSaved) {
    Dolgozo("100", "Kiss Anna");
    struct Eset {
        int lap;
        const char* mezo;
        const char* gepelt;
        const char* uzenet;
    };
    const Eset esetek[] = {
        {1, "DG_ALAPBER", "-5000",
         "A(z) \"Alapbér\" mező értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!"},
        {1, "DG_ALAPBER", "1234567890",
         "A(z) \"Alapbér\" mező értéke nem megengedett! 0 és 99\u00A0999\u00A0999 közötti érték adható meg!"},
        {1, "DG_ALAPBER", "1e15", "A(z) \"Alapbér\" mezőbe nem számot írt: \"1e15\"!"},
        {1, "DG_NAPIKOTORA", "1300",
         "A(z) \"Napi kötelező óra\" mező értéke nem megengedett! 0 és 24 közötti érték adható meg!"},
        {4, "DG_NAPIATL", "abc", "A(z) \"Napi átlag\" mezőbe nem számot írt: \"abc\"!"},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.mezo) + " " + c.gepelt);
        auto w = Open();
        QTest::keyClick(w->BitBtn5, Qt::Key_F12);
        ui::MaskEdit* e = w->Szerkeszto(c.mezo);
        w->PageControl1->setCurrentIndex(c.lap);
        Ir(e, c.gepelt);
        EXPECT_EQ(common::Trim(e->EditText()), c.gepelt) << "kept as typed";
        Enter(e);
        EXPECT_EQ(LastMessage(), c.uzenet);
        EXPECT_EQ(Focus(), e);
        // Saving refuses it too, and stays modifying.
        dialogs_->shown.clear();
        Answer({MsgButton::Yes});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(LastMessage(), c.uzenet);
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
        EXPECT_EQ(Mezo("SELECT DG_ALAPBER FROM Dolgozo_001"), "200000");
        EXPECT_EQ(Mezo("SELECT DG_NAPIKOTORA FROM Dolgozo_001"), "8");
        // Corrected, it is saved.
        Ir(e, "12");
        Answer({MsgButton::Yes});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes);
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALAPBER = 200000, DG_NAPIKOTORA = 8, DG_HETIKOTORA = 40, "
                  "DG_NAPIATL = 0");
    }
}

// A base wage written as a Hungarian clerk writes a hundred and five thousand is stored as that; a
// "." that would be a decimal point, or a decimal comma in forints, is refused, never read as another
// figure. The daily hours have decimals: the comma is theirs.
TEST_F(DolgozoMentesWindow, ABaseWageIsReadAsAClerkWritesIt) {
    Dolgozo("100", "Kiss Anna");
    struct Eset {
        const char* mezo;
        const char* gepelt;
        const char* tarolt; // "" when refused
    };
    const Eset esetek[] = {
        {"DG_ALAPBER", "105.000", "105000"}, {"DG_ALAPBER", "105 000", "105000"},
        {"DG_ALAPBER", "1.5", ""},           {"DG_ALAPBER", "12,5", ""},
        {"DG_NAPIKOTORA", "7,5", "7.5"},     {"DG_NAPIKOTORA", "1.5", ""},
    };
    for (const Eset& c : esetek) {
        SCOPED_TRACE(std::string(c.mezo) + " " + c.gepelt);
        auto w = Open();
        QTest::keyClick(w->BitBtn5, Qt::Key_F12);
        ui::MaskEdit* e = w->Szerkeszto(c.mezo);
        w->PageControl1->setCurrentIndex(1);
        dialogs_->shown.clear();
        Ir(e, c.gepelt);
        Answer({MsgButton::Yes});
        QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
        const std::string tarolt = Mezo(std::string("SELECT ") + c.mezo + " FROM Dolgozo_001");
        if (*c.tarolt) {
            EXPECT_EQ(w->Allapot, forms::AblakAllapot::Bongeszes) << LastMessage();
            EXPECT_EQ(tarolt, c.tarolt);
            EXPECT_EQ(common::Trim(e->EditText()),
                      QString::fromUtf8(c.tarolt).replace('.', ',').toStdString())
                << "shown as stored";
        } else {
            EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
            EXPECT_NE(
                LastMessage().find(std::string("\"") +
                                   (std::string(c.mezo) == "DG_ALAPBER" ? "Alapbér" : "Napi kötelező óra")),
                std::string::npos)
                << LastMessage();
            EXPECT_EQ(tarolt, std::string(c.mezo) == "DG_ALAPBER" ? "200000" : "8");
            EXPECT_EQ(common::Trim(e->EditText()), c.gepelt) << "kept as typed";
        }
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALAPBER = 200000, DG_NAPIKOTORA = 8");
    }
}

// A refusal is told once, in a real box that takes the window's activation away, and names its
// field: leaving with Tab or Enter, as with "Rögzítés". The keys the clerk types after closing the box
// go into the field, not into a second box.
TEST_F(DolgozoMentesWindow, ARefusalIsToldOnceAndTheKeysAfterItGoIntoTheField) {
    Dolgozo("100", "Kiss Anna");
    auto w = Open();
    QTest::keyClick(w->BitBtn5, Qt::Key_F12);
    w->PageControl1->setCurrentIndex(1);
    ui::MaskEdit* e = w->Szerkeszto("DG_ALAPBER");
    const std::string vart = "A(z) \"Alapbér\" mezőbe nem számot írt: \"abc\"!";
    for (const Qt::Key kilepes : {Qt::Key_Tab, Qt::Key_Return}) {
        SCOPED_TRACE(kilepes == Qt::Key_Tab ? "Tab" : "Enter");
        Ir(e, "abc");
        testsupport::ValodiUzenetekKozott valodi;
        valodi.dobozok->utana = "5000";
        valodi.dobozok->kep = std::string(PELONAR_MASTERDATA_SHOTS) + "/dolgozo_elutasitas.png";
        QTest::keyClick(e, kilepes);
        // The platform gives the window its activation back; the focus comes back to the field.
        QApplication::setActiveWindow(w.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{vart});
        EXPECT_EQ(valodi.dobozok->elveszettBillentyuk, 0);
        EXPECT_EQ(Focus(), e);
        // What the clerk types now replaces the refused text.
        testsupport::Keys(Focus(), "5000");
        EXPECT_EQ(common::Trim(e->EditText()), "5000");
    }
    Ir(e, "abc");
    testsupport::ValodiUzenetekKozott valodi;
    QTest::keyClick(w->BitBtn11, Qt::Key_Space); // "Rögzítés" from the keyboard, the field not left
    EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{vart});
    EXPECT_EQ(w->Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Mezo("SELECT DG_ALAPBER FROM Dolgozo_001"), "200000");
}
