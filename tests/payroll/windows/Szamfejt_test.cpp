// The payroll window driven as a clerk drives it: the month and the proposed payment date, the
// employee with Enter, F2 or F3, the items edited through the entry dialog, "Rögzítés", "Mégsem" and
// "Számf. törlés", a whole workplace to "Nincs több dolgozó!", and the closing questions.
#include "../../support/Kifizetes.h"
#include "../../support/ValodiUzenetek.h"
#include "../../support/ValodiValasztas.h"
#include "SzamfejtAblakFixture.h"

#include "common/Datum.h"
#include "common/SzamSzoveg.h"
#include "common/Szoveg.h"
#include "engine/Database.h"
#include "engine/Names.h"
#include "forms/KivalasztSQL.h"
#include "masterdata/DolgozoSzabalyok.h"
#include "masterdata/JogcimSzabalyok.h"
#include "monthlydecl/MabLapok.h"
#include "monthlydecl/MabOsszesites.h"
#include "payroll/MunkahelySzamfejtes.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/windows/Szamfejt.h"
#include "payroll/windows/UjJogcim.h"
#include "ui/DBGrid.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using common::MsgButton;
using payroll::TSzamfejtForm;
using payroll::TUjJogcimForm;

namespace {

constexpr const char* kHavibe = "10000000002";     // monthly wage 300 000, workplace "1"
constexpr const char* kSzabados = "10000000004";   // workplace "1"
constexpr const char* kOrabere = "10000000003";    // workplace "2"
constexpr const char* kBelepo = "10000000006";     // workplace "2", entered 2015.03.10
constexpr const char* kKilepo = "10000000007";     // workplace "2", left 2015.03.20
constexpr const char* kKafeterias = "10000000013"; // workplace "2"

class SzamfejtTest : public payrolltest::SzamfejtAblakTest {
  protected:
    void SetUp() override {
        SzamfejtAblakTest::SetUp();
        FizNap("10");
    }
    std::unique_ptr<TSzamfejtForm> Nyit(int mode = 0) {
        auto w = std::make_unique<TSzamfejtForm>();
        w->SzamfejtBeallit(mode);
        testsupport::ShowActive(*w);
        return w;
    }
    static void Enter() { QTest::keyClick(Fokusz(), Qt::Key_Return); }
    static void Gepel(const QString& s) {
        QWidget* w = Fokusz();
        QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w, s);
    }
    static std::string Datum(const TSzamfejtForm& w) { return w.DateEdit1->Value(); }
    // The month typed over, Enter to the payment date (proposed anew), Enter to the next field.
    static void Honap(const QString& h, const QString& kifiz = {}) {
        Gepel(h);
        Enter();
        if (!kifiz.isEmpty())
            Gepel(kifiz);
        Enter();
    }
    // From the month field: the month, the payment date, the employee, Enter.
    void Dolgozora(TSzamfejtForm& w, const std::string& id, const QString& honap = "3",
                   const QString& kifiz = {}) {
        w.CurrencyEdit1->setFocus();
        Honap(honap, kifiz);
        ASSERT_EQ(Fokusz(), w.MaskEdit4);
        Gepel(QString::fromStdString(id));
        Enter();
    }
    // From the month field: March, Enter to the workplace field, the workplace, Enter.
    void Munkahelyre(TSzamfejtForm& w, const QString& mh) {
        w.CurrencyEdit1->setFocus();
        Honap("3");
        ASSERT_EQ(Fokusz(), w.MaskEdit3);
        Gepel(mh);
        Enter();
    }
    static const payroll::Tetel* Tetel(const TSzamfejtForm& w, const std::string& kod) {
        for (const payroll::Tetel& t : w.Lista())
            if (t.SF_JCKOD == kod)
                return &t;
        return nullptr;
    }
    static double Osszeg(const TSzamfejtForm& w, const std::string& kod) {
        const payroll::Tetel* t = Tetel(w, kod);
        return t ? payroll::Szam(t->SF_OSSZEG) : 0;
    }
    // The grid's cursor to the first row of the code, with the arrow keys.
    static void Sorra(TSzamfejtForm& w, const std::string& kod) {
        w.DBGrid1->setFocus();
        QTest::keyClick(w.DBGrid1, Qt::Key_Home, Qt::ControlModifier);
        for (size_t i = 0; i < w.Lista().Meret(); ++i) {
            if (dm_Tetel() == kod)
                return;
            QTest::keyClick(w.DBGrid1, Qt::Key_Down);
        }
        FAIL() << "no row of " << kod;
    }
    static std::string dm_Tetel() { return data::DM1->RxMemory1.FieldByName("SF_JCKOD").AsString(); }

