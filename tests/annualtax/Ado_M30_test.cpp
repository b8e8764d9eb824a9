// The M30 windows over the sample company: the totalling window (its ranges, its run and its
// message, the placement refresh on its button and on its own), the editor (its keys and questions,
// a save that recomputes, the same figures after a second save) and the printout (two pages an
// employee read back line by line, the title by the kind of employment, the tax number masked on
// page one, empty cells as "0", an empty selection), one page saved as a PDF to look at.
#include "../documents/Lapok.h"
#include "../support/MezoHossz.h"
#include "../support/MintaCegAblak.h"
#include "../support/ValodiUzenetek.h"
#include "M30Fixture.h"
#include "UrlapSorok.h"

#include "annualtax/M30Osszesites.h"
#include "annualtax/windows/Ado_M30mod.h"
#include "annualtax/windows/Ado_M30ossz.h"
#include "annualtax/windows/List_M30.h"
#include "common/ProgramAdatok.h"
#include "common/Szoveg.h"
#include "ui/DBEditGrid.h"

#include <QApplication>
#include <QTest>

using namespace testsupport::minta;
using annualtaxtest::M30Cella;
using common::MsgButton;

namespace {

class M30Ablakok : public testsupport::MintaCegTest {
  protected:
    void SetUp() override {
        MintaCegTest::SetUp();
        annualtaxtest::M30Tabla(*db_, *dm_);
        annualtaxtest::M30Elhelyezes(*db_);
        db_->Exec("UPDATE Cegek SET CG_ADOSZAM = '12345676213', CG_IRSZ = '6720', CG_VAROS = 'Szeged', "
                  "CG_KOZTER = 'Fő', CG_KOZTERJEL = 'utca', CG_HAZSZ = '1'");
    }
    std::string C(const std::string& tsz, const std::string& cella) { return M30Cella(*db_, tsz, cella); }
    void Osszesit(const std::string& tol, const std::string& ig) {
        annualtax::M30Osszesites(*dm_, {"1", "2", tol, ig}, 2015);
    }
    std::string Mentes(QWidget& w, const char* nev) {
        const QString f = QString(PELONAR_ANNUALTAX_SHOTS) + "/" + nev + ".png";
        EXPECT_TRUE(w.grab().save(f));
        return f.toStdString();
    }
};

// The window as the clerk meets it: the ranges default to the payroll's extremes, "Összesít" builds
// the certificates of the ranges and says so; the placement refresh leaves the company's row "100"
// alone when the window opens, since it has its row.
TEST_F(M30Ablakok, TheTotallingWindowTotalsTheRanges) {
    auto w = Nyit<annualtax::TAdo_M30osszForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/M30 összesítés");
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(common::Trim(w->MaskEdit1->Value()), "1");
    EXPECT_EQ(common::Trim(w->MaskEdit2->Value()), "2");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    EXPECT_EQ(w->MaskEdit6->Value(), kPal);
    EXPECT_EQ(w->BitBtn1->text(), "Összesít");
    EXPECT_EQ(w->BitBtn3->text(), "Összesítő kódok feltöltése");
    Mentes(*w, "Ado_M30ossz");
    w->MaskEdit6->setFocus();
    w->MaskEdit6->selectAll();
    QTest::keyClicks(w->MaskEdit6, kGabor);
    QTest::keyClick(w->MaskEdit6, Qt::Key_Return);
    EXPECT_TRUE(w->BitBtn1->hasFocus());
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(w->BitBtn1->text(), "Összesít");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_EQ(C(kGabor, "M30_S1D"), "900000");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 1);
    // A field left empty: no run.
    w->MaskEdit2->SetValue("");
    QTest::keyClick(w->MaskEdit2, Qt::Key_Tab);
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_TRUE(w->BitBtn3->isEnabled());
}

