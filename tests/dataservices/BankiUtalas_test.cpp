// The banks' transfer files of the net pay: a month calculated by the program written byte for byte
// in the OTP layout and in the ATUTAL layout of MKB and BPB, the empty month, the amounts that round
// to nothing and the totals beyond 32 bits, and the runs refused before a file is made.
#include "BankiUtalasFixture.h"

#include "../support/Kifizetes.h"

#include "dataservices/AtutalUtalas.h"
#include "dataservices/BankiUtalas.h"
#include "dataservices/OtpUtalas.h"
#include "payroll/Szamf.h"
#include "payroll/SzamfejtesNyitas.h"
#include "payroll/UtaltTetelek.h"

#include <filesystem>
#include <fstream>

namespace {

using namespace dataservicestest;
using dataservices::AtutalBank;
using dataservices::AtutalFejadatok;

class BankiUtalasFajlTest : public BankiUtalasTest {
  protected:
    static engine::Date D(const std::string& s) { return Datum(s); }

    // "Küldés" of the OTP window for pay code 420 paid on 2015.04.10, file dated 2015.04.10, value
    // date 2015.04.11; the save dialog answers with the proposed name.
    std::string Otp(const std::string& kifiz = "2015.04.10") {
        Mentes(Konyvtar("BankiUtOTP") + "M0123456.101");
        return dataservices::UtalasKuldes(kUtalas, D(kifiz),
                                          dataservices::OtpBankiFajl({D("2015.04.10"), D("2015.04.11")}));
    }
    static AtutalFejadatok Fej(AtutalBank bank, const std::string& kezdemenyezo = "ABC",
                               const std::string& sorszam = "7") {
        return {bank, kezdemenyezo, sorszam, D("2015.04.10"), D("2015.04.11")};
    }
    std::string Atutal(const AtutalFejadatok& fej, const std::string& kifiz = "2015.04.10") {
        try {
            Mentes(Konyvtar(fej.bank == AtutalBank::MKB ? "BankiUtMKB" : "BankiUtBPB") +
                   dataservices::AtutalFajlnev(fej));
        } catch (const dataservices::UtalasHiba&) {
            // refused by the run as well, before its save dialog
        }
        return dataservices::UtalasKuldes(kUtalas, D(kifiz), dataservices::AtutalBankiFajl(fej));
    }

    // Szabados's garnishment of 20 000 a month to the court's account ("400", Végrehajtó Iroda).
    void VegrehajtoLetiltasa() {
        data::FillTable(
            *db_, Tabla("RJogcim"),
            {"RJ_DGTORZSSZAM", "RJ_JCKOD", "RJ_SORSZAM", "RJ_DGNEV", "RJ_OSSZEG", "RJ_KEDVSZAMLASZ",
             "RJ_KEDVNEV"},
            {{std::string(kSzabados), std::string("400"), std::string("1"), Nev(kSzabados),
              std::string("20000"), std::string("11773016-11111018"), std::string("Végrehajtó Iroda")}});
        Ujratolt();
    }

    // The account of an employee's recurring item 420/1.
    void Szamla(const std::string& id, const std::string& szamla) {
        db_->Exec("UPDATE " + Tabla("RJogcim") + " SET RJ_KEDVSZAMLASZ = ? WHERE RJ_DGTORZSSZAM = ?",
                  {engine::Value(szamla), engine::Value(id)});
        Ujratolt();
    }

    // Items stored directly, one payment each, with the account.
    void Tetel(const std::string& id, double osszeg, const std::string& szamla = "11773016-99999999") {
        payroll::Tetel t = TaroltTetel(id, 3, "2015.04.10", kUtalas, osszeg);
        t.SF_SORSZAM = 1;
        t.SF_SZAMLA = szamla;
        Rogzit({t});
    }