    // The entry dialog, when it opens, gets the code (Enter), the amount (with days and hours left
    // as they are) or, with `napok`, the days typed over those it filled (the amount computed from
    // them), and "OK".
    static ui::ScopedModalScript Bevitel(const QString& kod, const QString& osszeg,
                                         const QString& napok = {}) {
        return ui::ScopedModalScript([kod, osszeg, napok](QDialog& d) {
            auto* f = dynamic_cast<TUjJogcimForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            testsupport::ShowActive(d);
            if (f->MaskEdit1->isEnabled()) {
                QTest::keyClicks(f->MaskEdit1, kod);
                QTest::keyClick(f->MaskEdit1, Qt::Key_Return);
            }
            ui::NumEdit* mezo = napok.isEmpty() ? f->DBEdit2 : f->DBEdit3;
            mezo->setFocus();
            QTest::keyClick(mezo, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(mezo, napok.isEmpty() ? osszeg : napok);
            QTest::keyClick(mezo, Qt::Key_Return);
            f->BitBtn1->setFocus();
            QTest::keyClick(f->BitBtn1, Qt::Key_Return);
            return d.result();
        });
    }
    // The entry dialog, when it opens (F2 on a row): each of `beirasok` typed over its field in turn and
    // the field left with Enter, then "OK".
    using Mezo = ui::NumEdit* TUjJogcimForm::*;
    static ui::ScopedModalScript Beirasok(std::vector<std::pair<Mezo, QString>> beirasok) {
        return ui::ScopedModalScript([beirasok](QDialog& d) {
            auto* f = dynamic_cast<TUjJogcimForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            testsupport::ShowActive(d);
            for (const auto& [mezo, szoveg] : beirasok) {
                ui::NumEdit* e = f->*mezo;
                EXPECT_TRUE(e->isEnabled());
                e->setFocus();
                QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(e, szoveg);
                QTest::keyClick(e, Qt::Key_Return);
            }
            f->BitBtn1->setFocus();
            QTest::keyClick(f->BitBtn1, Qt::Key_Return);
            return d.result();
        });
    }
    // The month's recurring items of Havibéres Henrik: code, amount and percentage (nullptr: empty).
    // A transfer of the net ("420") goes to the employee's account: without one "Rögzítés" would ask.
    void Ismetlodo(const char* kod, const char* osszeg, const char* szazalek = nullptr) {
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        data::FillTable(
            *db_, Tabla("RJogcim"),
            {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_SZAZ", "RJ_KEDVSZAMLASZ"},
            {{std::string(kHavibe), std::string(kod), std::string("1"), std::string(osszeg),
              szazalek ? std::optional<std::string>(szazalek) : std::nullopt,
              kod == std::string("420") ? std::optional<std::string>("11773016-11111111") : std::nullopt}});
    }
    // Havibéres Henrik's March as the window calculates it (a base wage of 300 000), stored.
    void HavibertRogzit() {
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        ASSERT_EQ(Osszeg(*w, "100"), 300000);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    // A new payment of March for Havibéres Henrik paid on `kifiz`, a bonus ("120") of `osszeg` added to
    // it, stored.
    void KorabbiKifizetes(const QString& kifiz, const QString& osszeg) {
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", kifiz);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        {
            auto s = Bevitel("120", osszeg);
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    // Whether a message told holds `szoveg`.
    bool Uzente(const std::string& szoveg) const {
        const std::vector<std::string> u = Uzenetek();
        return std::any_of(u.begin(), u.end(),
                           [&](const std::string& m) { return m.find(szoveg) != m.npos; });
    }
    static std::string Mellette(const std::string& beirt, const std::string& szamitott) {
        return "a beírt " + beirt + " maradt, a számított " + szamitott + " helyett";
    }
    static std::vector<int> Sorszamok(const payroll::TetelLista& l) {
        std::vector<int> v;
        for (const payroll::Tetel& t : l)
            v.push_back(payroll::Szam(t.SF_SORSZAM));
        return v;
    }
    static std::vector<int> EgytolN(size_t n) {
        std::vector<int> v;
        for (size_t i = 1; i <= n; ++i)
            v.push_back(static_cast<int>(i));
        return v;
    }
};

TEST_F(SzamfejtTest, TheMonthAndPaymentDateAreProposedFromThePayDayAndTheClock) {
    struct Eset {
        const char* fizNap;
        common::DateTime ma;
        const char* gepelt; // the month typed; nullptr: the proposed one
        int honap;
        const char* kifiz;
    };
    for (const Eset& e : {
             Eset{"10", {2015, 3, 31}, nullptr, 3, "2015.04.10"},
             Eset{"10", {2015, 3, 31}, "12", 12, "2016.01.10"},
             Eset{"31", {2015, 3, 31}, "2", 2, "2015.02.28"},
             Eset{"31", {2015, 3, 31}, "4", 4, "2015.04.30"},
             Eset{"20", {2015, 3, 31}, nullptr, 3, "2015.03.20"},
             Eset{"8", {2015, 3, 5}, nullptr, 2, "2015.03.08"},
             Eset{"8", {2015, 1, 5}, nullptr, 1, "2015.02.08"},
             Eset{"12", {2015, 3, 5}, nullptr, 3, "2015.04.12"},
             Eset{"", {2015, 3, 31}, nullptr, 3, "2015.03.31"},
         }) {
        FizNap(e.fizNap);
        common::Clock::Set(e.ma);
        auto w = Nyit();
        EXPECT_EQ(w->windowTitle(), "Számfejtés");
        EXPECT_EQ(Fokusz(), w->CurrencyEdit1);
        if (e.gepelt)
            Honap(e.gepelt);
        EXPECT_EQ(w->CurrencyEdit1->value(), e.honap) << e.fizNap << " " << (e.gepelt ? e.gepelt : "");
        EXPECT_EQ(Datum(*w), e.kifiz) << e.fizNap << " " << (e.gepelt ? e.gepelt : "");
    }
    EXPECT_TRUE(Uzenetek().empty());
}

TEST_F(SzamfejtTest, OneEmployeeIsCalculatedShownAndStoredOverOnlyItsOwnPayment) {
    Rogzit({TaroltTetel(kHavibe, 2, "2015.03.10", "100", 300000)});   // February's pay stays
    Rogzit({TaroltTetel(kSzabados, 3, "2015.04.10", "100", 200000)}); // another employee's stays
    auto w = Nyit();
    EXPECT_FALSE(w->MaskEdit3->isEnabled()) << "single mode";
    Dolgozora(*w, kHavibe);

    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->Label6->text(), "Havibéres Henrik");
    EXPECT_EQ(w->Label5->text(), "Központ");
    EXPECT_TRUE(w->KeyPreview());
    EXPECT_TRUE(w->MaskEdit4->isReadOnly());
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    ASSERT_NE(Tetel(*w, "100"), nullptr);
    ASSERT_NE(Tetel(*w, "750"), nullptr);
    EXPECT_EQ(w->Label24->text().toStdString(), std::to_string(static_cast<int64_t>(Osszeg(*w, "750"))));
    EXPECT_EQ(w->Label16->text(), "300000") << "income, a plain integer";
    EXPECT_EQ(Sorszamok(w->Lista()), EgytolN(w->Lista().Meret()));
    EXPECT_EQ(w->ProgressBar1->value(), 0);
    // The grid: the list's rows in order, the amount grouped by thousands.
    auto* m = w->DBGrid1->Model();
    ASSERT_EQ(m->rowCount(), static_cast<int>(w->Lista().Meret()));
    EXPECT_EQ(m->index(0, 0).data().toString(), "100");
    EXPECT_EQ(m->index(0, 1).data().toString(), "Havi alapbér");
    EXPECT_EQ(m->index(0, 4).data().toString(), "300 000");
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
    payrolltest::Kepernyokep(*w, "Szamfejtes");

    const std::vector<payroll::Tetel> szamitott = w->Lista().Masolat();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_TRUE(w->MaskEdit4->IsBlank());
    EXPECT_EQ(w->Label24->text(), "");
    EXPECT_EQ(Fokusz(), w->CurrencyEdit1);
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_EQ(Tarolt(kHavibe, 3, "2015.04.10").Masolat(), szamitott);
    EXPECT_EQ(Tarolt(kHavibe, 2, "2015.03.10").Meret(), 1u);
    EXPECT_EQ(Tarolt(kSzabados, 3, "2015.04.10").Meret(), 1u);
}

TEST_F(SzamfejtTest, ASecondPaymentInTheMonthShowsTheMonthsDatesAndGetsNoBaseItems) {
    Rogzit({TaroltTetel(kHavibe, 3, "2015.04.10", "120", 10000)});
    auto w = Nyit();
    Dolgozora(*w, kHavibe, "3", "20150420");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(Datum(*w), "2015.04.20");
    // The month's dates, then why the new payment holds nothing yet: its items are the clerk's.
    ASSERT_EQ(Uzenetek().size(), 1u) << "one box for the opening";
    EXPECT_EQ(Uzenetek()[0], "Az adott hónapra már létezik számfejtés!\r\r"
                             "A hónap számfejtései : \r2015.04.10\r\r"
                             "Figyelem!\rHavibéres Henrik (10000000002) számfejtése egyetlen kifizethető "
                             "tételt sem adott: alapbért a hónap első kifizetése ad, és a hónapnak már van "
                             "tárolt kifizetése; a további kifizetés tételeit jogcímként kell felvinni.");
    EXPECT_EQ(Tetel(*w, "100"), nullptr);
    EXPECT_NE(Tetel(*w, "750"), nullptr);

    // The stored payment itself is loaded as it was, not calculated.
    QTest::keyClick(w->BitBtn9, Qt::Key_Return); // "Mégsem"
    UzenetekTorlese();
    Dolgozora(*w, kHavibe, "3", "20150410");
    // The fixture's stored payment is a lone bonus row: what its recalculation would add (the totals) is
    // named after the month's dates.
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_TRUE(Uzenetek()[0].starts_with("Az adott hónapra már létezik számfejtés!\r\r"
                                          "A hónap számfejtései : \r2015.04.10\r\rFigyelem!\r"))
        << Uzenetek()[0];
    EXPECT_NE(
        Uzenetek()[0].find("\n750 jogcím (Kifizetendő): a tárolt 0\u00a0Ft helyett 10\u00a0000\u00a0Ft"),
        std::string::npos)
        << Uzenetek()[0];
    EXPECT_EQ(w->Lista().Masolat(), Tarolt(kHavibe, 3, "2015.04.10").Masolat());
}

TEST_F(SzamfejtTest, ItemsEditedThroughTheDialogRerunTheStepsAfterThem) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    const double ado = Osszeg(*w, "320");
    const double netto = Osszeg(*w, "750");
    ASSERT_GT(ado, 0);

    {
        // A bonus (code 120) reruns the tax advance.
        auto s = Bevitel("120", "50000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(w->ModositottKod, "120");
    EXPECT_EQ(Osszeg(*w, "120"), 50000);
    EXPECT_EQ(Osszeg(*w, "320"), ado + 8000) << "16 % of the bonus";
    const double netto2 = Osszeg(*w, "750");
    EXPECT_LT(netto2, netto + 50000);
    EXPECT_EQ(w->Label24->text().toStdString(), std::to_string(static_cast<int64_t>(netto2)));
    EXPECT_EQ(Sorszamok(w->Lista()), EgytolN(w->Lista().Meret()));

    {
        // A deduction (410) lies after every step: the tax stays, the net pay goes down by it.
        auto s = Bevitel("410", "1000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(Osszeg(*w, "320"), ado + 8000);
    EXPECT_EQ(Osszeg(*w, "750"), netto2 - 1000);

    // F2 on its row changes it; Del removes it.
    Sorra(*w, "410");
    {
        auto s = Bevitel({}, "3000");
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Osszeg(*w, "410"), 3000);
    EXPECT_EQ(Osszeg(*w, "750"), netto2 - 3000);
    Sorra(*w, "410");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(dialogs_->shown.back().request.text, "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(dialogs_->shown.back().request.defaultButton, MsgButton::No);
    EXPECT_EQ(Tetel(*w, "410"), nullptr);
    EXPECT_EQ(Osszeg(*w, "750"), netto2);

    // "Mégsem" in the dialog changes nothing.
    const std::vector<payroll::Tetel> elotte = w->Lista().Masolat();
    {
        ui::ScopedModalScript s([](QDialog& d) {
            d.show();
            QTest::keyClick(static_cast<TUjJogcimForm&>(d).MaskEdit1, Qt::Key_Escape);
            return d.result();
        });
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(w->Lista().Masolat(), elotte);
}

// A base wage typed in the window is the clerk's: an absence added after it takes its days, the amount
// stays and is stored as typed, and the clerk is told the figure the days would give (300 000 over
// March's 22 workdays: 231 818 for 17 days, 259 091 for 19).
TEST_F(SzamfejtTest, ABaseWageTypedStaysThroughAnAbsenceAddedAfterItAndIsStoredAsTyped) {
    struct Eset {
        const char* beirt;
        const char* kod;
        const char* napok;
        int maradt;
        const char* szamitott;
    };
    for (const Eset& e : {Eset{"250000", "111", "5", 17, "231818"}, Eset{"5000", "108", "3", 19, "259091"},
                          Eset{"250000", "103", "3", 19, "259091"}}) {
        SCOPED_TRACE(std::string(e.beirt) + " " + e.kod);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "100");
        {
            auto s = Bevitel({}, e.beirt);
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        ASSERT_EQ(Osszeg(*w, "100"), std::stod(e.beirt));
        UzenetekTorlese();
        {
            auto s = Bevitel(e.kod, {}, e.napok);
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_NE(Tetel(*w, e.kod), nullptr);
        EXPECT_EQ(Tetel(*w, "100")->SF_NAP, e.maradt);
        EXPECT_EQ(Osszeg(*w, "100"), std::stod(e.beirt));
        const std::string uzenet =
            "Figyelem!\rA távollétek miatt a(z) 100 jogcím napjai 22 helyett " + std::to_string(e.maradt) +
            " lettek. A program nem számolta újra az \"Összeg\" kézzel beírt értékét: a "
            "beírt " +
            common::TagoltSzam(std::stoll(e.beirt)) + " maradt, a számított " +
            common::TagoltSzam(std::stoll(e.szamitott)) +
            " helyett.\rHa a számított értéket kéri, írja át a tételt!";
        const std::vector<std::string> uzenetek = Uzenetek();
        EXPECT_EQ(std::count(uzenetek.begin(), uzenetek.end(), uzenet), 1)
            << (uzenetek.empty() ? "no message" : uzenetek.front());

        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        EXPECT_FALSE(w->SzamfejtesNyitott);
        const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
        ASSERT_NE(tarolt.Elso("100"), nullptr);
        EXPECT_EQ(tarolt.Elso("100")->SF_OSSZEG, std::stod(e.beirt));
        EXPECT_EQ(tarolt.Elso("100")->SF_NAP, e.maradt);
    }
}

// A payment stored as calculated follows the master data when it is reopened: Havibéres Henrik's wage
// raised from 300 000 to 330 000 (or his daily hours cut from 8 to 6), the payment reopened and 5 days of
// paid leave added, the base wage is 330 000 x 17 / 22 = 255 000 (300 000 x 17 / 22 = 231 818 for 102
// hours), no notice calls it typed, and "Rögzítés" stores it. A base wage typed through the dialog
// before the store stays, named beside the computed one.
TEST_F(SzamfejtTest, ABaseWageTheProgramGaveFollowsTheMasterDataWhenReopenedAndATypedOneStays) {
    struct Eset {
        const char* mezo;
        const char* ertek;
        const char* beirt; // typed over the base wage before the first store ("": none)
        double osszeg;
        double ora;
    };
    for (const Eset& e :
         {Eset{"DG_ALAPBER", "330000", "", 255000, 136}, Eset{"DG_NAPIKOTORA", "6", "", 231818, 102},
          Eset{"DG_ALAPBER", "330000", "250000", 250000, 136}}) {
        SCOPED_TRACE(std::string(e.mezo) + " " + e.ertek + " " + e.beirt);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
        DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "8");
        {
            auto w = Nyit();
            Dolgozora(*w, kHavibe);
            ASSERT_TRUE(w->SzamfejtesNyitott);
            if (*e.beirt) {
                Sorra(*w, "100");
                auto s = Bevitel({}, e.beirt);
                QTest::keyClick(w->DBGrid1, Qt::Key_F2);
            }
            QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
            ASSERT_FALSE(w->SzamfejtesNyitott);
        }
        DolgozoMezo(kHavibe, e.mezo, e.ertek);
        UzenetekTorlese();
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        {
            auto s = Bevitel("111", {}, "5");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_NE(Tetel(*w, "111"), nullptr);
        EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 17);
        EXPECT_EQ(Tetel(*w, "100")->SF_ORA, e.ora);
        EXPECT_EQ(Osszeg(*w, "100"), e.osszeg);
        const std::vector<std::string> uzenetek = Uzenetek();
        const auto beirt = std::find_if(uzenetek.begin(), uzenetek.end(),
                                        [](const std::string& u) { return u.find("beírt") != u.npos; });
        if (*e.beirt) {
            ASSERT_NE(beirt, uzenetek.end());
            EXPECT_NE(beirt->find("a beírt 250\u00A0000 maradt, a számított 255\u00A0000 helyett"),
                      std::string::npos)
                << *beirt;
        } else {
            EXPECT_EQ(beirt, uzenetek.end()) << *beirt;
        }
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
        EXPECT_FALSE(w->SzamfejtesNyitott);
        const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
        ASSERT_NE(tarolt.Elso("100"), nullptr);
        EXPECT_EQ(tarolt.Elso("100")->SF_OSSZEG, e.osszeg);
        EXPECT_EQ(tarolt.Elso("100")->SF_BEIRT, *e.beirt ? "O" : "");
    }
}

// Days typed stay, and what is computed from them follows the data as computed figures do, when the
// payment's days change. Havibéres Henrik's March (22 workdays): 20 days typed over the base wage's
// ("100": 300 000 x 20 / 22 = 272 727, 160 hours), stored; his wage raised to 330 000 and his day cut
// to 6 hours. Reopened, a bonus leaves the base as it was paid (its days did not change, no notice); a
// day of leave ("111") then changes the payment's days: the typed 20 days stay, the amount and hours
// are given by the data as they stand, 330 000 x 20 / 22 = 300 000 for 20 x 6 = 120 hours, and the
// notice names each moved figure with both, before "Rögzítés" stores it.
TEST_F(SzamfejtTest, TypedDaysStayAndTheFiguresComputedFromThemFollowWhenThePaymentsDaysChange) {
    DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
    DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "8");
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "100");
        {
            auto s = Bevitel({}, {}, "20");
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        ASSERT_EQ(Tetel(*w, "100")->SF_NAP, 20);
        ASSERT_EQ(Osszeg(*w, "100"), 272727);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    DolgozoMezo(kHavibe, "DG_ALAPBER", "330000");
    DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "6");
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    UzenetekTorlese();
    {
        auto s = Bevitel("120", "10000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_NE(Tetel(*w, "120"), nullptr);
    EXPECT_EQ(Osszeg(*w, "100"), 272727) << "the payment keeps the wage it was paid on";
    EXPECT_EQ(Tetel(*w, "100")->SF_ORA, 160);
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
    {
        auto s = Bevitel("111", {}, "1");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_NE(Tetel(*w, "111"), nullptr);
    EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 20);
    EXPECT_EQ(Tetel(*w, "100")->SF_ORA, 120);
    EXPECT_EQ(Osszeg(*w, "100"), 300000);
    const std::vector<std::string> uzenetek = Uzenetek();
    const std::string uzenet =
        "Figyelem!\rA távollétek megváltoztak, a(z) 100 jogcím kézzel beírt napjai (20) maradtak, a "
        "távollétek szerint számított 21 helyett. A tétel "
        "számításának adatai (a dolgozó alapbére, órabére, napi munkaideje, távolléti díja) a kifizetés "
        "számfejtése óta megváltoztak: a program a(z) 100 jogcím számított értékeit a mostani adatokból "
        "számolta:\n\"Óra\": 160 helyett 120\n\"Összeg\": 272\u00a0727 helyett 300\u00a0000\rHa más értéket "
        "kér, írja "
        "át a tételt!";
    EXPECT_EQ(std::count(uzenetek.begin(), uzenetek.end(), uzenet), 1)
        << (uzenetek.empty() ? "no message" : uzenetek.front());
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
    ASSERT_NE(tarolt.Elso("100"), nullptr);
    EXPECT_EQ(tarolt.Elso("100")->SF_OSSZEG, 300000);
    EXPECT_EQ(tarolt.Elso("100")->SF_ORA, 120);
    EXPECT_EQ(tarolt.Elso("100")->SF_BEIRT, "N");
}

// A stored payment keeps the wage it was paid on in the entry dialog too. Havibéres Henrik's January
// (300 000 a month, 8 hours a day; 21 workdays and New Year's Day: "100" 300 000 x 21 / 22 = 286 364
// for 168 hours, "102" 13 636 for 8) is stored; his wage is then raised to 320 000 and his day cut to
// 6 hours. F2 on each base row and Enter through every field to "OK" changes nothing and tells nothing
// (on the data as they stand "100" would be 305 455 for 126 hours, "102" 14 545 for 6 hours). Days typed
// on "100" (20) compute it anew on the data as they stand, 320 000 x 20 / 22 = 290 909 for 20 x 6 = 120
// hours, and the dialog names both figures of each in one box, as the data moved since the store; the
// window's run after "OK" leaves it so and tells nothing more.
TEST_F(SzamfejtTest, EnterThroughAStoredBaseItemKeepsItsWageAndTypedDaysNameWhatTheDataMoved) {
    DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
    DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "8");
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "1");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        ASSERT_EQ(Osszeg(*w, "100"), 286364);
        ASSERT_EQ(Osszeg(*w, "102"), 13636);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    DolgozoMezo(kHavibe, "DG_ALAPBER", "320000");
    DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "6");
    auto w = Nyit();
    Dolgozora(*w, kHavibe, "1");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    UzenetekTorlese();
    struct Alap {
        const char* kod;
        double osszeg;
        double ora;
    };
    for (const Alap& a : {Alap{"100", 286364, 168}, Alap{"102", 13636, 8}}) {
        SCOPED_TRACE(a.kod);
        Sorra(*w, a.kod);
        {
            auto s = ui::ScopedModalScript([](QDialog& d) {
                auto* f = dynamic_cast<TUjJogcimForm*>(&d);
                EXPECT_NE(f, nullptr);
                if (!f)
                    return 0;
                testsupport::ShowActive(d);
                EXPECT_EQ(Fokusz(), f->DBEdit3) << "the dialog opens on \"Nap\"";
                for (int i = 0; i < 20 && Fokusz() != f->BitBtn1; ++i)
                    Enter();
                EXPECT_EQ(Fokusz(), f->BitBtn1);
                QTest::keyClick(f->BitBtn1, Qt::Key_Return);
                return d.result();
            });
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        const payroll::Tetel* t = Tetel(*w, a.kod);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(payroll::Szam(t->SF_OSSZEG), a.osszeg) << "the payment keeps the wage it was paid on";
        EXPECT_EQ(payroll::Szam(t->SF_ORA), a.ora);
        EXPECT_EQ(payroll::Szam(t->SF_ADOALAP), a.osszeg);
        EXPECT_TRUE(Uzenetek().empty()) << Uzenetek().front();
    }
    Sorra(*w, "100");
    {
        auto s = Beirasok({{&TUjJogcimForm::DBEdit3, "20"}});
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 20);
    EXPECT_EQ(Tetel(*w, "100")->SF_ORA, 120);
    EXPECT_EQ(Osszeg(*w, "100"), 290909);
    EXPECT_EQ(Osszeg(*w, "102"), 13636);
    EXPECT_EQ(Uzenetek(),
              std::vector<std::string>{
                  "Figyelem!\rA \"Nap\" megváltozott. A tétel számításának adatai (a dolgozó "
                  "alapbére, órabére, napi munkaideje, távolléti díja) a kifizetés számfejtése óta "
                  "megváltoztak: a program a(z) 100 jogcím számított értékeit a mostani adatokból "
                  "számolta:\n\"Óra\": 168 helyett 120\n\"Összeg\": 286\u00a0364 helyett "
                  "290\u00a0909\rHa más értéket kér, írja át a tételt!"});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 1, "2015.02.10");
    ASSERT_NE(tarolt.Elso("100"), nullptr);
    EXPECT_EQ(tarolt.Elso("100")->SF_OSSZEG, 290909);
    EXPECT_EQ(tarolt.Elso("100")->SF_ORA, 120);
}

// The notices of one recalculation come in one box, as the opening's do. Havibéres Henrik's March (22
// workdays, 300 000) is stored; his wage is raised to 330 000 and his leave limit set to 2 days. Three
// days of leave ("111") added through the window take the base wage to 19 days, given again on the data
// as they stand (330 000 x 19 / 22 = 285 000 for 152 hours, named with the paid 300 000 and 176 hours),
// and exceed the limit: one box holds both notices, in the run's order.
TEST_F(SzamfejtTest, TheNoticesOfOneRecalculationComeInOneBox) {
    DolgozoMezo(kHavibe, "DG_ALAPBER", "300000");
    DolgozoMezo(kHavibe, "DG_NAPIKOTORA", "8");
    DolgozoMezo(kHavibe, "DG_SZABKER", "2");
    HavibertRogzit();
    if (HasFatalFailure())
        return;
    DolgozoMezo(kHavibe, "DG_ALAPBER", "330000");
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    UzenetekTorlese();
    {
        auto s = Bevitel("111", {}, "3");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_NE(Tetel(*w, "111"), nullptr);
    EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 19);
    EXPECT_EQ(Osszeg(*w, "100"), 285000);
    EXPECT_EQ(Uzenetek(),
              std::vector<std::string>{
                  "Figyelem!\rA távollétek miatt a(z) 100 jogcím napjai 22 helyett 19 lettek. A "
                  "tétel számításának adatai (a dolgozó alapbére, órabére, napi munkaideje, "
                  "távolléti díja) a kifizetés számfejtése óta megváltoztak: a program a(z) 100 "
                  "jogcím számított értékeit a mostani adatokból számolta:\n\"Óra\": 176 helyett "
                  "152\n\"Összeg\": 300\u00a0000 helyett 285\u00a0000\rHa más értéket kér, írja át "
                  "a tételt!\r\r"
                  "A(z) 10000000002 törzsszámú dolgozónak szabadságkeret túllépése van:\r2 "
                  "megengedett / 3 felhasznált"});
}

// A recurring row the clerk deletes from a payment (the Delete key, the question answered) stays
// deleted through the payment's recalculations and its store.
TEST_F(SzamfejtTest, ARecurringRowDeletedFromAPaymentStaysDeleted) {
    data::FillTable(*db_, Tabla("RJogcim"), {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG"},
                    {{std::string(kHavibe), std::string("410"), std::string("1"), std::string("20000")}});
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_EQ(Osszeg(*w, "410"), 20000);
    Sorra(*w, "410");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Tetel(*w, "410"), nullptr);
    {
        auto s = Bevitel("120", "10000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_NE(Tetel(*w, "120"), nullptr);
    EXPECT_EQ(Tetel(*w, "410"), nullptr) << "the recalculation brings it in no more";
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
    EXPECT_EQ(tarolt.Elso("410"), nullptr);
    EXPECT_EQ(tarolt.ToroltIsmetlodokSzovege(), "410/1");
}

// An amount typed over a recurring item given as an amount (F2, "Összeg", "OK") is the clerk's: the row
// shows it at once, the month's share the program gives is named beside it, and it stays through a
// later edit of a lower code (a 1 000 bonus, "120"), the store, and the month's re-share when a payment
// dated before it is stored. 410 of 20 000 typed 15 000, 130 of 10 000 typed 4 000, 400 given as
// 10 000 typed 6 000, 273 and 302 alike, and 410 typed 0.
TEST_F(SzamfejtTest, AnAmountTypedOverARecurringAmountStaysThroughAnEditTheStoreAndTheReShare) {
    struct Eset {
        const char* kod;
        const char* havi;
        const char* beirt;
    };
    for (const Eset& e :
         {Eset{"410", "20000", "15000"}, Eset{"130", "10000", "4000"}, Eset{"400", "10000", "6000"},
          Eset{"273", "5000", "3000"}, Eset{"302", "2000", "1500"}, Eset{"410", "20000", "0"}}) {
        SCOPED_TRACE(std::string(e.kod) + " " + e.beirt);
        const double beirt = std::stod(e.beirt);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        Ismetlodo(e.kod, e.havi);
        {
            auto w = Nyit();
            Dolgozora(*w, kHavibe);
            ASSERT_TRUE(w->SzamfejtesNyitott);
            ASSERT_EQ(Osszeg(*w, e.kod), std::stod(e.havi));
            UzenetekTorlese();
            Sorra(*w, e.kod);
            {
                auto s = Bevitel({}, e.beirt);
                QTest::keyClick(w->DBGrid1, Qt::Key_F2);
            }
            ASSERT_NE(Tetel(*w, e.kod), nullptr);
            EXPECT_EQ(Osszeg(*w, e.kod), beirt) << "the row at once";
            EXPECT_EQ(Tetel(*w, e.kod)->SF_BEIRT, "O");
            {
                auto s = Bevitel("120", "1000");
                QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
            }
            ASSERT_NE(Tetel(*w, e.kod), nullptr);
            EXPECT_EQ(Osszeg(*w, e.kod), beirt) << "through an edit of a lower code";
            EXPECT_TRUE(Uzente(
                Mellette(common::TagoltSzam(std::stoll(e.beirt)), common::TagoltSzam(std::stoll(e.havi)))))
                << (Uzenetek().empty() ? "no message" : Uzenetek().back());
            QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
            ASSERT_FALSE(w->SzamfejtesNyitott);
        }
        const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
        ASSERT_NE(tarolt.Elso(e.kod), nullptr);
        EXPECT_EQ(tarolt.Elso(e.kod)->SF_OSSZEG, beirt) << "stored";
        KorabbiKifizetes("20150405", "50000");
        const payroll::TetelLista ujra = Tarolt(kHavibe, 3, "2015.04.10");
        ASSERT_NE(ujra.Elso(e.kod), nullptr);
        EXPECT_EQ(ujra.Elso(e.kod)->SF_OSSZEG, beirt) << "through the month's re-share";
    }
}

// The clerk's way round a recurring amount: its row deleted from the month's first payment, and the
// code added by hand for 15 000. The item added by hand is the month's taking of the recurring 20 000:
// the month's next payment carries the remaining 5 000, not the 20 000 again; 3 000 typed over that
// remainder is the clerk's, and stays through a later edit and the store.
TEST_F(SzamfejtTest, AnItemOfARecurringCodeAddedByHandIsTheMonthsTakingOfIt) {
    Ismetlodo("410", "20000");
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "410");
        Answer({MsgButton::Yes});
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
        ASSERT_EQ(Tetel(*w, "410"), nullptr);
        {
            auto s = Bevitel("410", "15000");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_EQ(Osszeg(*w, "410"), 15000);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    auto w = Nyit();
    Dolgozora(*w, kHavibe, "3", "20150420");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    {
        auto s = Bevitel("120", "50000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(Osszeg(*w, "410"), 5000) << "the month's remainder";
    Sorra(*w, "410");
    {
        auto s = Bevitel({}, "3000");
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Osszeg(*w, "410"), 3000);
    {
        auto s = Bevitel("130", "1000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(Osszeg(*w, "410"), 3000) << "through an edit of a lower code";
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    ASSERT_FALSE(w->SzamfejtesNyitott);
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.20");
    ASSERT_NE(tarolt.Elso("410"), nullptr);
    EXPECT_EQ(tarolt.Elso("410")->SF_OSSZEG, 3000);
}

// A garnishment ("400") entered by hand at 10 % is 10 % of the 196 500 net, 19 650; a 10 000 bonus
// entered after it makes it 20 305, 10 % of 203 050. A payment an earlier build stored with it left at
// 19 650 beside the bonus gets 20 305 through F2 and Enter over "Százalék" with 11 typed and then 10
// again, and no box blames the master data, which the percentage does not follow.
TEST_F(SzamfejtTest, AHandEnteredPercentageFollowsItsBaseInTheWindowAndThroughItsPercentage) {
    const auto szazalekkal = [](const QString& kod, const QString& szazalek) {
        return ui::ScopedModalScript([kod, szazalek](QDialog& d) {
            auto* f = dynamic_cast<TUjJogcimForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            testsupport::ShowActive(d);
            QTest::keyClicks(f->MaskEdit1, kod);
            QTest::keyClick(f->MaskEdit1, Qt::Key_Return);
            f->DBEdit7->setFocus();
            QTest::keyClick(f->DBEdit7, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(f->DBEdit7, szazalek);
            QTest::keyClick(f->DBEdit7, Qt::Key_Return);
            f->BitBtn1->setFocus();
            QTest::keyClick(f->BitBtn1, Qt::Key_Return);
            return d.result();
        });
    };
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        {
            auto s = szazalekkal("400", "10");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_EQ(Osszeg(*w, "400"), 19650);
        {
            auto s = Bevitel("120", "10000");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        EXPECT_EQ(Osszeg(*w, "400"), 20305);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    EXPECT_EQ(payroll::Szam(Tarolt(kHavibe, 3, "2015.04.10").Elso("400")->SF_OSSZEG), 20305);
    db_->Exec("UPDATE " + Tabla("Szamfejt") + " SET SF_OSSZEG = 19650 WHERE SF_JCKOD = '400'");
    UzenetekTorlese();
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_EQ(Osszeg(*w, "400"), 19650);
    // The opening names what the recalculation will take, before the clerk types anything.
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_NE(Uzenetek()[0].find("\n400 jogcím (Letiltás): a tárolt 19\u00a0650\u00a0Ft helyett "
                                 "20\u00a0305\u00a0Ft (655\u00a0Ft-tal több)"),
              std::string::npos)
        << Uzenetek()[0];
    UzenetekTorlese();
    Sorra(*w, "400");
    {
        auto s = Beirasok({{&TUjJogcimForm::DBEdit7, "11"}, {&TUjJogcimForm::DBEdit7, "10"}});
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Osszeg(*w, "400"), 20305);
    for (const std::string& u : Uzenetek())
        EXPECT_EQ(u.find("megváltoztak"), std::string::npos) << u;
}

// The program's figure typed back is the program's again: the base wage's days typed 20 and then 22
// again follow 5 days of leave added after them (17); a recurring 10 % ("400") typed 12 and then 10
// again follows the recurring item raised to 15 % when the stored payment is next recalculated. A
// percentage typed 12 and kept stays 12 there, named beside the recurring item's 15.
TEST_F(SzamfejtTest, TheProgramsFigureTypedBackFollowsItsRuleAndATypedPercentageIsNamed) {
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "100");
        {
            auto s = Beirasok({{&TUjJogcimForm::DBEdit3, "20"}, {&TUjJogcimForm::DBEdit3, "22"}});
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        ASSERT_EQ(Tetel(*w, "100")->SF_NAP, 22);
        EXPECT_EQ(Tetel(*w, "100")->SF_BEIRT, "");
        {
            auto s = Bevitel("111", {}, "5");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 17);
        EXPECT_EQ(Osszeg(*w, "100"), 231818);
    }
    for (const std::string beirt : {"10", "12"}) {
        SCOPED_TRACE(beirt);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        Ismetlodo("400", "0", "10");
        {
            auto w = Nyit();
            Dolgozora(*w, kHavibe);
            ASSERT_TRUE(w->SzamfejtesNyitott);
            Sorra(*w, "400");
            {
                auto s = Beirasok({{&TUjJogcimForm::DBEdit7, "12"},
                                   {&TUjJogcimForm::DBEdit7, QString::fromStdString(beirt)}});
                QTest::keyClick(w->DBGrid1, Qt::Key_F2);
            }
            ASSERT_NE(Tetel(*w, "400"), nullptr);
            EXPECT_EQ(Tetel(*w, "400")->SF_SZAZALEK, std::stod(beirt));
            EXPECT_EQ(Tetel(*w, "400")->SF_BEIRT, beirt == "12" ? "S" : "");
            QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
            ASSERT_FALSE(w->SzamfejtesNyitott);
        }
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_SZAZ = 15");
        UzenetekTorlese();
        auto w = Nyit();
        Dolgozora(*w, kHavibe);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        {
            auto s = Bevitel("120", "1000");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_NE(Tetel(*w, "400"), nullptr);
        EXPECT_EQ(Tetel(*w, "400")->SF_SZAZALEK, beirt == "12" ? 12 : 15);
        EXPECT_EQ(Uzente(Mellette("12", "15")), beirt == "12")
            << (Uzenetek().empty() ? "no message" : Uzenetek().back());
    }
}

// A payment stored by the build before the mark of the typed figures, its rows as the year's step 8
// leaves them (the mark's field empty), or by the first build of the mark, which left it empty where
// the clerk typed nothing and where it could not tell a typed figure: a tax base typed 240 000 over
// 300 000 and a transfer given as 20 000 typed 25 000 are read as that build read them: named beside
// the program's figure when the payment opens, before anything is changed, and kept through a bonus
// added, 5 days of leave, F2 and "OK" with nothing typed, and the store, which stores its mark; and
// through the re-share when a payment dated before it is stored. An amount of its own of a recurring
// item (a bonus "130", kind 08, given as 10 000 and stored as 12 000; a SZÉP card "273" given as 5 000
// stored as 3 000) was no typed figure there (the build before the mark kept the row's amount as the
// item's own, the first marking one gave it the recurring item's at every recalculation): it is named
// at the opening with the figure its recalculation gives, which each of those steps gives it; the
// re-share keeps what the stored payment took.
// A base wage's amount and hours that build computed over the wage and daily hours as they stood then,
// which the row cannot tell from typed ones (250 000 and 150 hours over today's 300 000 and 176): the
// program's, kept while its days are, given anew by 5 days of leave and named then with both figures.
TEST_F(SzamfejtTest, AFigureTypedUnderTheBuildBeforeTheMarkIsKeptAndNamed) {
    struct Eset {
        const char* kod;
        Mezo mezo;
        payroll::SzamMezo ertek;
        const char* beirt;
        int64_t szamitott;
        const char* jel;                     // the mark the earlier build stored: nullptr for none (NULL)
        bool programe = false;               // the base wage's figure the earlier build computed
        const char* szabadsagUtan = nullptr; // with 5 days of leave
        bool kovet = false;                  // an amount of its own: the recurring item's
    };
    const Eset esetek[] = {
        {"100", &TUjJogcimForm::DBEdit11, &payroll::Tetel::SF_ADOALAP, "240000", 300000, nullptr},
        {"420", &TUjJogcimForm::DBEdit2, &payroll::Tetel::SF_OSSZEG, "25000", 20000, nullptr},
        {"130", &TUjJogcimForm::DBEdit2, &payroll::Tetel::SF_OSSZEG, "12000", 10000, "", false, nullptr,
         true},
        {"273", &TUjJogcimForm::DBEdit2, &payroll::Tetel::SF_OSSZEG, "3000", 5000, nullptr, false, nullptr,
         true},
        {"100", &TUjJogcimForm::DBEdit2, &payroll::Tetel::SF_OSSZEG, "250000", 300000, nullptr, true,
         "231818"},
        {"100", &TUjJogcimForm::DBEdit4, &payroll::Tetel::SF_ORA, "150", 176, nullptr, true, "136"},
    };
    enum Lepes { Premium, Szabadsag, SemmiBeirva, Ujraosztas };
    for (const Eset& e : esetek)
        for (const Lepes lepes : {Premium, Szabadsag, SemmiBeirva, Ujraosztas}) {
            SCOPED_TRACE(std::string(e.kod) + " " + e.beirt + " " + std::to_string(lepes));
            const double beirt = std::stod(e.beirt);
            db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
            Ismetlodo(e.kod == std::string("100") ? "420" : e.kod, e.kod == std::string("273")   ? "5000"
                                                                   : e.kod == std::string("130") ? "10000"
                                                                                                 : "20000");
            {
                auto w = Nyit();
                Dolgozora(*w, kHavibe);
                ASSERT_TRUE(w->SzamfejtesNyitott);
                Sorra(*w, e.kod);
                {
                    auto s = Beirasok({{e.mezo, e.beirt}});
                    QTest::keyClick(w->DBGrid1, Qt::Key_F2);
                }
                ASSERT_EQ(Tetel(*w, e.kod)->*e.ertek, beirt);
                QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
                ASSERT_FALSE(w->SzamfejtesNyitott);
            }
            db_->Exec("UPDATE " + Tabla("Szamfejt") + " SET SF_BEIRT = " + (e.jel ? "''" : "NULL"));
            if (lepes == Ujraosztas) {
                UzenetekTorlese();
                KorabbiKifizetes("20150405", "50000");
                const payroll::TetelLista ujra = Tarolt(kHavibe, 3, "2015.04.10");
                ASSERT_NE(ujra.Elso(e.kod), nullptr);
                EXPECT_EQ(ujra.Elso(e.kod)->*e.ertek, beirt);
                // Named by the store whose re-share stored its mark, whether or not a figure moved.
                EXPECT_EQ(Uzente(Mellette(common::TagoltSzam(std::stoll(e.beirt)),
                                          common::TagoltSzam(e.szamitott))),
                          !e.programe && !e.kovet)
                    << (Uzenetek().empty() ? "no message" : Uzenetek().back());
                continue;
            }
            UzenetekTorlese();
            auto w = Nyit();
            Dolgozora(*w, kHavibe);
            ASSERT_TRUE(w->SzamfejtesNyitott);
            const std::string beirtSzoveg = common::TagoltSzam(std::stoll(e.beirt));
            EXPECT_EQ(Uzente(Mellette(beirtSzoveg, common::TagoltSzam(e.szamitott))), !e.programe && !e.kovet)
                << (Uzenetek().empty() ? "no message" : Uzenetek().back());
            EXPECT_FALSE((e.programe || e.kovet) && Uzente("kézzel beírt")) << Uzenetek().back();
            EXPECT_EQ(Uzente("a tárolt " + beirtSzoveg + "\u00a0Ft helyett " +
                             common::TagoltSzam(e.szamitott) + "\u00a0Ft"),
                      e.kovet)
                << (Uzenetek().empty() ? "no message" : Uzenetek().back());
            ASSERT_EQ(Tetel(*w, e.kod)->*e.ertek, beirt) << "as stored";
            if (lepes == Premium) {
                auto s = Bevitel("120", "1000");
                QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
            } else if (lepes == Szabadsag) {
                auto s = Bevitel("111", {}, "5");
                QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
            } else {
                Sorra(*w, e.kod);
                auto s = Beirasok({});
                QTest::keyClick(w->DBGrid1, Qt::Key_F2);
            }
            ASSERT_NE(Tetel(*w, e.kod), nullptr);
            // F2 and "OK" over a payment's row run the steps after its code: the row stands as the
            // dialog gave it back.
            const bool sajatSora = lepes == SemmiBeirva && masterdata::KifizetesKod(e.kod);
            const double utana = e.kovet && !sajatSora                   ? static_cast<double>(e.szamitott)
                                 : lepes == Szabadsag && e.szabadsagUtan ? std::stod(e.szabadsagUtan)
                                                                         : beirt;
            EXPECT_EQ(Tetel(*w, e.kod)->*e.ertek, utana);
            if (utana != beirt && !e.kovet) {
                EXPECT_TRUE(
                    Uzente(beirtSzoveg + " helyett " + common::TagoltSzam(static_cast<int64_t>(utana))))
                    << (Uzenetek().empty() ? "no message" : Uzenetek().back());
            }
            QTest::keyClick(w->BitBtn11, Qt::Key_Return);
            ASSERT_FALSE(w->SzamfejtesNyitott);
            const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
            ASSERT_NE(tarolt.Elso(e.kod), nullptr);
            EXPECT_EQ(tarolt.Elso(e.kod)->*e.ertek, utana) << "stored";
            engine::Statement jel(*db_, "SELECT COUNT(*) FROM " + Tabla("Szamfejt") +
                                            " WHERE SF_BEIRT IS NULL OR SF_BEIRT = ''");
            ASSERT_TRUE(jel.Step());
            EXPECT_EQ(jel.ColumnInt(0), 0) << "every row stored with its mark";
        }
}

// A payment whose base wage (300 000 for March's 22 workdays) the build before the mark computed, the
// wage raised to 330 000 since: the opening calls nothing of it typed, and 5 days of leave give the base
// wage 17 days of the wage as it stands (255 000, named beside the 300 000 it was paid) beside 75 000
// of leave pay: 330 000 of base pay in a 330 000 month.
TEST_F(SzamfejtTest, ABaseWageTheBuildBeforeTheMarkComputedIsTheProgramsAfterARaise) {
    HavibertRogzit();
    if (HasFatalFailure())
        return;
    db_->Exec("UPDATE " + Tabla("Szamfejt") + " SET SF_BEIRT = NULL");
    db_->Exec("UPDATE " + Tabla("Dolgozo") + " SET DG_ALAPBER = 330000 WHERE DG_TORZSSZAM = '" + kHavibe +
              "'");
    UzenetekTorlese();
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_FALSE(Uzente("kézzel beírt")) << (Uzenetek().empty() ? "no message" : Uzenetek().back());
    ASSERT_EQ(Osszeg(*w, "100"), 300000) << "the wage it was paid on";
    {
        auto s = Bevitel("111", {}, "5");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_EQ(Osszeg(*w, "100"), 255000);
    EXPECT_EQ(Osszeg(*w, "111"), 75000);
    EXPECT_TRUE(Uzente(common::TagoltSzam(300000) + " helyett " + common::TagoltSzam(255000)))
        << (Uzenetek().empty() ? "no message" : Uzenetek().back());
    EXPECT_FALSE(Uzente("kézzel beírt")) << Uzenetek().back();
}

// A store that waits for another workstation's write past its limit is refused naming the data it
// waited for, as a table's refusal does; nothing is stored and the list stays open.
TEST_F(SzamfejtTest, AStoreRefusedAfterTheWaitNamesTheData) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    db_->SetBusyTimeout(300);
    engine::Database masik(db_->Path());
    masik.Exec("BEGIN IMMEDIATE");
    UzenetekTorlese();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    masik.Exec("ROLLBACK");
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_EQ(Uzenetek()[0],
              "A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\rAz adatbázist "
              "egy másik munkaállomás foglalja! Próbálja újra néhány másodperc múlva! (Számfejtés, "
              "001 cég)");
    EXPECT_TRUE(w->SzamfejtesNyitott) << "the clerk's list is still open";
    EXPECT_TRUE(Tarolt(kHavibe, 3, "2015.04.10").Ures());
}

TEST_F(SzamfejtTest, AStorageErrorLosesNeitherTheStoredPaymentNorTheList) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    const std::vector<payroll::Tetel> tarolt = Tarolt(kHavibe, 3, "2015.04.10").Masolat();
    ASSERT_FALSE(tarolt.empty());

    Dolgozora(*w, kHavibe);
    Sorra(*w, "100");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    const std::vector<payroll::Tetel> szerkesztett = w->Lista().Masolat();
    db_->Exec("CREATE TRIGGER tele BEFORE INSERT ON " + engine::QuoteTableName(Tabla("Szamfejt")) +
              " BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    UzenetekTorlese();
    // The wage deleted, the payment pays nothing: the clerk stores it all the same.
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    ASSERT_EQ(Uzenetek().size(), 2u);
    EXPECT_EQ(Uzenetek()[0].rfind("A kifizetésnek nincs jövedelem- vagy juttatástétele", 0), 0u)
        << Uzenetek()[0];
    EXPECT_NE(Uzenetek()[1].find("A számfejtés rögzítése nem sikerült"), std::string::npos) << Uzenetek()[1];
    // A refusal by the database is told in the program's words, not SQLite's.
    EXPECT_NE(Uzenetek()[1].find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos)
        << Uzenetek()[1];
    EXPECT_TRUE(w->SzamfejtesNyitott) << "the clerk's list is still open";
    EXPECT_EQ(w->Lista().Masolat(), szerkesztett);
    EXPECT_EQ(Tarolt(kHavibe, 3, "2015.04.10").Masolat(), tarolt);

    db_->Exec("DROP TRIGGER tele");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_EQ(Sorszamok(Tarolt(kHavibe, 3, "2015.04.10")), EgytolN(szerkesztett.size()));
    EXPECT_EQ(Tarolt(kHavibe, 3, "2015.04.10").Elso("100"), nullptr) << "the deleted code's row is gone";
}

// Another workstation stores the same payment while this window's list is open: "Rögzítés" refuses
// the stale list, says so, and leaves the other workstation's items as they are.
TEST_F(SzamfejtTest, AListBuiltBeforeAnotherWorkstationStoredIsNotStoredOverIt) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    const payroll::TetelKulcs kulcs{kHavibe, 3, SzamfejtesTest::Datum("2015.04.10")};
    {
        engine::Database b(engine::DatabasePathInFolder(dir_.string()));
        payroll::TetelLista masik;
        payroll::Tetel t = TaroltTetel(kHavibe, 3, "2015.04.10", "120", 50000);
        masik.Hozzaad(t);
        payroll::TetelekRogzitese(b, Tabla("Szamfejt"), kulcs, masik, {});
    }
    const std::vector<payroll::Tetel> szerkesztett = w->Lista().Masolat();
    UzenetekTorlese();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_NE(Uzenetek()[0].find(payroll::kMasikMunkaallomasModositotta), std::string::npos) << Uzenetek()[0];
    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->Lista().Masolat(), szerkesztett);
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
    ASSERT_EQ(tarolt.Meret(), 1u);
    EXPECT_EQ(payroll::Szam(tarolt.Elso("120")->SF_OSSZEG), 50000);

    // "Mégsem" and the employee again: the stored items load, and they can be stored.
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    Dolgozora(*w, kHavibe);
    EXPECT_EQ(w->Lista().Meret(), 1u);
    UzenetekTorlese();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_TRUE(Uzenetek().empty()) << Uzenetek()[0];
    EXPECT_FALSE(w->SzamfejtesNyitott);
}

TEST_F(SzamfejtTest, ClearingAndStoringAnEmptyListAsksFirst) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    Dolgozora(*w, kHavibe);
    ASSERT_FALSE(w->Lista().Ures());
    QTest::keyClick(w->BitBtn12, Qt::Key_Return); // "Számf. törlés"
    EXPECT_TRUE(w->Lista().Ures());
    EXPECT_EQ(w->DBGrid1->Model()->rowCount(), 0);
    EXPECT_TRUE(w->SzamfejtesNyitott);

    UzenetekTorlese();
    Answer({MsgButton::No});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"Valóban törli a tárgyhavi számfejtést?"}));
    EXPECT_EQ(dialogs_->shown.back().request.defaultButton, MsgButton::No);
    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_FALSE(Tarolt(kHavibe, 3, "2015.04.10").Ures());

    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_TRUE(Tarolt(kHavibe, 3, "2015.04.10").Ures());
}

TEST_F(SzamfejtTest, TheEmployeesDatesAndDataAreToldWithoutStoppingTheCalculation) {
    DolgozoMezo("10000000008", "DG_BERFORM", "1"); // an entrepreneur member with a pay form
    DolgozoMezo("10000000008", "DG_VALLALKMINBER", "");
    struct Eset {
        const char* id;
        const char* kifiz;
        std::vector<std::string> uzenetek;
    };
    for (const Eset& e : {
             Eset{kBelepo, "20150410", {"A dolgozó belépés dátuma : 2015.03.10"}},
             Eset{kBelepo,
                  "20150305",
                  {"A dolgozó belépés dátuma : 2015.03.10", "A dolgozó még nem lépett be!"}},
             Eset{kKilepo, "20150410", {"A dolgozó kilépett!"}},
             Eset{"10000000008",
                  "20150410",
                  {"A dolgozó bérformája nem 0!",
                   "Figyelem!\rA \"Törzskezelés/Dolgozó/Kötelezettségek/Vállalkozói minimálbér\" mezőt ki "
                   "kell "
                   "tölteni!",
                   // With a pay form he is no entrepreneur member to the calculation: nothing is paid.
                   "Figyelem!\rVállalkozó Viktor (10000000008) számfejtése egyetlen kifizethető tételt sem "
                   "adott: "
                   "az alkalmazási minőség \"6\" (Társas vállalkozó) és a bérforma \"1\" (Havibéres) mellé a "
                   "program nem számfejt alapbért: a díjat, bért jogcímként kell felvinni."}},
         }) {
        auto w = Nyit();
        UzenetekTorlese();
        Dolgozora(*w, e.id, "3", e.kifiz);
        EXPECT_EQ(Uzenetek(), e.uzenetek) << e.id << " " << e.kifiz;
        EXPECT_TRUE(w->SzamfejtesNyitott) << e.id;
        QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    }
    const auto& hiba = dialogs_->shown;
    EXPECT_EQ(hiba[hiba.size() - 3].request.icon, common::MsgIcon::Error);
    EXPECT_EQ(hiba[hiba.size() - 2].request.icon, common::MsgIcon::Warning);
    EXPECT_EQ(hiba[hiba.size() - 2].request.caption, "Üzenet");

    // The leaver opened for April, after the month of the exit: one notice for the one fact, the run's,
    // which names her and why nothing is paid.
    {
        auto w = Nyit();
        UzenetekTorlese();
        Dolgozora(*w, kKilepo, "4", "20150510");
        EXPECT_EQ(Uzenetek(),
                  (std::vector<std::string>{
                      "Figyelem!\rKilépő Klára (10000000007) számfejtése egyetlen kifizethető tételt "
                      "sem adott: a hónap egyetlen napján sem állt munkaviszonyban (belépés, kilépés "
                      "dátuma)."}));
        EXPECT_TRUE(w->SzamfejtesNyitott);
        QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    }
    // An unknown register number: told, the number kept for mending, the focus back.
    auto w = Nyit();
    UzenetekTorlese();
    Dolgozora(*w, "99999999999");
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A(z) \"Törzsszám\" mező: Ilyen törzsszám nem létezik!"}));
    EXPECT_EQ(Fokusz(), w->MaskEdit4);
    EXPECT_EQ(w->MaskEdit4->Value(), "99999999999");
    EXPECT_FALSE(w->SzamfejtesNyitott);
}

// The clerk's own change that leaves the month with nothing payable is named when the list is
// recalculated, as a calculation that gives nothing is: deleting the only wage item of the month.
TEST_F(SzamfejtTest, ARecalculationThatLeavesNothingPayableNamesTheEmployee) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_NE(Tetel(*w, "100"), nullptr);
    UzenetekTorlese();
    Sorra(*w, "100");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(Tetel(*w, "100"), nullptr);
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{
                  "Valóban törölni szeretné a rekordot?",
                  "Figyelem!\rHavibéres Henrik (10000000002) számfejtése egyetlen kifizethető tételt "
                  "sem adott: egyik tételének sincs kifizethető összege."}));
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
}

// An unknown register number or workplace stays in its field for mending: told once on leaving,
// naming the field; the calculation does not open on it, and opens once the code is mended.
TEST_F(SzamfejtTest, AnUnknownCodeStaysForMendingAndNothingOpensUntilItIsMended) {
    struct Eset {
        int mod;
        const char* uzenet;
        QString jo;
    };
    for (const Eset& e : {Eset{0, "A(z) \"Törzsszám\" mező: Ilyen törzsszám nem létezik!", kHavibe},
                          Eset{1, "A(z) \"Munkahely\" mező: Ilyen munkahely nem létezik!", "2"}}) {
        SCOPED_TRACE(e.uzenet);
        auto w = Nyit(e.mod);
        ui::MaskEdit* kod = e.mod == 0 ? w->MaskEdit4 : w->MaskEdit3;
        w->CurrencyEdit1->setFocus();
        Honap("3", "20150305");
        ASSERT_EQ(Fokusz(), kod);
        UzenetekTorlese();
        Gepel("7");
        QTest::keyClick(kod, Qt::Key_Tab);
        EXPECT_EQ(Uzenetek(), (std::vector<std::string>{e.uzenet}));
        EXPECT_EQ(common::Trim(kod->Value()), "7");
        EXPECT_EQ(Fokusz(), kod);
        QCoreApplication::processEvents();
        EXPECT_EQ(kod->selectedText().trimmed(), "7");
        // Started on it: refused again, nothing opens.
        UzenetekTorlese();
        Enter();
        EXPECT_EQ(Uzenetek(), (std::vector<std::string>{e.uzenet}));
        EXPECT_FALSE(w->SzamfejtesNyitott);
        EXPECT_EQ(common::Trim(kod->Value()), "7");
        // Mended: the calculation opens.
        UzenetekTorlese();
        Gepel(e.jo);
        Enter();
        EXPECT_TRUE(w->SzamfejtesNyitott);
        QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    }
}

TEST_F(SzamfejtTest, AnInsuredEmployeeWithoutLiabilitiesIsNamedInANotice) {
    for (const std::string& m : masterdata::AlapKotelezettsegMezok())
        DolgozoMezo(kHavibe, m, "N");
    auto w = Nyit();
    UzenetekTorlese();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott) << "a notice, the calculation goes on";
    ASSERT_EQ(Uzenetek().size(), 1u);
    const std::string u = Uzenetek()[0];
    EXPECT_EQ(u.rfind("Figyelem!\r", 0), 0u) << u;
    EXPECT_NE(u.find(std::string("(") + kHavibe + ")"), std::string::npos) << u;
    EXPECT_NE(u.find(common::Trim(data::DM1->TableDolgozo.FieldByName("DG_NEV").AsString())),
              std::string::npos)
        << u;
    EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Warning);
    EXPECT_EQ(Osszeg(*w, "300"), 0) << "no pension contribution taken";
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);

    // The social contribution tax alone ticked (as the import's year-start rule leaves an employee
    // whose file had no liabilities): the four contributions not ticked are named. A kind insured
    // only above a threshold: no notice of liabilities; the agency contract ("3") gets no base wage
    // item either, and its empty month is named with the reason.
    for (const auto& [szha, alkmin] : {std::pair{"I", "1"}, std::pair{"N", "3"}}) {
        DolgozoMezo(kHavibe, "DG_SZHA", szha);
        DolgozoMezo(kHavibe, "DG_ALKMIN", alkmin);
        w.reset();
        w = Nyit();
        UzenetekTorlese();
        Dolgozora(*w, kHavibe);
        if (std::string(alkmin) == "3") {
            EXPECT_EQ(Uzenetek(),
                      std::vector<std::string>{
                          "Figyelem!\rHavibéres Henrik (10000000002) számfejtése egyetlen kifizethető "
                          "tételt sem adott: az alkalmazási minőség \"3\" (Megbízási jogviszony) és a "
                          "bérforma \"1\" (Havibéres) mellé a program nem számfejt alapbért: a díjat, "
                          "bért jogcímként kell felvinni."});
        } else {
            ASSERT_EQ(Uzenetek().size(), 1u);
            EXPECT_NE(Uzenetek()[0].find("lapon nincs bejelölve: \"Nyugdíjjárulék\", \"Eg. bizt. járulék "
                                         "term.\", \"Eg. bizt. járulék pénz\", \"Munkaerő piaci jár. d.\". "
                                         "A számfejtés ezeket nem számolja!"),
                      std::string::npos)
                << Uzenetek()[0];
            EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Warning);
        }
        QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    }
}

