// The monthly return from start to end over the sample company's March as the program calculated
// it: the employee part's totalling with its derived cells, the employer part's totalling, then the
// declaration file. Every figure is checked where the three stages meet, and against the payroll rows
// of March summed here by item code.
#include "BevallasFajlFixture.h"

#include "data/BevallasCellak.h"
#include "monthlydecl/MabOsszesites.h"
#include "monthlydecl/MabXml.h"
#include "monthlydecl/MunkaltatoiOsszesites.h"
#include "payroll/Osszesen.h"

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <tuple>
#include <vector>

using namespace monthlydecltest;
namespace minta = testsupport::minta;

namespace {

// One form of the file: its identifier, the employee's tax identifier (1508M) and its cells.
struct Nyomtatvany {
    std::string azonosito;
    std::string adoazonosito;
    std::map<std::string, std::string> mezok;
};

std::vector<Nyomtatvany> Nyomtatvanyok(const std::string& x) {
    std::vector<Nyomtatvany> v;
    static const std::regex sor(R"x(<nyomtatvanyazonosito>([^<]*)<|<munkavallalo>|<adoazonosito>([^<]*)<|)x"
                                R"x(<mezo eazon="([^"]+)">([^<]*)</mezo>)x");
    bool munkavallalo = false;
    for (auto it = std::sregex_iterator(x.begin(), x.end(), sor); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        if (m[1].matched) {
            v.push_back({m[1].str(), {}, {}});
            munkavallalo = false;
        } else if (m.str(0) == "<munkavallalo>") {
            munkavallalo = true;
        } else if (m[2].matched) {
            if (munkavallalo && !v.empty())
                v.back().adoazonosito = m[2].str();
        } else if (!v.empty()) {
            EXPECT_TRUE(v.back().mezok.emplace(m[3].str(), m[4].str()).second) << "twice: " << m[3].str();
        }
    }
    return v;
}

class BevallasVegigTest : public BevallasFajlTest {
  protected:
    // The sum of a cell over the month's employee pages or employer sheet of kind "E".
    long long Lapok(const std::string& tabla, const std::string& cella, int honap = 3) {
        engine::Statement st(*db_, "SELECT COALESCE(SUM(" + cella + "), 0) FROM " +
                                       data::CegTablaNev(tabla, minta::kCeg) +
                                       " WHERE HONAP = ? AND JELLEG = 'E'");
        st.Bind(1, engine::Value(honap));
        st.Step();
        return static_cast<long long>(st.Column(0).AsFloat());
    }
    // The sum of the payroll items of March with the codes.
    long long Berjegyzek(std::initializer_list<const char*> kodok) {
        double s = 0;
        for (const char* k : kodok)
            s += Osszeg("", k, "SF_OSSZEG", 3);
        return static_cast<long long>(s);
    }
    // The employees with a payroll item in March.
    std::set<std::string> Marciusiak() {
        std::set<std::string> v;
        engine::Statement st(*db_, "SELECT DISTINCT SF_DGTORZSSZAM FROM Szamfejt_001 WHERE SF_HONAP = 3");
        while (st.Step())
            v.insert(st.Column(0).AsString());
        return v;
    }
    // The sum of a cell over every page of the employee forms of the file: the identifier with the
    // page's four digits after the sheet code ("0G" + page + "D0579CA").
    static long long Fajlban(const std::vector<Nyomtatvany>& ny, const std::string& lap,
                             const std::string& cella) {
        long long s = 0;
        for (const Nyomtatvany& n : ny)
            for (const auto& [eazon, ertek] : n.mezok)
                if (n.azonosito == "1508M" && eazon.size() == 13 && eazon.substr(0, 2) == lap &&
                    eazon.substr(6) == cella)
                    s += std::stoll(ertek);
        return s;
    }
};

} // namespace

TEST_F(BevallasVegigTest, MarchFromThePayrollToTheFile) {
    std::vector<std::string> uzenetek;
    const auto fejek = monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
    ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {minta::kCeg, 3, "E"}),
              monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
    const std::string fajl = Ut(monthlydecl::MABXmlFajlnev(minta::kCeg, 3, "E"));
    ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, 3, "E", fajl));
    const std::string x = Utf8(fajl); // well-formed, and Windows-1250
    EXPECT_NE(x.find("<nev>Minta Kft.</nev>"), std::string::npos);
    const std::vector<Nyomtatvany> ny = Nyomtatvanyok(x);
    ASSERT_FALSE(ny.empty());
    ASSERT_EQ(ny.front().azonosito, "1508A");
    const std::map<std::string, std::string>& a = ny.front().mezok;
    const auto A = [&](const std::string& eazon) { return a.count(eazon) ? std::stoll(a.at(eazon)) : 0LL; };

    // The persons: every employee paid in March has a header and a form of his own, under his own
    // tax identifier; the employer part counts them.
    const std::set<std::string> marciusiak = Marciusiak();
    std::set<std::string> fejTorzsszamok;
    for (const auto& f : fejek)
        fejTorzsszamok.insert(f.torzsszam);
    EXPECT_EQ(fejTorzsszamok, marciusiak);
    std::set<std::string> adoazonositok;
    for (const Nyomtatvany& n : ny)
        if (n.azonosito == "1508M")
            adoazonositok.insert(n.adoazonosito);
    std::set<std::string> vart;
    for (const std::string& t : marciusiak)
        vart.insert(minta::Adoazonosito(t));
    EXPECT_EQ(adoazonositok, vart);
    EXPECT_EQ(ny.size(), marciusiak.size() + 1);
    EXPECT_EQ(Lapok("MABOSZ", "BEVSZAM"), static_cast<long long>(marciusiak.size()));
    EXPECT_EQ(A("0A0001C044A"), static_cast<long long>(marciusiak.size()));
    // The period: the month's first and last day, in the employer's form and every employee's.
    EXPECT_EQ(a.at("0A0001C039A"), "20150301");
    EXPECT_EQ(a.at("0A0001C040A"), "20150331");
    for (const Nyomtatvany& n : ny)
        if (n.azonosito == "1508M") {
            EXPECT_EQ(n.mezok.count("0A0001C001A") ? n.mezok.at("0A0001C001A") : "", a.at("0A0001C002A"))
                << n.adoazonosito << ": the employer's tax number";
            EXPECT_EQ(n.mezok.count("0A0001E001A") ? n.mezok.at("0A0001E001A") : "", "20150301")
                << n.adoazonosito;
        }

    // The tax advance withheld: the payroll's 320 (and 322) = the employees' 401B = the employer's
    // 70C, in the file as in the tables.
    const long long ado = Berjegyzek({"320", "322"});
    EXPECT_GT(ado, 0);
    EXPECT_EQ(Lapok("MAB04", "S401B"), ado);
    EXPECT_EQ(Fajlban(ny, "0B", "D0401BA"), ado);
    EXPECT_EQ(Lapok("MABOSZ02", "S70C"), ado + Lapok("MAB06", "S478A"));
    EXPECT_EQ(A("0D0001C0070CA"), Lapok("MABOSZ02", "S70C"));
    EXPECT_EQ(A("0D0001C0076DA"), (Lapok("MABOSZ02", "S76C") + 500) / 1000);

    // The social contribution tax: the payroll's 330 less the career starter's reduction 328T (27 %
    // of 100 000, the whole tax on that part) = the employees' 446C, or 682C where the allowance sheet
    // took the tax over = the employer's 80C and 99C.
    const long long szocho = Berjegyzek({"330"}) - Berjegyzek({"328T"});
    EXPECT_EQ(Berjegyzek({"328T"}), 27000);
    EXPECT_EQ(Lapok("MAB05", "S446C") + Lapok("MAB11", "S645C") + Lapok("MAB11", "S654C") +
                  Lapok("MAB12", "S682C"),
              szocho);
    EXPECT_EQ(Lapok("MABOSZ02", "S80C"), szocho);
    EXPECT_EQ(Lapok("MABOSZ02b", "S99C"), szocho);
    EXPECT_EQ(A("0D0001C0080CA"), szocho);
    EXPECT_EQ(A("0E0001C0099CA"), szocho);
    EXPECT_EQ(A("0E0001C0099DA"), (szocho + 500) / 1000);

    // The pension contribution: the payroll's 300 and 301 = the insured-period pages' 579C (+605C)
    // = the employer's 100C to 102C.
    const long long nyugdij = Berjegyzek({"300", "301"});
    EXPECT_GT(nyugdij, 0);
    EXPECT_EQ(Lapok("MAB09", "S579C") + Lapok("MAB09a", "S605C"), nyugdij);
    EXPECT_EQ(Lapok("MABOSZ02b", "S103C"), nyugdij);
    EXPECT_EQ(Fajlban(ny, "0G", "D0579CA"), Lapok("MAB09", "S579C"));
    EXPECT_EQ(A("0E0001C0103CA"), nyugdij);
    EXPECT_EQ(A("0E0001C0103DA"), (nyugdij + 500) / 1000);

    // Person by person, each employee's form holds his own payroll's tax advance and contributions,
    // and every insured-period page his relation: employment "20", the relation's serial "001".
    for (const Nyomtatvany& n : ny) {
        if (n.azonosito != "1508M")
            continue;
        std::string torzsszam;
        for (const minta::Azonosito& az : minta::Azonositok())
            if (n.adoazonosito == az.adoaz)
                torzsszam = az.torzsszam;
        ASSERT_FALSE(torzsszam.empty()) << n.adoazonosito;
        const auto sajat = [&](std::initializer_list<const char*> kodok) {
            double s = 0;
            for (const char* k : kodok)
                s += Osszeg(torzsszam, k, "SF_OSSZEG", 3);
            return static_cast<long long>(s);
        };
        const std::vector<Nyomtatvany> egy = {n};
        EXPECT_EQ(Fajlban(egy, "0B", "D0401BA"), sajat({"320", "322"})) << torzsszam;
        EXPECT_EQ(Fajlban(egy, "0G", "D0579CA") + Fajlban(egy, "0H", "D0605CA"), sajat({"300", "301"}))
            << torzsszam;
        EXPECT_EQ(Fajlban(egy, "0G", "D0567CA"), sajat({"306"})) << torzsszam;
        EXPECT_EQ(Fajlban(egy, "0G", "D0571CA"), sajat({"307"})) << torzsszam;
        EXPECT_EQ(Fajlban(egy, "0G", "D0573CA"), sajat({"304"})) << torzsszam;
        int jogviszony = 0;
        for (const auto& [eazon, ertek] : n.mezok)
            if (eazon.size() == 11 && eazon.substr(0, 2) == "0G" &&
                (eazon.substr(6) == "C004A" || eazon.substr(6) == "C006A")) {
                EXPECT_EQ(ertek, eazon.substr(6) == "C004A" ? "20" : "001") << torzsszam << " " << eazon;
                ++jogviszony;
            }
        if (Fajlban(egy, "0G", "D0579CA") > 0) {
            EXPECT_GE(jogviszony, 2) << torzsszam;
        }
    }

    // The health contributions: in kind 306, in cash 307, the labour market contribution 304.
    for (const auto& [kod, lapCella, munkaltatoi, eazon] :
         std::vector<std::tuple<const char*, const char*, const char*, const char*>>{
             {"306", "S567C", "S120C", "0E0001C0120CA"},
             {"307", "S571C", "S121C", "0E0001C0121CA"},
             {"304", "S573C", "S122C", "0E0001C0122CA"}}) {
        const long long berjegyzek = Berjegyzek({kod});
        EXPECT_GT(berjegyzek, 0) << kod;
        EXPECT_EQ(Lapok("MAB09", lapCella), berjegyzek) << kod;
        EXPECT_EQ(Lapok("MABOSZ02b", munkaltatoi), berjegyzek) << kod;
        EXPECT_EQ(A(eazon), berjegyzek) << kod;
    }

    // Aladár's simplified employment of March reaches a form of his own: sheet 13's first line
    // holds his kind of work (DG_FOGLJELL "1"), the one day worked, 2015.03.16, as MMDD from and to,
    // the 2 500 paid for it and "N" for unskilled work (FEOR 9310); row 716 totals the 2 500.
    std::map<std::string, std::string> efo;
    for (const Nyomtatvany& n : ny)
        if (n.azonosito == "1508M" && n.adoazonosito == minta::Adoazonosito(minta::kAladar))
            for (const auto& [eazon, ertek] : n.mezok)
                if (eazon.substr(0, 7) == "0L0001D")
                    efo.emplace(eazon, ertek);
    EXPECT_EQ(efo, (std::map<std::string, std::string>{{"0L0001D0700AA", "1"},
                                                       {"0L0001D0700BA", "0316"},
                                                       {"0L0001D0700CA", "0316"},
                                                       {"0L0001D0700DA", "1"},
                                                       {"0L0001D0700EA", "2500"},
                                                       {"0L0001D0700GA", "N"},
                                                       {"0L0001D0716EA", "2500"}}));
}