    // The OTP records of the calculated month.
    static std::string OtpFej() {
        return "80201" + L("1177301601234565", 16) + "20150410" + "01" + Sp(18) + "20150411" + Sp(121);
    }
    static std::string OtpTetel(int n, int64_t osszeg, const std::string& szamla, const std::string& nevCim) {
        return "88000" + N(n, 7) + N(osszeg, 14) + "000" + "HUF " + Sp(29) + L(szamla, 24) + L(nevCim, 32) +
               Sp(60);
    }
    static std::string OtpZaro(int n, int64_t osszesen) {
        return "88888" + L("1177301601234565", 16) + "20150410" + "01" + Sp(42) + N(n, 7) + N(osszesen, 14) +
               "000" + Sp(81);
    }
    // The ATUTAL records; the file is made on 2015.04.09 by the program's clock.
    static std::string AtutalFej(const std::string& sorszam = "0007") {
        return "01ATUTAL0" + L("ABC", 13) + "20150409" + sorszam + L("1177301601234565", 24) + "20150410" +
               "MUN" +
               L("Pr\xA2"
                 "ba Kft.",
                 35) +
               Sp(70);
    }
    static std::string AtutalTetel(AtutalBank bank, int n, int64_t osszeg, const std::string& szamla,
                                   const std::string& torzsszam, const std::string& nev,
                                   const std::string& cim, const std::string& kedvezmenyezett) {
        return "02" + N(n, 6) + (bank == AtutalBank::MKB ? std::string("20150411") : Sp(8)) + N(osszeg, 10) +
               L(szamla, 24) + L(torzsszam, 24) + L(nev, 35) + L(cim, 35) + L(kedvezmenyezett, 35) +
               L("Munkab\x82r", 70);
    }
    static std::string AtutalZaro(int n, int64_t osszesen) { return "03" + N(n, 6) + N(osszesen, 16); }
    static std::vector<std::string> AtutalHaromTetel(AtutalBank b) {
        return {AtutalTetel(b, 1, 68775, "1177301611111111", kMinimal, "Minim\xA0l M\xA0rta",
                            "1051 Budapest N\xA0"
                            "dor utca 7.",
                            "Minim\xA0l M\xA0rta"),
                AtutalTetel(b, 2, 131000, "107000242222222233333333", kSzabados,
                            "Szabados Zs\xA2"
                            "fia",
                            "6720 Szeged K\xA0r\xA0sz utca 12/B", "Szabados P\x82ter"),
                AtutalTetel(b, 3, 136000, "1160000644444444", kIfju, "Ifj\xA3 H\xA0zas Ildik\xA2",
                            "9021 Gy\x8br Sz\x82"
                            "chenyi t\x82r 1.",
                            "Ifj\xA3 H\xA0zas Ildik\xA2")};
    }
};

// The month of workplace "1" as the program calculates it: 105 000, 200 000 and 200 000 with the
// first marriage relief (31 250 off the tax base) less 16 % tax and 18.5 % contributions give
// 68 775, 131 000 and 136 000, each sent whole to the employee's account by the recurring item 420.
TEST_F(BankiUtalasFajlTest, TheOtpFileOfACalculatedMonthIsWrittenByteForByte) {
    HaromDolgozo();
    Marcius();

    const std::string fajl = Otp();

    EXPECT_EQ(fajl, Konyvtar("BankiUtOTP") + "M0123456.101");
    EXPECT_EQ(Mentesek(), std::vector<std::string>{Konyvtar("BankiUtOTP") + "M0123456.101"})
        << "the name from the second group of the company's account and the file date's day";
    // The dialog chooses the file, titled so.
    for (const auto& sh : dialogs_->shown) {
        if (sh.kind == "save") {
            EXPECT_EQ(sh.request.caption, "Az utalás fájljának kiválasztása");
        }
    }
    // The file made is named: nothing is sent.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Az utalás fájlja elkészült: " + fajl});
    const std::vector<std::string> v = Rekordok(Olvas(fajl));
    const std::vector<std::string> vart = {OtpFej(),
                                           OtpTetel(1, 68775, "1177301611111111",
                                                    "Minim\xA0l M\xA0rta Budapest N\xA0"
                                                    "dor utc"),
                                           OtpTetel(2, 131000, "107000242222222233333333",
                                                    "Szabados Zs\xA2"
                                                    "fia Szeged K\xA0r\xA0sz ut"),
                                           OtpTetel(3, 136000, "1160000644444444",
                                                    "Ifj\xA3 H\xA0zas Ildik\xA2 Gy\x8br Sz\x82"
                                                    "chenyi"),
                                           OtpZaro(3, 68775 + 131000 + 136000)};
    ASSERT_EQ(v.size(), vart.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        EXPECT_EQ(v[i].size(), 178u) << i;
        EXPECT_EQ(v[i], vart[i]) << i;
    }
    EXPECT_EQ(v[2].substr(12, 14), "00000000131000") << "the net pay of 200 000 in positions 13-26";
}

TEST_F(BankiUtalasFajlTest, TheAtutalFileOfMkbAndBpbIsWrittenByteForByte) {
    HaromDolgozo();
    Marcius();

    for (AtutalBank bank : {AtutalBank::MKB, AtutalBank::BPB}) {
        SCOPED_TRACE(bank == AtutalBank::MKB ? "MKB" : "BPB");
        dialogs_->shown.clear();
        const std::string fajl = Atutal(Fej(bank));
        const std::string vartNev = bank == AtutalBank::MKB ? Konyvtar("BankiUtMKB") + "ABC_0007.CAT"
                                                            : Konyvtar("BankiUtBPB") + "ABC_0007.121";
        EXPECT_EQ(fajl, vartNev);
        EXPECT_EQ(Mentesek(), std::vector<std::string>{vartNev});
        EXPECT_EQ(Messages(), std::vector<std::string>{"Az utalás fájlja elkészült: " + vartNev});

        std::vector<std::string> vart = {AtutalFej()};
        for (const std::string& t : AtutalHaromTetel(bank))
            vart.push_back(t);
        vart.push_back(AtutalZaro(3, 335775));
        const std::vector<std::string> v = Rekordok(Olvas(fajl));
        ASSERT_EQ(v.size(), vart.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            EXPECT_EQ(v[i].size(), i == 0 ? 174u : i + 1 == v.size() ? 24u : 249u) << i;
            EXPECT_EQ(v[i], vart[i]) << i;
        }
        EXPECT_EQ(v[2].substr(16, 10), "0000131000") << "the net pay of 200 000 in positions 17-26";
    }
}

TEST_F(BankiUtalasFajlTest, AMonthWithoutItemsGivesTheHeaderAndTheTrailerOnly) {
    HaromDolgozo();
    Marcius();

    EXPECT_EQ(Rekordok(Olvas(Otp("2015.05.10"))), (std::vector<std::string>{OtpFej(), OtpZaro(0, 0)}));
    EXPECT_EQ(Rekordok(Olvas(Atutal(Fej(AtutalBank::BPB), "2015.05.10"))),
              (std::vector<std::string>{AtutalFej(), "03" + std::string(22, '0')}));
}

// Only an amount that rounds to a forint or more is sent and counted; the totals are 64-bit, so a
// file of more than 2 147 483 647 forints adds up; an amount wider than its field stops the run.
TEST_F(BankiUtalasFajlTest, AmountsRoundingToNothingOrNegativeAreLeftOutAndTotalsGoBeyondThirtyTwoBits) {
    Tetel(kMinimal, 0.4);
    Tetel(kSzabados, 1500000000.0);
    Tetel("10000000005", 0.5);
    Tetel(kIfju, 1500000000.0);
    Tetel("10000000008", -23888.0); // a debt that an earlier build stored as a negative transfer

    const std::vector<std::string> otp = Rekordok(Olvas(Otp()));
    ASSERT_EQ(otp.size(), 5u);
    EXPECT_EQ(otp[1].substr(0, 26), "88000" + N(1, 7) + N(1500000000, 14));
    EXPECT_EQ(otp[2].substr(0, 26), "88000" + N(2, 7) + N(1, 14)) << "0.5 rounds to 1";
    EXPECT_EQ(otp[4], OtpZaro(3, 3000000001LL));

    const std::vector<std::string> atutal = Rekordok(Olvas(Atutal(Fej(AtutalBank::MKB))));
    ASSERT_EQ(atutal.size(), 5u);
    EXPECT_EQ(atutal[4], AtutalZaro(3, 3000000001LL));

    // Ten billion forints do not fit the ten digits of the ATUTAL item: no file, the record named.
    Tetel("10000000010", 10000000000.0);
    dialogs_->shown.clear();
    const std::string regi = Olvas(Konyvtar("BankiUtMKB") + "ABC_0007.CAT");
    Answer({common::MsgButton::Yes}); // replace the file written above
    EXPECT_EQ(Atutal(Fej(AtutalBank::MKB)), "");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(
        Messages()[1].find("02 rekord 3 (10000000010), összeg: a(z) 10000000000 szám nem fér el a(z) 10 "
                           "karakteres mezőben."),
        std::string::npos)
        << Messages()[1];
    EXPECT_EQ(Olvas(Konyvtar("BankiUtMKB") + "ABC_0007.CAT"), regi) << "the earlier file stays as it was";
}

// What the bank would reject, or a name that could leave the folder, stops the run before the save
// dialog, with the reason; no file is made.
TEST_F(BankiUtalasFajlTest, ARunIsRefusedBeforeAnyFileWithTheReason) {
    struct Eset {
        const char* miert;
        std::function<void()> elokeszit;
        bool otp; // the OTP file, else the MKB file
        AtutalFejadatok fej;
        std::string uzenet;
    };
    const std::vector<Eset> esetek = {
        {"an item whose recurring item has no account",
         [this] {
             Szamla(kSzabados, "");
             Szamla(kIfju, "--------");
         },
         true,
         {},
         "A következő tételek bankszámlaszáma hiányzik vagy hibás, a fájl nem készült el:\n"
         "10000000004 Szabados Zsófia, 420 Bankszámlára utalás 131\u00a0000\u00a0Ft, Szabados Péter részére: "
         "nincs bankszámlaszám\n"
         "10000000012 Ifjú Házas Ildikó, 420 Bankszámlára utalás 136\u00a0000\u00a0Ft: nincs bankszámlaszám"},
        {"stored accounts that cannot exist: every one listed, with its fault",
         [this] {
             Szamla(kMinimal, "1177301");
             Szamla(kSzabados, "10700024-22222222-3333333");
             Szamla(kIfju, "11600006-44444445");
         },
         true,
         {},
         "A következő tételek bankszámlaszáma hiányzik vagy hibás, a fájl nem készült el:\n"
         "10000000001 Minimál Márta, 420 Bankszámlára utalás 68\u00a0775\u00a0Ft: "
         "1177301 - A bankszámlaszám 7 számjegyű; 16 vagy 24 számjegy kell.\n"
         "10000000004 Szabados Zsófia, 420 Bankszámlára utalás 131\u00a0000\u00a0Ft, Szabados Péter "
         "részére: 10700024-22222222-3333333 - A bankszámlaszám 23 számjegyű; 16 vagy 24 "
         "számjegy kell.\n"
         "10000000012 Ifjú Házas Ildikó, 420 Bankszámlára utalás 136\u00a0000\u00a0Ft: "
         "11600006-44444445 - A bankszámlaszám ellenőrző számjegye hibás."},
        {"a bad company account and a bad item account are told together, for the ATUTAL file",
         [this] {
             Frissit("Cegek", "CG_KOD", kCeg, "CG_BANKSZLA", "11773017-01234565");
             Szamla(kIfju, "11600006-444444441");
         },
         false, Fej(AtutalBank::MKB),
         "A cég bankszámlaszáma (\"11773017-01234565\") hibás: A bankszámlaszám ellenőrző számjegye hibás. "
         "Javítsa a cégadatok között!\n\n"
         "A következő tételek bankszámlaszáma hiányzik vagy hibás, a fájl nem készült el:\n"
         "10000000012 Ifjú Házas Ildikó, 420 Bankszámlára utalás 136\u00a0000\u00a0Ft: "
         "11600006-444444441 - A bankszámlaszám 17 számjegyű; 16 vagy 24 "
         "számjegy kell."},
        {"a company account of 15 digits",
         [this] { Frissit("Cegek", "CG_KOD", kCeg, "CG_BANKSZLA", "11773016-0123456"); },
         true,
         {},
         "A cég bankszámlaszáma (\"11773016-0123456\") hiányos: legalább 16 számjegy kell. Javítsa a "
         "cégadatok "
         "között!"},
        {"a company account whose third group is not zeros, for the 16 digits of the OTP file",
         [this] { Frissit("Cegek", "CG_KOD", kCeg, "CG_BANKSZLA", "11773016-01234565-00000017"); },
         true,
         {},
         "A cég bankszámlaszáma (\"11773016-01234565-00000017\") nem fér el a fájl 16 jegyű számlaszám "
         "mezőjében."},
        {"an empty company account, for the ATUTAL file",
         [this] { Frissit("Cegek", "CG_KOD", kCeg, "CG_BANKSZLA", ""); }, false, Fej(AtutalBank::MKB),
         "A cég bankszámlaszáma nincs megadva (üres): a fájlhoz legalább 16 számjegy kell. Adja meg a "
         "cégadatok között!"},
        {"an empty initiator", [] {}, false, Fej(AtutalBank::MKB, "  "),
         "A kezdeményező azonosítója (üres) legfeljebb 13 betű (ékezet nélkül) és számjegy lehet, más "
         "karaktert nem tartalmazhat!"},
        {"an initiator that would lead the name into another folder", [] {}, false,
         Fej(AtutalBank::MKB, "../ABC"),
         "A kezdeményező azonosítója (\"../ABC\") legfeljebb 13 betű (ékezet nélkül) és számjegy lehet, más "
         "karaktert nem tartalmazhat!"},
        {"an initiator with a blank inside", [] {}, false, Fej(AtutalBank::MKB, "AB C"),
         "A kezdeményező azonosítója (\"AB C\") legfeljebb 13 betű (ékezet nélkül) és számjegy lehet, más "
         "karaktert nem tartalmazhat!"},
        {"an initiator with an accented letter", [] {}, false, Fej(AtutalBank::BPB, "ÁB"),
         "A kezdeményező azonosítója (\"ÁB\") legfeljebb 13 betű (ékezet nélkül) és számjegy lehet, más "
         "karaktert nem tartalmazhat!"},
        {"a sequence number that is no number", [] {}, false, Fej(AtutalBank::MKB, "ABC", "1a"),
         "A sorszám (\"1a\") legfeljebb négy számjegy lehet!"},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.miert);
        TearDown();
        SetUp();
        HaromDolgozo();
        e.elokeszit();
        Marcius();
        const std::string fajl = e.otp ? Otp() : Atutal(e.fej);
        EXPECT_EQ(fajl, "");
        EXPECT_EQ(Messages(), std::vector<std::string>{e.uzenet});
        EXPECT_TRUE(Mentesek().empty()) << "no save dialog";
        EXPECT_FALSE(std::filesystem::exists(dir_ / "ADATSZLG")) << "no folder, no file";
    }
}

