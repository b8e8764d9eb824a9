// The January allowance repair window: enabled only over a payroll with rows, the question before it
// changes anything, the list of recoded items with the closing message, and an error that leaves
// everything as it was.
#include "../../support/FormsFixture.h"

#include "common/Szoveg.h"
#include "payroll/TetelTarolas.h"
#include "payroll/windows/SzervizJav.h"

#include <QLabel>
#include <QListWidget>
#include <QProgressBar>

using common::MsgButton;
using payroll::TSzervizJavForm;

namespace {

using V = std::vector<std::string>;

// The fixture gives each test one cash office ("01"), workplace "1" under it, and two employees:
// one who joined on 2015.01.15 and one employed since 2010.01.01.
class SzervizJavTest : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        AddKifhely("01", "Központi pénztár");
        AddMhely("1", "Központ", "01");
        data::FillTable(*db_, "Dolgozo_001", {"DG_TORZSSZAM", "DG_NEV", "DG_MHKOD", "DG_BELEPDAT"},
                        {{"20000000001", "Januári Belépő", "1", "2015.01.15"},
                         {"20000000002", "Egész Évi Emese", "1", "2010.01.01"}});
    }
    // Inserts one January item, paid on 2015.02.10, into Szamfejt_001. The name follows the code:
    // "327L" gets the base text and any other code the allowance text. sorszam_ rises with each
    // call, so the serial numbers keep the order of insertion.
    void Tetel(const std::string& id, const std::string& kod, double osszeg) {
        payroll::Tetel t;
        t.SF_DGTORZSSZAM = id;
        t.SF_HONAP = 1;
        ASSERT_TRUE(engine::Date::TryParse("2015.02.10", t.SF_KIFIZDAT));
        t.SF_JCKOD = kod;
        t.SF_JCNEV = kod == "327L" ? "Január (L) kedv. alap" : "Január (M) kedvezmény";
        t.SF_OSSZEG = osszeg;
        t.SF_SORSZAM = ++sorszam_;
        t.SF_DGMHKOD = "1";
        payroll::TetelekBeszurasa(*db_, "Szamfejt_001", {t});
    }
    // Ordering by employee and then serial number makes the result repeatable. In the second test
    // the three calls read back as 327L, 328M, 327L.
    V Kodok() {
        engine::Statement st(*db_, "SELECT SF_JCKOD FROM Szamfejt_001 ORDER BY SF_DGTORZSSZAM, SF_SORSZAM");
        V v;
        while (st.Step())
            v.push_back(st.Column(0).AsString());
        return v;
    }
    static V Sorok(const QListWidget& l) {
        V v;
        for (int i = 0; i < l.count(); ++i)
            v.push_back(l.item(i)->text().toStdString());
        return v;
    }
    // The fixture is built anew for each test, so the first item of a test always gets serial 1.
    int sorszam_ = 0;
};

// There are no rows in Szamfejt_001, so the repair button starts disabled and the month field
// blank.
TEST_F(SzervizJavTest, AnEmptyPayrollLeavesTheRepairDisabled) {
    TSzervizJavForm w;
    EXPECT_EQ(w.windowTitle(), "Szerviz/Javítás");
    EXPECT_FALSE(w.BitBtn1->isEnabled());
    EXPECT_TRUE(w.MaskEdit1->IsBlank());
}