// Csilla draws her own pension (code "1" of the pensioner value set): her contribution sheet moves her
// pension contribution base to row 576, and the employer part counts her beside a pension, in the
// table and in the file.
TEST_F(BevallasVegigTest, APensionerOfTheEmployeeSheetsIsCountedInTheEmployerPart) {
    // Beside an old-age pension ("7"): no pension contribution (row 576), and one of the employer
    // part's persons beside a pension. (Of the other codes the contribution sheet moves to row 576,
    // the employer part counts "7" and "8" only, as the form's count is defined.)
    db_->Exec("UPDATE Dolgozo_001 SET DG_NYUGDIJAS = 'I', DG_NYUGALKMIN2 = '7' WHERE DG_TORZSSZAM = ?",
              {engine::Value(minta::kCsilla)});
    std::vector<std::string> uzenetek;
    monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
    engine::Statement st(*db_, "SELECT ALKMIN1, S576C FROM MAB09_001 WHERE TORZSSZAM = ? AND HONAP = 3");
    st.Bind(1, engine::Value(minta::kCsilla));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsString(), "7");
    EXPECT_EQ(st.Column(1).AsString(), "150000");

    ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {minta::kCeg, 3, "E"}),
              monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
    EXPECT_EQ(Lapok("MABOSZ", "NYUGBEVSZAM"), 1);
    const std::string fajl = Ut(monthlydecl::MABXmlFajlnev(minta::kCeg, 3, "E"));
    ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, 3, "E", fajl));
    const std::vector<Nyomtatvany> ny = Nyomtatvanyok(Utf8(fajl));
    ASSERT_FALSE(ny.empty());
    EXPECT_EQ(ny.front().mezok.count("0A0001C045A") ? ny.front().mezok.at("0A0001C045A") : "", "1");
}

