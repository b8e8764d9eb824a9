// The employee documents over the sample company (tests/support/MintaCeg.h): each prints, from the
// items the calculation stored with the shipped pay item codes, the figures a clerk works out by
// hand from the wages of the register.
#include "../support/Kifizetes.h"
#include "../support/MintaCegAblak.h"
#include "Lapok.h"

#include "common/Szoveg.h"
#include "documents/Berkarton.h"
#include "documents/windows/Dokumentumok.h"
#include "documents/windows/List_Berkarton.h"
#include "documents/windows/List_Berlap.h"
#include "documents/windows/List_EFOigazolas.h"
#include "documents/windows/List_EKHOigazolas.h"
#include "documents/windows/List_Foglig.h"
#include "documents/windows/List_MunkidoKedv.h"
#include "documents/windows/List_MunkidoKedvOssz.h"
#include "documents/windows/List_Munkig.h"
#include "documents/windows/List_Szab.h"
#include "documents/windows/List_SzabKerFelh.h"
#include "documents/windows/List_Torzslap.h"
#include "engine/Names.h"
#include "payroll/HozottAdatok.h"
#include "payroll/Vegosszeg.h"

#include <algorithm>

namespace {

using namespace testsupport::minta;
using documentstest::Sorok;

class MintaDokumentumok : public testsupport::MintaCegTest {
  protected:
    static bool Van(const report::Page& lap, const std::string& sor) {
        const std::vector<std::string> s = Sorok(lap);
        return std::find(s.begin(), s.end(), sor) != s.end();
    }
};

// Gábor earns 300 000 a month, no absence: by hand 10 % pension contribution, 4 % and 3 % health,
// 1.5 % labour market, 27 % social contribution tax, for three months. Péter, a career starter on
// 150 000, has the 27-point relief on the first 100 000 (27 000 a month) taken off his 40 500.
TEST_F(MintaDokumentumok, TheEmployersCertificateOfContributions) {
    auto w = Nyit<documents::TList_FogligForm>();
    w->MaskEdit1->SetValue("1");
    w->MaskEdit2->SetValue("2");
    w->MaskEdit5->SetValue(kGabor);
    w->MaskEdit6->SetValue(kGabor);
    const auto gabor = Futtat(w->BitBtn1);
    ASSERT_EQ(gabor.size(), 1u);
    for (const char* s : {
             "A biztosított neve : | Gyermekes Gábor",
             "Jogviszony időtartama : | 2015.01.01 - 2015.12.31",
             "bruttó összege : | 900000",
             "- munkaerőpiaci járulék : | 13500 | (Alapja : 900000)",
             "- egészségbiztosítási járulék (Term) : | 36000 | (Alapja : 900000)",
             "- egészségbiztosítási járulék (Pénz) : | 27000 | (Alapja : 900000)",
             "- nyugdíjjárulék : | 90000 | (Alapja : 900000)",
             "- nyugdíjjárulék tag  : | 0 | (Alapja : 0)",
             "- százalékos EHO összege (27%) : | 0",
             "- szociális hozzájárulási adó (kedvezménnyel csökkentett) : | 243000",
         })
        EXPECT_TRUE(Van(gabor[0], s)) << s;

    w->MaskEdit5->SetValue(kPeter);
    w->MaskEdit6->SetValue(kPeter);
    const auto peter = Futtat(w->BitBtn1);
    ASSERT_EQ(peter.size(), 1u);
    EXPECT_TRUE(Van(peter[0], "- nyugdíjjárulék : | 45000 | (Alapja : 450000)"));
    EXPECT_TRUE(Van(peter[0], "- szociális hozzájárulási adó (kedvezménnyel csökkentett) : | 40500"));

    // Pál, a private pension fund member, pays his 10 % as a member (301).
    w->MaskEdit5->SetValue(kPal);
    w->MaskEdit6->SetValue(kPal);
    const auto pal = Futtat(w->BitBtn1);
    ASSERT_EQ(pal.size(), 1u);
    EXPECT_TRUE(Van(pal[0], "- nyugdíjjárulék : | 0 | (Alapja : 0)")) << common::Join(Sorok(pal[0]), "\n");
    EXPECT_TRUE(Van(pal[0], "- nyugdíjjárulék tag  : | 60000 | (Alapja : 600000)"));
}

// Klára was on sick leave for 3 days in February (item 103) and has one court-ordered garnishment.
TEST_F(MintaDokumentumok, TheLeavingCertificateAndTheMaintenanceSheet) {
    auto w = Nyit<documents::TList_MunkigForm>(std::string());
    w->MaskEdit1->SetValue("2");
    w->MaskEdit2->SetValue("2");
    w->MaskEdit5->SetValue(kKlara);
    w->MaskEdit6->SetValue(kKlara);
    const auto igazolas = Futtat(w->BitBtn11);
    ASSERT_EQ(igazolas.size(), 1u);
    EXPECT_TRUE(Van(igazolas[0], "A dolgozó neve : | Kilépő Klára"));
    EXPECT_TRUE(Van(igazolas[0], "Igénybe vett betegszabadsága : | 3 | nap"));

    const auto tartas = Futtat(w->BitBtn12);
    ASSERT_EQ(tartas.size(), 1u);
    EXPECT_TRUE(Van(tartas[0], "Letiltási kötelezettségek darabszáma : | 1"));
    EXPECT_TRUE(tartas[0].HasText("12.P.345/2014"));
    EXPECT_TRUE(tartas[0].HasText("Kovács Béla"));
}

// Nóra took 2 days of working-time allowance in March: 108 is absence pay for them, and its social
// contribution tax (390) 27 % of it.
TEST_F(MintaDokumentumok, TheWorkingTimeAllowanceCertificateAndSummary) {
    const double alap = Osszeg(kNora, "108");
    ASSERT_GT(alap, 0);
    auto w = Nyit<documents::TList_MunkidoKedvForm>();
    w->MaskEdit5->SetValue(kNora);
    w->NyomtatasMehet();
    const auto igazolas = Futtat(w->BitBtn1);
    ASSERT_EQ(igazolas.size(), 1u);
    EXPECT_TRUE(igazolas[0].HasText("Nagycsaládos Nóra"));
    EXPECT_TRUE(Van(igazolas[0], "A kedvezményezett napok száma : | 2"))
        << common::Join(Sorok(igazolas[0]), "\n");

    auto o = Nyit<documents::TList_MunkidoKedvOsszForm>();
    const auto osszesito = Futtat(o->BitBtn1);
    ASSERT_EQ(osszesito.size(), 1u);
    const long long szocho = std::llround(alap * 0.27);
    EXPECT_TRUE(Van(osszesito[0], std::string(kNora) + " | Nagycsaládos Nóra | 2015.04.10 | " +
                                      std::to_string(std::llround(alap)) + " | " + std::to_string(szocho)))
        << common::Join(Sorok(osszesito[0]), "\n");
}

// Emese's EKHO income is 100 000 a month: 15 % withheld, of it 9.5 % income tax; three months.
// Aladár's simplified employment: 7 500 in February and 2 500 in March, two months of entitlement.
TEST_F(MintaDokumentumok, TheEkhoAndEfoCertificates) {
    auto e = Nyit<documents::TList_EKHOigazolasForm>();
    e->MaskEdit5->SetValue(kEmese);
    const auto ekho = Futtat(e->BitBtn1);
    ASSERT_EQ(ekho.size(), 1u);
    for (const char* s :
         {"A magánszemély neve | Ekhós Emese",
          "EKHO-s munkaviszonyból származó bevétel és levont adója | 300000 | 45000 | 0 | 0",
          "Jogosultsági hónapok száma : | 3", "A levont adóból 9,5% az SZJA összege :  | 28500"})
        EXPECT_TRUE(Van(ekho[0], s)) << s << "\n" << common::Join(Sorok(ekho[0]), "\n");

    auto f = Nyit<documents::TList_EFOigazolasForm>();
    EXPECT_EQ(common::Trim(f->MaskEdit7->Value()), "281A") << "the shipped code is proposed";
    f->MaskEdit5->SetValue(kAladar);
    f->MaskEdit6->SetValue(kAladar);
    const auto efo = Futtat(f->BitBtn1);
    ASSERT_EQ(efo.size(), 1u);
    EXPECT_TRUE(Van(efo[0], "2015.03.10 | 02 | 2015.02.02 | 2015.02.04 | 7500"));
    EXPECT_TRUE(Van(efo[0], "2015.04.10 | 03 | 2015.03.16 | 2015.03.16 | 2500"));
    EXPECT_TRUE(Van(efo[0], "összesen: | 10000"));
    EXPECT_TRUE(Van(efo[0], "Jogosultsági hónapok száma: | 2"));
}

// The wage card's allowance row adds Péter's 328T relief month by month: 27 000 each.
TEST_F(MintaDokumentumok, TheWageCardsAllowanceRow) {
    auto tabla = documents::BerkartonTablaLetrehoz(*db_);
    ASSERT_TRUE(tabla);
    ASSERT_TRUE(documents::BerkartonFeltolt(*db_, kCeg, {"1", "2", kPeter, kPeter}, *tabla));
    engine::Statement st(*db_, "SELECT H1_OSSZEG, H2_OSSZEG, H3_OSSZEG, H4_OSSZEG, SUM_OSSZEG FROM " +
                                   engine::QuoteTableName(tabla->Nev()) + " WHERE JOGCIM_KOD = ?");
    st.Bind(1, engine::Value(documents::kBerkartonKedvKod));
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Column(0).AsInteger(), 27000);
    EXPECT_EQ(st.Column(1).AsInteger(), 27000);
    EXPECT_EQ(st.Column(2).AsInteger(), 27000);
    EXPECT_EQ(st.Column(3).AsInteger(), 0);
    EXPECT_EQ(st.Column(4).AsInteger(), 81000);
}