// The placement refresh: on its own when the company's "100" has no certificate row, then by the
// button; the year's standard table missing: the certificate's own message and nothing changes.
TEST_F(M30Ablakok, ThePlacementIsRefreshedFromTheYearsStandardTable) {
    db_->Exec("UPDATE Jogcim_001 SET JC_ADOELSOR = NULL WHERE JC_KOD = '100'");
    auto w = Nyit<annualtax::TAdo_M30osszForm>();
    EXPECT_EQ(Messages(), std::vector<std::string>{"A jogcímek aktualizálása megtörtént"});
    EXPECT_EQ(SqlSzam("SELECT JC_ADOELSOR FROM Jogcim_001 WHERE JC_KOD = '100'"), 1);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM Jogcim_001 WHERE JC_KOD = '320' AND JC_ADOELSOR = 55 AND "
                      "JC_ADOELOSZ = 'D'"),
              1);
    EXPECT_EQ(w->BitBtn3->text(), "Összesítő kódok feltöltése");

    db_->Exec("UPDATE Jogcim_001 SET JC_ADOELSOR = 41, JC_ADOELOSZ = 'B' WHERE JC_KOD = '100'");
    db_->DropTable("JC2015");
    QTest::mouseClick(w->BitBtn3, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "HIBA! A \"JC2015\" adatállomány nem elérhető! A feltöltés nem történt meg!");
    EXPECT_EQ(SqlSzam("SELECT JC_ADOELSOR FROM Jogcim_001 WHERE JC_KOD = '100'"), 41);
    EXPECT_TRUE(w->BitBtn3->isEnabled());
}

// The editor: no record is added; F12 opens the current record, "Rögzítés" recomputes and posts,
// saving the same record again keeps its figures; Esc gives an edit up; Del asks before deleting;
// the close question.
TEST_F(M30Ablakok, TheEditorRecomputesOnSaveAndKeepsItsFiguresOnASecondSave) {
    Osszesit(kGabor, kNora);
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    EXPECT_EQ(w->windowTitle(), "Adó/M30 módosítás");
    EXPECT_FALSE(w->BitBtn5->isVisible());
    auto* m = w->DBGrid1->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Törzsszám");
    EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Dolgozó neve");
    EXPECT_EQ(m->headerData(2, Qt::Horizontal).toString(), "Hozott");
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "1. sor d oszlop");
    EXPECT_EQ(w->DBText1->text().toStdString(), kGabor);
    EXPECT_EQ(w->DBText2->text(), "Gyermekes Gábor");
    Mentes(*w, "Ado_M30mod");

    auto& t = dm_->TableM30;
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    ASSERT_EQ(t.State(), engine::DataSetState::Edit);
    EXPECT_FALSE(w->BitBtn6->isEnabled());
    EXPECT_TRUE(w->BitBtn11->isEnabled());
    EXPECT_TRUE(t.FieldByName("M30_DGTORZSSZAM").ReadOnly);
    // A derived cell typed over is computed again; an income typed in counts.
    t.FieldByName("M30_S17D").SetAsString("1");
    t.FieldByName("M30_S41B").SetAsString("5000");
    t.FieldByName("M30_S4D").SetAsString("100000");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    ASSERT_EQ(t.State(), engine::DataSetState::Browse);
    const std::vector<const char*> cellak = {"M30_S1D",   "M30_S17D",  "M30_S650B", "M30_S651B",
                                             "M30_S653B", "M30_S655A", "M30_S655B"};
    const std::vector<std::string> vart = {"900000", "1000000", "1000000", "100000", "-16000", "X", ""};
    for (size_t i = 0; i < cellak.size(); ++i)
        EXPECT_EQ(C(kGabor, cellak[i]), vart[i]) << cellak[i];
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    for (size_t i = 0; i < cellak.size(); ++i)
        EXPECT_EQ(C(kGabor, cellak[i]), vart[i]) << "second save " << cellak[i];

    // Esc gives an edit up without a question.
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    t.FieldByName("M30_S44B").SetAsString("123");
    const size_t kerdesek = Messages().size();
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(t.State(), engine::DataSetState::Browse);
    EXPECT_EQ(Messages().size(), kerdesek);
    EXPECT_EQ(C(kGabor, "M30_S44B"), "");

    // Del asks; No keeps the record, Yes deletes it.
    Answer({MsgButton::No});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(LastMessage(), "Valóban törölni szeretné a rekordot?");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 2);
    Answer({MsgButton::Yes});
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 1);

    // Closing while a record is open: No keeps the edit, Yes gives it up and closes.
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    t.FieldByName("M30_S44B").SetAsString("123");
    Answer({MsgButton::No});
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(LastMessage(), "Félbeszakítja a műveletet?");
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    Answer({MsgButton::No});
    w->close();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(LastMessage(), "Valóban ki szeretne lépni?");
    Answer({MsgButton::Yes});
    w->close();
    EXPECT_FALSE(w->isVisible());
    w.reset();
    EXPECT_EQ(C(kNora, "M30_S44B"), "");
    EXPECT_FALSE(dm_->TableM30.Active());
    EXPECT_FALSE(t.FieldByName("M30_DGTORZSSZAM").ReadOnly);
    EXPECT_FALSE(dm_->TableDolgozo.Active());
}