// The pensioner codes the return reads, Csilla's March through both parts and the file: "1" draws a
// pension and pays no pension contribution (her base moves to row 576) but is not counted beside a
// pension on 1508A; "8" is counted there and pays the contribution (her base stays on row 574).
TEST_F(BevallasVegigTest, APensionerCodeOneAndEightThroughBothPartsAndTheFile) {
    const std::string lap09 = data::FindBevallasLap("MAB09")->lapKod;
    struct Eset {
        const char* kod;
        const char* s576c;
        int nyugdijasok;
        long long fajl576;
    };
    for (const Eset& e : {Eset{"1", "150000", 0, 150000}, Eset{"8", "", 1, 0}}) {
        db_->Exec("UPDATE Dolgozo_001 SET DG_NYUGDIJAS = 'I', DG_NYUGALKMIN2 = ? WHERE DG_TORZSSZAM = ?",
                  {engine::Value(std::string(e.kod)), engine::Value(minta::kCsilla)});
        std::vector<std::string> uzenetek;
        monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
        engine::Statement st(*db_,
                             "SELECT ALKMIN1, S576C, S574C FROM MAB09_001 WHERE TORZSSZAM = ? AND HONAP = 3");
        st.Bind(1, engine::Value(minta::kCsilla));
        ASSERT_TRUE(st.Step()) << e.kod;
        EXPECT_EQ(st.Column(0).AsString(), e.kod);
        EXPECT_EQ(st.ColumnIsNull(1) ? "" : st.Column(1).AsString(), e.s576c) << e.kod;

        ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {minta::kCeg, 3, "E"}),
                  monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
        EXPECT_EQ(Lapok("MABOSZ", "NYUGBEVSZAM"), e.nyugdijasok) << e.kod;
        const std::string fajl = Ut(monthlydecl::MABXmlFajlnev(minta::kCeg, 3, "E"));
        ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, 3, "E", fajl));
        const std::vector<Nyomtatvany> ny = Nyomtatvanyok(Utf8(fajl));
        ASSERT_FALSE(ny.empty());
        const auto& a = ny.front().mezok;
        EXPECT_EQ(a.count("0A0001C045A") ? a.at("0A0001C045A") : "", e.nyugdijasok ? "1" : "") << e.kod;
        EXPECT_EQ(Fajlban(ny, lap09, "D0576CA"), e.fajl576) << e.kod;
        // Her sheet 09 in the file carries her code: the page's third cell (after its period).
        std::string kodja;
        for (const Nyomtatvany& n : ny)
            if (n.adoazonosito == minta::Adoazonosito(minta::kCsilla) && n.mezok.count(lap09 + "0001C003A"))
                kodja = n.mezok.at(lap09 + "0001C003A");
        EXPECT_EQ(kodja, e.kod);
    }
}

