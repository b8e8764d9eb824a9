// What the clerk types is what is stored, or a refusal in Hungarian that leaves the stored value as
// it was: every data-bound edit of the master-data windows, driven as a clerk drives it, and the
// records lost by a refusal before (a date, a value-set code, a grid cell closed by a click).
#include "../support/BevitelSzovegek.h"
#include "../support/FormsFixture.h"

#include "common/Datum.h"
#include "common/Szoveg.h"
#include "engine/Database.h"
#include "masterdata/windows/NyugPMod.h"
#include "masterdata/windows/SzervizErtekkeszlet.h"
#include "masterdata/windows/SzervizNaptar.h"
#include "masterdata/windows/TorzskezCegek.h"
#include "masterdata/windows/TorzskezDolgozo.h"
#include "masterdata/windows/TorzskezJogcim.h"
#include "masterdata/windows/TorzskezKifhely.h"
#include "masterdata/windows/TorzskezMhely.h"
#include "masterdata/windows/TorzskezRJogcim.h"
#include "ui/Bevitel.h"
#include "ui/DBEditGrid.h"
#include "ui/QtDialogs.h"

#include <QTabWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using common::MsgButton;
using engine::Value;
using testsupport::FormsTest;

using namespace masterdata;

namespace {

using testsupport::kSopresSzovegek;

class BevitelTest : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("1", "Központ");
        AddMhely("1", "Iroda", "1");
        db_->Exec(
            "INSERT INTO Dolgozo_001 (DG_TORZSSZAM, DG_NEV, DG_MHKOD, DG_ALAPBER, DG_BELEPDAT, DG_ADOAZ, "
            "DG_BERFORM, DG_ALKMIN, DG_NAPIKOTORA, DG_HETIKOTORA, DG_MUNKAREND, DG_NAPIATL, DG_KILEPDAT, "
            "DG_SZULDAT, DG_ATLAGKEZD, DG_GYERMSZAM) VALUES ('100', 'Kiss Anna', '1', 200000, "
            "'2010-05-01', '8123456789', '1', '1', 8, 40, '1', 0, '2015-06-30', '1980-03-15', "
            "'2015-01-01', 2)");
    }

    // The value stored in the table's row, read from the database.
    Value Tarolt(const std::string& tabla, const std::string& mezo, const std::string& hol,
                 const Value& param = {}, std::optional<engine::FieldType> tipus = {}) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM " + tabla + " WHERE " + hol);
        if (!param.IsNull())
            st.Bind(1, param);
        if (!st.Step())
            return {};
        return tipus ? st.Column(0, *tipus) : st.Column(0);
    }

    // The text on the screen read as a value of the field's type, as the clerk reads it.
    static bool Egyezik(engine::FieldType tipus, const std::string& kepernyon, const Value& tarolt) {
        const std::string t = common::Trim(kepernyon);
        switch (tipus) {
        case engine::FieldType::SmallInt:
        case engine::FieldType::Integer:
        case engine::FieldType::Float: {
            const double inf = std::numeric_limits<double>::infinity();
            const common::SzamBevitel b = common::SzamOlvasas("", t, {-inf, inf});
            if (!b.Rendben())
                return false;
            if (!b.ertek)
                return tarolt.IsNull();
            return !tarolt.IsNull() && tarolt.AsFloat() == *b.ertek;
        }
        case engine::FieldType::Date: {
            const common::DateEntryCheck d = common::CheckDateEntry(kepernyon);
            if (d.result == common::DateEntry::Empty)
                return tarolt.IsNull();
            return d.result == common::DateEntry::Valid && !tarolt.IsNull() && tarolt.AsDate() == d.date;
        }
        default:
            // A code the window upper-cases as it is left (a country code) is the same code.
            return QString::fromStdString(common::Trim(tarolt.AsString()))
                       .compare(QString::fromStdString(t), Qt::CaseInsensitive) == 0;
        }
    }

    static std::string Kepernyon(QLineEdit* e) {
        if (auto* m = qobject_cast<ui::MaskEdit*>(e))
            return m->Value();
        return e->text().toStdString();
    }

    // After the save: the field holds the value shown, or the save was refused with a message and
    // the field holds what it held before. tarolt reads the stored value (converted to a type).
    void Itelet(bool mentve, engine::FieldType tipus, const std::string& kepernyon, const Value& elotte,
                const std::function<Value(std::optional<engine::FieldType>)>& tarolt) {
        if (mentve) {
            EXPECT_TRUE(Egyezik(tipus, kepernyon, tarolt(tipus)))
                << "shown \"" << kepernyon << "\", stored \"" << tarolt({}).AsString() << "\"";
        } else {
            EXPECT_FALSE(dialogs_->shown.empty()) << "refused without a word";
            EXPECT_EQ(tarolt({}).AsString(), elotte.AsString()) << "a refusal changed the stored value";
        }
    }

    // A control the clerk can type into: a data-bound edit, enabled and writable, not hidden by the
    // window (a page not shown is no hiding).
    static bool Gepelheto(QLineEdit* e, QWidget* ablak) {
        if (!ui::LinkOf(e) || !e->isEnabled() || e->isReadOnly())
            return false;
        for (QWidget* w = e; w && w != ablak; w = w->parentWidget())
            if (w->isHidden() &&
                !qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
                return false;
        return true;
    }

    // Every text into every edit of the window: modify, type, save (Yes to every question). The field
    // then holds the value shown, or the window refused with a message and the field is unchanged.
    void Sopres(forms::TTorzskezForm& w, const std::string& tabla, const std::string& hol) {
        QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
        ASSERT_NE(w.Allapot, forms::AblakAllapot::Bongeszes);
        std::vector<QLineEdit*> editek;
        for (QLineEdit* e : w.findChildren<QLineEdit*>())
            if (Gepelheto(e, &w))
                editek.push_back(e);
        QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
        ASSERT_FALSE(editek.empty());
        for (QLineEdit* e : editek) {
            const std::string mezo = ui::LinkOf(e)->FieldName();
            for (const char* szoveg : kSopresSzovegek) {
                SCOPED_TRACE(mezo + " \"" + szoveg + "\"");
                QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
                if (!Gepelheto(e, &w)) { // locked by another field's value now
                    QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
                    continue;
                }
                const Value elotte = Tarolt(tabla, mezo, hol);
                dialogs_->shown.clear();
                ui::Visszafokusz(e);
                e->selectAll();
                testsupport::Keys(e, szoveg);
                const std::string kepernyon = Kepernyon(e);
                const engine::Field& f = *ui::LinkOf(e)->Field();
                Answer({MsgButton::Yes, MsgButton::Yes, MsgButton::Yes, MsgButton::Yes});
                if (!w.BitBtn11->isEnabled()) {
                    // A required masked field the mask left blank ("abc" into a code of digits):
                    // there is no save until it is filled, and nothing was written.
                    auto* m = qobject_cast<ui::MaskEdit*>(e);
                    ASSERT_TRUE(m && m->IsBlank()) << "the save was switched off for \"" << kepernyon << "\"";
                    QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
                    EXPECT_EQ(Tarolt(tabla, mezo, hol).AsString(), elotte.AsString());
                    continue;
                }
                const engine::FieldType tipus = f.DataType();
                QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
                const bool mentve = w.Allapot == forms::AblakAllapot::Bongeszes;
                Itelet(mentve, tipus, kepernyon, elotte,
                       [&](auto t) { return Tarolt(tabla, mezo, hol, {}, t); });
                if (!mentve) {
                    EXPECT_EQ(Kepernyon(e), kepernyon) << "the refused text is kept for mending";
                    QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
                }
            }
        }
    }
};