// A certificate corrected in the editor is marked; the next run over it asks first: Enter on the real
// box (its default, No) and "No" leave it as the clerk made it, "Yes" builds it again from the
// payroll, and then there is nothing to ask.
TEST_F(M30Ablakok, ARunAsksBeforeItReplacesAHandCorrection) {
    Osszesit(kGabor, kNora);
    {
        auto e = Nyit<annualtax::TAdo_M30modForm>();
        QTest::keyClick(e->DBGrid1, Qt::Key_F12);
        dm_->TableM30.FieldByName("M30_S44B").SetAsString("123");
        QTest::mouseClick(e->BitBtn11, Qt::LeftButton);
        ASSERT_EQ(C(kGabor, "M30_S44B"), "123");
        Answer({MsgButton::Yes});
        e->close();
    }
    auto w = Nyit<annualtax::TAdo_M30osszForm>();
    const std::string kerdes =
        "A tartományban 1 kézzel javított M30 sor van. Az összesítés felülírja őket. Folytatja?";
    {
        testsupport::ValodiUzenetekKozott valodi;
        QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
        EXPECT_EQ(valodi.dobozok->szovegek, std::vector<std::string>{kerdes}) << "no run, no closing message";
        EXPECT_EQ(C(kGabor, "M30_S44B"), "123");
    }
    const size_t elotte = Messages().size();
    Answer({MsgButton::No});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), kerdes);
    EXPECT_EQ(Messages().size(), elotte + 1) << "no run, no closing message";
    EXPECT_EQ(C(kGabor, "M30_S44B"), "123");
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 2);
    Answer({MsgButton::Yes});
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
    EXPECT_EQ(C(kGabor, "M30_S44B"), "");
    EXPECT_EQ(C(kGabor, "M30_TSTR1"), "");
    const size_t utana = Messages().size();
    QTest::mouseClick(w->BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Messages().size(), utana + 1);
    EXPECT_EQ(LastMessage(), "Az összesítés befejeződött!");
}

// An empty table: neither F12 nor Del does anything.
TEST_F(M30Ablakok, TheEditorOnAnEmptyTableModifiesAndDeletesNothing) {
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    QTest::keyClick(w->DBGrid1, Qt::Key_Delete);
    EXPECT_EQ(dm_->TableM30.State(), engine::DataSetState::Browse);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(SqlSzam("SELECT COUNT(*) FROM M30_001"), 0);
}