namespace {

// An employee of the sample company made an entrepreneur member (kind "6", pay form "0", no base wage,
// own minimum 105 000) for April, each payment made as the payroll window makes it: the full
// calculation, each item typed into the entry dialog and recalculated, the store. Then the return's
// employee part, employer part and file of April.
class VallalkozoBevallasTest : public BevallasVegigTest {
  protected:
    void SetUp() override {
        BevallasVegigTest::SetUp();
        db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '6', DG_BERFORM = '0', DG_ALAPBER = 0, "
                  "DG_VALLALKMINBER = 105000 WHERE DG_TORZSSZAM = ?",
                  {engine::Value(minta::kGabor)});
    }
    // One item typed into the entry dialog: the code, the amount, and the period when given.
    struct Bevitel {
        const char* kod;
        double osszeg;
        const char* tol = nullptr;
        const char* ig = nullptr;
    };
    // The payments of April in the order they are made, each a list of bonuses (120) typed in.
    void Aprilis(const std::vector<std::vector<double>>& kifizetesek) {
        std::vector<std::vector<Bevitel>> v;
        for (const std::vector<double>& k : kifizetesek) {
            v.emplace_back();
            for (const double osszeg : k)
                v.back().push_back({"120", osszeg});
        }
        Honap(4, v);
    }
    // The payments of the month in the order they are made (on the 10th and the 20th of the next).
    void Honap(int honap, const std::vector<std::vector<Bevitel>>& kifizetesek) {
        db_->Exec("DELETE FROM Szamfejt_001 WHERE SF_DGTORZSSZAM = ? AND SF_HONAP = ?",
                  {engine::Value(minta::kGabor), engine::Value(honap)});
        const payroll::CegAdatok ceg = payroll::CegAdatok::Betolt(*db_, minta::kCeg);
        for (size_t i = 0; i < kifizetesek.size(); ++i) {
            const engine::Date kifiz =
                minta::Datum("2015.0" + std::to_string(honap + 1) + (i == 0 ? ".10" : ".20"));
            payroll::Kornyezet k = payroll::Kornyezet::Betolt(ceg, {2015, honap, kifiz}, minta::kGabor);
            payroll::OsszesenSzamol(k);
            payroll::TetelLista l;
            payroll::Szamf(k, l);
            for (const Bevitel& b : kifizetesek[i]) {
                payroll::TetelBevitel e(k, l);
                e.KodKilepes(b.kod);
                e.tetel.SF_OSSZEG = b.osszeg;
                e.OsszegKilepes();
                if (b.tol) {
                    e.tetel.SF_TOL = minta::Datum(b.tol);
                    e.tetel.SF_IG = minta::Datum(b.ig);
                    e.IdoszakKilepes();
                }
                const payroll::TetelLista elozo = l;
                l.Hozzaad(e.tetel);
                payroll::UjraSzamol(k, l, b.kod);
            }
            const payroll::TetelKulcs kulcs{minta::kGabor, honap, kifiz};
            payroll::TetelekRogzitese(*db_, "Szamfejt_001", kulcs, l,
                                      payroll::TaroltAllapotOlvasasa(*db_, "Szamfejt_001", kulcs));
        }
        std::vector<std::string> uzenetek;
        monthlydecl::MABosszesit(*dm_, {2015, honap, "E", minta::kGabor, minta::kGabor, true}, uzenetek);
        ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {minta::kCeg, honap, "E"}),
                  monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
        fajl_ = Ut(monthlydecl::MABXmlFajlnev(minta::kCeg, honap, "E"));
        ASSERT_TRUE(monthlydecl::MABXmlIras(*dm_, honap, "E", fajl_));
    }
    std::string fajl_;
};