TEST_F(SzamfejtTest, F2AndF3PickTheEmployeeF3OnlyThoseNotYetCalculatedInTheMonth) {
    Rogzit({TaroltTetel(kHavibe, 3, "2015.03.20", "120", 1000)}); // calculated in March
    // Brought-forward amounts are no payment of the month: he is still to be calculated.
    Rogzit({TaroltTetel(kOrabere, 3, "2015.03.03", "800", 450000),
            TaroltTetel(kOrabere, 3, "2015.03.03", "802", 72000)});
    auto w = Nyit();
    w->CurrencyEdit1->setFocus();
    Honap("3");
    std::vector<std::string> kinalt;
    std::vector<std::string> sql;
    {
        ui::ScopedModalScript s([&](QDialog& d) {
            auto* f = dynamic_cast<forms::TKivalasztSQLForm*>(&d);
            EXPECT_NE(f, nullptr);
            if (!f)
                return 0;
            sql = f->SQLSorok();
            d.show();
            auto* m = f->DBGrid1->Model();
            for (int r = 0; r < m->rowCount(); ++r)
                kinalt.push_back(m->index(r, 0).data().toString().toStdString());
            while (f->QueryKivalaszt.FieldByName("DG_TORZSSZAM").AsString() != kSzabados)
                QTest::keyClick(f->DBGrid1, Qt::Key_Down);
            QTest::keyClick(f->DBGrid1, Qt::Key_Return);
            return d.result();
        });
        QTest::keyClick(w->MaskEdit4, Qt::Key_F3);
    }
    EXPECT_EQ(std::count(kinalt.begin(), kinalt.end(), kHavibe), 0);
    EXPECT_EQ(std::count(kinalt.begin(), kinalt.end(), kSzabados), 1);
    EXPECT_EQ(std::count(kinalt.begin(), kinalt.end(), kOrabere), 1) << "only brought-forward items";
    EXPECT_EQ(kinalt.size(), payrolltest::Dolgozok().size() - 1);
    ASSERT_EQ(sql.size(), 3u);
    EXPECT_NE(sql[1].find("SF_HONAP = :Honap"), std::string::npos) << sql[1];
    EXPECT_TRUE(w->SzamfejtesNyitott) << "a choice starts the work";
    EXPECT_EQ(w->MaskEdit4->Value(), kSzabados);
    EXPECT_EQ(w->Label6->text(), "Szabados Zsófia");
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);

    pickAnswer = kOrabere;
    w->MaskEdit4->setFocus();
    QTest::keyClick(w->MaskEdit4, Qt::Key_F2);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mezo, &forms::kDolgozo);
    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->MaskEdit4->Value(), kOrabere);
    EXPECT_EQ(common::Trim(w->MaskEdit3->Value()), "2") << "the employee's workplace";
    EXPECT_EQ(w->Label5->text(), "Telephely");
}