// Zsófia is paid 129 000 in January and February (her payslip's "Kifizetendő") and 161 250 in March:
// 250 000 with her bonus, less 2 500 union fee, 25 000, 3 750, 10 000 and 7 500 contributions and
// 40 000 tax. Her bonus taken back on 20 April leaves her owing 32 250 for March. The wage card's
// "Kifizetendő" is the cash, 161 250 in March and 419 250 in the year, never the netted 129 000 and
// 387 000; the debt stands on its own line under it, "A dolgozó tartozása", under March and the year.
// Her other lines are as stored, the bonus's March 0 (50 000 paid, 50 000 taken back).
TEST_F(MintaDokumentumok, TheWageCardsNetPayIsTheCashAndTheDebtApart) {
    testsupport::KifizetesRogzitese(payroll::CegAdatok::Betolt(*db_, kCeg), kZsofia, 3, Datum("2015.04.20"),
                                    {{"120", -50000}});
    auto w = Nyit<documents::TList_BerkartonForm>();
    w->MaskEdit5->SetValue(kZsofia);
    w->MaskEdit6->SetValue(kZsofia);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const std::vector<std::string> sorok = Sorok(lapok[0]);
    const auto sor = [&](const std::string& eleje) {
        const auto it = std::find_if(sorok.begin(), sorok.end(),
                                     [&](const std::string& s) { return s.rfind(eleje, 0) == 0; });
        return it == sorok.end() ? "(none: " + eleje + ")" : *it;
    };
    const std::string nullak = " | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | ";
    EXPECT_EQ(sor("750 |"), "750 | Kifizetendő | 129000 | 129000 | 161250" + nullak + "419250")
        << common::Join(sorok, "\n");
    EXPECT_EQ(sor("A dolgozó tartozása |"), "A dolgozó tartozása | 0 | 0 | 32250" + nullak + "32250");
    EXPECT_EQ(sor("120 |"), "120 | Prémium | 0 | 0 | 0" + nullak + "0");
    EXPECT_EQ(documentstest::Utkozesek(lapok[0]), std::vector<std::string>{});
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "berkarton_tartozas"));

    // A card without a debt prints no such line.
    w->MaskEdit5->SetValue(kGabor);
    w->MaskEdit6->SetValue(kGabor);
    const auto gabor = Futtat(w->BitBtn1);
    ASSERT_EQ(gabor.size(), 1u);
    EXPECT_FALSE(gabor[0].HasText(payroll::kTartozasFelirat));
}