// The rates of 2015 on the rows of the employee sheets that hold a contribution's base and its charge.
struct JarulekSor {
    const char* tabla;
    const char* alap;
    const char* jarulek;
    double kulcs; // percent
};
constexpr JarulekSor kJarulekSorok[] = {
    {"MAB05", "S445C", "S446C", 27},                          // social contribution tax
    {"MAB09", "S564C", "S565C", 4},                           // health, in kind
    {"MAB09", "S568C", "S569C", 3},                           // health, in cash
    {"MAB09", "S572C", "S573C", 1.5},                         // labour market
    {"MAB09", "S574C", "S577C", 10},                          // pension
    {"MAB09", "L09_SZAKKEPZESIALAP", "L09_SZAKKEPZESI", 1.5}, // vocational training
};

} // namespace

// The pension base of the return is the base the pension was charged on: an entrepreneur member's
// floor of 105 000 whatever the income below it, the income above it. Beside it the health (157 500
// floor: 4 % 6 300, 3 % 4 725, 1.5 % 2 363) and the social contribution tax (118 125: 31 894).
TEST_F(VallalkozoBevallasTest, AnEntrepreneursPensionBaseIsTheBaseItWasChargedOn) {
    struct Eset {
        const char* miert;
        std::vector<std::vector<double>> kifizetesek;
        long long nyugdijAlap, nyugdij, egeszsegAlap, szochoAlap;
    };
    for (const Eset& e : std::vector<Eset>{
             {"one payment below the floor", {{30000}}, 105000, 10500, 157500, 118125},
             {"two payments below it", {{30000}, {50000}}, 105000, 10500, 157500, 118125},
             {"two payments below it, the larger first", {{50000}, {30000}}, 105000, 10500, 157500, 118125},
             {"two bonuses on one payment", {{30000, 50000}}, 105000, 10500, 157500, 118125},
             {"above every floor over two payments", {{120000}, {80000}}, 200000, 20000, 200000, 200000},
         }) {
        SCOPED_TRACE(e.miert);
        Aprilis(e.kifizetesek);
        EXPECT_EQ(Lapok("MAB09", "S574C", 4), e.nyugdijAlap);
        EXPECT_EQ(Lapok("MAB09", "S577C", 4), e.nyugdij);
        EXPECT_EQ(Lapok("MAB09", "S564C", 4), e.egeszsegAlap);
        EXPECT_EQ(Lapok("MAB05", "S445C", 4), e.szochoAlap);
        const std::vector<Nyomtatvany> ny = Nyomtatvanyok(Utf8(fajl_));
        EXPECT_EQ(Fajlban(ny, "0G", "D0574CA"), e.nyugdijAlap);
        EXPECT_EQ(Fajlban(ny, "0G", "D0577CA"), e.nyugdij);
    }
}