// The real pick dialogs, shown modally: the window gets the focus back only after the dialog has
// gone, so the field never sees the focus leave; the choice itself starts the work.
TEST_F(SzamfejtTest, AChoiceInTheRealPickDialogsStartsTheCalculationAndSoDoesEnterAfterwards) {
    std::string valasztando;
    bool megse = false;
    testsupport::ValodiValasztas valodi([&](QDialog& d) {
        ui::DBGrid* racs = nullptr;
        if (auto* f = dynamic_cast<forms::TKivalasztForm*>(&d))
            racs = f->DBGrid1;
        else if (auto* f = dynamic_cast<forms::TKivalasztSQLForm*>(&d))
            racs = f->DBGrid1;
        ASSERT_NE(racs, nullptr) << d.objectName().toStdString();
        if (megse) {
            QTest::keyClick(racs, Qt::Key_Escape);
            return;
        }
        QTest::keyClicks(racs, QString::fromStdString(valasztando)); // typed: the cursor finds it
        QTest::keyClick(racs, Qt::Key_Return);
    });
    auto w = Nyit();
    // The window manager gives the window the focus back once the dialog has gone.
    const auto vissza = [&] { testsupport::ShowActive(*w); };
    w->CurrencyEdit1->setFocus();
    Honap("3");
    ASSERT_EQ(Fokusz(), w->MaskEdit4);

    valasztando = kOrabere;
    QTest::keyClick(w->MaskEdit4, Qt::Key_F2);
    EXPECT_EQ(valodi.Kezelt(), 1);
    vissza();
    ASSERT_TRUE(w->SzamfejtesNyitott) << "the choice starts the calculation";
    EXPECT_EQ(Fokusz(), w->DBGrid1);
    EXPECT_EQ(w->MaskEdit4->Value(), kOrabere);
    EXPECT_EQ(w->Label6->text(), "Órabéres Ödön");
    EXPECT_GT(w->Lista().Meret(), 0u);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);

    valasztando = kSzabados;
    w->MaskEdit4->setFocus();
    QTest::keyClick(w->MaskEdit4, Qt::Key_F3);
    EXPECT_EQ(valodi.Kezelt(), 2);
    vissza();
    ASSERT_TRUE(w->SzamfejtesNyitott) << "F3's choice starts it too";
    EXPECT_EQ(w->MaskEdit4->Value(), kSzabados);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);

    // The dialog closed without a choice starts nothing; the number typed and Enter then does.
    megse = true;
    w->MaskEdit4->setFocus();
    QTest::keyClick(w->MaskEdit4, Qt::Key_F2);
    EXPECT_EQ(valodi.Kezelt(), 3);
    vissza();
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_EQ(Fokusz(), w->MaskEdit4);
    Gepel(kHavibe);
    Enter();
    EXPECT_TRUE(w->SzamfejtesNyitott) << "Enter in the field after the dialog";
    EXPECT_EQ(w->MaskEdit4->Value(), kHavibe);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);

    // A workplace picked with F2 starts its first employee.
    megse = false;
    w.reset();
    w = Nyit(1);
    w->CurrencyEdit1->setFocus();
    Honap("3");
    ASSERT_EQ(Fokusz(), w->MaskEdit3);
    valasztando = "2";
    QTest::keyClick(w->MaskEdit3, Qt::Key_F2);
    EXPECT_EQ(valodi.Kezelt(), 4);
    vissza();
    ASSERT_TRUE(w->SzamfejtesNyitott) << "the workplace's choice starts its first employee";
    EXPECT_EQ(w->MaskEdit4->Value(), kOrabere);
    EXPECT_EQ(w->Label5->text(), "Telephely");
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    EXPECT_EQ(w->MaskEdit4->Value(), kBelepo) << "and goes on with the next";
}

TEST_F(SzamfejtTest, AWorkplaceIsCalculatedEmployeeByEmployeeToNincsTobbDolgozo) {
    // What the totals panel shows whenever a message box is up.
    struct Figyelo : common::ScriptedDialogs {
        std::function<void()> f;
        common::MsgButton Message(const common::MessageRequest& r) override {
            if (f)
                f();
            return ScriptedDialogs::Message(r);
        }
    };
    auto figyelo = std::make_shared<Figyelo>();
    dialogs_ = figyelo;
    common::SetDialogs(figyelo);
    auto w = Nyit(1);
    std::vector<std::string> kifizetendo;
    figyelo->f = [&] { kifizetendo.push_back(w->Label24->text().toStdString()); };
    EXPECT_FALSE(w->MaskEdit4->isEnabled()) << "workplace mode";
    Munkahelyre(*w, "2");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->MaskEdit4->Value(), kOrabere);
    EXPECT_EQ(w->Label5->text(), "Telephely");
    EXPECT_EQ(w->Label6->text(), "Órabéres Ödön");

    ASSERT_FALSE(w->Label24->text().isEmpty());
    QTest::keyClick(w->BitBtn11, Qt::Key_Return); // stored: on to the next
    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->MaskEdit4->Value(), kBelepo);
    EXPECT_EQ(w->Label6->text(), "Belépő Benedek");
    // The entry in the month is told here too, while the previous employee's totals are gone; the
    // base wage pays the 16 workdays from 10 March: 150 000 / 22 x 16.
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"A dolgozó belépés dátuma : 2015.03.10"}));
    EXPECT_EQ(kifizetendo, (std::vector<std::string>{""}));
    ASSERT_TRUE(Tetel(*w, "100"));
    EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 16);
    EXPECT_EQ(Osszeg(*w, "100"), 109091);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return); // dropped: on to the next, the one who left is skipped
    EXPECT_EQ(w->MaskEdit4->Value(), kKafeterias);
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A dolgozó belépés dátuma : 2015.03.10", payroll::kKilepettDolgozo}));
    EXPECT_EQ(kifizetendo, (std::vector<std::string>{"", ""}));
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);

    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"A dolgozó belépés dátuma : 2015.03.10",
                                                    payroll::kKilepettDolgozo, "Nincs több dolgozó!"}));
    EXPECT_EQ(kifizetendo, (std::vector<std::string>{"", "", ""}));
    figyelo->f = nullptr;
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_FALSE(w->BitBtn11->isEnabled());
    EXPECT_TRUE(w->MaskEdit4->IsBlank());
    EXPECT_EQ(Fokusz(), w->MaskEdit3);
    for (const char* id : {kOrabere, kKafeterias})
        EXPECT_FALSE(Tarolt(id, 3, "2015.04.10").Ures()) << id;
    for (const char* id : {kBelepo, kKilepo})
        EXPECT_TRUE(Tarolt(id, 3, "2015.04.10").Ures()) << id;
}

TEST_F(SzamfejtTest, AWorkplaceSkipsAnEmployeeNotYetEnteredSayingSo) {
    auto w = Nyit(1);
    w->CurrencyEdit1->setFocus();
    Honap("3", "20150305");
    pickAnswer = "2";
    QTest::keyClick(w->MaskEdit3, Qt::Key_F2);
    EXPECT_EQ(picks.back().mezo, &forms::kMunkahely);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(w->MaskEdit4->Value(), kOrabere);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    EXPECT_EQ(w->MaskEdit4->Value(), kKilepo) << "the one who enters on the 10th is skipped";
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"A dolgozó még nem lépett be!"}));
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    EXPECT_EQ(Uzenetek().back(), "Nincs több dolgozó!");

    // An unknown workplace, and one without employees.
    UzenetekTorlese();
    w->MaskEdit3->setFocus();
    Gepel("7");
    Enter();
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A(z) \"Munkahely\" mező: Ilyen munkahely nem létezik!"}));
    EXPECT_EQ(Fokusz(), w->MaskEdit3);
    EXPECT_EQ(common::Trim(w->MaskEdit3->Value()), "7");
    data::FillTable(*db_, Tabla("MHely"), {"MH_KOD", "MH_NEV", "MH_KHKOD"}, {{"3", "Üres telephely", "01"}});
    w.reset();
    Ujratolt();
    w = Nyit(1);
    UzenetekTorlese();
    w->MaskEdit3->setFocus();
    Gepel("3");
    Enter();
    EXPECT_EQ(Uzenetek(), (std::vector<std::string>{"A munkahelyhez nem tartozik dolgozó!"}));
    EXPECT_FALSE(w->SzamfejtesNyitott);
}