// A save whose figures leave their cells is refused with the error, and the record stays open.
TEST_F(M30Ablakok, ASaveThatOverflowsKeepsTheRecordOpen) {
    Osszesit(kGabor, kGabor);
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    auto& t = dm_->TableM30;
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    t.FieldByName("M30_S2B").SetAsString("2000000000");
    t.FieldByName("M30_S3B").SetAsString("2000000000");
    QTest::mouseClick(w->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(t.State(), engine::DataSetState::Edit);
    EXPECT_TRUE(w->DBGrid1->CellEditing());
    EXPECT_FALSE(Messages().empty());
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
    EXPECT_EQ(C(kGabor, "M30_S2B"), "");
}

// The cells the save works out (the mark of a hand correction, rows 655 a and b) take no typing: a
// figure typed there would be thrown away by the save without a word. The row's own text cell
// before them (S175M) is typed as ever.
TEST_F(M30Ablakok, TheCellsTheSaveWorksOutTakeNoTyping) {
    Osszesit(kGabor, kGabor);
    auto w = Nyit<annualtax::TAdo_M30modForm>();
    auto& t = dm_->TableM30;
    ui::DBEditGrid& racs = *w->DBGrid1;
    racs.setFocus();
    QTest::keyClick(&racs, Qt::Key_F12);
    ASSERT_EQ(t.State(), engine::DataSetState::Edit);
    const int sor = racs.currentIndex().row();
    for (int oszlop = 0; oszlop < racs.ColumnCount(); ++oszlop) {
        const std::string mezo = racs.ColumnField(oszlop);
        const bool szamolt = mezo == "M30_TSTR1" || mezo == "M30_S655A" || mezo == "M30_S655B";
        if (!szamolt && mezo != "M30_S175M")
            continue;
        SCOPED_TRACE(mezo);
        const std::string elotte = t.FieldByName(mezo).AsString();
        racs.setCurrentIndex(racs.model()->index(sor, oszlop));
        EXPECT_EQ(bool(racs.model()->flags(racs.currentIndex()) & Qt::ItemIsEditable), !szamolt);
        testsupport::Keys(&racs, "7");
        EXPECT_EQ(racs.CellEditor() != nullptr, !szamolt);
        if (racs.CellEditor())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_EQ(t.FieldByName(mezo).AsString(), elotte);
    }
    QTest::mouseClick(w->BitBtn9, Qt::LeftButton);
}

// The lines of a page without their tops.
std::vector<std::string> Szovegek(const report::Page& p) {
    std::vector<std::string> out;
    for (const std::string& s : annualtaxtest::Urlap(p))
        out.push_back(s.substr(s.find(": ") + 2));
    return out;
}

std::vector<std::string> ElsoLap(const std::vector<std::string>& cim, const std::string& nev,
                                 const std::string& torzsszam, const std::string& leanykNev,
                                 const char* hozott, const std::vector<std::string>& I,
                                 const std::vector<std::string>& II) {
    std::vector<std::string> v = cim;
    for (const std::string& s : std::vector<std::string>{
             "A munkáltató neve:; Minta Kft.", "címe; 6720 Szeged Fő utca 1    ", "adószáma :; 12345676-2-13",
             "A dolgozó neve:; " + nev + "; Törzsszáma:; " + torzsszam, "születési neve:; " + leanykNev,
             "anyja születési neve:; Kiss Mária",
             "adóazonosító jele:; " + testsupport::minta::Adoazonosito(torzsszam),
             "születési ideje:; 1980.05.17; születési helye:; Szeged",
             "címe:; Szeged   Kárász utca 5       6720", "állampolgársága :; HUN",
             std::string(
                 "Korábbi munkáltatótól, kifizetőtől származó jövedelem is szerepel az igazolásban; ") +
                 hozott,
             "I. Összevont adóalapba tartozó jövedelmek (bevételek); Bevétel; Költség; Összevont adóalap",
             "a; b; c; d"})
        v.push_back(s);
    v.insert(v.end(), I.begin(), I.end());
    v.push_back("II. Elkülönülten adózó jövedelmek; Kifiz. alap; Adóalap; Adó; Lev. adó");
    v.push_back("a; b; c; d; e");
    v.insert(v.end(), II.begin(), II.end());
    return v;
}

// Page one of Gábor's certificate after the totalling: every empty money cell prints "0".
const std::vector<std::string> kGaborI = {
    "1.; Munkaviszonyból származó bérjövedelem érdekképviseleti tagdíj nélkül; 900000; 1.",
    "2.; Munkaviszonnyal kapcsolatos költségtérítés; 0; 0; 0; 2.",
    "3.; Külszolgálatért kapott jövedelem; 0; 0; 0; 3.",
    "4.; Más bérjövedelem; 0; 4.",
    "5.; Más nem önálló tevékenységből származó jövedelmek; 0; 5.",
    "6.; Nem önálló tevékenységgel kapcsolatos költségtérítés; 0; 0; 0; 6.",
    "7.; Önálló tevékenységből származó jövedelem; 0; 0; 0; 7.",
    "13.; Egyéb jogcímen kapott jövedelem; 0; 0; 0; 13.",
    "15.; Kettős adózást kizáró egyezmény szerint külföldön adóköteles jövedelem; 0; 0; 0; 15.",
    "16.; Kettős adózást kizáró egyezmény hiányában külföldön is adózott jövedelem; 0; 0; 0; 16.",
    "17.; Az összevont adóalapba tartozó jövedelmek összege; 900000; 17.",
    "55.; A levont adóelőleg összege; 84000; 55.",
};
const std::vector<std::string> kUresII = {
    "165.; Árfolyamnyereségből származó jövedelem; 0; 0; 0; 0; 165.",
    "167.; Osztalék; 0; 0; 0; 0; 167.",
    "168.; Privatizációs lízing jövedelme; 0; 0; 0; 0; 168.",
    "173.; Vállalkozásból kivont jövedelem; 0; 0; 0; 0; 173.",
    "175.; Egyéb forrásadós jövedelmek; 0; 0; 0; 0; 175.",
    "A jövedelem megnevezése",
    "176.; Az adó megállapításánál figyelembe vett különadózó jövedelem; 0; 176.",
    "57.; Levont adó összesen; 0; 57.",
};

std::vector<std::string> MasodikLap(const std::string& lapCim, const std::vector<std::string>& III,
                                    const char* nemJogosult, const char* jogosult) {
    std::vector<std::string> v = {
        lapCim.empty() ? "A munkáltató adóazonosító száma:; A dolgozó adóazonosító jele:"
                       : lapCim + "; A munkáltató adóazonosító száma:; A dolgozó adóazonosító jele:",
        "12345676213; " + testsupport::minta::Adoazonosito(testsupport::minta::kGabor),
        "III. Egyéb adatok; a; b"};
    v.insert(v.end(), III.begin(), III.end());
    for (const std::string& s : std::vector<std::string>{
             "655.; Tájékoztatjuk, hogy az igazolás alapján adónyilatkozat benyújtásra; 655.",
             std::string("- nem jogosult") + (*nemJogosult ? "; " : "") + nemJogosult,
             std::string("- jogosult") + (*jogosult ? "; " : "") + jogosult, "tick box", "Megjegyzés:",
             "A 655. sorban szereplő adat tájékoztató jellegű, minden esetben az adózó állapítja meg, hogy "
             "megfelel-e  a személyi jövedelemadóról szóló 1995. évi CXVII. tv. 11/A §-ban foglaltaknak.",
             "Az igazolást átvettem.", "P.H.; dotted line; dotted line",
             "2016. ............hó ......nap; A munkáltató aláírása; A munkavállaló aláírása"})
        v.push_back(s);
    return v;
}

std::vector<std::string> GaborIII(const std::string& s653, const std::string& s654) {
    return {
        "21.; Az adóelőleg megállapításánál figyelembe vett családi kedvezmény; 375000; 21.",
        "34.; Az adóelőleg megállapításánál figyelembe vett fogyatékos kedvezmény; 0; 34.",
        "41.; A bevételből levont érdekképviseleti tagdíj; 0; 41.",
        "42.; A 2015-ben felvett osztalékelőleg; 0; 42.",
        "Levont adó; 0",
        "44.; A kettős adózást kizáró egyezm. szerint belföldön az adó alól mentesített jöv.; 0; 44.",
        "IV. Adónyilatkozattal kapcsolatos tájékoztatás; a; b",
        "650.; Az adóelőleg, adó megállapításánál figyelembe vett adóalap (17+176); 900000; 650.",
        "651.; A jövedelmet terhelő szja kötelezettség összege (((650-21)*0,16)-34); 84000; 651.",
        "652.; A munkáltató / kifizető által levont szja előleg (55+57); 84000; 652.",
        "653.; Munkáltatóként levont és a ténylegesen fizetendő adóelőleg különbözete; " + s653 + "; 653.",
        "654.; Kifizetőként   levont és a ténylegesen fizetendő adóelőleg különbözete; " + s654 + "; 654."};
}

const std::vector<std::string> kMunkaltatoCim = {
    "M30/2015", "A munkáltató, kifizető összesített igazolása a 2015. évi",
    "személyi jövedelemadó bevalláshoz, adónyilatkozat benyújtáshoz"};

// Gábor and Nóra (kinds of employment "1" and "6"): two pages each, the employee's certificate and
// the payer's; Klára, who left in March, is not printed though her certificate stands.
TEST_F(M30Ablakok, ThePrintoutHasTwoPagesAnEmployeeTitledByTheKindOfEmployment) {
    Osszesit(kGabor, kNora);
    db_->Exec("INSERT INTO M30_001 (M30_DGTORZSSZAM, M30_S1D) VALUES (?, 5)", {engine::Value(kKlara)});
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '6' WHERE DG_TORZSSZAM = ?", {engine::Value(kNora)});
    auto w = Nyit<annualtax::TList_M30Form>();
    EXPECT_EQ(w->windowTitle(), "Adó/M30 lista");
    EXPECT_EQ(w->MaskEdit5->Value(), kGabor);
    const std::vector<report::Page> lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 4u);
    EXPECT_EQ(Szovegek(lapok[0]),
              ElsoLap(kMunkaltatoCim, "Gyermekes Gábor", kGabor, "Gyermekes Gábor", "Nem", kGaborI, kUresII));
    EXPECT_EQ(Szovegek(lapok[1]), MasodikLap("M30/2015-A", GaborIII("0", "0"), "", "X"));
    const std::vector<std::string> nora = Szovegek(lapok[2]);
    ASSERT_GE(nora.size(), 3u);
    EXPECT_EQ(nora[0], "A kifizető által kiadott igazolás,");
    EXPECT_EQ(nora[1], "a 2015. évi személyi jövedelemadó bevallásához");
    EXPECT_EQ(Szovegek(lapok[3]).at(0), "A munkáltató adóazonosító száma:; A dolgozó adóazonosító jele:");
    for (const report::Page& l : lapok) {
        EXPECT_FALSE(l.HasText("Kilépő Klára"));
        // The remarks' caption stands inside its frame, as it must.
        std::vector<std::string> utkozesek = annualtaxtest::Utkozesek(l);
        std::erase(utkozesek, "on each other: Megjegyzés: / tick box");
        EXPECT_EQ(utkozesek, std::vector<std::string>{});
    }
    EXPECT_TRUE(documentstest::Ment({lapok[0]}, PELONAR_ANNUALTAX_SHOTS, "List_M30QRForm"));
    EXPECT_TRUE(documentstest::Ment({lapok[1]}, PELONAR_ANNUALTAX_SHOTS, "List_M30QRForm_2"));
    EXPECT_EQ(w->QRForm.QuickRep1.ReportTitle, "List_M30QRForm");
}