// The brought-forward window offers the shipped codes from "800" (and the repair's 999X, which
// sorts among them); Hugó's amounts from his earlier employer are stored under them.
TEST_F(MintaDokumentumok, TheBroughtForwardCodes) {
    const auto d = payroll::HozottDolgozoOlvasas(*db_, "Dolgozo_001", "MHely_001", kHugo);
    ASSERT_TRUE(d);
    std::vector<std::string> kodok;
    for (const payroll::Tetel& t : payroll::HozottLista(*db_, "Jogcim_001", *d, 1, Datum("2015.02.03")))
        kodok.push_back(t.SF_JCKOD);
    EXPECT_EQ(kodok,
              (std::vector<std::string>{"800", "801", "802", "803", "804", "805", "806", "820", "999X"}));
    EXPECT_EQ(Osszeg(kHugo, "800"), 450000);
    EXPECT_EQ(Osszeg(kHugo, "802"), 72000);
}

// Zsófia's February payslip: 18 of the 20 workdays of her 200 000 and 2 days' leave at 10 000 a day;
// 1 % union fee, 10 %, 1.5 %, 4 % and 3 % contributions and 16 % tax on 200 000; 27 % social
// contribution tax and 1.5 % vocational training contribution among the employer's charges.
TEST_F(MintaDokumentumok, ThePayslip) {
    auto w = Nyit<documents::TList_BerlapForm>();
    w->CurrencyEdit1->setText("02");
    w->DateEdit1->SetDate(QDate(2015, 3, 10));
    w->MaskEdit5->SetValue(kZsofia);
    w->MaskEdit6->SetValue(kZsofia);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    for (const char* s : {
             "100 | Havi alapbér | 18 | 144 | 180000 | 180000",
             "111 | Szabadság (távolléti díj) | 2 | 16 | 20000 | 20000",
             "280 | Érdekképviseleti tagdíj | 200000 | 2000 | -2000",
             "300 | Nyugdíjjárulék | 200000 | 20000 | -20000",
             "304 | Munkaerő-piaci járulék | 200000 | 3000 | -3000",
             "306 | Természetbeni eb. járulék | 200000 | 8000 | -8000",
             "307 | Pénzbeli eb. járulék | 200000 | 6000 | -6000",
             "320 | Személyi jövedelemadó-előleg | 200000 | 32000 | -32000",
             "Összesen | 200000 | 71000",
             "Kifizetendő | 129000",
             "330 | Szociális hozzájárulási adó | 200000 | 54000",
             "351 | Szakképzési hozzájárulás | 200000 | 3000",
         })
        EXPECT_TRUE(Van(lapok[0], s)) << s << "\n" << common::Join(Sorok(lapok[0]), "\n");
}