// A workplace walked with Enter on "Rögzítés" reached with Tab stores every employee, and one walked
// with Enter on "Mégsem" drops every one, also when an opening shows a box: a real one, which takes
// the window's activation and is closed with Enter, is the calculation's word on the way, and the
// next Enter is the button's again. Workplace "2" with two employees of "1" moved in: Havibéres,
// Órabéres, Szabados, Belépő (his entry on 10 March told at his opening), Kilépő (skipped, told at
// Kafetériás's opening), Kafetériás.
TEST_F(SzamfejtTest, AWorkplaceWalkedWithEnterGoesOnAfterABoxClosedWithEnter) {
    DolgozoMezo(kHavibe, "DG_MHKOD", "2");
    DolgozoMezo(kSzabados, "DG_MHKOD", "2");
    Ujratolt();
    const std::vector<std::string> sorban{kHavibe, kOrabere, kSzabados, kBelepo, kKafeterias};
    for (const bool rogzites : {false, true}) { // what "Mégsem" drops is not there for the next walk
        SCOPED_TRACE(rogzites ? "Rögzítés" : "Mégsem");
        testsupport::ValodiUzenetekKozott valodi;
        auto w = Nyit(1);
        Munkahelyre(*w, "2");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        ui::Button* gomb = rogzites ? w->BitBtn11 : w->BitBtn9;
        for (int i = 0; i < 10 && Fokusz() != gomb; ++i)
            QTest::keyClick(Fokusz(), Qt::Key_Tab);
        ASSERT_EQ(Fokusz(), gomb);
        std::vector<std::string> megnyitott;
        while (w->SzamfejtesNyitott && megnyitott.size() < sorban.size()) {
            megnyitott.push_back(w->MaskEdit4->Value());
            Enter();
            // The window manager gives the window back once a box has gone.
            testsupport::ShowActive(*w);
            if (w->SzamfejtesNyitott) {
                ASSERT_EQ(Fokusz(), gomb) << megnyitott.back();
            }
        }
        EXPECT_EQ(megnyitott, sorban);
        EXPECT_FALSE(w->SzamfejtesNyitott);
        EXPECT_EQ(valodi.dobozok->szovegek,
                  (std::vector<std::string>{"A dolgozó belépés dátuma : 2015.03.10",
                                            payroll::kKilepettDolgozo, "Nincs több dolgozó!"}));
        for (const std::string& id : sorban)
            EXPECT_EQ(Tarolt(id, 3, "2015.04.10").Ures(), !rogzites) << id;
        EXPECT_TRUE(Tarolt(kKilepo, 3, "2015.04.10").Ures());
    }
}

// "Rögzítés" of a payment with no income item, reached with Tab: the question answered No with Enter
// in a real box stores nothing and leaves "Rögzítés" aimed at: Enter asks again.
TEST_F(SzamfejtTest, TheQuestionOfAPaymentWithNoIncomeAnsweredNoIsAskedAgainByEnter) {
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    Sorra(*w, "100");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    ASSERT_EQ(Tetel(*w, "100"), nullptr);
    testsupport::ValodiUzenetekKozott valodi;
    for (int i = 0; i < 10 && Fokusz() != w->BitBtn11; ++i)
        QTest::keyClick(Fokusz(), Qt::Key_Tab);
    ASSERT_EQ(Fokusz(), w->BitBtn11);
    for (int i = 0; i < 2; ++i) {
        Enter();
        testsupport::ShowActive(*w);
        ASSERT_EQ(Fokusz(), w->BitBtn11);
    }
    const std::string kerdes = "A kifizetésnek nincs jövedelem- vagy juttatástétele.\rValóban így rögzíti? A "
                               "kifizetést a \"Számf. törlés\", majd a \"Rögzítés\" törli.";
    EXPECT_EQ(valodi.dobozok->szovegek, (std::vector<std::string>{kerdes, kerdes}));
    EXPECT_TRUE(w->SzamfejtesNyitott);
    EXPECT_TRUE(Tarolt(kHavibe, 3, "2015.04.10").Ures());
}

