// The employer's private pension fund return over the sample company, run from its window.
#include "PenztarListaFixture.h"

#include "dataservices/windows/List_MNYPbevall.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using namespace dataservicestest;

namespace {

using ListMNYPbevall = PenztarListaTest;

TEST_F(ListMNYPbevall, PalsFundASummarySheetAndOneInsertSheet) {
    auto w = Nyit<dataservices::TList_MNYPbevallForm>();
    EXPECT_EQ(w->windowTitle(), "Kifizetési listák/Magán-nyugdíjpénztári tagdíjbevallás");
    EXPECT_EQ(w->CurrencyEdit1->text(), "03");
    EXPECT_EQ(w->MaskEdit7->Value(), "0001");
    EXPECT_EQ(w->MaskEdit8->Value(), "0001");
    w->ComboBox1->setCurrentIndex(2);
    w->ComboBox2->setCurrentIndex(2);
    EXPECT_EQ(w->Label4->text(), "V");
    EXPECT_EQ(w->Label5->text(), "2");
    w->grab().save(QString(PELONAR_DATASERVICES_SHOTS) + "/list_mnypbevall_ablak.png");
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 2u) << Osszes(lapok);
    const auto o = Sorok(lapok[0]);
    const std::string ot = Osszes({lapok[0]});
    for (const char* sor :
         {"Magánnyugdíjpénztári tagdíjbevallás",
          "Foglalkoztatók és fogl.-nak minősülő  egyéni vállalk. részére",
          "1. Bevallási időszak : | 2015/03 | 2. A bevallás típusa :  | T",
          "3. A bevallás jellege: | V | A bevallás fajtája : | 2", "Összesítő adatlap | 20150100",
          "Dátum : | 2015.03.31 | 4. Csatolt betétlapok száma :  | 01",
          "8. Címe : | 6720 Szeged Fő utca 1    ",
          // An 11-character tax number is the company's tax number.
          "9. Adószáma : | 12345676213 | 10. Adóazonosító jele :",
          "12. Kapcsolattartó neve : | Bér Borbála |  Kapcsolattartó telefonszáma : | 62/123-456",
          "Telefonszáma : | 62/654-321 | Adószáma : | 87654323243", "14. Neve : | Első Magánnyugdíjpénztár",
          "Pénztárkód : | 0001", "15. Pénztártagok száma : | 1", "16. Járulékalap összesen : | 200000",
          "17. Tagdíj összesen : | 20000", "18. Munkáltatói kieg. összesen : | 0",
          "19. Munkáltatói kieg. %-os mértéke : | -", "20. Munkavállalói kieg. összesen : | 0",
          "22. Befizetendő (17+18+20+21) : | 20000", "26. Cégszerű aláírás"})
        EXPECT_TRUE(Van(o, sor)) << sor << "\n" << ot;
    const auto b = Sorok(lapok[1]);
    const std::string bt = Osszes({lapok[1]});
    for (const char* sor :
         {"Betétlap | 20150110",
          "4. Lapszám : | 01 | 5. Pénztárkód : | 0001 | 6. Adatszolgáltatás hitelesítése",
          "8. Adószáma : | 12345676213 | Adóazonosító jele :", "8. Neve : | Pénztártag Pál",
          "10. TAJ : | 100005187 | 11. Útlevélszám :", "12. Tárgyhavi járulékalap összege : | 200000",
          "13. Tárgyhavi tagdíj összege : | 20000", "20. Összes bevallás : | 20000",
          "21. Munkavállalói kieg. % : | -", "24. Kezdete tárgyhóban : | Vége : | Jogcím kódja:"})
        EXPECT_TRUE(Van(b, sor)) << sor << "\n" << bt;
    Ment(lapok, "list_mnypbevall");
}