TEST_F(SzervizJavTest, TheRepairAsksAndListsWhatItRecoded) {
    Tetel("20000000001", "327L", 25000);
    Tetel("20000000001", "328M", 3625);
    Tetel("20000000002", "327L", 25000);
    TSzervizJavForm w;
    testsupport::ShowActive(w);
    // The hidden ranges of the payroll table decide that the repair can run.
    EXPECT_FALSE(w.MaskEdit1->isVisible());
    // The month field holds padded text, which is why it is trimmed first. The two id fields get
    // the first and last employee of the table, and Label8 gets the last employee's name.
    EXPECT_EQ(common::Trim(w.MaskEdit1->Value()), "1");
    EXPECT_EQ(w.MaskEdit5->Value(), "20000000001");
    EXPECT_EQ(w.MaskEdit6->Value(), "20000000002");
    EXPECT_EQ(w.Label8->text(), "Egész Évi Emese");
    ASSERT_TRUE(w.BitBtn1->isEnabled());

    // "No" (the default) changes nothing.
    w.BitBtn1->click();
    ASSERT_EQ(Messages(), (V{"Valóban elvégzi a javítást?"}));
    // With "No" as the default, an Enter pressed on the question leaves the table unchanged.
    EXPECT_EQ(dialogs_->shown[0].request.defaultButton, MsgButton::No);
    EXPECT_EQ(dialogs_->shown[0].request.icon, common::MsgIcon::Question);
    EXPECT_EQ(Kodok(), (V{"327L", "328M", "327L"}));
    EXPECT_EQ(w.ListBox1->count(), 0);

    // Clearing the record lets Messages() show only the boxes of this run.
    dialogs_->shown.clear();
    Answer({MsgButton::Yes});
    w.BitBtn1->click();
    // Only the items of the employee who joined on 2015.01.15 are recoded. The employee from 2010
    // keeps 327L.
    EXPECT_EQ(Kodok(), (V{"999X", "999X", "327L"}));
    EXPECT_EQ(Messages(), (V{"Valóban elvégzi a javítást?", "A javítás sikeresen befejeződött!"}));
    EXPECT_EQ(
        Sorok(*w.ListBox1),
        (V{"Törzsszám: 20000000001 / Név: Januári Belépő / Hónap: 1 / Hibás kedvezmény: Január (L) kedv. "
           "alap / Hibás kedvezmény összege: 25000",
           "Törzsszám: 20000000001 / Név: Januári Belépő / Hónap: 1 / Hibás kedvezmény: Január (M) "
           "kedvezmény / Hibás kedvezmény összege: 3625",
           "A javítás sikeresen befejeződött!"}));
    EXPECT_EQ(w.BitBtn1->text(), "Javítás");
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_EQ(w.ProgressBar1->value(), 0);
#ifdef PELONAR_PAYROLL_SHOTS
    w.grab().save(QStringLiteral(PELONAR_PAYROLL_SHOTS "/szervizjav.png"));
#endif

    // A second run finds nothing more to recode.
    dialogs_->shown.clear();
    Answer({MsgButton::Yes});
    // Both items are already 999X, so the run finds nothing to recode. The list, rebuilt on each
    // run, holds only the closing message.
    w.BitBtn1->click();
    EXPECT_EQ(Sorok(*w.ListBox1), (V{"A javítás sikeresen befejeződött!"}));
}

TEST_F(SzervizJavTest, AnErrorRecodesNothingAndSaysSo) {
    Tetel("20000000001", "327L", 25000);
    Tetel("20000000001", "328M", 3625);
    // The trigger aborts only the second update (328M to 999X), which comes after 327L has already
    // been recoded.
    db_->Exec("CREATE TRIGGER hiba BEFORE UPDATE ON Szamfejt_001 WHEN NEW.SF_JCKOD = '999X' AND "
              "OLD.SF_JCKOD = '328M' BEGIN SELECT RAISE(ABORT, 'a lemez megtelt'); END");
    TSzervizJavForm w;
    Answer({MsgButton::Yes});
    w.BitBtn1->click();
    // Reading 327L again shows that the run's updates are undone together, not item by item.
    EXPECT_EQ(Kodok(), (V{"327L", "328M"})); // the first item's recoding went back too
    // There are two boxes: the question, answered "Yes", and the error.
    ASSERT_EQ(dialogs_->shown.size(), 2u);
    const common::MessageRequest& h = dialogs_->shown[1].request;
    EXPECT_EQ(h.caption, "Üzenetkezelő");
    EXPECT_EQ(h.icon, common::MsgIcon::Error);
    // rfind at position 0 checks for a prefix. The "\r" separates the heading from the database's
    // reason that follows it.
    EXPECT_EQ(h.text.rfind("Hiba történt a javításkor! \r", 0), 0u);
    EXPECT_NE(h.text.find("Az adat nem felel meg az adatbázis szabályainak"), std::string::npos) << h.text;
    // After a failure the list stays empty, with no partial lines.
    EXPECT_EQ(w.ListBox1->count(), 0);
    EXPECT_EQ(w.BitBtn1->text(), "Javítás");
    EXPECT_TRUE(w.BitBtn1->isEnabled());
}

} // namespace