TEST_F(BankiUtalasFajlTest, TheNameComesFromTheAccountsDigitsAndTheInitiatorIsTrimmed) {
    EXPECT_EQ(dataservices::OtpFajlnev("11773016-01234565", D("2015.04.05")), "M0123456.051");
    EXPECT_EQ(dataservices::OtpFajlnev("1177301601234565", D("2015.04.25")), "M0123456.251");
    EXPECT_EQ(dataservices::OtpFajlnev("11773016/0123 4565-00000000", D("2015.04.25")), "M0123456.251");
    EXPECT_EQ(dataservices::AtutalFajlnev(Fej(AtutalBank::MKB, "  ABC ", "12")), "ABC_0012.CAT");
    EXPECT_EQ(dataservices::AtutalFajlnev(Fej(AtutalBank::BPB, "Abc123", "0")), "Abc123_0000.121");
}

TEST_F(BankiUtalasFajlTest, ACompanyMissingFromCegekIsAnError) {
    db_->Exec("DELETE FROM Cegek");
    EXPECT_EQ(Otp(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hiba történt..."});
}

// A file of the same name is replaced only when the clerk says so.
TEST_F(BankiUtalasFajlTest, ReplacingAFileAsksFirst) {
    HaromDolgozo();
    Marcius();
    std::filesystem::create_directories(Konyvtar("BankiUtOTP"));
    const std::string fajl = Konyvtar("BankiUtOTP") + "M0123456.101";
    std::ofstream(fajl) << "régi";

    Answer({common::MsgButton::No});
    EXPECT_EQ(Otp(), "");
    EXPECT_EQ(Messages(), std::vector<std::string>{"A(z) " + fajl + " fájl már létezik.\nLecseréli?"});
    EXPECT_EQ(Olvas(fajl), "régi");

    dialogs_->shown.clear();
    Answer({common::MsgButton::Yes});
    EXPECT_EQ(Otp(), fajl);
    EXPECT_EQ(Rekordok(Olvas(fajl)).size(), 5u);
    EXPECT_EQ(Messages().back(), "Az utalás fájlja elkészült: " + fajl);
}

TEST_F(BankiUtalasFajlTest, AFolderThatCannotBeMadeIsShownAndNothingIsWritten) {
    HaromDolgozo();
    Marcius();
    std::ofstream((dir_ / "ADATSZLG").string()) << "egy fájl áll a mappa helyén";
    EXPECT_EQ(Otp(), "");
    ASSERT_EQ(dialogs_->shown.size(), 1u);
    EXPECT_EQ(dialogs_->shown[0].request.caption, "Üzenetkezelő");
    EXPECT_EQ(Messages(),
              std::vector<std::string>{(dir_ / "ADATSZLG").string() + " mappa nem hozható létre."});
}

} // namespace

namespace {

// A garnishment of 20 000 a month to a beneficiary's account, taken by the wage paid on 10 April; a
// bonus then paid on 5 April, before it: the 10 April bank file keeps the 20 000 to the beneficiary,
// and the 5 April one holds nothing of it, so the month sends it once.
TEST_F(BankiUtalasFajlTest, AMonthsGarnishmentIsSentOnceWhenAnEarlierDatedPaymentIsStoredAfter) {
    VegrehajtoLetiltasa();
    payroll::NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, 3, D("2015.04.10")}, kSzabados);
    ASSERT_TRUE(n.k);
    payroll::SzamfejtesRogzitese(Ceg(), {kSzabados, 3, D("2015.04.10")}, n.lista, n.alap);
    testsupport::KifizetesRogzitese(Ceg(), kSzabados, 3, D("2015.04.05"), {{"120", 10000}});

    const std::vector<dataservices::UtalasiTetel> tizedike =
        dataservices::UtalasiTetelek("400", D("2015.04.10"));
    ASSERT_EQ(tizedike.size(), 1u);
    EXPECT_EQ(tizedike[0].osszeg, 20000);
    EXPECT_EQ(tizedike[0].kedvezmenyezett, "Végrehajtó Iroda");
    EXPECT_EQ(tizedike[0].szamla, "11773016-11111018");
    EXPECT_TRUE(dataservices::UtalasiTetelek("400", D("2015.04.05")).empty());
}