TEST_F(BevitelTest, EveryEditOfTheEmployeeWindowStoresWhatIsShownOrRefuses) {
    TTorzskezDolgozoForm w;
    testsupport::ShowActive(w);
    Sopres(w, "Dolgozo_001", "DG_TORZSSZAM = '100'");
}

TEST_F(BevitelTest, EveryEditOfThePayCodeWindowStoresWhatIsShownOrRefuses) {
    // The company's first pay code, on which the window opens.
    const std::string kod = Tarolt("Jogcim_001", "MIN(JC_KOD)", "1 = 1").AsString();
    TTorzskezJogcimForm w;
    testsupport::ShowActive(w);
    Sopres(w, "Jogcim_001", "JC_KOD = '" + kod + "'");
}

TEST_F(BevitelTest, EveryEditOfTheRecurringItemWindowStoresWhatIsShownOrRefuses) {
    const std::string kod = Tarolt("Jogcim_001", "MIN(JC_KOD)", "1 = 1").AsString();
    db_->Exec("INSERT INTO RJogcim_001 (RJ_DGTORZSSZAM, RJ_JCKOD, RJ_SORSZAM, RJ_DGNEV, RJ_OSSZEG, RJ_SZAZ) "
              "VALUES ('100', ?, 0, 'Kiss Anna', 5000, 0)",
              {Value(kod)});
    TTorzskezRJogcimForm w;
    testsupport::ShowActive(w);
    Sopres(w, "RJogcim_001", "RJ_DGTORZSSZAM = '100'");
}