// Nóra's family allowance (618 750, 99 000 of tax) is more than her March tax of 24 000 can take: the
// 10 April payment takes the rest against her contributions, all of them (10 % pension, 4 % and 3 %
// health of 150 000: 15 000, 6 000, 4 500), and withholds none. A bonus of 500 000 paid on 20 April
// makes the month's tax 104 000, which takes the whole allowance: the month's contributions are due
// whole (65 000, 26 000, 19 500), so the bonus's payment withholds, beside its own 10 %, 4 % and 3 % of
// 500 000, what the first one took. Each payslip names the allowance by the contribution's code, so
// that rate times base and the charge can be followed line by line; the month's payslip sums the two:
// the month takes none.
TEST_F(MintaDokumentumok, EachPayslipNamesTheFamilyContributionAllowanceItTakesOrGivesBack) {
    testsupport::KifizetesRogzitese(payroll::CegAdatok::Betolt(*db_, kCeg), kNora, 3, Datum("2015.04.20"),
                                    {{"120", 500000}});
    auto w = Nyit<documents::TList_BerlapForm>();
    // The month first: leaving it moves the payment date to the month's latest payment.
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->setText("03");
    w->DateEdit1->setFocus();
    w->MaskEdit5->SetValue(kNora);
    w->MaskEdit6->SetValue(kNora);
    const auto berlap = [&](std::optional<QDate> kifiz) {
        if (kifiz)
            w->DateEdit1->SetDate(*kifiz);
        else
            QTest::mouseClick(w->CheckBox3, Qt::LeftButton);
        const auto lapok = Futtat(w->BitBtn1);
        return lapok.size() == 1 ? Sorok(lapok[0]) : std::vector<std::string>{};
    };
    const auto kedvezmenySorok = [](const std::vector<std::string>& sorok) {
        std::vector<std::string> v;
        for (const std::string& s : sorok)
            if (s.find("járulékkedvezmény") != std::string::npos)
                v.push_back(s);
        return v;
    };

    const auto tizedike = berlap(QDate(2015, 4, 10));
    for (const char* s :
         {"300 | Nyugdíjjárulék | 150000 | 0 | 0", "306 | Természetbeni eb. járulék | 150000 | 0 | 0",
          "307 | Pénzbeli eb. járulék | 150000 | 0 | 0"})
        EXPECT_TRUE(std::find(tizedike.begin(), tizedike.end(), s) != tizedike.end())
            << s << "\n"
            << common::Join(tizedike, "\n");
    EXPECT_EQ(kedvezmenySorok(tizedike),
              (std::vector<std::string>{"300 | Családi járulékkedvezmény | 15000",
                                        "306 | Családi járulékkedvezmény | 6000",
                                        "307 | Családi járulékkedvezmény | 4500"}));

    const auto huszadika = berlap(QDate(2015, 4, 20));
    for (const char* s : {"300 | Nyugdíjjárulék | 500000 | 65000 | -65000",
                          "306 | Természetbeni eb. járulék | 500000 | 26000 | -26000",
                          "307 | Pénzbeli eb. járulék | 500000 | 19500 | -19500"})
        EXPECT_TRUE(std::find(huszadika.begin(), huszadika.end(), s) != huszadika.end())
            << s << "\n"
            << common::Join(huszadika, "\n");
    EXPECT_EQ(kedvezmenySorok(huszadika),
              (std::vector<std::string>{"300 | Családi járulékkedvezmény visszafizetése | 15000",
                                        "306 | Családi járulékkedvezmény visszafizetése | 6000",
                                        "307 | Családi járulékkedvezmény visszafizetése | 4500"}));
    EXPECT_TRUE(documentstest::Ment(Futtat(w->BitBtn1), PELONAR_DOCUMENTS_SHOTS, "berlap_jarulekkedvezmeny"));

    EXPECT_EQ(kedvezmenySorok(berlap(std::nullopt)), std::vector<std::string>{}) << "the month's payslip";
}