// The certificate is the program year's: its form title and sheet title, the payer's title, row 42's
// dividend advance (the year's suffix as Hungarian writes it: "2015-ben", "2013-ban") and the date
// line of the year after, when it is signed.
TEST_F(M30Ablakok, TheYearsOfThePrintoutAreTheProgramYears) {
    Osszesit(kGabor, kNora);
    db_->Exec("UPDATE Dolgozo_001 SET DG_ALKMIN = '6' WHERE DG_TORZSSZAM = ?", {engine::Value(kNora)});
    const struct {
        int ev;
        const char *urlap, *lapCim, *munkaltato, *kifizeto, *sor42, *datum;
    } esetek[] = {
        {2015, "M30/2015", "M30/2015-A", "A munkáltató, kifizető összesített igazolása a 2015. évi",
         "a 2015. évi személyi jövedelemadó bevallásához", "42.; A 2015-ben felvett osztalékelőleg; 0; 42.",
         "2016. ............hó ......nap; A munkáltató aláírása; A munkavállaló aláírása"},
        {2013, "M30/2013", "M30/2013-A", "A munkáltató, kifizető összesített igazolása a 2013. évi",
         "a 2013. évi személyi jövedelemadó bevallásához", "42.; A 2013-ban felvett osztalékelőleg; 0; 42.",
         "2014. ............hó ......nap; A munkáltató aláírása; A munkavállaló aláírása"},
        {2020, "M30/2020", "M30/2020-A", "A munkáltató, kifizető összesített igazolása a 2020. évi",
         "a 2020. évi személyi jövedelemadó bevallásához", "42.; A 2020-ban felvett osztalékelőleg; 0; 42.",
         "2021. ............hó ......nap; A munkáltató aláírása; A munkavállaló aláírása"},
    };
    const common::ProgramAdatok eredeti = common::GetProgramAdatok();
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.ev);
        common::ProgramAdatok p = eredeti;
        p.TargyEv = e.ev;
        common::SetProgramAdatok(p);
        auto w = Nyit<annualtax::TList_M30Form>();
        const std::vector<report::Page> lapok = Futtat(w->BitBtn1);
        ASSERT_EQ(lapok.size(), 4u);
        const std::vector<std::string> l1 = Szovegek(lapok[0]), l2 = Szovegek(lapok[1]),
                                       l3 = Szovegek(lapok[2]), l4 = Szovegek(lapok[3]);
        ASSERT_GE(l1.size(), 2u);
        EXPECT_EQ(l1[0], e.urlap);
        EXPECT_EQ(l1[1], e.munkaltato);
        EXPECT_EQ(l2.at(0),
                  std::string(e.lapCim) + "; A munkáltató adóazonosító száma:; A dolgozó adóazonosító jele:");
        EXPECT_NE(std::find(l2.begin(), l2.end(), e.sor42), l2.end());
        EXPECT_EQ(l2.back(), e.datum);
        EXPECT_EQ(l3.at(1), e.kifizeto);
        EXPECT_NE(std::find(l4.begin(), l4.end(), e.sor42), l4.end());
        EXPECT_EQ(l4.back(), e.datum);
        for (const report::Page& l : lapok)
            for (const std::string& t : l.Texts())
                EXPECT_EQ(t.find('{'), std::string::npos) << "a year's name left unfilled: " << t;
    }
    common::SetProgramAdatok(eredeti);
}

