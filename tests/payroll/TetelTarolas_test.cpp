// Loading and storing one payment's items, and the serial numbering: storing replaces exactly the
// payment's rows with serials 1..n, in one transaction that loses nothing when it fails.
#include "SzamfejtesFixture.h"

#include "payroll/Hibak.h"
#include "payroll/Sorszam.h"

#include <gtest/gtest.h>

using payroll::Tetel;
using payroll::TetelKulcs;
using payroll::TetelLista;

namespace {

class TetelTarolasTest : public payrolltest::SzamfejtesTest {
  protected:
    static constexpr const char* kId = "10000000002";
    TetelKulcs Kulcs(const char* datum = "2015.04.10") { return {kId, 3, Datum(datum)}; }
    TetelLista Betolt(const TetelKulcs& k) { return payroll::TetelekBetoltese(*db_, Tabla("Szamfejt"), k); }
    void Tarol(const TetelKulcs& k, const TetelLista& l) {
        payroll::TetelekRogzitese(*db_, Tabla("Szamfejt"), k, l,
                                  payroll::TaroltAllapotOlvasasa(*db_, Tabla("Szamfejt"), k));
    }
    TetelLista Lista(const std::vector<std::string>& kodok, const char* datum = "2015.04.10") {
        TetelLista l;
        for (const auto& kod : kodok)
            l.Hozzaad(TaroltTetel(kId, 3, datum, kod, 100));
        return l;
    }
    // "code:serial" of the stored rows of the payment, in key order.
    std::vector<std::string> Sorok(const char* datum = "2015.04.10") {
        std::vector<std::string> v;
        for (const Tetel& t : Betolt(Kulcs(datum)))
            v.push_back(t.SF_JCKOD + ":" + std::to_string(payroll::Szam(t.SF_SORSZAM)));
        return v;
    }
    int Sorszam() {
        engine::Statement st(*db_, "SELECT COUNT(*) FROM " + Tabla("Szamfejt"));
        st.Step();
        return static_cast<int>(st.ColumnInt(0));
    }
};

TEST_F(TetelTarolasTest, AnItemComesBackAsItWasStored) {
    Tetel t = TaroltTetel(kId, 3, "2015.04.10", "400", 1234.5);
    t.SF_RJSORSZAM = 2;
    t.SF_DGNEV = "Havibéres Henrik";
    t.SF_JCNEV = "Letiltás";
    t.SF_EHOSZAZLEV = 14;
    t.SF_NAP = 3;
    t.SF_ORA = 24.5;
    t.SF_TOL = Datum("2015.03.02");
    t.SF_IG = Datum("2015.03.04");
    t.SF_SZAZALEK = 10;
    t.SF_MHKOD = "1";
    t.SF_MUNKSZAM = "100";
    t.SF_GYUJTO = "200";
    t.SF_ADOALAP = 0; // a base of 0 is not an empty base
    t.SF_SZAMLA = "11111111-22222222-33333333";
    t.SF_JCTIPUS = "4";
    t.SF_DGMHKOD = "1";
    t.SF_DGKHKOD = "01";
    t.SF_DGMNYP = "0001";
    t.egyeb["SF_TSTR2"] = engine::Value("megjegyzés");
    t.egyeb["SF_TNUM1"] = engine::Value(2.5);
    TetelLista l;
    l.Hozzaad(t);
    Tarol(Kulcs(), l);

    TetelLista vissza = Betolt(Kulcs());
    ASSERT_EQ(vissza.Meret(), 1u);
    t.SF_SORSZAM = 1;
    EXPECT_EQ(vissza[0], t);
    EXPECT_TRUE(vissza[0].SF_ADOALAP.has_value());
    EXPECT_FALSE(vissza[0].SF_JARALAP.has_value());
}

TEST_F(TetelTarolasTest, StoringReplacesOnlyThePaymentsRowsAndNumbersThemInListOrder) {
    Tarol(Kulcs(), Lista({"100", "102", "111", "300", "320", "750"}));
    Tarol(Kulcs("2015.04.20"), Lista({"120"}, "2015.04.20"));
    Rogzit({TaroltTetel("10000000001", 3, "2015.04.10", "100", 1)});

    Tarol(Kulcs(), Lista({"750", "300", "100", "320", "102"}));
    EXPECT_EQ(Sorok(), (std::vector<std::string>{"100:1", "102:2", "300:3", "320:4", "750:5"}));
    EXPECT_EQ(Sorok("2015.04.20"), (std::vector<std::string>{"120:1"}));
    EXPECT_EQ(Sorszam(), 7);
    // The record of payments the lists' defaults read follows every store.
    KivonatIgaz(Tabla("Szamfejt"));

    Tarol(Kulcs(), TetelLista());
    EXPECT_TRUE(Sorok().empty()) << "an empty list removes the payment";
    EXPECT_EQ(Sorszam(), 2);
    KivonatIgaz(Tabla("Szamfejt"));
}

TEST_F(TetelTarolasTest, TextsAreStoredAsTheTableKeepsThem) {
    TetelLista l;
    Tetel& t = l.Hozzaad(TaroltTetel(kId, 3, "2015.04.10", "100", 1));
    t.SF_DGNEV = "Árvíztűrő Tükörfúrógépes Henrik Ödönné";
    t.SF_MHKOD = "1  ";
    t.SF_GYUJTO = "   ";
    Tarol(Kulcs(), l);
    const Tetel vissza = Betolt(Kulcs())[0];
    EXPECT_EQ(vissza.SF_DGNEV, "Árvíztűrő Tükörfúrógépes Henri");
    EXPECT_EQ(vissza.SF_MHKOD, "1");
    EXPECT_EQ(vissza.SF_GYUJTO, "");
}

TEST_F(TetelTarolasTest, AFailedStoreLeavesThePaymentAsItWas) {
    Tarol(Kulcs(), Lista({"100", "300"}));

    // An item of another payment is refused before anything is written.
    TetelLista idegen = Lista({"100"});
    idegen.Hozzaad(TaroltTetel(kId, 3, "2015.04.20", "120", 1));
    EXPECT_THROW(Tarol(Kulcs(), idegen), payroll::SzamfejtesHiba);
    EXPECT_EQ(Sorok(), (std::vector<std::string>{"100:1", "300:2"}));

    // The store fails in the middle of the rows (a full disk, a lost share).
    db_->Exec("CREATE TRIGGER hiba BEFORE INSERT ON " + Tabla("Szamfejt") +
              " WHEN NEW.SF_JCKOD = '320' BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    EXPECT_THROW(Tarol(Kulcs(), Lista({"100", "111", "320", "750"})), engine::EngineError);
    EXPECT_EQ(Sorok(), (std::vector<std::string>{"100:1", "300:2"}));
    EXPECT_FALSE(db_->InTransaction());
    KivonatIgaz(Tabla("Szamfejt"));
}

TEST_F(TetelTarolasTest, SerialsRun1ToNInCodeThenRecurringSerialOrder) {
    TetelLista l;
    auto t = [&](const char* kod, std::optional<int> sorszam, std::optional<int> rj) {
        Tetel x = TaroltTetel(kId, 3, "2015.04.10", kod, 1);
        x.SF_SORSZAM = sorszam;
        x.SF_RJSORSZAM = rj;
        l.Hozzaad(x);
    };
    t("400", 1, 2);
    t("400", 7, 1);
    t("100", 9, std::nullopt);
    t("300", std::nullopt, std::nullopt);
    t("1000", 2, std::nullopt);
    payroll::SorszamKiosztas(l);
    std::vector<std::string> v;
    for (const Tetel& x : l)
        v.push_back(x.SF_JCKOD + "/" + std::to_string(*x.SF_SORSZAM) + "/" +
                    std::to_string(payroll::Szam(x.SF_RJSORSZAM)));
    EXPECT_EQ(v, (std::vector<std::string>{"100/1/0", "1000/2/0", "300/3/0", "400/4/1", "400/5/2"}));
    payroll::SorszamTorles(l);
    for (const Tetel& x : l)
        EXPECT_FALSE(x.SF_SORSZAM.has_value());
}

} // namespace