// Zsófia's bonus of 50 000 taken back on 20 April gives back its 9 250 contributions, 8 000 tax and
// 500 union fee: she owes 32 250. Her payslip says so in its last line of totals, and pays out no
// cash: only the payslip is received. Her March payslip of the month is signed for the 161 250 cash
// March 10 paid her: the debt stands on its own line, as on her wage card, never netted into a
// "Kifizetendő" of 129 000.
TEST_F(MintaDokumentumok, APayslipOfADebtSaysWhatTheEmployeeOwesAndPaysNoCash) {
    testsupport::KifizetesRogzitese(payroll::CegAdatok::Betolt(*db_, kCeg), kZsofia, 3, Datum("2015.04.20"),
                                    {{"120", -50000}});
    auto w = Nyit<documents::TList_BerlapForm>();
    w->CurrencyEdit1->setFocus();
    w->CurrencyEdit1->setText("03");
    w->DateEdit1->setFocus();
    w->DateEdit1->SetDate(QDate(2015, 4, 20));
    w->MaskEdit5->SetValue(kZsofia);
    w->MaskEdit6->SetValue(kZsofia);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    const auto sorok = Sorok(lapok[0]);
    EXPECT_TRUE(Van(lapok[0], "A dolgozó tartozása | 32250")) << common::Join(sorok, "\n");
    EXPECT_FALSE(lapok[0].HasText("Kifizetendő"));
    EXPECT_FALSE(lapok[0].HasText("Címlet :"));
    EXPECT_TRUE(lapok[0].HasText("A bérlap 1 példányát átvettem."));
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_DOCUMENTS_SHOTS, "berlap_tartozas"));

    QTest::mouseClick(w->CheckBox3, Qt::LeftButton);
    const auto havi = Futtat(w->BitBtn1);
    ASSERT_EQ(havi.size(), 1u);
    EXPECT_TRUE(Van(havi[0], "Kifizetendő | 161250")) << common::Join(Sorok(havi[0]), "\n");
    EXPECT_TRUE(Van(havi[0], "A dolgozó tartozása | 32250")) << common::Join(Sorok(havi[0]), "\n");
    EXPECT_TRUE(havi[0].HasText("A fenti összeget és a bérlapot átvettem."));
    EXPECT_EQ(documentstest::Utkozesek(havi[0]), std::vector<std::string>{});
    EXPECT_TRUE(documentstest::Ment(havi, PELONAR_DOCUMENTS_SHOTS, "berlap_havi_tartozas"));
}

