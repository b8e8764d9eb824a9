// The payment list and the cash denomination list: one page (or band) per payment place of the date,
// in code order, with its own name and total; the counts of each place and of the list.
#include "../support/QtErtekKiiras.h"
#include "OsszesitoFixture.h"

#include "common/Szoveg.h"
#include "forms/ExportPack.h"
#include "summaries/windows/List_Cimletjegyz.h"
#include "summaries/windows/List_Kifiz.h"

#include <QLabel>

using summaries::TList_CimletjegyzForm;
using summaries::TList_KifizForm;
using summariestest::Sorok;
using summariestest::Torzs;

namespace {

class KifizLista : public summariestest::OsszesitoTest {
  protected:
    void SetUp() override {
        OsszesitoTest::SetUp();
        CapturePreviews();
    }
    template <class W> std::unique_ptr<W> Marcius10() {
        auto w = Nyit<W>();
        w->DateEdit1->SetDate(QDate(2015, 3, 10));
        return w;
    }
};

const std::string kPontok(35, '.');

// The pages of a preview as the PDF export reads them.
class Lapok : public forms::ExportPageSource {
  public:
    explicit Lapok(std::vector<report::Page> p) : p_(std::move(p)) {}
    int PageCount() const override { return static_cast<int>(p_.size()); }
    bool Landscape() const override { return false; }
    QImage RenderPage(int index, double dpi) const override {
        return report::RenderPageImage(p_.at(index), dpi);
    }

  private:
    std::vector<report::Page> p_;
};

TEST_F(KifizLista, EveryPaymentPlaceOnAPageOfItsOwnWithItsNameAndTotal) {
    auto w = Nyit<TList_KifizForm>();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Kifizetési lista");
    EXPECT_EQ(w->DateEdit1->Date(), QDate(2015, 3, 25)); // the latest payment of all
    EXPECT_EQ(common::Trim(w->MaskEdit3->Value()), "01");
    EXPECT_EQ(common::Trim(w->MaskEdit4->Value()), "03");
    EXPECT_EQ(w->Label8->text(), "Üres pénztár");
    EXPECT_TRUE(w->grab().save(QString(PELONAR_SUMMARIES_SHOTS) + "/kifiz_ablak.png"));
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 3u);
    auto oldal = [&](const std::string& nev, std::vector<std::string> tetelek, const std::string& osszeg) {
        std::vector<std::string> v = {"Kifizető hely : | " + nev, "Dolgozó | Kif. dát. | Kifizetendő"};
        v.insert(v.end(), tetelek.begin(), tetelek.end());
        v.push_back("Kifizetőhely összesen : | " + osszeg + " | " + kPontok);
        return v;
    };
    // In the payroll table's order (the employee code first); amounts as stored, without grouping.
    EXPECT_EQ(Torzs(lapok[0]), oldal("Központi pénztár",
                                     {"10000000001 | Zöld Zoltán | 2015.03.10 | 247315 | " + kPontok,
                                      "10000000002 | Ábel Anna | 2015.03.10 | 123 | " + kPontok},
                                     "247438"));
    EXPECT_EQ(Torzs(lapok[1]),
              oldal("Telephelyi pénztár", {"10000000003 | Csonka Csaba | 2015.03.10 | 37865 | " + kPontok},
                    "37865"));
    // A place with items on the date but no net pay still has its page.
    EXPECT_EQ(Torzs(lapok[2]), oldal("Üres pénztár", {}, "0"));

    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/kifiz_lap.png");
    Lapok forras(lapok);
    forms::TExportQR pdf;
    pdf.Report = &forras;
    EXPECT_TRUE(pdf.ExportToPDF(std::string(PELONAR_SUMMARIES_SHOTS) + "/kifiz", true, 0));
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
}