TEST_F(SzamfejtTest, WhatCannotBeCalculatedIsToldAndChangesNothing) {
    // A pay day that is no day: told on opening, the payment date is typed by hand.
    FizNap("x");
    {
        auto w = Nyit();
        EXPECT_EQ(Uzenetek(),
                  (std::vector<std::string>{
                      "A fizetési nap (értékkészlet \"30\") hibás: \"x\"! 1 és 31 közötti nap lehet."}));
        EXPECT_EQ(w->DateEdit1->Kind(), ui::DateEdit::TextKind::Empty);
    }
    FizNap("10");

    // An employee of a workplace that does not exist: nothing opens.
    UzenetekTorlese();
    auto w = Nyit();
    Dolgozora(*w, "10000000009");
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_NE(Uzenetek()[0].find("munkahelye (9) nem létezik"), std::string::npos) << Uzenetek()[0];
    EXPECT_FALSE(w->SzamfejtesNyitott);

    // A recalculation that fails (a stored row of month 0 appeared meanwhile) leaves the list as it was.
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    const std::vector<payroll::Tetel> elotte = w->Lista().Masolat();
    const std::string vegosszeg = w->Label24->text().toStdString();
    db_->Exec("INSERT INTO " + Tabla("Szamfejt") +
                  " (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD, SF_OSSZEG)"
                  " VALUES (?, 0, '2015-01-10', 1, '200', 1000)",
              {engine::Value(kHavibe)});
    UzenetekTorlese();
    {
        auto s = Bevitel("410", "1000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_NE(Uzenetek()[0].find("Hibás hónap (0)"), std::string::npos) << Uzenetek()[0];
    EXPECT_EQ(w->Lista().Masolat(), elotte) << "the edit is not half applied";
    EXPECT_EQ(w->Label24->text().toStdString(), vegosszeg);
    EXPECT_TRUE(w->SzamfejtesNyitott);
}

// An entrepreneur member's stored payment opens with the month's totals: an item typed into it is
// recalculated against what the month's other payment was charged. March's other payment paid 90 000
// with the pension on the floor of 105 000; this one 60 000, and a bonus of 30 000 typed in: the month's
// 180 000 less the 105 000 charged, 75 000 at 10 %.
TEST_F(SzamfejtTest, AStoredPaymentOpensWithTheMonthsTotalsForTheEntrepreneursMinimum) {
    constexpr const char* kVallalkozo = "10000000008";
    payroll::Tetel masik = TaroltTetel(kVallalkozo, 3, "2015.04.05", "120", 90000);
    masik.SF_JARALAP = 90000;
    payroll::Tetel masikNyugdij = TaroltTetel(kVallalkozo, 3, "2015.04.05", "700A", 10500);
    masikNyugdij.SF_JARALAP = 105000;
    Rogzit({masik, masikNyugdij});
    payroll::Tetel ez = TaroltTetel(kVallalkozo, 3, "2015.04.10", "120", 60000);
    ez.SF_JARALAP = 60000;
    Rogzit({ez});
    auto w = Nyit();
    Dolgozora(*w, kVallalkozo, "3", "2015.04.10");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_EQ(w->Lista().Meret(), 1u) << "loaded, not calculated";
    {
        auto s = Bevitel("120", "30000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    const payroll::Tetel* nyugdij = Tetel(*w, "700A");
    ASSERT_NE(nyugdij, nullptr);
    EXPECT_EQ(nyugdij->SF_OSSZEG, 7500);
    EXPECT_EQ(nyugdij->SF_JARALAP, 75000);
}

TEST_F(SzamfejtTest, TheRecordFiltersReadTheWindowWhileItIsOpen) {
    Rogzit({TaroltTetel(kHavibe, 3, "2015.04.10", "120", 1000),
            TaroltTetel(kHavibe, 3, "2015.04.10", "410", 5)});
    Rogzit({TaroltTetel(kHavibe, 3, "2015.03.20", "120", 1000)});
    engine::Table& sf = dm_->TableSzamfejt;
    {
        auto w = Nyit();
        dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value(kHavibe)});
        sf.Open();
        dm_->SzuroBe(sf, &data::TDM1::TorzsszamHoKifizDatFilter);
        EXPECT_EQ(sf.RecordCount(), 2) << "month 3 and 2015.04.10 from the window's fields";
        dm_->SzuroBe(sf, &data::TDM1::TorzsszamHoFilter);
        EXPECT_EQ(sf.RecordCount(), 3);
        data::TDM1::SzuroKi(sf);
    }
    dm_->TableDolgozo.Open();
    dm_->TableDolgozo.Locate("DG_TORZSSZAM", {engine::Value(kHavibe)});
    EXPECT_THROW(
        {
            dm_->SzuroBe(sf, &data::TDM1::TorzsszamHoFilter);
            sf.First();
        },
        engine::DatabaseError)
        << "no payroll window to read";
    data::TDM1::SzuroKi(sf);
    sf.Close();
}

TEST_F(SzamfejtTest, ClosingAsksWhileACalculationIsOpenAndOtherwiseToo) {
    auto w = Nyit();
    Answer({MsgButton::No});
    QTest::keyClick(w->CurrencyEdit1, Qt::Key_Escape);
    EXPECT_EQ(LastMessage(), "Valóban kilép a számfejtésből?");
    EXPECT_TRUE(w->isVisible());

    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    // Ctrl+F1 shows and hides the list box.
    QTest::keyClick(w->DBGrid1, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_TRUE(w->ListBox1->isVisible());
    QTest::keyClick(w->DBGrid1, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_FALSE(w->ListBox1->isVisible());

    Answer({MsgButton::No});
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(
        LastMessage(),
        "Valóban rögzítés nélkül szeretne kilépni a számfejtésből?\r\rRögzítés nélküli kilépés esetén az "
        "aktuális módosításokat nem tárolja el a számítógép!");
    EXPECT_EQ(dialogs_->shown.back().request.icon, common::MsgIcon::Exclamation);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->SzamfejtesNyitott);

    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(Tarolt(kHavibe, 3, "2015.04.10").Ures()) << "nothing stored";
    EXPECT_FALSE(dm_->TableDolgozo.Active());
    EXPECT_FALSE(dm_->TableDolgozo.ReadOnly);
}

TEST_F(SzamfejtTest, ALeavingInTheMonthPaysTheWorkdaysUpToIt) {
    // Left on 20 March: the 15 workdays of 2-20 March of 22, 160 000 / 22 x 15 = 109 090.9.
    auto w = Nyit();
    Dolgozora(*w, kKilepo, "3", "20150320");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_NE(Tetel(*w, "100"), nullptr);
    EXPECT_EQ(Tetel(*w, "100")->SF_NAP, 15);
    EXPECT_EQ(Tetel(*w, "100")->SF_ORA, 120);
    EXPECT_EQ(Osszeg(*w, "100"), 109091);
}

TEST_F(SzamfejtTest, TheEmployersChargesAreShownLessTheSocialContributionTaxReliefs) {
    // The career starter's relief: 27 % of the wage up to 100 000 (8 hours a day) = 27 000.
    auto w = Nyit();
    Dolgozora(*w, "10000000014");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_EQ(Osszeg(*w, "328T"), 27000);
    ASSERT_NE(Osszeg(*w, "756"), 0);
    EXPECT_EQ(w->Label22->text().toStdString(),
              std::to_string(static_cast<int64_t>(Osszeg(*w, "756")) - 27000));
    EXPECT_EQ(w->Label24->text().toStdString(), std::to_string(static_cast<int64_t>(Osszeg(*w, "750"))))
        << "the other totals as the items give them";
}

TEST_F(SzamfejtTest, ABroughtForwardItemNeitherStopsTheCalculationNorIsLostByTheStore) {
    payroll::Tetel a = TaroltTetel(kHavibe, 3, "2015.04.10", "899", 40000);
    a.SF_SORSZAM = 8001;
    payroll::Tetel b = TaroltTetel(kHavibe, 3, "2015.04.03", "899", 10000);
    b.SF_SORSZAM = 8001;
    payroll::TetelekBeszurasa(*db_, Tabla("Szamfejt"), {a, b});
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    EXPECT_TRUE(Uzenetek().empty()) << "no calculation of the month yet: " << Uzenetek().front();
    EXPECT_EQ(Osszeg(*w, "100"), 300000) << "the month's base wage";
    EXPECT_EQ(Tetel(*w, "899"), nullptr) << "not the calculation's item";
    const size_t n = w->Lista().Meret();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    const payroll::TetelLista l = Tarolt(kHavibe, 3, "2015.04.10");
    EXPECT_EQ(l.Meret(), n + 1);
    ASSERT_NE(l.Elso("899"), nullptr);
    EXPECT_EQ(l.Elso("899")->SF_SORSZAM, 8001);
    EXPECT_EQ(l.Elso("899")->SF_OSSZEG, 40000);
}

TEST_F(SzamfejtTest, AnEmployeeWhoseDataCannotBeCalculatedIsNamedAndTheWorkplaceGoesOn) {
    DolgozoMezo(kBelepo, "DG_BERFORM", "");
    auto w = Nyit(1);
    w->CurrencyEdit1->setFocus();
    Honap("3");
    Gepel("2");
    Enter();
    ASSERT_EQ(w->MaskEdit4->Value(), kOrabere);
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{"A(z) 10000000006 törzsszámú dolgozó bérformája (Bérforma) "
                                        "nincs megadva: a dolgozó nem számfejthető!",
                                        payroll::kKilepettDolgozo}));
    EXPECT_EQ(w->MaskEdit4->Value(), kKafeterias);
    EXPECT_TRUE(w->SzamfejtesNyitott);

    // Alone, the same: nothing opens.
    QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    auto e = Nyit();
    UzenetekTorlese();
    Dolgozora(*e, kBelepo);
    EXPECT_EQ(Uzenetek().size(), 1u);
    EXPECT_FALSE(e->SzamfejtesNyitott);
    EXPECT_TRUE(Tarolt(kBelepo, 3, "2015.04.10").Ures());
}

// A garnishment the recurring item sends to a court ("400", 20 000 a month), and 15 000 of it typed by
// hand beside it with "Számla" left empty: the entry dialog's "OK" asks ("Igen"), and so does
// "Rögzítés", naming the row: "Nem" stores nothing and the payment stays open, "Igen" stores it.
TEST_F(SzamfejtTest, ARowThatSendsMoneyWithoutAnAccountIsAskedAtTheStore) {
    data::FillTable(
        *db_, Tabla("RJogcim"),
        {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_OSSZEG", "RJ_KEDVSZAMLASZ", "RJ_KEDVNEV"},
        {{std::string(kHavibe), std::string("400"), std::string("1"), std::string("20000"),
          std::string("11773016-11111018"), std::string("Bírósági végrehajtó")}});
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    Answer({MsgButton::Yes});
    {
        auto s = Bevitel("400", "15000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    ASSERT_EQ(payroll::KodOsszeg(w->Lista(), "400"), 35000);
    UzenetekTorlese();
    Answer({MsgButton::No});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
    EXPECT_EQ(Uzenetek(),
              (std::vector<std::string>{
                  "Figyelem!\rA(z) 400 jogcím (Letiltás) 15\u00a0000\u00a0Ft-os tételének nincs "
                  "bankszámlaszáma (\"Számla\"): a program levonja a dolgozótól, de a(z) 2015.04.10. "
                  "napi utalás fájlja nem küldi el, és amíg a tételnek nincs számlaszáma, a jogcím "
                  "fájlja el sem készül.\rValóban így rögzíti a kifizetést?"}));
    EXPECT_TRUE(w->SzamfejtesNyitott) << "\"Nem\": nothing stored";
    EXPECT_TRUE(Tarolt(kHavibe, 3, "2015.04.10").Ures());
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_FALSE(w->SzamfejtesNyitott);
    EXPECT_EQ(payroll::KodOsszeg(Tarolt(kHavibe, 3, "2015.04.10"), "400"), 35000);
}

TEST_F(SzamfejtTest, TheAmountColumnShowsEveryDigitOfASevenDigitAmount) {
    DolgozoMezo(kHavibe, "DG_ALAPBER", "1234567");
    auto w = Nyit();
    Dolgozora(*w, kHavibe);
    ASSERT_TRUE(w->SzamfejtesNyitott);
    QApplication::processEvents();
    ui::DBGrid* g = w->DBGrid1;
    EXPECT_EQ(g->model()->index(0, 4).data().toString(), "1 234 567");
    const int kell = g->fontMetrics().horizontalAdvance(QStringLiteral("-9 999 999"));
    EXPECT_GE(g->columnWidth(4), kell);
    // At the window's default size the column's right edge is in view, with room for a vertical
    // scroll bar: no horizontal scroll bar hides any of it.
    const int jobbSzel = g->columnViewportPosition(4) + g->columnWidth(4);
    const int scrollBar = g->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, g);
    EXPECT_GE(g->columnViewportPosition(4), 0);
    EXPECT_LE(jobbSzel, g->viewport()->width() - (g->verticalScrollBar()->isVisible() ? 0 : scrollBar))
        << "at the window's default size";
    EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
    payrolltest::Kepernyokep(*w, "SzamfejtesOsszeg");
}

} // namespace

// A month of several payments, one of them deleted through the window ("Számf. törlés", "Rögzítés",
// Yes): the month's other payments are given their shares of the month without it, in date order,
// stored as the same month stored without that payment would be, and the clerk is told which payment
// changed and by how much its net pay moved.
class HonapTorlesTest : public SzamfejtTest {
  protected:
    struct Fizetes {
        const char* kifiz;
        // The amount of item 120 typed in the entry dialog over a cleared list ("Számf. törlés"), so
        // that the payment holds the same whichever payment of the month is made first; nullptr: the
        // calculation as the window made it (the base wage of the month's first payment).
        const char* osszeg;
    };
    // The month of the payments (their dates are the fixtures' own).
    int honap_ = 4;
    QString HonapSzoveg() const { return QString::number(honap_); }
    // The employee's net pay sent to his account, as the README's step 5 sets it up: the recurring
    // item 420 ("Bankszámlára utalás"), 100 % of the net, with his account.
    void Utalas(const std::string& id) {
        db_->Exec("INSERT INTO " + Tabla("RJogcim") +
                  " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_SZAZ, RJ_KEDVSZAMLASZ) VALUES ('" +
                  id + "', '420', 1, 0, 100, '11773016-11111111-00000000')");
    }
    // What the window showed and told when the last payment was stored ("Rögzítés").
    payroll::TetelLista ablakLista_;
    std::vector<std::string> rogzitesUzenetei_;
    // One payment calculated, its item typed, and stored.
    void Fizet(const std::string& id, const Fizetes& f) {
        auto w = Nyit();
        Dolgozora(*w, id, HonapSzoveg(), f.kifiz);
        ASSERT_TRUE(w->SzamfejtesNyitott) << f.kifiz;
        if (f.osszeg) {
            QTest::keyClick(w->BitBtn12, Qt::Key_Return);
            auto s = Bevitel("120", f.osszeg);
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ablakLista_ = w->Lista();
        UzenetekTorlese();
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
        rogzitesUzenetei_ = Uzenetek();
        ASSERT_FALSE(w->SzamfejtesNyitott) << f.kifiz;
    }
    // The payment opened and deleted as the clerk deletes it; the window's notices of the store.
    std::vector<std::string> Torol(const std::string& id, const char* kifiz) {
        auto w = Nyit();
        Dolgozora(*w, id, HonapSzoveg(), kifiz);
        EXPECT_TRUE(w->SzamfejtesNyitott);
        QTest::keyClick(w->BitBtn12, Qt::Key_Return); // "Számf. törlés"
        UzenetekTorlese();
        Answer({MsgButton::Yes});
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        EXPECT_FALSE(w->SzamfejtesNyitott);
        std::vector<std::string> u = Uzenetek();
        EXPECT_FALSE(u.empty());
        if (!u.empty()) {
            EXPECT_EQ(u.front(), "Valóban törli a tárgyhavi számfejtést?");
            u.erase(u.begin());
        }
        return u;
    }
    // The month's stored rows, payment by payment: "code amount base tax-base days" each.
    std::vector<std::vector<std::string>> Honap(const std::string& id, const std::vector<Fizetes>& f) {
        std::vector<std::vector<std::string>> v;
        const auto sz = [](const std::optional<double>& d) { return d ? common::SzamSzoveg(*d) : "-"; };
        for (const Fizetes& x : f) {
            std::vector<std::string>& sorok = v.emplace_back();
            for (const payroll::Tetel& t : Tarolt(id, honap_, x.kifiz))
                sorok.push_back(t.SF_JCKOD + " " + sz(t.SF_OSSZEG) + " " + sz(t.SF_JARALAP) + " " +
                                sz(t.SF_ADOALAP) + " " + (t.SF_NAP ? std::to_string(*t.SF_NAP) : "-"));
        }
        return v;
    }
    // The employee's 1508M for April as the totalling makes it from the stored payroll: every filled
    // cell of his header's sheets, "MAB09/1 S574C 105000"; notices of the run after them.
    std::vector<std::string> Bevallas(const std::string& id) {
        for (const char* t : {"MAB00", "MAB04", "MAB05", "MAB06", "MAB07", "MAB08", "MAB09", "MAB09a",
                              "MAB10", "MAB11", "MAB12", "MAB13"}) {
            const std::string nev = std::string(t) + "_001";
            if (!db_->TableExists(nev))
                db_->CopyTable(t, nev);
            dm_->FindTable(std::string("Table") + t)->SetTableName(nev);
        }
        std::vector<std::string> uzenetek;
        std::vector<std::string> v;
        try {
            monthlydecl::MABosszesit(*dm_, {2015, 4, "E", id, id, true}, uzenetek);
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        for (const char* t : monthlydecl::kMunkavallaloiLapok) {
            // The run's only header: the fixture's employees share one tax identifier, so the merge
            // files it under the first register number of that identifier, not under his.
            engine::Statement st(*db_, std::string("SELECT * FROM ") + t +
                                           "_001 WHERE HONAP = 4 ORDER BY LAPSORSZ");
            while (st.Step()) {
                std::string lap = std::string(t) + "/";
                for (int i = 0; i < st.ColumnCount(); ++i)
                    if (st.ColumnName(i) == "LAPSORSZ")
                        lap += st.Column(i).AsString();
                for (int i = 0; i < st.ColumnCount(); ++i) {
                    const std::string n = st.ColumnName(i);
                    if (n[0] == 'S' && !st.ColumnIsNull(i))
                        v.push_back(lap + " " + n + " " + st.Column(i).AsString());
                }
            }
        }
        v.insert(v.end(), uzenetek.begin(), uzenetek.end());
        return v;
    }
    // A cell of the 1508M after a delete ("MAB09/1 S574C"): its value, "" when empty.
    static std::string Cella(const std::vector<std::string>& bevallas, const std::string& cella) {
        for (const std::string& s : bevallas)
            if (s.rfind(cella + " ", 0) == 0)
                return s.substr(cella.size() + 1);
        return {};
    }
    double Kod(const std::string& id, const char* kifiz, const char* kod) {
        const payroll::TetelLista l = Tarolt(id, honap_, kifiz);
        const payroll::Tetel* t = l.Elso(kod);
        return t ? payroll::Szam(t->SF_OSSZEG) : 0;
    }
    double Alap(const std::string& id, const char* kifiz, const char* kod) {
        const payroll::TetelLista l = Tarolt(id, honap_, kifiz);
        const payroll::Tetel* t = l.Elso(kod);
        return t ? payroll::Szam(t->SF_JARALAP) : 0;
    }
    // Each payment deleted in turn: the month left equals the month of the others stored alone.
    void MindegyikTorlese(const std::string& id, const std::vector<Fizetes>& fizetesek,
                          const std::function<void(size_t torolt)>& ellenoriz) {
        for (size_t i = 0; i < fizetesek.size(); ++i) {
            SCOPED_TRACE(std::string("deleted: ") + fizetesek[i].kifiz);
            std::vector<Fizetes> maradt = fizetesek;
            maradt.erase(maradt.begin() + static_cast<std::ptrdiff_t>(i));

            db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
            for (const Fizetes& f : maradt)
                Fizet(id, f);
            const auto nelkule = Honap(id, maradt);
            const auto bevallasNelkule = Bevallas(id);

            db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
            for (const Fizetes& f : fizetesek)
                Fizet(id, f);
            const auto elotte = Honap(id, maradt);
            const std::vector<std::string> torolt = Honap(id, {fizetesek[i]}).front();
            const std::vector<std::string> u = Torol(id, fizetesek[i].kifiz);
            EXPECT_TRUE(Tarolt(id, honap_, fizetesek[i].kifiz).Ures());
            const auto utana = Honap(id, maradt);
            EXPECT_EQ(utana, nelkule);
            const auto bevallas = Bevallas(id);
            EXPECT_EQ(bevallas, bevallasNelkule);
            Bevallasok.push_back(bevallas);
            ellenoriz(i);

            // The notice names every payment whose rows changed, with what the employee receives of
            // it before and after, way by way: the transfer to his account (420) and the cash (750);
            // and, among them, what the deleted one had handed him.
            const auto modok = [](const std::vector<std::string>& l) {
                std::vector<payroll::KifizetesiMod> v;
                for (const auto& [kod, nev] :
                     {std::pair{"420", "Bankszámlára utalás"}, {"750", "Kifizetendő"}})
                    for (const std::string& t : l)
                        if (t.rfind(std::string(kod) + " ", 0) == 0)
                            v.push_back(
                                {kod, nev,
                                 static_cast<int64_t>(common::SzovegSzam(t.substr(4, t.find(' ', 4) - 4)))});
                return v;
            };
            const std::vector<payroll::KifizetesiMod> toroltModok = modok(torolt);
            const bool kapott = std::any_of(toroltModok.begin(), toroltModok.end(),
                                            [](const payroll::KifizetesiMod& m) { return m.osszeg != 0; });
            std::vector<payroll::KifizetesValtozas> valtozott;
            for (size_t j = 0; j <= maradt.size(); ++j) {
                if (j == i && kapott)
                    valtozott.push_back({SzamfejtesTest::Datum(fizetesek[i].kifiz), toroltModok, {}, true});
                if (j < maradt.size() && elotte[j] != utana[j])
                    valtozott.push_back(
                        {SzamfejtesTest::Datum(maradt[j].kifiz), modok(elotte[j]), modok(utana[j])});
            }
            EXPECT_EQ(u, valtozott.empty()
                             ? std::vector<std::string>{}
                             : std::vector<std::string>{payroll::KifizetesValtozasUzenet(valtozott)});
            Ertesitesek.push_back(u);
        }
    }
    std::vector<std::vector<std::string>> Ertesitesek;
    std::vector<std::vector<std::string>> Bevallasok; // the 1508M after each delete
};

// The notice's opening sentence and one payment's change, as the clerk reads them.
static std::string Ujraszamolas(const std::vector<std::string>& kifizetesek) {
    std::string s = "Figyelem!\rA hónap kifizetéseinek havi összegei (minimális járulékalapok, kedvezmények, "
                    "járulékok) a hónap mostani kifizetései szerint újraszámolódtak.";
    for (const std::string& k : kifizetesek)
        s += "\r" + k;
    return s;
}

TEST_F(HonapTorlesTest, AnEntrepreneursFloorsFallOnThePaymentLeft) {
    constexpr const char* kVallalkozo = "10000000008"; // own minimum 105 000
    DolgozoMezo(kVallalkozo, "DG_ALKMINADATSZ", "30"); // a member of a company on the return
    const std::vector<Fizetes> fizetesek{{"2015.05.10", "30000"}, {"2015.05.20", "50000"}};
    MindegyikTorlese(kVallalkozo, fizetesek, [&](size_t torolt) {
        const char* maradt = fizetesek[1 - torolt].kifiz;
        // The month left is under every floor: 10 % of 105 000; 1.5 %, 4 % and 3 % of 157 500;
        // 27 % of 118 125 (31 893.75).
        EXPECT_EQ(Kod(kVallalkozo, maradt, "700A"), 10500);
        EXPECT_EQ(Alap(kVallalkozo, maradt, "700A"), 105000);
        EXPECT_EQ(Kod(kVallalkozo, maradt, "304"), 2363);
        EXPECT_EQ(Kod(kVallalkozo, maradt, "706A") + Kod(kVallalkozo, maradt, "707A"), 11025);
        EXPECT_EQ(Kod(kVallalkozo, maradt, "330"), 31894);
        EXPECT_EQ(Alap(kVallalkozo, maradt, "330"), 118125);
    });
    // The 10 May payment carried the floors: deleting it moves them onto the 20 May one, whose net pay
    // falls by the employee's contributions (10 500 + 2 363 + 11 025). Deleting the 20 May one leaves
    // the 10 May one as it was: only what the deleted one paid is told.
    // The return of the month left: sheet 09 with the pension base and contribution (574 C, 577 C),
    // sheet 05 with the social contribution tax's base and tax (445 C, 446 C), whichever was deleted.
    for (const std::vector<std::string>& b : Bevallasok) {
        EXPECT_EQ(Cella(b, "MAB09/1 S574C"), "105000");
        EXPECT_EQ(Cella(b, "MAB09/1 S577C"), "10500");
        EXPECT_EQ(Cella(b, "MAB05/1 S445C"), "118125");
        EXPECT_EQ(Cella(b, "MAB05/1 S446C"), "31894");
    }
    ASSERT_EQ(Ertesitesek.size(), 2u);
    // 50 000 less the tax advance of 8 000 was 42 000; less 23 888 more, 18 112, paid rounded to 5. The
    // deleted payment is named with what it paid: 30 000 less the tax of 4 800 and the 23 888, 1 312,
    // paid as 1 310.
    EXPECT_EQ(Ertesitesek[0], std::vector<std::string>{Ujraszamolas(
                                  {"A(z) 2015.05.10. napi kifizetés törölve: Kifizetendő 1\u00A0310\u00A0Ft "
                                   "helyett 0\u00A0Ft. A különbözetet "
                                   "(1\u00A0310\u00A0Ft) vissza kell kérni a dolgozótól.",
                                   "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Kifizetendő "
                                   "42\u00A0000\u00A0Ft helyett 18\u00A0110\u00A0Ft. "
                                   "A különbözetet (23\u00A0890\u00A0Ft) vissza kell kérni a dolgozótól."})});
    EXPECT_EQ(Ertesitesek[1],
              std::vector<std::string>{"Figyelem!\rA(z) 2015.05.20. napi kifizetés törölve: "
                                       "Kifizetendő 42\u00A0000\u00A0Ft helyett 0\u00A0Ft. A különbözetet "
                                       "(42\u00A0000\u00A0Ft) vissza kell kérni a dolgozótól."});
}

TEST_F(HonapTorlesTest, APublicWorkersCappedReliefIsTheMonthsWithoutTheDeletedPayment) {
    constexpr const char* kKozfoglalkoztatott = "10000000001";
    DolgozoMezo(kKozfoglalkoztatott, "DG_ALAPBER", "79155");
    DolgozoMezo(kKozfoglalkoztatott, "DG_KOZFOGL", "I");
    DolgozoMezo(kKozfoglalkoztatott, "DG_ALKMINADATSZ", "20"); // an employment on the return
    DolgozoMezo(kKozfoglalkoztatott, "DG_REHABKEZD", "2015.01.01");
    // 79 155, a bonus of 80 000 (57 345 up to the cap of 136 500), 50 000 of it taken back.
    const std::vector<Fizetes> fizetesek{
        {"2015.05.10", nullptr}, {"2015.05.20", "80000"}, {"2015.05.30", "-50000"}};
    const auto relief = [&](const char* kifiz) {
        return std::pair{Kod(kKozfoglalkoztatott, kifiz, "327J"), Kod(kKozfoglalkoztatott, kifiz, "328J")};
    };
    using P = std::pair<double, double>;
    MindegyikTorlese(kKozfoglalkoztatott, fizetesek, [&](size_t torolt) {
        switch (torolt) {
        case 0: // 80 000 alone, then 50 000 taken back: 13.5 % of 80 000 and of 50 000
            EXPECT_EQ(relief("2015.05.20"), P(80000, 10800));
            EXPECT_EQ(relief("2015.05.30"), P(-50000, -6750));
            break;
        case 1: // 79 155, then 50 000 taken back: the month's 29 155 and 3 936 (10 686 - 6 750)
            EXPECT_EQ(relief("2015.05.10"), P(79155, 10686));
            EXPECT_EQ(relief("2015.05.30"), P(-50000, -6750));
            break;
        default: // the month's 136 500 over the first two, as stored
            EXPECT_EQ(relief("2015.05.10"), P(79155, 10686));
            EXPECT_EQ(relief("2015.05.20"), P(57345, 7742));
        }
    });
    // Row 676 of the return (the public worker's relief, its base and the tax relief) is the month's:
    // 30 000 and 4 050 without the first payment, 29 155 and 3 936 without the second, 136 500 and
    // 18 428 (10 686 + 7 742) without the third.
    ASSERT_EQ(Bevallasok.size(), 3u);
    const std::array<std::pair<const char*, const char*>, 3> sor676{
        {{"30000", "4050"}, {"29155", "3936"}, {"136500", "18428"}}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Cella(Bevallasok[i], "MAB12/1 S676A"), sor676[i].first) << i;
        EXPECT_EQ(Cella(Bevallasok[i], "MAB12/1 S676C"), sor676[i].second) << i;
    }
    ASSERT_EQ(Ertesitesek.size(), 3u);
    // The taken-back payment changes no other: only the debt it withheld is told, gone.
    ASSERT_EQ(Ertesitesek[2].size(), 1u);
    EXPECT_EQ(Ertesitesek[2][0].rfind(
                  "Figyelem!\rA(z) 2015.05.30. napi kifizetés törölve: a dolgozó tartozása ", 0),
              0u)
        << Ertesitesek[2][0];
    EXPECT_EQ(Ertesitesek[2][0].find("megváltoztak"), std::string::npos) << Ertesitesek[2][0];
}

// The family allowance is the month's too: used up by the wage's tax on the 10 May payment, none left
// for the 20 May bonus; the wage deleted, the bonus's tax of 8 000 (16 % of 50 000) is all allowed
// (16 % of 125 000 is 20 000), and what is left of the allowance goes against his contributions.
TEST_F(HonapTorlesTest, TheFamilyAllowanceFallsOnThePaymentLeft) {
    constexpr const char* kKetgyermekes = "10000000010"; // 300 000 a month, allowance base 125 000
    DolgozoMezo(kKetgyermekes, "DG_ALKMINADATSZ", "20");
    const std::vector<Fizetes> fizetesek{{"2015.05.10", nullptr}, {"2015.05.20", "50000"}};
    MindegyikTorlese(kKetgyermekes, fizetesek, [&](size_t torolt) {
        if (torolt == 0) {
            EXPECT_EQ(Kod(kKetgyermekes, "2015.05.20", "320"), 0);
        }
    });
    ASSERT_EQ(Ertesitesek.size(), 2u);
    // Before: 50 000 less the tax of 8 000 and 18.5 % contributions (9 250), 32 750. After: the tax
    // allowed whole, the 12 000 left of the allowance covers the pension and health contributions
    // (17 %, 8 500): 50 000 less the labour-market contribution of 750, 49 250. The deleted wage is
    // named with what it paid: 300 000 less the tax of 28 000 (48 000 less the allowance of 20 000) and
    // the contributions of 55 500, 216 500.
    EXPECT_EQ(
        Ertesitesek[0],
        std::vector<std::string>{Ujraszamolas(
            {"A(z) 2015.05.10. napi kifizetés törölve: Kifizetendő 216\u00A0500\u00A0Ft helyett 0\u00A0Ft. A "
             "különbözetet (216\u00A0500\u00A0Ft) vissza kell kérni a dolgozótól.",
             "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Kifizetendő 32\u00A0750\u00A0Ft "
             "helyett 49\u00A0250\u00A0Ft. A különbözetet (16\u00A0500\u00A0Ft) még ki kell fizetni."})});
    EXPECT_EQ(Ertesitesek[1],
              std::vector<std::string>{"Figyelem!\rA(z) 2015.05.20. napi kifizetés törölve: "
                                       "Kifizetendő 32\u00A0750\u00A0Ft helyett 0\u00A0Ft. A különbözetet "
                                       "(32\u00A0750\u00A0Ft) vissza kell kérni a dolgozótól."});
}

// A payment given its share again is recalculated on the master data as they stand: what that
// recalculation warns of (here the rehabilitation relief left out, its start date emptied since the
// payments were stored) is told under the payment's change, as the window tells it after a
// recalculation.
TEST_F(HonapTorlesTest, WhatAPaymentsRecalculationWarnsOfIsToldWithItsChange) {
    constexpr const char* kRehab = "10000000010";
    DolgozoMezo(kRehab, "DG_ALKMINADATSZ", "20");
    DolgozoMezo(kRehab, "DG_REHAB", "I");
    DolgozoMezo(kRehab, "DG_REHABKEZD", "2015.01.01");
    for (const Fizetes& f : {Fizetes{"2015.05.10", nullptr}, Fizetes{"2015.05.20", "50000"}})
        Fizet(kRehab, f);
    ASSERT_NE(Kod(kRehab, "2015.05.10", "327R"), 0);
    DolgozoMezo(kRehab, "DG_REHABKEZD", "");
    const std::vector<std::string> u = Torol(kRehab, "2015.05.10");
    EXPECT_EQ(Kod(kRehab, "2015.05.20", "327R"), 0);
    // The family allowance falls on it as in the test above; the relief is left out, and said so.
    EXPECT_EQ(
        u,
        std::vector<std::string>{Ujraszamolas(
            {"A(z) 2015.05.10. napi kifizetés törölve: Kifizetendő 216\u00A0500\u00A0Ft helyett 0\u00A0Ft. A "
             "különbözetet "
             "(216\u00A0500\u00A0Ft) vissza kell kérni a dolgozótól.",
             "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Kifizetendő 32\u00A0750\u00A0Ft helyett "
             "49\u00A0250\u00A0Ft. "
             "A különbözetet (16\u00A0500\u00A0Ft) még ki kell fizetni.\rA(z) 10000000010 törzsszámú dolgozó "
             "(Kétgyermekes Kálmán) rehabilitációs kedvezménye (327R/328R) kimaradt, mert üres: "
             "\"Rehab. kezd.\"!"})});
}

// An entrepreneur paid by transfer to his account (the README's recurring 420, 100 % of the net): the
// cash (750) of each payment is 0, what he receives is the transfer. The 10 March payment carried the
// month's floors; deleted, they fall on the 20 March one, whose transfer falls by his contributions on
// them (10 % of 105 000; 1.5 %, 4 % and 3 % of 157 500: 10 500 + 2 363 + 11 025 = 23 888): 60 000 less
// the tax advance of 9 600, 50 400, becomes 26 512, and the 23 888 sent is to be taken back.
TEST_F(HonapTorlesTest, ADeleteTellsWhatThePaymentsSentToTheAccountChangedBy) {
    constexpr const char* kVallalkozo = "10000000008";
    honap_ = 3;
    Utalas(kVallalkozo);
    for (const Fizetes& f : {Fizetes{"2015.03.10", "40000"}, Fizetes{"2015.03.20", "60000"}})
        Fizet(kVallalkozo, f);
    EXPECT_EQ(Kod(kVallalkozo, "2015.03.10", "420"), 9712);
    EXPECT_EQ(Kod(kVallalkozo, "2015.03.20", "420"), 50400);
    EXPECT_EQ(Kod(kVallalkozo, "2015.03.20", "750"), 0);
    EXPECT_EQ(
        Torol(kVallalkozo, "2015.03.10"),
        std::vector<std::string>{Ujraszamolas(
            {"A(z) 2015.03.10. napi kifizetés törölve: Bankszámlára utalás 9\u00A0712\u00A0Ft helyett "
             "0\u00A0Ft. A "
             "különbözetet (9\u00A0712\u00A0Ft) vissza kell kérni a dolgozótól.",
             "A(z) 2015.03.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás 50\u00A0400\u00A0Ft "
             "helyett "
             "26\u00A0512\u00A0Ft. A különbözetet (23\u00A0888\u00A0Ft) vissza kell kérni a dolgozótól."})});
    EXPECT_EQ(Kod(kVallalkozo, "2015.03.20", "420"), 26512);
    EXPECT_EQ(Kod(kVallalkozo, "2015.03.20", "750"), 0);
}

// A payment dated before another of the month is shown its share of the month in date order, which is
// what the store gives it, and told against what was stored of it before: 50 000 stored on 20 May carries the
// floors (42 000 less 23 888, 18 112 sent); 30 000 then stored on 10 May takes them over in date order (30
// 000 less the tax of 4 800 and the 23 888, 1 312), new, so all of it is to be paid, and 20 May gets back its
// 23 888. Stored again with 200 000 (less 32 000 tax and 18.5 % contributions, 37 000: 131 000, the floors
// met, 20 May paying its 9 250 of the month's 46 250), then with 30 000 again: each told from the
// figure stored before.
TEST_F(HonapTorlesTest, AnEarlierDatedStoreIsToldAgainstWhatWasStoredOfIt) {
    constexpr const char* kVallalkozo = "10000000008";
    Utalas(kVallalkozo);
    Fizet(kVallalkozo, {"2015.05.20", "50000"});
    EXPECT_EQ(rogzitesUzenetei_, std::vector<std::string>{});
    EXPECT_EQ(Kod(kVallalkozo, "2015.05.20", "420"), 18112);
    struct Eset {
        const char* osszeg;
        int64_t tizedike;
        std::vector<std::string> uzenet;
    };
    for (const Eset& e : {
             Eset{"30000",
                  1312,
                  {"A(z) 2015.05.10. napi kifizetés tételei megváltoztak: Bankszámlára utalás 0\u00A0Ft "
                   "helyett "
                   "1\u00A0312\u00A0Ft. A különbözetet (1\u00A0312\u00A0Ft) még ki kell fizetni.",
                   "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás "
                   "18\u00A0112\u00A0Ft "
                   "helyett "
                   "42\u00A0000\u00A0Ft. A különbözetet (23\u00A0888\u00A0Ft) még ki kell fizetni."}},
             Eset{"200000",
                  131000,
                  {"A(z) 2015.05.10. napi kifizetés tételei megváltoztak: Bankszámlára utalás "
                   "1\u00A0312\u00A0Ft "
                   "helyett "
                   "131\u00A0000\u00A0Ft. A különbözetet (129\u00A0688\u00A0Ft) még ki kell fizetni.",
                   "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás "
                   "42\u00A0000\u00A0Ft "
                   "helyett "
                   "32\u00A0750\u00A0Ft. A különbözetet (9\u00A0250\u00A0Ft) vissza kell kérni a "
                   "dolgozótól."}},
             Eset{
                 "30000",
                 1312,
                 {"A(z) 2015.05.10. napi kifizetés tételei megváltoztak: Bankszámlára utalás "
                  "131\u00A0000\u00A0Ft "
                  "helyett "
                  "1\u00A0312\u00A0Ft. A különbözetet (129\u00A0688\u00A0Ft) vissza kell kérni a dolgozótól.",
                  "A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Bankszámlára utalás "
                  "32\u00A0750\u00A0Ft "
                  "helyett "
                  "42\u00A0000\u00A0Ft. A különbözetet (9\u00A0250\u00A0Ft) még ki kell fizetni."}},
         }) {
        SCOPED_TRACE(e.osszeg);
        Fizet(kVallalkozo, {"2015.05.10", e.osszeg});
        EXPECT_EQ(rogzitesUzenetei_, std::vector<std::string>{Ujraszamolas(e.uzenet)});
        // What the clerk saw before "Rögzítés" is what was stored: the share in date order.
        EXPECT_EQ(payroll::KodOsszeg(ablakLista_, "420"), e.tizedike);
        EXPECT_EQ(Kod(kVallalkozo, "2015.05.10", "420"), e.tizedike);
        EXPECT_EQ(Kod(kVallalkozo, "2015.05.10", "750"), 0);
    }
}

// An earlier payment of the month changed and stored again (the 20 May bonus of 80 000 made 20 000):
// it and the payment after it are given their shares in date order, as the month stored with 20 000
// from the start: 20 000 and 2 700, then 50 000 taken back. The month's 49 155 and 6 636 (10 686 +
// 2 700 - 6 750) are on row 676 of the return either way.
TEST_F(HonapTorlesTest, AnEarlierPaymentStoredAgainGivesTheLaterOnesTheirSharesInDateOrder) {
    constexpr const char* kKozfoglalkoztatott = "10000000001";
    DolgozoMezo(kKozfoglalkoztatott, "DG_ALAPBER", "79155");
    DolgozoMezo(kKozfoglalkoztatott, "DG_KOZFOGL", "I");
    DolgozoMezo(kKozfoglalkoztatott, "DG_ALKMINADATSZ", "20");
    DolgozoMezo(kKozfoglalkoztatott, "DG_REHABKEZD", "2015.01.01");
    const std::vector<Fizetes> modositott{
        {"2015.05.10", nullptr}, {"2015.05.20", "20000"}, {"2015.05.30", "-50000"}};
    for (const Fizetes& f : modositott)
        Fizet(kKozfoglalkoztatott, f);
    const auto elvart = Honap(kKozfoglalkoztatott, modositott);
    const auto elvartBevallas = Bevallas(kKozfoglalkoztatott);

    db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
    for (const Fizetes& f : {modositott[0], Fizetes{"2015.05.20", "80000"}, modositott[2]})
        Fizet(kKozfoglalkoztatott, f);
    EXPECT_EQ(Kod(kKozfoglalkoztatott, "2015.05.20", "327J"), 57345);
    {
        auto w = Nyit();
        Dolgozora(*w, kKozfoglalkoztatott, "4", "2015.05.20");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "120");
        auto s = Bevitel("120", "20000");
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        // Counted against the payment before it, as the store gives it its share in date order: 20 000
        // of the month's 99 155, under the cap.
        EXPECT_EQ(Osszeg(*w, "327J"), 20000);
        UzenetekTorlese();
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
        EXPECT_FALSE(w->SzamfejtesNyitott);
    }
    // Both payments' reliefs moved, the employee's net pay with neither (the relief is the employer's).
    // The payment stored is told against what was stored of it: 80 000 less 18.5 % contributions
    // (14 800) and 16 % tax (12 800), 52 400; now 20 000 less 3 700 and 3 200, 13 100. The 50 000
    // taken back gives back its contributions (9 250) and the tax withheld on it (8 000) either way:
    // a debt of 32 750.
    EXPECT_EQ(
        Uzenetek(),
        std::vector<std::string>{Ujraszamolas(
            {"A(z) 2015.05.20. napi kifizetés tételei megváltoztak: Kifizetendő 52\u00A0400\u00A0Ft helyett "
             "13\u00A0100\u00A0Ft. A különbözetet (39\u00A0300\u00A0Ft) vissza kell kérni a dolgozótól.",
             "A(z) 2015.05.30. napi kifizetés tételei megváltoztak, de a dolgozó tartozása "
             "(32\u00A0750\u00A0Ft) nem változott."})});
    EXPECT_EQ(Kod(kKozfoglalkoztatott, "2015.05.20", "327J"), 20000);
    EXPECT_EQ(Kod(kKozfoglalkoztatott, "2015.05.20", "328J"), 2700);
    EXPECT_EQ(Kod(kKozfoglalkoztatott, "2015.05.30", "327J"), -50000);
    EXPECT_EQ(Kod(kKozfoglalkoztatott, "2015.05.30", "328J"), -6750);
    EXPECT_EQ(Honap(kKozfoglalkoztatott, modositott), elvart);
    const std::vector<std::string> bevallas = Bevallas(kKozfoglalkoztatott);
    EXPECT_EQ(bevallas, elvartBevallas);
    EXPECT_EQ(Cella(bevallas, "MAB12/1 S676A"), "49155");
    EXPECT_EQ(Cella(bevallas, "MAB12/1 S676C"), "6636");
}

// A recalculation of the month's other payments that fails (a rate missing from the value sets)
// stores nothing: the deleted payment is still there, the other one as it was, and the clerk is told.
TEST_F(HonapTorlesTest, ADeleteWhoseOtherPaymentsCannotBeRecalculatedChangesNothing) {
    constexpr const char* kVallalkozo = "10000000008";
    const std::vector<Fizetes> fizetesek{{"2015.05.10", "30000"}, {"2015.05.20", "50000"}};
    for (const Fizetes& f : fizetesek)
        Fizet(kVallalkozo, f);
    const auto elotte = Honap(kVallalkozo, fizetesek);
    db_->Exec("UPDATE " + Tabla("Ertekkeszlet") +
              " SET EK_ERTEKNUM = NULL WHERE EK_TIPUS = '0' AND EK_ERTEK = '20'");
    auto w = Nyit();
    Dolgozora(*w, kVallalkozo, "4", "2015.05.10");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    QTest::keyClick(w->BitBtn12, Qt::Key_Return);
    UzenetekTorlese();
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_TRUE(w->SzamfejtesNyitott) << "the clerk's empty list is still open";
    const std::vector<std::string> u = Uzenetek();
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[1].rfind("A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\r", 0), 0u)
        << u[1];
    EXPECT_EQ(Honap(kVallalkozo, fizetesek), elotte);
}

// A payment whose pay items the clerk deleted pays nothing, but an entrepreneur's payment that carried
// the month's floors still withholds his contributions on them (10 500 + 2 363 + 11 025 = 23 888, paid
// rounded: -23 885): "Rögzítés" asks first, naming what he would owe, and stores nothing on No. The
// recalculation that leaves nothing payable names no base wage, which an entrepreneur never gets.
TEST_F(HonapTorlesTest, APaymentWithoutPayItemsIsStoredOnlyWhenTheClerkSaysSo) {
    constexpr const char* kVallalkozo = "10000000008";
    const std::vector<Fizetes> fizetesek{{"2015.05.10", "30000"}, {"2015.05.20", "50000"}};
    for (const Fizetes& f : fizetesek)
        Fizet(kVallalkozo, f);
    const auto elotte = Honap(kVallalkozo, fizetesek);
    const std::string kerdes =
        "Valóban így rögzíti? A kifizetést a \"Számf. törlés\", majd a \"Rögzítés\" törli.";
    struct Eset {
        const char* kifiz;
        std::vector<std::string> torles; // told when the pay item is deleted
        std::string kerdes;
    };
    for (const Eset& e : {
             Eset{"2015.05.20",
                  {"Figyelem!\rVállalkozó Viktor (10000000008) számfejtése egyetlen kifizethető tételt sem "
                   "adott: egyik tételének sincs kifizethető összege."},
                  "A kifizetésnek nincs jövedelem- vagy juttatástétele.\r" + kerdes},
             Eset{"2015.05.10",
                  {},
                  "A kifizetésnek nincs jövedelem- vagy juttatástétele, a dolgozó a járulékai és levonásai "
                  "miatt 23\u00A0885\u00A0Ft-tal tartozik.\r" +
                      kerdes},
         }) {
        SCOPED_TRACE(e.kifiz);
        auto w = Nyit();
        Dolgozora(*w, kVallalkozo, "4", e.kifiz);
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "120");
        UzenetekTorlese();
        Answer({MsgButton::Yes});
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
        std::vector<std::string> torles = Uzenetek();
        ASSERT_FALSE(torles.empty());
        torles.erase(torles.begin()); // "Valóban törölni szeretné a rekordot?"
        EXPECT_EQ(torles, e.torles);
        UzenetekTorlese();
        Answer({MsgButton::No});
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
        EXPECT_EQ(Uzenetek(), std::vector<std::string>{e.kerdes});
        EXPECT_EQ(dialogs_->shown.back().request.defaultButton, MsgButton::No);
        EXPECT_TRUE(w->SzamfejtesNyitott);
        EXPECT_EQ(Honap(kVallalkozo, fizetesek), elotte);
        QTest::keyClick(w->BitBtn9, Qt::Key_Return);
    }
    // Stored on Yes: the payment of 10 May, 1 310 paid, now withholds 23 885: he owes that, and the
    // 1 310 paid is to be asked back.
    auto w = Nyit();
    Dolgozora(*w, kVallalkozo, "4", "2015.05.10");
    EXPECT_EQ(w->Label15->text(), "Kifizetendő :");
    Sorra(*w, "120");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    // What he would owe is shown as his payslip shows it, in the totals and on the cash line's row,
    // never as a negative amount to pay.
    EXPECT_EQ(w->Label15->text(), "A dolgozó tartozása :");
    EXPECT_EQ(w->Label24->text(), "23885");
    auto* m = w->DBGrid1->Model();
    int kp = -1;
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == "750")
            kp = r;
    ASSERT_GE(kp, 0);
    EXPECT_EQ(m->index(kp, 1).data().toString(), "A dolgozó tartozása");
    EXPECT_EQ(m->index(kp, 4).data().toString(), "23 885");
    EXPECT_EQ(Osszeg(*w, "750"), -23885) << "the item itself as calculated";
    payrolltest::Kepernyokep(*w, "Tartozas");
    UzenetekTorlese();
    Answer({MsgButton::Yes});
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    EXPECT_EQ(w->Label15->text(), "Kifizetendő :") << "the next employee's totals start afresh";
    EXPECT_FALSE(w->SzamfejtesNyitott);
    const std::vector<std::string> u = Uzenetek();
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(
        u[1],
        Ujraszamolas(
            {"A(z) 2015.05.10. napi kifizetés tételei megváltoztak: Kifizetendő 1\u00A0310\u00A0Ft helyett "
             "a dolgozó tartozása 23\u00A0885\u00A0Ft. A kifizetett 1\u00A0310\u00A0Ft-ot vissza kell kérni "
             "a "
             "dolgozótól."}));
    EXPECT_EQ(Kod(kVallalkozo, "2015.05.10", "750"), -23885);
}