TEST_F(ListMNYPbevall, ThreeMembersOnTwoInsertSheetsAndTheSoleProprietorsCodesLeftOut) {
    const std::string gabor = "10000000001", nora = "10000000002", csilla = "10000000003";
    // Gábor: a fee of 10 000.5 on 100 000, his supplement 1 500 at 1.5 %; employed from the 3rd, in the
    // fund from the 10th of March; the employer's rate 2.5 %.
    Tetel(gabor, 3, "301", 10000.5, 100000);
    Tetel(gabor, 3, "302", 1500);
    Dolgozo(gabor,
            "DG_MNYP = '0001', DG_MNYPDOLKIEG = 1.5, DG_MNYPVALKIEG = 2.5, DG_BELEPDAT = '2015-03-03', "
            "DG_MNYPBEDAT = '2015-03-10', DG_MNYPFORGKOD = '11', DG_MNYPJOGVKOD = '20'");
    // Nóra: 15 000 on 150 000 and 1.1 % (× 1000 is 1100.0000000000002 in binary), leaving on the 20th.
    Tetel(nora, 3, "301", 15000, 150000);
    Dolgozo(nora, "DG_MNYP = '0001', DG_MNYPDOLKIEG = 1.1, DG_KILEPDAT = '2015-03-20'");
    // Csilla files for herself (21): on neither sheet.
    Tetel(csilla, 3, "301", 5000, 50000);
    Dolgozo(csilla, "DG_MNYP = '0001', DG_MNYPJOGVKOD = '21'");

    auto w = Nyit<dataservices::TList_MNYPbevallForm>();
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 3u) << Osszes(lapok);
    const auto o = Sorok(lapok[0]);
    const std::string ot = Osszes({lapok[0]});
    // 100 000 + 150 000 + 200 000; 10 001 (the half away from zero) + 15 000 + 20 000; 46 501 due.
    for (const char* sor :
         {"Dátum : | 2015.03.31 | 4. Csatolt betétlapok száma :  | 02", "15. Pénztártagok száma : | 3",
          "16. Járulékalap összesen : | 450000", "17. Tagdíj összesen : | 45001",
          "18. Munkáltatói kieg. összesen : | 0", "19. Munkáltatói kieg. %-os mértéke : | 2,5",
          "20. Munkavállalói kieg. összesen : | 1500", "22. Befizetendő (17+18+20+21) : | 46501"})
        EXPECT_TRUE(Van(o, sor)) << sor << "\n" << ot;
    EXPECT_EQ(Osszes(lapok).find("Családos Csilla"), std::string::npos);

    const auto b1 = Sorok(lapok[1]);
    const std::string t1 = Osszes({lapok[1]});
    for (const char* sor :
         {"4. Lapszám : | 01 | 5. Pénztárkód : | 0001 | 6. Adatszolgáltatás hitelesítése",
          "8. Neve : | Gyermekes Gábor", "13. Tárgyhavi tagdíj összege : | 10001",
          "15. Tárgyh. munkavállalói tagdíjkieg. összege : | 1500", "20. Összes bevallás : | 11501",
          "21. Munkavállalói kieg. % : | 1500", "22. Tagdíjbefizetést megalapozó forg. kód : | 11",
          "24. Kezdete tárgyhóban : | 2015.03.10 | Vége : | Jogcím kódja: | 20",
          "8. Neve : | Nagycsaládos Nóra", "13. Tárgyhavi tagdíj összege : | 15000",
          "21. Munkavállalói kieg. % : | 1100",
          "24. Kezdete tárgyhóban : | Vége : | 2015.03.20 | Jogcím kódja:"})
        EXPECT_TRUE(Van(b1, sor)) << sor << "\n" << t1;
    const std::string t2 = Osszes({lapok[2]});
    EXPECT_TRUE(
        Van(Sorok(lapok[2]), "4. Lapszám : | 02 | 5. Pénztárkód : | 0001 | 6. Adatszolgáltatás hitelesítése"))
        << t2;
    EXPECT_NE(t2.find("Pénztártag Pál"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("Nóra"), std::string::npos) << t2;
}

TEST_F(ListMNYPbevall, ATaxIdentifierOfTenCharactersStandsBesideTheIdentifierLabels) {
    db_->Exec("UPDATE Cegek SET CG_ADOSZAM = '8123456789' WHERE CG_KOD = '001'");
    auto w = Nyit<dataservices::TList_MNYPbevallForm>();
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 2u);
    EXPECT_TRUE(Van(Sorok(lapok[0]), "9. Adószáma : | 10. Adóazonosító jele : | 8123456789"))
        << Osszes(lapok);
    EXPECT_TRUE(Van(Sorok(lapok[1]), "8. Adószáma : | Adóazonosító jele : | 8123456789")) << Osszes(lapok);
}

} // namespace