TEST_F(BevitelTest, EveryEditOfThePaymentPlaceAndWorkplaceWindowsStoresWhatIsShownOrRefuses) {
    {
        TTorzskezKifhelyForm w;
        testsupport::ShowActive(w);
        Sopres(w, "KifHely_001", "KH_KOD = '1'");
    }
    TTorzskezMhelyForm w;
    testsupport::ShowActive(w);
    Sopres(w, "MHely_001", "MH_KOD = '1'");
}

TEST_F(BevitelTest, EveryEditOfTheValueSetWindowStoresWhatIsShownOrRefuses) {
    TSzervizErtekkeszletForm w;
    testsupport::ShowActive(w);
    // A parameter of the year, with its number.
    ASSERT_TRUE(dm_->TableErtekkeszlet.Locate("EK_TIPUS;EK_ERTEK", {Value("0"), Value("32")}));
    Sopres(w, "Ertekkeszlet_001", "EK_TIPUS = '0' AND EK_ERTEK = '32'");
}

TEST_F(BevitelTest, EveryEditOfTheCompanyWindowStoresWhatIsShownOrRefuses) {
    db_->Exec("UPDATE Cegek SET CG_RNEV = 'Minta', CG_ADOSZAM = '12345676-1-42' WHERE CG_KOD = '001'");
    TTorzskezCegekForm w({2015, "QX14", (dir_ / "alap").string(), [](const std::string&) {}});
    testsupport::ShowActive(w);
    Sopres(w, "Cegek", "CG_KOD = '001'");
}

// The grid editors: every text into every typed cell of the pension funds' grid, saved with
// "Rögzítés".
TEST_F(BevitelTest, EveryTypedCellOfTheFundGridStoresWhatIsShownOrRefuses) {
    db_->Exec("INSERT INTO NyugP (NP_KOD, NP_TIPUS, NP_NEV) VALUES ('0001', 'M', 'Első Pénztár')");
    TNyugPModForm w;
    testsupport::ShowActive(w);
    ui::DBEditGrid& racs = *w.DBGrid1;
    for (int oszlop = 0; oszlop < racs.ColumnCount(); ++oszlop) {
        if (!racs.PickList(oszlop).isEmpty())
            continue; // a choice from the list
        const std::string mezo = racs.ColumnField(oszlop);
        for (const char* szoveg : kSopresSzovegek) {
            SCOPED_TRACE(mezo + " \"" + szoveg + "\"");
            const Value elotte = Tarolt("NyugP", mezo, "rowid = 1");
            QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
            dialogs_->shown.clear();
            racs.setCurrentIndex(racs.model()->index(0, oszlop));
            testsupport::Keys(&racs, QString::fromUtf8(szoveg).left(1));
            QWidget* szerkeszto = racs.CellEditor();
            ASSERT_NE(szerkeszto, nullptr);
            testsupport::Keys(QApplication::focusWidget(), QString::fromUtf8(szoveg).mid(1));
            const std::string kepernyon = Kepernyon(qobject_cast<QLineEdit*>(szerkeszto));
            const engine::FieldType tipus = dm_->TableNyugP.FieldByName(mezo).DataType();
            Answer({MsgButton::Yes, MsgButton::Yes});
            QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
            const bool mentve = dm_->TableNyugP.State() == engine::DataSetState::Browse;
            Itelet(mentve, tipus, kepernyon, elotte,
                   [&](auto t) { return Tarolt("NyugP", mezo, "rowid = 1", {}, t); });
            if (!mentve) {
                QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
            }
        }
    }
}