// The company's and Gábor's text fields as long as their tables hold them, in the widest letters:
// the names, both addresses and the employee's postcode print whole on page one, the tax number on
// page two, and the previews' ink check finds no text cut at its box.
TEST_F(M30Ablakok, FieldLengthDataPrintsWhole) {
    Osszesit(kGabor, kGabor);
    const auto ceg = testsupport::TeleToltes(*db_, "Cegek", "Cegek", "CG_KOD = '001'", {}, {"CG_KOD"});
    const auto dolgozo = testsupport::TeleToltes(*db_, "Dolgozo", "Dolgozo_001", "DG_TORZSSZAM = ?",
                                                 {engine::Value(kGabor)}, {"DG_TORZSSZAM", "DG_MHKOD"});
    auto w = Nyit<annualtax::TList_M30Form>();
    const std::vector<report::Page> lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 2u);
    for (const char* m : {"CG_NEV", "CG_IRSZ", "CG_VAROS", "CG_KOZTER", "CG_KOZTERJEL", "CG_HAZSZ",
                          "CG_EPULET", "CG_LEPCSOHAZ", "CG_EMELET", "CG_AJTO"})
        EXPECT_TRUE(testsupport::Egeszben(lapok[0], ceg.at(m))) << m;
    for (const char* m : {"DG_NEV", "DG_LEANYKNEV", "DG_ANYJANEV", "DG_ADOAZ", "DG_SZULHELY", "DG_VAROS",
                          "DG_KOZTER", "DG_KOZTERJEL", "DG_HAZSZ", "DG_EPULET", "DG_LEPCSOHAZ", "DG_EMELET",
                          "DG_AJTO", "DG_IRSZ", "DG_ALLAMP"})
        EXPECT_TRUE(testsupport::Egeszben(lapok[0], dolgozo.at(m))) << m;
    EXPECT_TRUE(testsupport::Egeszben(lapok[1], dolgozo.at("DG_ADOAZ")));
    for (const report::Page& l : lapok) {
        for (const std::string& c : testsupport::CsonkaErtekek(l, {&ceg, &dolgozo}))
            ADD_FAILURE() << "page " << l.number << " prints a value cut: " << c;
        for (const std::string& u : annualtaxtest::Utkozesek(l))
            EXPECT_NE(u.rfind("too wide: ", 0), 0u) << "page " << l.number << ": " << u;
    }
    EXPECT_TRUE(documentstest::Ment(lapok, PELONAR_ANNUALTAX_SHOTS, "List_M30QRForm_hosszu"));
}

// A brought-forward income answers "Igen"; a selection without a certificate prints one empty page.
TEST_F(M30Ablakok, TheBroughtForwardAnswerAndAnEmptySelection) {
    Osszesit(kHugo, kHugo);
    auto w = Nyit<annualtax::TList_M30Form>();
    std::vector<report::Page> lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 2u);
    EXPECT_TRUE(lapok[0].HasText("Igen"));
    EXPECT_TRUE(lapok[0].HasText("850000"));
    w->MaskEdit5->SetValue(kGabor);
    w->MaskEdit6->SetValue(kGabor);
    lapok = Futtat(w->BitBtn1);
    ASSERT_EQ(lapok.size(), 1u);
    EXPECT_TRUE(lapok[0].texts.empty());
}

} // namespace