// Sick pay typed with its period (1-14 February, 30 000, its days left as the dialog filled them) and
// 20 000 of income: 14 insured days absent, 14 contribution days. The floors on them: pension 49 000
// met by the income alone, the sick pay's 30 000 beside it (79 000: 7 900); health 73 500 (4 % 2 940);
// social contribution tax 55 125 (27 %: 14 883.75 -> 14 884). The return's rows follow the stored
// month, and its insured days are the 14 the sick pay left (542 B).
TEST_F(VallalkozoBevallasTest, AnEntrepreneursSickPayByItsPeriodReachesTheReturn) {
    Honap(2, {{{"200", 30000, "2015.02.01", "2015.02.14"}, {"120", 20000}}});
    EXPECT_EQ(Lapok("MAB08", "S542B", 2), 14);
    EXPECT_EQ(Lapok("MAB09", "S574C", 2), 79000);
    EXPECT_EQ(Lapok("MAB09", "S577C", 2), 7900);
    EXPECT_EQ(Lapok("MAB09", "S564C", 2), 73500);
    EXPECT_EQ(Lapok("MAB09", "S565C", 2), 2940);
    EXPECT_EQ(Lapok("MAB05", "S445C", 2), 55125);
    EXPECT_EQ(Lapok("MAB05", "S446C", 2), 14884);
    const std::vector<Nyomtatvany> ny = Nyomtatvanyok(Utf8(fajl_));
    EXPECT_EQ(Fajlban(ny, "0G", "D0574CA"), 79000);
    EXPECT_EQ(Fajlban(ny, "0G", "D0577CA"), 7900);
}