// The leave list counts Zsófia's 2 days of leave (111) and Klára's 3 days of sick leave (103); the
// quota list shows each absence with its dates; the absences list of the wage card window too.
TEST_F(MintaDokumentumok, TheLeaveListsAndTheAbsences) {
    auto szab = Nyit<documents::TList_SzabForm>();
    const auto lista = Futtat(szab->BitBtn1);
    ASSERT_EQ(lista.size(), 2u); // one page per workplace
    EXPECT_TRUE(Van(lista[0], "10000000008 | Szabados Zsófia | 1 | 20 | 15 | 2 | 0"))
        << common::Join(Sorok(lista[0]), "\n");
    EXPECT_TRUE(Van(lista[1], "10000000007 | Kilépő Klára | 2 | 25 | 15 | 0 | 3"))
        << common::Join(Sorok(lista[1]), "\n");

    auto keret = Nyit<documents::TList_SzabKerFelhForm>();
    keret->MaskEdit5->SetValue(kKlara);
    keret->MaskEdit6->SetValue(kZsofia);
    const auto felh = Futtat(keret->BitBtn1);
    ASSERT_FALSE(felh.empty());
    bool zsofia = false, klara = false;
    for (const report::Page& p : felh) {
        zsofia |= Van(p, "111 | Szabadság (távolléti díj) | 2015.02.16 | 2015.02.17 | 2");
        klara |= Van(p, "103 | Betegszabadság (70%) | 2015.02.10 | 2015.02.12 | 3");
    }
    EXPECT_TRUE(zsofia);
    EXPECT_TRUE(klara);

    auto karton = Nyit<documents::TList_BerkartonForm>();
    karton->MaskEdit5->SetValue(kKlara);
    karton->MaskEdit6->SetValue(kKlara);
    const auto tavollet = Futtat(karton->BitBtn3);
    ASSERT_EQ(tavollet.size(), 1u);
    EXPECT_TRUE(Van(tavollet[0], "103 | Betegszabadság (70%) | 3 | 2015.02.10 | - | 2015.02.12"))
        << common::Join(Sorok(tavollet[0]), "\n");
}