// A month's amounts, as the clerk pays them through the window: what a stored payment took stays on it.
class HaviOsszegAblakTest : public HonapTorlesTest {
  protected:
    void SetUp() override {
        HonapTorlesTest::SetUp();
        honap_ = 3;
    }
    // A recurring item of the monthly-paid employee (serial 1): an amount or a percentage, to a
    // beneficiary's account.
    void Ismetlodo(const char* kod, const char* osszeg, const char* szazalek = nullptr,
                   const char* kedvezmenyezett = nullptr) {
        const auto sql = [](const char* v) { return v ? "'" + std::string(v) + "'" : std::string("NULL"); };
        db_->Exec("INSERT INTO " + Tabla("RJogcim") +
                  " (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_OSSZEG, RJ_SZAZ, RJ_KEDVNEV, RJ_KEDVSZAMLASZ) "
                  "VALUES ('" +
                  std::string(kHavibe) + "', '" + kod + "', 1, " + (osszeg ? osszeg : "NULL") + ", " +
                  (szazalek ? szazalek : "NULL") + ", " + sql(kedvezmenyezett) + ", " +
                  (kedvezmenyezett ? "'11773016-11111018'" : "NULL") + ")");
    }
    double Honapban(const char* kod) {
        return testsupport::HonapKodonkent(*db_, Tabla("Szamfejt"), kHavibe, 3)[kod][0];
    }
    // The 5 April payment holding only the clerk's "130" of `osszeg` (the list cleared first), stored.
    void Korrekcio(const QString& osszeg) {
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", "20150405");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        QTest::keyClick(w->BitBtn12, Qt::Key_Return); // "Számf. törlés"
        {
            auto s = Bevitel("130", osszeg);
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_EQ(Osszeg(*w, "130"), osszeg.toDouble());
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    // The month of the tests below: a "130" of 40 000 a month taken by the wage of 15 April (300 000),
    // stored first, and the 5 April payment holding only a correction of -50 000. The recurring item and
    // the month's payments of a previous round are cleared first.
    void KorrekciosHonap() {
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo("130", "40000");
        Fizet(kHavibe, {"2015.04.15", nullptr});
        ASSERT_EQ(Kod(kHavibe, "2015.04.15", "130"), 40000);
        Korrekcio("-50000");
    }
    static bool Tartalmazza(const std::vector<std::string>& uzenetek, const std::string& s) {
        return std::any_of(uzenetek.begin(), uzenetek.end(),
                           [&](const std::string& u) { return u.find(s) != std::string::npos; });
    }
};

// A garnishment of 20 000 a month to a beneficiary's account and a deduction of 20 000 a month, taken by
// the wage paid on 10 April; a bonus of 50 000 then stored on 5 April takes neither: the 10 April bank
// file has sent the 20 000 to the beneficiary, and the 5 April one holds none. Deleted, the 10 April
// payment frees them: the 5 April one takes what its net of 32 750 bears (20 000 and 12 750), and the
// notice names what the 10 April bank file sent and to whom.
TEST_F(HaviOsszegAblakTest, AnAmountAStoredPaymentTookStaysOnItWhenAnEarlierDatedOneIsStored) {
    Ismetlodo("400", "20000", nullptr, "Végrehajtó Iroda");
    Ismetlodo("410", "20000");
    Fizet(kHavibe, {"2015.04.10", nullptr});
    ASSERT_EQ(Kod(kHavibe, "2015.04.10", "400"), 20000);
    Fizet(kHavibe, {"2015.04.05", "50000"});
    EXPECT_EQ(Kod(kHavibe, "2015.04.10", "400"), 20000);
    EXPECT_EQ(Kod(kHavibe, "2015.04.10", "410"), 20000);
    EXPECT_EQ(Tarolt(kHavibe, 3, "2015.04.05").Elso("400"), nullptr) << "its bank file holds none";
    EXPECT_EQ(Tarolt(kHavibe, 3, "2015.04.05").Elso("410"), nullptr);
    EXPECT_EQ(Kod(kHavibe, "2015.04.05", "750"), 32750);
    EXPECT_EQ(Honapban("400"), 20000);

    const std::vector<std::string> u = Torol(kHavibe, "2015.04.10");
    EXPECT_EQ(Kod(kHavibe, "2015.04.05", "400"), 20000);
    EXPECT_EQ(Kod(kHavibe, "2015.04.05", "410"), 12750);
    EXPECT_EQ(Kod(kHavibe, "2015.04.05", "750"), 0);
    ASSERT_EQ(u.size(), 1u);
    EXPECT_TRUE(Tartalmazza(
        u, "\rBanki utalás: 400 Letiltás, Végrehajtó Iroda részére (11773016-11111018): "
           "20\u00a0000\u00a0Ft helyett 0\u00a0Ft. Ha a(z) 2015.04.10. napi utalás fájlja már elkészült, "
           "abban 20\u00a0000\u00a0Ft ment el Végrehajtó Iroda részére."))
        << u.front();
    EXPECT_TRUE(Tartalmazza(u, "\rBanki utalás: 400 Letiltás, Végrehajtó Iroda részére (11773016-11111018): "
                               "0\u00a0Ft helyett 20\u00a0000\u00a0Ft."))
        << u.front();
}

// The clerk's way of typing a lower month's figure: on the 20 April payment, stored first, the recurring
// row (20 000 a month) deleted and 15 000 entered by hand. Then a 50 000 bonus of 10 April: before
// "Rögzítés" the window shows it taking the month's remaining 5 000, and the store, which gives the
// 20 April payment its share again, writes what the window showed; the month carries 20 000. A
// deduction, a payment (130) and a garnishment sent to the court alike.
TEST_F(HaviOsszegAblakTest, TheWindowShowsWhatTheStoreWritesAfterAHandRowOnALaterPayment) {
    for (const char* kod : {"410", "130", "400"}) {
        SCOPED_TRACE(kod);
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        db_->Exec("DELETE FROM " + Tabla("RJogcim"));
        Ismetlodo(kod, "20000", nullptr, std::string(kod) == "400" ? "Bírósági végrehajtó" : nullptr);
        {
            auto w = Nyit();
            Dolgozora(*w, kHavibe, "3", "20150420");
            ASSERT_TRUE(w->SzamfejtesNyitott);
            ASSERT_EQ(Osszeg(*w, kod), 20000);
            Sorra(*w, kod);
            Answer({MsgButton::Yes});
            QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
            {
                auto s = Bevitel(kod, "15000");
                QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
            }
            ASSERT_EQ(Osszeg(*w, kod), 15000);
            QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
            ASSERT_FALSE(w->SzamfejtesNyitott);
        }
        Fizet(kHavibe, {"2015.04.10", "50000"});
        const auto kodonkent = [](const payroll::TetelLista& l) {
            std::map<std::string, double> m;
            for (const payroll::Tetel& t : l)
                m[t.SF_JCKOD] += payroll::Szam(t.SF_OSSZEG);
            return m;
        };
        const std::map<std::string, double> ablak = kodonkent(ablakLista_);
        EXPECT_EQ(ablak.at(kod), 5000) << "the window: the month's remaining 5 000";
        EXPECT_EQ(kodonkent(Tarolt(kHavibe, 3, "2015.04.10")), ablak) << "stored as shown";
        EXPECT_EQ(Honapban(kod), 20000);
        EXPECT_EQ(Kod(kHavibe, "2015.04.20", kod), 15000);
    }
}

// A "130" of 40 000 a month, taken by the wage of 15 April (300 000), stored first; the 5 April payment
// holds only a correction of -50 000 (no tax on a base below 0). The clerk types 0 over the 15 April
// row: the 5 April payment will take the 40 000, so the window shows the 15 April tax as 16 % of the
// month's 290 000 (46 400), which "Rögzítés" stores.
TEST_F(HaviOsszegAblakTest, TheWindowShowsTheTaxOfAShareLeftToAnEarlierPayment) {
    KorrekciosHonap();
    if (HasFatalFailure())
        return;
    auto w = Nyit();
    Dolgozora(*w, kHavibe, "3", "20150415");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    Sorra(*w, "130");
    {
        auto s = Bevitel({}, "0");
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Osszeg(*w, "320"), 46400);
    payrolltest::Kepernyokep(*w, "ElobbiekUtan");
    const payroll::TetelLista mutatott = w->Lista();
    QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    ASSERT_FALSE(w->SzamfejtesNyitott);
    EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHavibe, 3, "2015.04.15")) ==
                payroll::SzamfejtettAllapot(mutatott));
    EXPECT_EQ(Honapban("130"), -10000) << "the 40 000 on 5 April beside the correction";
}