// The refusal as the clerk sees it: the typed text still in its field, the box naming the field.
TEST_F(BevitelTest, ScreenshotOfARefusal) {
    TTorzskezDolgozoForm w;
    testsupport::ShowActive(w);
    QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
    ui::MaskEdit* e = w.Szerkeszto("DG_GYERMSZAM");
    ui::Visszafokusz(e);
    e->selectAll();
    testsupport::Keys(e, "3000000000");
    QTest::keyClick(e, Qt::Key_Tab);
    ASSERT_FALSE(dialogs_->shown.empty());
    EXPECT_EQ(LastMessage(), "A(z) \"Gyermekek száma\" mező értéke nem megengedett! 0 és 99 közötti érték "
                             "adható meg!");
    EXPECT_EQ(QApplication::focusWidget(), e);
    EXPECT_EQ(e->text(), "3000000000");
    EXPECT_EQ(Tarolt("Dolgozo_001", "DG_GYERMSZAM", "DG_TORZSSZAM = '100'").AsInteger(), 2);
    EXPECT_TRUE(w.grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/bevitel_elutasitva.png"));
    std::unique_ptr<QMessageBox> doboz(ui::BuildMessageBox(dialogs_->shown.back().request, &w));
    doboz->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(doboz.get()));
    EXPECT_TRUE(doboz->grab().save(QString(PELONAR_MASTERDATA_SHOTS) + "/bevitel_uzenet.png"));
}

