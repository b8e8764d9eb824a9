// The fund-choice list over the sample company, run from its window: a page per member.
#include "PenztarListaFixture.h"

#include "dataservices/windows/List_PenztarAdatsz.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using namespace dataservicestest;

namespace {

using ListPenztarAdatsz = PenztarListaTest;

TEST_F(ListPenztarAdatsz, APagePerMemberWithTheEmployerTheMemberAndTheFund) {
    auto w = Nyit<dataservices::TList_PenztarAdatszForm>();
    EXPECT_EQ(w->windowTitle(), "Eseti listák/Adatszolgáltatás a pénztártagok pénztárválasztásáról");
    // The ranges from the register: workplaces 1 to 2, the first to the last employee.
    EXPECT_EQ(w->MaskEdit1->Value().substr(0, 1), "1");
    EXPECT_EQ(w->MaskEdit2->Value().substr(0, 1), "2");
    EXPECT_EQ(w->MaskEdit5->Value(), "10000000001");
    EXPECT_EQ(w->MaskEdit6->Value(), minta::kPal);
    ASSERT_TRUE(w->BitBtn1->isEnabled());
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u) << Osszes(lapok); // Pál is the one member
    const auto s = Sorok(lapok[0]);
    const std::string o = Osszes(lapok);
    for (const char* sor :
         {"A foglalkoztatók adatszolgáltatása a pénztártagok pénztárválasztásáról",
          "Foglalkoztató",
          "1. Megnevezése : | Minta Kft.",
          "2. Adóazonosítója : | 12345676213",
          "3. KSH száma : | 12345678-6910-113-06",
          "4. Címe : | 6720",
          "Szeged",
          "5. Az adatszolgáltató neve : | Könyvelő Kft.",
          "6. Telefonszáma : | 62/654-321",
          "7. Az adatszolgáltatás típusa :",
          "Pénztártag",
          "8 .Neve : | Pénztártag Pál",
          "9. Anyja neve : | Kiss Mária",
          "10 .TAJ száma : | 100005187",
          "11. Útlevélszáma :",
          "12. Születési ideje : | 1980.05.17",
          "13. Születési helye : | Szeged",
          "15. Állampolgársága : | M",
          "16. Lakcíme : | 6720",
          "17. Pénztártagság kezdete : | 2000.01.01",
          "18. Jogcímkód : | ..........",
          "19. Pénztár neve : | Első Magánnyugdíjpénztár",
          "20. Pénztár kódja : | 0001",
          "Kelt : ............................................. | P.H. | ...................................",
          "cégszerű aláírás"})
        EXPECT_TRUE(Van(s, sor)) << sor << "\n" << o;
    // The street parts joined by one blank each, the empty ones too (the company's line as the work
    // table keeps it, without the blanks at its end; the member's made when the page prints).
    EXPECT_TRUE(Van(s, "Fő utca 1")) << o;
    EXPECT_TRUE(Van(s, "Kárász utca 5    ")) << o;
    Ment(lapok, "list_penztaradatsz");
}

TEST_F(ListPenztarAdatsz, CitizenshipUnknownFundPassportCorrectionAndCutAddress) {
    const std::string dolgozo = minta::Tabla("Dolgozo");
    db_->Exec("UPDATE " + dolgozo +
              " SET DG_MNYP = '0009', DG_ALLAMP = 'deu', DG_UTLEVELSZ = 'AB123456' "
              "WHERE DG_TORZSSZAM = '10000000001'");
    db_->Exec("UPDATE " + dolgozo +
              " SET DG_MNYP = '0001', DG_ALLAMP = 'hun' WHERE DG_TORZSSZAM = '10000000002'");
    db_->Exec("UPDATE " + dolgozo +
              " SET DG_MNYP = '0001', DG_ALLAMP = NULL WHERE DG_TORZSSZAM = '10000000003'");
    db_->Exec("UPDATE " + dolgozo + " SET DG_MNYP = '  ' WHERE DG_TORZSSZAM = '10000000004'");
    db_->Exec("UPDATE Cegek SET CG_KOZTER = 'Hosszú Közterület Nevű', CG_KOZTERJEL = 'sugárút' "
              "WHERE CG_KOD = '001'");
    auto w = Nyit<dataservices::TList_PenztarAdatszForm>();
    w->CheckBox1->setChecked(true);
    const auto lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 4u) << Osszes(lapok); // Gábor, Nóra, Csilla, Pál; not Ödön's blank code
    const char* allamp[] = {"K", "M", "M", "M"};
    for (size_t i = 0; i < lapok.size(); ++i) {
        const auto s = Sorok(lapok[i]);
        EXPECT_TRUE(Van(s, std::string("15. Állampolgársága : | ") + allamp[i])) << i << "\n"
                                                                                 << Osszes({lapok[i]});
        EXPECT_TRUE(Van(s, "7. Az adatszolgáltatás típusa : | X")) << i;
        EXPECT_TRUE(Van(s, "11. Útlevélszáma :")) << i; // never printed
        // The first 30 characters of "Hosszú Közterület Nevű sugárút 1    ".
        EXPECT_TRUE(Van(s, "Hosszú Közterület Nevű sugárút")) << Osszes({lapok[i]}); // " 1    " cut off
    }
    const auto g = Sorok(lapok[0]);
    EXPECT_TRUE(Van(g, "8 .Neve : | Gyermekes Gábor"));
    EXPECT_TRUE(Van(g, "19. Pénztár neve :")) << Osszes({lapok[0]}); // no fund "0009"
    EXPECT_TRUE(Van(g, "20. Pénztár kódja : | 0009"));

    // A range without members: an empty report.
    w->MaskEdit6->SetValue("10000000001");
    w->MaskEdit5->SetValue("10000000001");
    w->MaskEdit1->SetValue("2");
    const auto ures = Futtat(w->BitBtn1);
    ASSERT_EQ(ures.size(), 1u);
    EXPECT_EQ(Osszes(ures).find("Pénztártag"), std::string::npos) << Osszes(ures);
}

} // namespace
