#include "common/Dialogs.h"
#include "forms/PdfExport.h"

#include "../common/PdfTestUtil.h"
#include "FakeReport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class PdfExportTest : public ::testing::Test {
  protected:
    fs::path base;
    std::shared_ptr<common::ScriptedDialogs> dialogs = std::make_shared<common::ScriptedDialogs>();
    std::shared_ptr<common::Dialogs> previous;
    fake::PayslipReport report{2};
    forms::TExportQR exporter;

    void SetUp() override {
        fake::EnsureApp();
        common::Clock::Set({2015, 3, 9, 14, 5, 33});
        previous = common::SetDialogs(dialogs);
        base = fs::temp_directory_path() / ("pel_pdfbtn_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(base);
        fs::create_directories(base);
        exporter.Report = &report;
        exporter.Dpi = 50;
    }
    void TearDown() override {
        common::Clock::Reset();
        common::SetDialogs(previous);
        fs::remove_all(base);
    }

    forms::PdfExportRequest Request(const std::string& code) const {
        return {code, base, 2015, "List_TorzsKifhelyQRForm"};
    }
};

} // namespace

TEST(PdfJavasoltNev, TakesOutTheFormWords) {
    const common::DateTime t{2015, 3, 9, 14, 5, 33};
    struct Case {
        const char* title;
        const char* name;
    };
    for (const Case& c : {Case{"List_TorzsKifhelyQRForm", "TorzsKifhely_2015-03-09_14-05-33"},
                          Case{"List_QRForm", "2015-03-09_14-05-33"},
                          Case{"BerjegyzekForm", "Berjegyzek_2015-03-09_14-05-33"},
                          Case{"AQRBQRForm", "ABQR_2015-03-09_14-05-33"}, Case{"", "2015-03-09_14-05-33"}})
        EXPECT_EQ(forms::PdfJavasoltNev(c.title, t), c.name) << c.title;
}

TEST_F(PdfExportTest, WritesIntoTheCompanyFolderUnderTheChosenName) {
    const fs::path folder = base / "PDF" / "2015" / "001";
    dialogs->textAnswers = {(folder / "lista.pdf").string()};
    const std::string written = forms::PdfExportalas(exporter, Request("001"));
    ASSERT_EQ(dialogs->shown.size(), 2u);
    EXPECT_EQ(dialogs->shown[0].kind, "save");
    EXPECT_EQ(dialogs->shown[0].request.caption, "Mentési útvonal és név megadása");
    EXPECT_EQ(dialogs->shown[0].text, (folder / "TorzsKifhely_2015-03-09_14-05-33").string());
    // The exporter adds ".PDF" even to a name that ends in ".pdf"; the clerk is told where it went.
    EXPECT_EQ(written, (folder / "lista.pdf.PDF").string());
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"A PDF fájl elkészült:\r" + written});
    auto info = pdftest::PdfInfo(written);
    EXPECT_TRUE(pdftest::PopplerClean(info)) << info["_raw"];
    EXPECT_EQ(info["Pages"], "2");

    // A second export finds the folders in place; cancelling the dialog writes nothing.
    dialogs->shown.clear();
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), "");
    EXPECT_EQ(dialogs->shown.size(), 1u);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// A file the system refuses (here its folder went away after the dialog) is told in the program's
// words, the file and the cause, and nothing is left behind.
TEST_F(PdfExportTest, AFileTheSystemRefusesIsToldWithItsCause) {
    const fs::path gone = base / "elveszett";
    dialogs->textAnswers = {(gone / "lista").string()};
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), "");
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"Hiba történt a lista exportálásakor!\nA(z) " +
                                                            (gone / "lista.PDF").string() +
                                                            " fájl nem hozható létre: a mappa nem létezik."});
    EXPECT_EQ(dialogs->shown.back().request.icon, common::MsgIcon::Error);
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(PdfExportTest, TheQuestionAboutAnExistingFileIsAboutTheFileWritten) {
    const fs::path folder = base / "PDF" / "2015" / "001";
    fs::create_directories(folder);
    std::ofstream(folder / "lista") << "the typed name, never written";
    dialogs->textAnswers = {(folder / "lista").string()};
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), (folder / "lista.PDF").string());
    ASSERT_EQ(dialogs->shown.size(), 2u); // no question: lista.PDF did not exist; then where it went
    EXPECT_FALSE(dialogs->shown[0].askOverwrite);
    const auto size = fs::file_size(folder / "lista.PDF");

    // Now it exists: the question names it, and No keeps it as it was.
    std::ofstream(folder / "lista.PDF", std::ios::trunc) << "kept";
    dialogs->shown.clear();
    dialogs->textAnswers = {(folder / "lista").string()};
    dialogs->buttonAnswers = {common::MsgButton::No};
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), "");
    EXPECT_EQ(dialogs->Messages(), std::vector<std::string>{"A(z) " + (folder / "lista.PDF").string() +
                                                            " fájl már létezik.\nLecseréli?"});
    EXPECT_EQ(fs::file_size(folder / "lista.PDF"), 4u);
    // Yes replaces it.
    dialogs->textAnswers = {(folder / "lista").string()};
    dialogs->buttonAnswers = {common::MsgButton::Yes};
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), (folder / "lista.PDF").string());
    EXPECT_EQ(fs::file_size(folder / "lista.PDF"), size);
}

TEST_F(PdfExportTest, RefusesAMissingOrInvalidCompanyCode) {
    struct Case {
        std::string code;
        std::string message;
    };
    for (const Case& c :
         {Case{"", "A cég kódja nem elérhető: "}, Case{"12", "A cég kódja nem elérhető: 12"},
          Case{"0012", "A cég kódja nem elérhető: 0012"}, Case{"1a2", "'1a2' nem érvényes egész szám"},
          Case{"ő12", "'ő12' nem érvényes egész szám"}}) {
        dialogs->shown.clear();
        EXPECT_EQ(forms::PdfExportalas(exporter, Request(c.code)), "");
        ASSERT_EQ(dialogs->Messages(), std::vector<std::string>{c.message}) << c.code;
        EXPECT_EQ(dialogs->shown[0].request.caption, "Üzenetkezelő");
        EXPECT_EQ(dialogs->shown[0].request.icon, common::MsgIcon::Error);
    }
    EXPECT_FALSE(fs::exists(base / "PDF"));
}

TEST_F(PdfExportTest, FolderThatCannotBeCreated) {
    // A file stands where the year's folder should be.
    fs::create_directories(base / "PDF");
    std::ofstream(base / "PDF" / "2015") << "x";
    EXPECT_EQ(forms::PdfExportalas(exporter, Request("001")), "");
    EXPECT_EQ(dialogs->Messages(),
              std::vector<std::string>{(base / "PDF" / "2015").string() + " mappa nem hozható létre."});
    EXPECT_EQ(dialogs->shown.size(), 1u); // no save dialog
}
