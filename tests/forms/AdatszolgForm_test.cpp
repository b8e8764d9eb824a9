// The frame of the data-service windows, driven as a clerk would: the defaults when shown, the month
// check, the kind, the folder choice, the run and its failure.
#include "../support/FormsFixture.h"

#include "forms/AdatszolgForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

// A window of the frame writing a small declaration file; failNext makes the writer fail half-way.
class ProbaAdatszolg : public forms::TAdatszolgForm {
  public:
    bool failNext = false;
    ProbaAdatszolg() : TAdatszolgForm(QStringLiteral("Havi adó/Próba adatszolgáltatás"), "MAB") {
        FormCreate();
    }

  protected:
    std::string FajlnevMinta(const std::string& cgKod) const override {
        return cgKod + "_" + HonapKetJegy(MaskEdit1) + "_" + Jelleg() + ".xml";
    }
    void Futtatas() override {
        XmlFajlIras([this](files::XmlIro& iro) {
            files::NyomtatvanyokKezdet(iro);
            iro.Mezo("0A0001C001A", "12345678-2-42");
            if (failNext)
                throw std::runtime_error("A lap nem olvasható.");
            files::NyomtatvanyokVege(iro);
        });
    }
};

class AdatszolgForm : public testsupport::FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        common::SetProgramAdatok({"Pelonar bérszámfejtés 2015", "Pelonar fejlesztők", dir_.string(), 2015});
        for (int ho : {2, 3})
            db_->Exec(
                "INSERT INTO Szamfejt_001 (SF_DGTORZSSZAM, SF_HONAP, SF_KIFIZDAT, SF_SORSZAM, SF_JCKOD) "
                "VALUES ('00000000001', ?, '2015-0" +
                    std::to_string(ho) + "-10', 1, '100')",
                {engine::Value(int64_t{ho})});
    }
    std::string Mappa() const { return (dir_ / "ADATSZLG/2015/MAB").string() + "/"; }
    static void Kilep(QWidget* w) { QTest::keyClick(w, Qt::Key_Tab); }
};

TEST_F(AdatszolgForm, DefaultsWhenShown) {
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    EXPECT_EQ(w.MaskEdit1->text().trimmed(), "3");
    EXPECT_EQ(w.ComboBox1->currentText(), "E");
    EXPECT_EQ(w.ComboBox1->count(), 21);
    EXPECT_EQ(w.Edit1->text().toStdString(), Mappa());
    EXPECT_TRUE(std::filesystem::is_directory(Mappa()));
    EXPECT_EQ(w.Edit4->text().toStdString(), Mappa() + "001_03_E.xml");
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(w.grab().save(QStringLiteral(PELONAR_FORMS_SHOTS "/adatszolg_ablak.png")));
}

TEST_F(AdatszolgForm, MonthAndKind) {
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    w.MaskEdit1->setFocus();
    w.MaskEdit1->SetValue("07");
    Kilep(w.MaskEdit1);
    EXPECT_EQ(w.MaskEdit1->text().trimmed(), "7");
    EXPECT_EQ(w.Edit4->text().toStdString(), Mappa() + "001_07_E.xml");

    w.ComboBox1->setCurrentText("H2");
    EXPECT_EQ(w.Edit4->text().toStdString(), Mappa() + "001_07_H2.xml");

    w.MaskEdit1->setFocus();
    w.MaskEdit1->SetValue("13");
    Kilep(w.MaskEdit1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Ilyen hónap nem létezik!"});
    EXPECT_TRUE(w.MaskEdit1->hasFocus());

    // An empty month: "00" in the name, and nothing to run.
    w.MaskEdit1->SetValue("");
    EXPECT_EQ(w.Edit4->text().toStdString(), Mappa() + "001_00_H2.xml");
    EXPECT_FALSE(w.BitBtn1->isEnabled());
}

TEST_F(AdatszolgForm, EnterMovesOnAndFromTheKindToTheRun) {
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    w.MaskEdit1->setFocus();
    QTest::keyClick(w.MaskEdit1, Qt::Key_Return);
    EXPECT_TRUE(w.ComboBox1->hasFocus());
    QTest::keyClick(w.ComboBox1, Qt::Key_Return);
    EXPECT_TRUE(w.BitBtn1->hasFocus());
}

TEST_F(AdatszolgForm, FolderThatCannotBeMade) {
    std::ofstream(dir_ / "ADATSZLG") << "egy fájl a mappa helyén";
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    EXPECT_EQ(Messages(),
              std::vector<std::string>{(dir_ / "ADATSZLG").string() + " mappa nem hozható létre."});
    EXPECT_EQ(dialogs_->shown.back().request.caption, "Üzenetkezelő");
    EXPECT_TRUE(w.Edit1->text().isEmpty());
    EXPECT_FALSE(w.BitBtn1->isEnabled());
}

TEST_F(AdatszolgForm, ChosenFolder) {
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    const std::string masik = (dir_ / "masik").string();
    std::filesystem::create_directories(masik);
    dialogs_->textAnswers = {masik};
    QTest::mouseClick(w.BitBtn5, Qt::LeftButton);
    EXPECT_EQ(dialogs_->shown.back().text, "Célkönyvtár kiválasztása");
    EXPECT_EQ(w.Edit4->text().toStdString(), masik + "/001_03_E.xml");
    // Cancelled: the folder stays.
    QTest::mouseClick(w.BitBtn5, Qt::LeftButton);
    EXPECT_EQ(w.Edit1->text().toStdString(), masik + "/");
}

TEST_F(AdatszolgForm, RunWritesTheFileOrNothing) {
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    const std::string fajl = Mappa() + "001_03_E.xml";
    w.failNext = true;
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Hiba történt a(z) " + fajl +
                                                   " fájl írása során...\nA lap nem olvasható."});
    EXPECT_TRUE(std::filesystem::is_empty(Mappa()));
    EXPECT_TRUE(w.BitBtn1->isEnabled());

    w.failNext = false;
    QTest::mouseClick(w.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(Messages().back(), "Az adatszolgáltatás fájl elkészült.");
    std::ifstream in(fajl, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
              "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
              "<nyomtatvanyok xmlns=\"http://www.apeh.hu/abev/nyomtatvanyok/2005/01\">\r\n"
              "<mezo eazon=\"0A0001C001A\">12345678-2-42</mezo>\r\n"
              "</nyomtatvanyok>\r\n");
    EXPECT_EQ(std::filesystem::status(fajl).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(w.BitBtn1->isEnabled());
    EXPECT_EQ(w.ProgressBar1->value(), 0);
}

TEST_F(AdatszolgForm, CompanyNotInCegekLeavesNoFileName) {
    db_->Exec("DELETE FROM Cegek");
    ProbaAdatszolg w;
    testsupport::ShowActive(w);
    EXPECT_TRUE(w.Edit4->text().isEmpty());
    EXPECT_FALSE(w.BitBtn1->isEnabled());
}

} // namespace