// Every row of an employee sheet that holds a contribution's base and its charge: the base times the
// rate, rounded to the forint, is the charge, over the sample company's March and over an
// entrepreneur member's April on the floor. The employer part's totals of those rows agree with the
// employee sheets they are summed from.
TEST_F(VallalkozoBevallasTest, EveryContributionRowsBaseTimesItsRateIsItsCharge) {
    std::vector<std::string> uzenetek;
    monthlydecl::MABosszesit(*dm_, {2015, 3, "E", "0", "99999999999", true}, uzenetek);
    ASSERT_EQ(monthlydecl::MunkaltatoiOsszesites(*db_, {minta::kCeg, 3, "E"}),
              monthlydecl::MunkaltatoiOsszesitesEredmeny::Kesz);
    Aprilis({{30000}, {50000}});
    for (const int honap : {3, 4}) {
        for (const JarulekSor& s : kJarulekSorok) {
            engine::Statement st(*db_, "SELECT TORZSSZAM, COALESCE(" + std::string(s.alap) +
                                           ", 0), COALESCE(" + s.jarulek + ", 0) FROM " + s.tabla +
                                           "_001 WHERE HONAP = ? AND JELLEG = 'E'");
            st.Bind(1, engine::Value(honap));
            int lapok = 0;
            while (st.Step()) {
                const auto alap = static_cast<long long>(st.Column(1).AsFloat());
                const auto jarulek = static_cast<long long>(st.Column(2).AsFloat());
                EXPECT_EQ(std::llround(static_cast<double>(alap) * s.kulcs / 100), jarulek)
                    << honap << ". hó " << st.Column(0).AsString() << " " << s.alap << " " << alap << " -> "
                    << s.jarulek;
                ++lapok;
            }
            EXPECT_GT(lapok, 0) << honap << " " << s.tabla;
        }
        // The employer part: the charges of the employee sheets, summed.
        EXPECT_EQ(Lapok("MABOSZ02", "S80C", honap),
                  Lapok("MAB05", "S446C", honap) + Lapok("MAB11", "S645C", honap) +
                      Lapok("MAB11", "S654C", honap) + Lapok("MAB12", "S682C", honap));
        EXPECT_EQ(Lapok("MABOSZ02b", "S122C", honap), Lapok("MAB09", "S573C", honap));
        EXPECT_EQ(Lapok("MABOSZ02b", "S100C", honap) + Lapok("MABOSZ02b", "S101C", honap) +
                      Lapok("MABOSZ02b", "S102C", honap),
                  Lapok("MAB09", "S579C", honap) + Lapok("MAB09a", "S605C", honap));
    }
}