// The same month while another workstation holds the year: F2 and 0 over the 15 April "130" waits its
// limit and is told, and the window shows its own figures (320 40 000). "Rögzítés" while the other
// workstation still writes is refused in words, nothing stored; once it has finished, "Rögzítés" shows
// the figures the store writes (320 46 400) and asks: "Nem" stores nothing and leaves them on the screen,
// which the next "Rögzítés" stores without asking; "Igen" stores them.
TEST_F(HaviOsszegAblakTest, WhatAnotherWorkstationKeptFromTheWindowIsShownAndAskedBeforeTheStore) {
    for (const bool igen : {true, false}) {
        SCOPED_TRACE(igen ? "Igen" : "Nem");
        KorrekciosHonap();
        if (HasFatalFailure())
            return;
        const payroll::TetelLista tizenotodike = Tarolt(kHavibe, 3, "2015.04.15");
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", "20150415");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        // The other workstation's write lasts as long as the test holds it: the wait is refused.
        db_->SetBusyTimeout(300);
        auto masik = std::make_unique<engine::Database>(db_->Path());
        masik->Exec("BEGIN IMMEDIATE");
        UzenetekTorlese();
        Sorra(*w, "130");
        {
            auto s = Bevitel({}, "0");
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        EXPECT_TRUE(Uzente("de a program ezt most nem tudta kipróbálni: Az adatbázist egy másik munkaállomás "
                           "foglalja!"))
            << (Uzenetek().empty() ? "no message" : Uzenetek().back());
        EXPECT_EQ(Osszeg(*w, "320"), 40000) << "the window's own figures";

        UzenetekTorlese();
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés", the year still held
        ASSERT_EQ(Uzenetek().size(), 1u);
        EXPECT_EQ(
            Uzenetek()[0].rfind("A számfejtés rögzítése nem sikerült, a tárolt tételek nem változtak!\rAz "
                                "adatbázist egy másik munkaállomás foglalja!",
                                0),
            0u)
            << Uzenetek()[0];
        EXPECT_TRUE(w->SzamfejtesNyitott);
        masik->Exec("ROLLBACK");
        masik.reset();
        EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHavibe, 3, "2015.04.15")) ==
                    payroll::SzamfejtettAllapot(tizenotodike));

        UzenetekTorlese();
        Answer({igen ? MsgButton::Yes : MsgButton::No});
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés", the other workstation done
        ASSERT_FALSE(Uzenetek().empty());
        EXPECT_NE(Uzenetek()[0].find("\n320 Személyi jövedelemadó-előleg: 40\u00a0000\u00a0Ft helyett "
                                     "46\u00a0400\u00a0Ft"),
                  std::string::npos)
            << Uzenetek()[0];
        EXPECT_NE(Uzenetek()[0].find("Így rögzíti?"), std::string::npos) << Uzenetek()[0];
        if (!igen) {
            EXPECT_TRUE(w->SzamfejtesNyitott);
            EXPECT_EQ(Osszeg(*w, "320"), 46400) << "the figures the store writes, on the screen";
            EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHavibe, 3, "2015.04.15")) ==
                        payroll::SzamfejtettAllapot(tizenotodike))
                << "nothing stored";
            const payroll::TetelLista mutatott = w->Lista();
            UzenetekTorlese();
            QTest::keyClick(w->BitBtn11, Qt::Key_Return);
            EXPECT_FALSE(Uzente("Így rögzíti?"));
            EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHavibe, 3, "2015.04.15")) ==
                        payroll::SzamfejtettAllapot(mutatott))
                << "stored as shown";
        }
        EXPECT_FALSE(w->SzamfejtesNyitott);
        EXPECT_EQ(Kod(kHavibe, "2015.04.15", "320"), 46400);
        EXPECT_EQ(Honapban("130"), -10000) << "the 40 000 on 5 April beside the correction";
        db_->SetBusyTimeout(10000);
    }
}

// The same month, the year free: F2 and 0 over the 15 April "130" shows what the store writes (5 April
// then takes the 40 000: 320 46 400). Before "Rögzítés" another workstation makes the 5 April correction
// -60 000 (its bases too): the store would now write 320 44 800 (16 % of 300 000 + 40 000 - 60 000) and
// 1 600 more cash. Nothing is stored then: the window shows those figures and asks, naming both; "Nem"
// leaves them on the screen, nothing stored; "Igen" stores them as shown.
TEST_F(HaviOsszegAblakTest, WhatTheStoreWritesOtherThanShownAfterAnotherWorkstationWroteIsShownAndAsked) {
    for (const bool igen : {true, false}) {
        SCOPED_TRACE(igen ? "Igen" : "Nem");
        KorrekciosHonap();
        if (HasFatalFailure())
            return;
        const payroll::TetelLista tizenotodike = Tarolt(kHavibe, 3, "2015.04.15");
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", "20150415");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "130");
        {
            auto s = Bevitel({}, "0");
            QTest::keyClick(w->DBGrid1, Qt::Key_F2);
        }
        ASSERT_EQ(Osszeg(*w, "320"), 46400) << "what the store writes, tried";
        const double keszpenz = Osszeg(*w, "750");
        {
            engine::Database masik(db_->Path());
            masik.Exec("UPDATE " + Tabla("Szamfejt") +
                       " SET SF_OSSZEG = -60000, SF_ADOALAP = -60000, SF_JARALAP = -60000 WHERE SF_JCKOD = "
                       "'130' AND SF_OSSZEG = -50000");
        }
        UzenetekTorlese();
        Answer({igen ? MsgButton::Yes : MsgButton::No});
        QTest::keyClick(w->BitBtn11, Qt::Key_Return); // "Rögzítés"
        ASSERT_FALSE(Uzenetek().empty()) << "stored other than shown, silently";
        EXPECT_NE(Uzenetek()[0].find("\n320 Személyi jövedelemadó-előleg: 46\u00a0400\u00a0Ft helyett "
                                     "44\u00a0800\u00a0Ft"),
                  std::string::npos)
            << Uzenetek()[0];
        EXPECT_NE(Uzenetek()[0].find("Így rögzíti?"), std::string::npos) << Uzenetek()[0];
        if (igen) {
            EXPECT_FALSE(w->SzamfejtesNyitott);
            EXPECT_EQ(Kod(kHavibe, "2015.04.15", "320"), 44800);
            EXPECT_EQ(Kod(kHavibe, "2015.04.15", "750"), keszpenz + 1600);
        } else {
            EXPECT_TRUE(w->SzamfejtesNyitott);
            EXPECT_EQ(Osszeg(*w, "320"), 44800) << "the figures the store writes, on the screen";
            EXPECT_EQ(Osszeg(*w, "750"), keszpenz + 1600);
            EXPECT_TRUE(payroll::SzamfejtettAllapot(Tarolt(kHavibe, 3, "2015.04.15")) ==
                        payroll::SzamfejtettAllapot(tizenotodike))
                << "nothing stored";
        }
    }
}

// The month's amounts (a deduction of 20 000, a payment of 10 000 a month) are carried once by the
// month's payments together, by the one stored first, in either order of storing.
TEST_F(HaviOsszegAblakTest, TheMonthsAmountIsCarriedOnceByThePaymentStoredFirst) {
    Ismetlodo("130", "10000");
    Ismetlodo("410", "20000");
    for (const bool berElobb : {true, false}) {
        SCOPED_TRACE(berElobb ? "10 April stored first" : "20 April stored first");
        db_->Exec("DELETE FROM " + Tabla("Szamfejt"));
        // Two bonuses: a payment stored after another of the month gets no base wage.
        const Fizetes ber{"2015.04.10", "100000"}, bonusz{"2015.04.20", "80000"};
        Fizet(kHavibe, berElobb ? ber : bonusz);
        Fizet(kHavibe, berElobb ? bonusz : ber);
        EXPECT_EQ(Honapban("410"), 20000);
        EXPECT_EQ(Honapban("130"), 10000);
        const char* elso = berElobb ? ber.kifiz : bonusz.kifiz;
        EXPECT_EQ(Kod(kHavibe, elso, "410"), 20000);
        EXPECT_EQ(Kod(kHavibe, elso, "130"), 10000);
    }
}

// A recurring row the clerk deleted from a stored payment stays deleted when the payment is opened
// again and edited, and when a payment dated before it is stored and the month re-shared.
TEST_F(HaviOsszegAblakTest, ADeletedRecurringRowStaysDeletedWhenReopenedAndReshared) {
    Ismetlodo("410", "20000");
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", "20150410");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        Sorra(*w, "410");
        Answer({MsgButton::Yes});
        QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
        ASSERT_FALSE(w->SzamfejtesNyitott);
    }
    {
        auto w = Nyit();
        Dolgozora(*w, kHavibe, "3", "20150410");
        ASSERT_TRUE(w->SzamfejtesNyitott);
        {
            auto s = Bevitel("120", "10000");
            QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
        }
        ASSERT_NE(Tetel(*w, "120"), nullptr);
        EXPECT_EQ(Tetel(*w, "410"), nullptr) << "reopened and edited";
        QTest::keyClick(w->BitBtn11, Qt::Key_Return);
    }
    Fizet(kHavibe, {"2015.04.05", "50000"});
    const payroll::TetelLista tarolt = Tarolt(kHavibe, 3, "2015.04.10");
    EXPECT_EQ(tarolt.Elso("410"), nullptr) << "re-shared";
    EXPECT_NE(tarolt.Elso("120"), nullptr);
    EXPECT_EQ(tarolt.ToroltIsmetlodokSzovege(), "410/1");
}

// A further payment of the month opens with one box: the month's payments, then each recurring item
// with what this payment takes of it, a percentage as its percentage and an amount the month's other
// payment took named with it; the once-a-month rule only where an amount is given.
TEST_F(HaviOsszegAblakTest, AFurtherPaymentOpensWithOneBoxNamingWhatItTakes) {
    Ismetlodo("400", nullptr, "10");
    Ismetlodo("410", "20000");
    Ismetlodo("420", nullptr, "100", "Havibéres Henrik");
    Fizet(kHavibe, {"2015.04.10", nullptr});
    ASSERT_EQ(Kod(kHavibe, "2015.04.10", "410"), 20000);
    auto w = Nyit();
    UzenetekTorlese();
    Dolgozora(*w, kHavibe, "3", "20150420");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_EQ(Uzenetek().size(), 1u);
    const std::string u = Uzenetek().front();
    EXPECT_EQ(
        u.rfind("Az adott hónapra már létezik számfejtés!\r\rA hónap számfejtései : \r2015.04.10\r\r", 0), 0u)
        << u;
    EXPECT_NE(u.find("\rA hónap egy további kifizetése. A dolgozó ismétlődő tételei ebben a kifizetésben:"
                     "\n400 Letiltás: 10 %"
                     "\n410 Egyéb levonás: 0\u00a0Ft (a havi 20\u00a0000\u00a0Ft összegből a hónap többi "
                     "kifizetésében már "
                     "20\u00a0000\u00a0Ft van)"
                     "\n420 Bankszámlára utalás: 100 %"
                     "\rA havi összegben megadott tételből"),
              std::string::npos)
        << u;
    QTest::keyClick(w->BitBtn9, Qt::Key_Return); // "Mégsem"

    // Percentages alone: no word of a month's amount.
    db_->Exec("DELETE FROM " + Tabla("RJogcim") + " WHERE RJ_JCKOD = '410'");
    UzenetekTorlese();
    Dolgozora(*w, kHavibe, "3", "20150420");
    ASSERT_EQ(Uzenetek().size(), 1u);
    EXPECT_NE(
        Uzenetek().front().find("\n420 Bankszámlára utalás: 100 %\rA százalékos tétel minden kifizetésé"),
        std::string::npos)
        << Uzenetek().front();
    EXPECT_EQ(Uzenetek().front().find("havi összegben"), std::string::npos);
}

// A deduction typed beyond the net is told as a transfer beyond it is: 400 000 over a net of 196 500.
// A transfer typed beyond it is told once, with the program's figure, and not also as a figure the
// program did not recalculate.
TEST_F(HaviOsszegAblakTest, ADeductionBeyondTheNetIsToldInTheTransfersWords) {
    Ismetlodo("420", "20000", nullptr, "Havibéres Henrik");
    auto w = Nyit();
    Dolgozora(*w, kHavibe, "3", "20150410");
    ASSERT_TRUE(w->SzamfejtesNyitott);
    ASSERT_EQ(Osszeg(*w, "420"), 20000);
    UzenetekTorlese();
    {
        auto s = Bevitel("410", "400000");
        QTest::keyClick(w->DBGrid1, Qt::Key_Insert);
    }
    EXPECT_TRUE(Tartalmazza(
        Uzenetek(),
        "Figyelem!\rA(z) 410 jogcím (Egyéb levonás) összege 400\u00a0000\u00a0Ft, a "
        "dolgozónak kifizethető nettó csak 196\u00a0500\u00a0Ft: a dolgozó 203\u00a0500\u00a0Ft-tal "
        "tartozik, amit készpénzben kell visszakérni.\rHa nem így akarja, írja át "
        "a tételt!"))
        << testing::PrintToString(Uzenetek());
    Sorra(*w, "410");
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    Sorra(*w, "420");
    UzenetekTorlese();
    {
        auto s = Bevitel({}, "250000");
        QTest::keyClick(w->DBGrid1, Qt::Key_F2);
    }
    EXPECT_EQ(Osszeg(*w, "420"), 250000);
    EXPECT_TRUE(Tartalmazza(
        Uzenetek(),
        "Figyelem!\rA(z) 420 jogcím (Bankszámlára utalás) kézzel beírt összege "
        "250\u00a0000\u00a0Ft (a program szerint 20\u00a0000\u00a0Ft), a dolgozónak kifizethető nettó "
        "csak 196\u00a0500\u00a0Ft: a dolgozó 53\u00a0500\u00a0Ft-tal tartozik, amit készpénzben kell "
        "visszakérni.\rHa nem így akarja, írja át a tételt!"))
        << testing::PrintToString(Uzenetek());
    EXPECT_FALSE(Tartalmazza(Uzenetek(), "nem számolta újra")) << testing::PrintToString(Uzenetek());
}