// Klára's income certificate: her monthly wage of 160 000 as regular income; in February the base
// pays the 17 workdays she worked (136 000) and the 3 days' sick leave (103, regular and liable to
// health insurance) the rest; the company has no last year, which the window says once.
TEST_F(MintaDokumentumok, TheIncomeCertificate) {
    const long long beteg = std::llround(Osszeg(kKlara, "103"));
    auto w = Nyit<documents::TList_MunkigForm>(std::string());
    w->MaskEdit1->SetValue("2");
    w->MaskEdit2->SetValue("2");
    w->MaskEdit5->SetValue(kKlara);
    w->MaskEdit6->SetValue(kKlara);
    const auto lapok = Futtat(w->BitBtn14);
    ASSERT_EQ(lapok.size(), 2u);
    for (const std::string& s :
         {std::string("Neve : | Kilépő Klára"), std::string("Munkaviszony vége : | 2015.03.31"),
          std::string("01 | 160000"), "02 | " + std::to_string(136000 + beteg), std::string("03 | 160000"),
          "Összesen | " + std::to_string(456000 + beteg)})
        EXPECT_TRUE(Van(lapok[0], s)) << s << "\n" << common::Join(Sorok(lapok[0]), "\n");
    EXPECT_EQ(Messages().size(), 1u);
}

// The master sheets: one page for each of the fourteen employees, in code order, with the register
// data the calculation read (Réka's 4 hours a day).
TEST_F(MintaDokumentumok, TheMasterSheets) {
    auto w = Nyit<documents::TList_TorzslapForm>();
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), kGabor);
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), kPal);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), Dolgozok().size());
    for (size_t i = 0; i < lapok.size(); ++i)
        EXPECT_TRUE(lapok[i].HasText(Dolgozok()[i].nev)) << i;
}

// Klára left on 31 March: the four quarters before that quarter are 2014's, of which the company
// has no payroll, so no contribution base falls in them.
TEST_F(MintaDokumentumok, TheJobSeekersCertificate) {
    auto w = Nyit<documents::TList_MunkigForm>(std::string());
    w->MaskEdit1->SetValue("2");
    w->MaskEdit2->SetValue("2");
    w->MaskEdit5->SetValue(kKlara);
    w->MaskEdit6->SetValue(kKlara);
    const auto lapok = Futtat(w->BitBtn13);
    ASSERT_EQ(lapok.size(), 1u);
    for (const char* s :
         {"5. Neve : | Kilépő Klára", "12. Munkaköre (FEOR szerinti besorolásban) : | 8211",
          "13. Jogviszony kezdete : | 2011.06.01", "14. Jogviszony vége : | 2015.03.31",
          "15. A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév kezdő napja (az | "
          "2014.01.01",
          "16. A munkaviszony megszűnésének időpontját megelőző négy naptári negyedév kezdő napjától | 0"})
        EXPECT_TRUE(Van(lapok[0], s)) << s << "\n" << common::Join(Sorok(lapok[0]), "\n");
}

// The registration certificate and the labour register sheet that the employee window prints for
// the employee it shows: Réka works 4 hours a day, 20 a week, for a monthly 60 000.
TEST_F(MintaDokumentumok, TheRegistrationCertificateAndTheLabourRegisterSheet) {
    auto& dolgozo = dm_->TableDolgozo;
    dolgozo.Open();
    dm_->TableErtekkeszlet.Open();
    dm_->TableCegek.Open();
    ASSERT_TRUE(dolgozo.Locate("DG_TORZSSZAM", {engine::Value(kReka)}));
    documents::List_NyilvTartVetNyomtat();
    documents::List_EgysMunkugyNyilvNyomtat();
    dm_->TableCegek.Close();
    dm_->TableErtekkeszlet.Close();
    dolgozo.Close();
    ASSERT_EQ(previews.size(), 2u);
    ASSERT_EQ(previews[0].size(), 1u);
    EXPECT_TRUE(Van(previews[0][0], "Neve : | Részmunkaidős Réka"));
    EXPECT_TRUE(Van(previews[0][0], "Mv. kezdete : | 2014.01.01"));
    ASSERT_EQ(previews[1].size(), 1u);
    EXPECT_TRUE(Van(previews[1][0], "Heti munkaidő hossza : | 20"));
    EXPECT_TRUE(Van(previews[1][0], "Személyi alapbére : | 60000"));
}

} // namespace
