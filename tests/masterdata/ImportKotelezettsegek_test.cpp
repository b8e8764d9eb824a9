// An employee file of the other payroll program without the liability fields, imported through the
// shipped mapping and calculated by the payroll: the employees pay the contributions of their kind,
// the import's question says that they get them, and nobody is calculated without a word.
#include "../support/YearDataFixture.h"
#include "import/SigmaniMappaIro.h"

#include "engine/Database.h"
#include "masterdata/import/SigmaniAtvitel.h"
#include "payroll/CegAdatok.h"
#include "payroll/MunkahelySzamfejtes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using masterdata::import::SigmaniForras;

// The year directory of the tests; the import writes into company "001", made as the company window
// makes it.
class ImportKotelezettsegek : public testsupport::YearDataTest {
  protected:
    std::string Mezo(const std::string& torzsszam, const std::string& mezo) {
        engine::Statement st(*db_, "SELECT " + mezo + " FROM Dolgozo_001 WHERE DG_TORZSSZAM = ?");
        st.Bind(1, engine::Value(torzsszam));
        return st.Step() ? st.Column(0).AsString() : "<nincs>";
    }
};

// The file has the employee's identity, kind, pensioner flag and wage, and none of NYUGJAR,
// EGBIZJARTE, EGBIZJARPE, MPJDOLG. February 2015, 180 000 a month, by hand:
//   employee: personal income tax 16 % 28 800, pension contribution 10 % 18 000, health in kind 4 %
//   7 200, in cash 3 % 5 400, labour market 1.5 % 2 700: net 180 000 - 62 100 = 117 900 (the
//   import before paid 151 200: the tax alone);
//   a working pensioner: tax 28 800 and pension contribution 18 000 only: net 133 200.
TEST_F(ImportKotelezettsegek, AnEmployeeFileWithoutLiabilitiesGivesTheKindsContributions) {
    const std::vector<masterdata::import::KonSPSor> konsp = masterdata::import::KonSPBeolvas(*db_);
    const importtest::SigmaniMappaIro iro(dir_ / "sigmani", konsp,
                                          {"DG_TORZSSZAM", "DG_NEV", "DG_ADOAZ", "DG_BELEPDAT", "DG_SZULDAT",
                                           "DG_MHKOD", "DG_BERFORM", "DG_ALKMIN", "DG_ALAPBER",
                                           "DG_NAPIKOTORA", "DG_HETIKOTORA", "DG_MUNKAREND", "DG_NYUGDIJAS",
                                           "DG_ALKMINADATSZ", "DG_NYENYIJOGVKOD", "DG_TAJSZ"});
    using Adatok = importtest::SigmaniMappaIro::Adatok;
    Adatok dolgozo = importtest::SigmaniMappaIro::Alap(1, "Őri Győző");
    dolgozo["DG_ALAPBER"] = "180000";
    dolgozo["DG_NYUGDIJAS"] = "N";
    Adatok nyugdijas = importtest::SigmaniMappaIro::Alap(2, "Szűcs Írisz");
    nyugdijas["DG_ALAPBER"] = "180000";
    nyugdijas["DG_NYUGDIJAS"] = "I";
    iro.Dolgozok({dolgozo, nyugdijas});

    const SigmaniForras f =
        SigmaniForras::Beolvas(iro.Mappa(), {"00005", "Őrség"}, konsp, engine::Date::FromYmd(2015, 1, 12));
    // The question before anything is stored names the liabilities the file lacks and what the
    // employees get instead.
    const std::string kerdes = masterdata::import::HianyzoMezokKerdes(f);
    EXPECT_NE(kerdes.find("\rA hiányzó kötelezettségeket (Nyugdíjjárulék, Eg. bizt. járulék term., Eg. "
                          "bizt. járulék pénz, Munkaerő piaci jár. d.) a dolgozó alkalmazási minősége adja, "
                          "ahogy új dolgozó felvételekor: biztosított jogviszonyban bejelölve (nyugdíjas "
                          "dolgozónál csak a nyugdíjjárulék), más jogviszonyban nem."),
              std::string::npos)
        << kerdes;
    const std::string vege = "\rFolytatja az adatátvitelt?";
    EXPECT_EQ(kerdes.rfind(vege), kerdes.size() - vege.size()) << kerdes;

    Ceg("001", "Őrség Fűrészüzem Kft.");
    const masterdata::import::AtvitelEredmeny e = masterdata::import::Adatatvitel(
        *db_, "001", f, {2015, engine::Date::FromYmd(2015, 1, 12), {{101500, 105000}, {118000, 122000}}});
    ASSERT_EQ(e.tarolt, 2u) << masterdata::import::ZaroUzenet(e);

    for (const char* m : {"DG_NYUGJAR", "DG_EGBIZJARTERM", "DG_EGBIZJARPENZ", "DG_MPJDOLG", "DG_SZHA"})
        EXPECT_EQ(Mezo("00001", m), "I") << m;
    for (const auto& [m, vart] : std::vector<std::pair<const char*, const char*>>{{"DG_NYUGJAR", "I"},
                                                                                  {"DG_EGBIZJARTERM", "N"},
                                                                                  {"DG_EGBIZJARPENZ", "N"},
                                                                                  {"DG_MPJDOLG", "N"},
                                                                                  {"DG_SZHA", "I"}})
        EXPECT_EQ(Mezo("00002", m), vart) << m;

    const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, "001");
    const payroll::MunkahelyEredmeny r =
        payroll::MunkahelySzamfejtes(ceg, {2015, 2, engine::Date::FromYmd(2015, 3, 10)}, "000001");
    ASSERT_EQ(r.dolgozok.size(), 2u);
    for (const payroll::DolgozoSzamfejtes& d : r.dolgozok) {
        ASSERT_EQ(d.eredmeny, payroll::DolgozoSzamfejtes::Eredmeny::Rogzitve)
            << d.torzsszam << " " << d.uzenet;
        EXPECT_TRUE(d.figyelmeztetesek.empty()) << d.torzsszam << " " << d.figyelmeztetesek.front();
        EXPECT_EQ(d.vegosszegek.jovedelem, 180000) << d.torzsszam;
    }
    EXPECT_EQ(r.dolgozok[0].vegosszegek.jarulekok, 33300);
    EXPECT_EQ(r.dolgozok[0].vegosszegek.kifizetendo, 117900);
    EXPECT_EQ(r.dolgozok[1].vegosszegek.jarulekok, 18000);
    EXPECT_EQ(r.dolgozok[1].vegosszegek.kifizetendo, 133200);
}

} // namespace