// The calendar's schedule cells: a day's kind typed into a cell (the window takes 0, 1 or 2 only),
// written when the row is left. What the cell shows is what the day holds.
TEST_F(BevitelTest, EveryTextTypedIntoTheCalendarStoresWhatIsShown) {
    common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", "", 2015});
    TSzervizNaptarForm w;
    testsupport::ShowActive(w);
    ui::DBEditGrid& racs = *w.DBGrid1;
    constexpr int kHetfo = 4; // 2015.01.05
    for (int oszlop = 0; oszlop < racs.ColumnCount(); ++oszlop)
        for (const char* szoveg : kSopresSzovegek) {
            const std::string mezo = racs.ColumnField(oszlop);
            SCOPED_TRACE(mezo + " \"" + szoveg + "\"");
            racs.setFocus();
            racs.setCurrentIndex(racs.model()->index(kHetfo, oszlop));
            testsupport::Keys(&racs, QString::fromUtf8(szoveg).left(1));
            if (racs.CellEditor())
                testsupport::Keys(QApplication::focusWidget(), QString::fromUtf8(szoveg).mid(1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QCoreApplication::processEvents();
            const QString latszik = racs.model()->index(kHetfo, oszlop).data().toString();
            racs.setFocus();
            QTest::keyClick(&racs, Qt::Key_Down); // the row is written
            QTest::keyClick(&racs, Qt::Key_Up);
            EXPECT_EQ(dm_->TableNaptar.State(), engine::DataSetState::Browse);
            const engine::FieldType tipus = dm_->TableNaptar.FieldByName(mezo).DataType();
            EXPECT_EQ(Tarolt("Naptar", mezo, "NT_DATUM = ?", Value(*common::ParseDate("2015.01.05")), tipus)
                          .AsString(),
                      latszik.toStdString());
        }
}

// A day typed wrong into a stored date: told, kept on the screen for mending, and the stored day
// stays whatever the clerk answers at the save.
TEST_F(BevitelTest, AnImpossibleDateNeverErasesTheStoredDay) {
    TTorzskezDolgozoForm w;
    testsupport::ShowActive(w);
    struct Mezo {
        const char* nev;
        const char* tarolt;
    };
    for (const Mezo m : {Mezo{"DG_KILEPDAT", "2015-06-30"}, Mezo{"DG_SZULDAT", "1980-03-15"},
                         Mezo{"DG_ATLAGKEZD", "2015-01-01"}})
        for (const char* szoveg : {"20151345", "20150230", "00000000"}) {
            SCOPED_TRACE(std::string(m.nev) + " " + szoveg);
            QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
            ui::MaskEdit* e = w.Szerkeszto(m.nev);
            ui::Visszafokusz(e);
            e->selectAll();
            testsupport::Keys(e, szoveg);
            const QString gepelt = e->displayText();
            dialogs_->shown.clear();
            QTest::keyClick(e, Qt::Key_Tab);
            EXPECT_EQ(LastMessage(), "A(z) \"" + ui::Felirat(e) + "\" mező: Ilyen dátum nem létezik!");
            EXPECT_EQ(QApplication::focusWidget(), e);
            EXPECT_EQ(e->displayText(), gepelt);
            Answer({MsgButton::Yes, MsgButton::Yes, MsgButton::Yes});
            QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
            EXPECT_EQ(w.Allapot, forms::AblakAllapot::Modositas);
            EXPECT_EQ(Tarolt("Dolgozo_001", m.nev, "DG_TORZSSZAM = '100'").AsString(), m.tarolt);
            QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
        }
}

// A value-set code typed wrong is refused and the code stored stays.
TEST_F(BevitelTest, AWrongColumnCodeKeepsTheStoredCode) {
    const std::string kod = Tarolt("Ertekkeszlet_001", "MIN(EK_ERTEK)", "EK_TIPUS = 'D'").AsString();
    ASSERT_FALSE(kod.empty());
    const std::string jogcim = Tarolt("Jogcim_001", "MIN(JC_KOD)", "1 = 1").AsString();
    db_->Exec("UPDATE Jogcim_001 SET JC_JARULKOD = ? WHERE JC_KOD = ?", {Value(kod), Value(jogcim)});
    TTorzskezJogcimForm w;
    testsupport::ShowActive(w);
    QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
    ui::Visszafokusz(w.DBEdit13);
    w.DBEdit13->selectAll();
    ASSERT_TRUE(Tarolt("Ertekkeszlet_001", "EK_ERTEK", "EK_TIPUS = 'D' AND EK_ERTEK = '98'").IsNull());
    testsupport::Keys(w.DBEdit13, "98");
    QTest::keyClick(w.DBEdit13, Qt::Key_Tab);
    EXPECT_EQ(LastMessage(), "Ez a kód nem létezik!");
    EXPECT_EQ(common::Trim(w.DBEdit13->Value()), "98");
    Answer({MsgButton::Yes, MsgButton::Yes});
    QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
    EXPECT_EQ(w.Allapot, forms::AblakAllapot::Modositas);
    EXPECT_EQ(Tarolt("Jogcim_001", "JC_JARULKOD", "JC_KOD = ?", Value(jogcim)).AsString(), kod);
    QTest::mouseClick(w.BitBtn9, Qt::LeftButton);
    EXPECT_EQ(Tarolt("Jogcim_001", "JC_JARULKOD", "JC_KOD = ?", Value(jogcim)).AsString(), kod);
}

// A cell refused and then left by a click on another cell of its row keeps its text and its
// cell, and the save is refused too: the old value is never saved without a word.
TEST_F(BevitelTest, ARefusedCellLeftByAClickInItsRowStopsTheSave) {
    db_->Exec(
        "INSERT INTO NyugP (NP_KOD, NP_TIPUS, NP_NEV, NP_BANKSZLA) VALUES ('0001', 'M', 'Első Pénztár', "
        "'11773016-11111018')");
    TNyugPModForm w;
    testsupport::ShowActive(w);
    ui::DBEditGrid& racs = *w.DBGrid1;
    int szamla = -1;
    for (int c = 0; c < racs.ColumnCount(); ++c)
        if (racs.ColumnField(c) == "NP_BANKSZLA")
            szamla = c;
    ASSERT_GE(szamla, 0);
    QTest::mouseClick(w.BitBtn6, Qt::LeftButton);
    racs.setCurrentIndex(racs.model()->index(0, szamla));
    testsupport::Keys(&racs, "1");
    testsupport::Keys(QApplication::focusWidget(), "1773016-11111019");
    QWidget* szerkeszto = racs.CellEditor();
    ASSERT_NE(szerkeszto, nullptr);
    dialogs_->shown.clear();
    // The click on the fund's name, in the same row.
    const QRect nev = racs.visualRect(racs.model()->index(0, 2));
    QTest::mouseClick(racs.viewport(), Qt::LeftButton, {}, nev.center());
    EXPECT_EQ(LastMessage(), "A(z) \"Bankszámla\" mező: A bankszámlaszám ellenőrző számjegye hibás.");
    EXPECT_EQ(racs.currentIndex().column(), szamla);
    ASSERT_EQ(racs.CellEditor(), szerkeszto);
    EXPECT_EQ(qobject_cast<ui::MaskEdit*>(szerkeszto)->Value(), "11773016-11111019");
    dialogs_->shown.clear();
    QTest::mouseClick(w.BitBtn11, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "A(z) \"Bankszámla\" mező: A bankszámlaszám ellenőrző számjegye hibás.");
    EXPECT_EQ(dm_->TableNyugP.State(), engine::DataSetState::Edit);
    EXPECT_EQ(Tarolt("NyugP", "NP_BANKSZLA", "NP_KOD = '0001'").AsString(), "11773016-11111018");
}

} // namespace