// The clerk's habit with a garnishment of 20 000 a month to a court ("400", Végrehajtó Iroda): the
// month's later-dated payment (a 100 000 bonus on 20 March, stored first) took it; the wage paid on 10
// March stored after took none. On 20 March the recurring row is deleted and 15 000 typed by hand in its
// place, "Számla" left empty: the row takes the item's account, the wage's payment takes the 5 000 the
// month's amount left, and the month's two bank files send the court the month's 20 000, both named to
// it.
TEST_F(BankiUtalasFajlTest, AGarnishmentTypedInPlaceOfTheRecurringOneGoesToItsBeneficiary) {
    VegrehajtoLetiltasa();
    testsupport::KifizetesRogzitese(Ceg(), kSzabados, 3, D("2015.03.20"), {{"120", 100000}});
    testsupport::KifizetesRogzitese(Ceg(), kSzabados, 3, D("2015.03.10"), {{"100", 200000}});
    ASSERT_EQ(dataservices::UtalasiTetelek("400", D("2015.03.20")).size(), 1u);
    ASSERT_TRUE(dataservices::UtalasiTetelek("400", D("2015.03.10")).empty());

    payroll::NyitottSzamfejtes n = payroll::SzamfejtesNyitasa(Ceg(), {2015, 3, D("2015.03.20")}, kSzabados);
    ASSERT_TRUE(n.k);
    n.lista.KeziTorles(*n.lista.Elso("400"));
    payroll::UjraSzamol(*n.k, n.lista, "400");
    testsupport::TetelFelvitele(n, "400", {15000});
    ASSERT_EQ(n.lista.Elso("400")->SF_SZAMLA, "11773016-11111018") << "shown before the store";
    EXPECT_EQ(payroll::SzamlaNelkuliKerdes(*n.k, n.lista), std::nullopt) << "nothing to ask at the store";
    payroll::SzamfejtesRogzitese(Ceg(), {kSzabados, 3, D("2015.03.20")}, n.lista, n.alap);

    int64_t honap = 0;
    for (const char* nap : {"2015.03.10", "2015.03.20"}) {
        SCOPED_TRACE(nap);
        const std::vector<dataservices::UtalasiTetel> t = dataservices::UtalasiTetelek("400", D(nap));
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].kedvezmenyezett, "Végrehajtó Iroda");
        EXPECT_EQ(t[0].szamla, "11773016-11111018");
        EXPECT_NO_THROW(dataservices::SzamlakEllenorzese(t, 24));
        honap += t[0].osszeg;
    }
    EXPECT_EQ(dataservices::UtalasiTetelek("400", D("2015.03.10"))[0].osszeg, 5000);
    EXPECT_EQ(honap, 20000) << "the month's 20 000, sent to the court";
}

} // namespace