TEST_F(KifizLista, APlaceRunningOverAPageKeepsItsNameOnEveryPage) {
    // The codes first: the rows point into them, so they must not move while the rows are made.
    std::vector<std::string> kodok;
    for (int i = 0; i < 70; ++i)
        kodok.push_back("3" + std::string(9 - std::to_string(i).size(), '0') + std::to_string(i) + "0");
    std::vector<summariestest::Sor> sok;
    for (const std::string& kod : kodok)
        sok.push_back({kod.c_str(), "Sok Soma", 3, "2015-03-10", "750", 1000});
    Tarol(sok);
    auto w = Marcius10<TList_KifizForm>();
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_GE(lapok.size(), 4u);
    std::vector<std::string> nevek;
    for (const auto& l : lapok)
        nevek.push_back(Torzs(l).at(0));
    const size_t kozpont = lapok.size() - 2;
    for (size_t i = 0; i < kozpont; ++i) {
        EXPECT_EQ(nevek[i], "Kifizető hely : | Központi pénztár") << i;
        EXPECT_EQ(Sorok(lapok[i]).at(0),
                  "Pelonar bérszámfejtés 2015 | Pelonar fejlesztők | Lapszám : | " + std::to_string(i + 1));
    }
    EXPECT_FALSE(lapok[0].HasText("Kifizetőhely összesen :"));
    EXPECT_TRUE(lapok[kozpont - 1].HasText("317438")); // 247 438 and 70 × 1000, on the place's last page
    EXPECT_EQ(nevek[kozpont], "Kifizető hely : | Telephelyi pénztár");
    EXPECT_EQ(nevek[kozpont + 1], "Kifizető hely : | Üres pénztár");
}

TEST_F(KifizLista, TheDenominationBandsOfEachPlaceAndTheListsTotal) {
    auto w = Nyit<TList_CimletjegyzForm>();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Címletjegyzék");
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    // Places in code order whatever order the rows were stored in.
    Tarol({{"10000000004", "Elő Előd", 3, "2015-03-10", "750", -25000, {}, {}, "00"}});
    db_->Exec("INSERT INTO KifHely_001 (KH_KOD, KH_NEV) VALUES ('00', 'Előleg pénztár')");
    w->MaskEdit3->SetValue("00");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const std::string cimletek =
        "Címlet : | 20e | 10e | 5000 | 2000 | 1000 | 500 | 200 | 100 | 50 | 20 | 10 | 5";
    EXPECT_EQ(Torzs(lapok[0]),
              (std::vector<std::string>{
                  "Kifiz. dát. : | 2015.03.10 | Kifiz. hely : | 00 - 03",
                  // A negative net pay is what the employee owes: no cash, no notes.
                  "Kifizetőhely : | 00 | Összeg : | 0", cimletek,
                  "0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0", "A dolgozók tartozása : | 25000",
                  // 247 315 and 123: the 2 and 1 of the 123 are counted but not printed.
                  "Kifizetőhely : | 01 | Összeg : | 247438", cimletek,
                  "12 | 0 | 1 | 1 | 0 | 0 | 1 | 2 | 0 | 1 | 1 | 1", "Kifizetőhely : | 02 | Összeg : | 37865",
                  cimletek, "1 | 1 | 1 | 1 | 0 | 1 | 1 | 1 | 1 | 0 | 1 | 1",
                  // No net pay at this place on the date: a band of zeros.
                  "Kifizetőhely : | 03 | Összeg : | 0", cimletek,
                  "0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0", "Összesen : | 285303", cimletek,
                  "13 | 1 | 2 | 2 | 0 | 1 | 2 | 3 | 1 | 1 | 2 | 2", "A dolgozók tartozása : | 25000"}));
    report::RenderPageImage(lapok[0], 100).save(QString(PELONAR_SUMMARIES_SHOTS) + "/cimletjegyzek_lap.png");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(KifizLista, ACountBeyondItsRangeStopsTheListAndTheRunButtonWorksAgain) {
    Tarol({{"10000000009", "Gazdag Géza", 3, "2015-03-10", "750", 1e15}});
    auto w = Marcius10<TList_CimletjegyzForm>();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    ASSERT_FALSE(Messages().empty());
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(dm_->Query1.Active());
    EXPECT_TRUE(dm_->Query1.SQL().empty());
    EXPECT_TRUE(w->isVisible());
}

} // namespace
