// The prepared pages kept packed, in memory and beyond the limit in a temporary file: each page
// read back is the page the layout made, whichever way it was kept.
#include "common/Clock.h"
#include "report/Report.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

using namespace report;

namespace {

// A page a record: texts in several types and alignments (accented, empty, wrapped over lines), a
// frame, a rule and a picture that every page shares.
struct Lapok : ::testing::Test {
    Report r;
    int records = 0, record = 0;
    Label* name = nullptr;
    Label* amount = nullptr;

    void SetUp() override {
        common::Clock::Set({2015, 12, 31, 10, 0, 0});
        Band* header = r.AddBand(BandType::PageHeader, "QRBand1", 20);
        header->AddLabel("Cim", "Bérkarton", 0, 0, 80)->Bold = true;
        header->AddSysData("Lap", SysDataKind::PageNumber, 150, 0, 40)->Prefix = "Lapszám : ";
        auto picture = std::make_shared<QImage>(16, 8, QImage::Format_RGB32);
        picture->fill(Qt::darkBlue);
        header->AddImage("Logo", picture, 100, 0, 16, 8);
        header->AddShape("Keret", ShapeKind::Rectangle, 0, 10, 190, 8)->Pen = 0.5;
        Band* detail = r.AddBand(BandType::Detail, "QRBand2", 12);
        detail->ForceNewPage = true;
        name = detail->AddLabel("Nev", "", 0, 0, 30, 8);
        name->WordWrap = name->AutoStretch = true;
        name->Italic = true;
        amount = detail->AddLabel("Osszeg", "", 120, 0, 40);
        amount->Alignment = Align::Right;
        amount->Underline = true;
        amount->FontSize = 6.5;
        detail->AddLabel("Ures", "", 170, 0, 20)->Alignment = Align::Center;
        detail->AddShape("Vonal", ShapeKind::HorizontalLine, 0, 11, 190, 0);
        detail->BeforePrint = [this](Band&, bool&) {
            name->Caption =
                record % 3 ? "Dolgozó " + std::to_string(record)
                           : "Árvíztűrő tükörfúrógép és hosszú nevű munkavállaló " + std::to_string(record);
            amount->Caption = std::to_string(-1234567 * record);
        };
        r.NeedData = [this] { return ++record <= records; };
    }
    void TearDown() override { common::Clock::Reset(); }

    // Prepares n pages, the pages as the layout handed them over.
    std::vector<Page> Prepare(int n) {
        records = n;
        record = 0;
        std::vector<Page> made;
        EXPECT_EQ(r.Prepare([&](const Page& p, int) {
            made.push_back(p);
            return true;
        }),
                  PrepareStatus::Finished);
        return made;
    }
};

TEST_F(Lapok, EveryPageReadBackIsThePageMadeInMemoryInTheFileOrPartlyInEach) {
    struct Eset {
        const char* name;
        size_t limit;
        bool memory, file;
    };
    // One report prepared again and again: each run replaces the pages of the run before. "both":
    // the limit half of what the pages take.
    size_t osszes = 0;
    for (const Eset& e :
         {Eset{"in memory", PreparedPages::kMemoryLimit, true, false}, Eset{"in the file", 0, false, true},
          Eset{"both", 0, true, true}, Eset{"in memory again", PreparedPages::kMemoryLimit, true, false}}) {
        SCOPED_TRACE(e.name);
        r.Printer()->SetMemoryLimit(e.memory && e.file ? osszes / 2 : e.limit);
        const std::vector<Page> made = Prepare(25);
        const auto& pages = *r.Printer();
        ASSERT_EQ(pages.PageCount(), 25);
        EXPECT_EQ(pages.BytesInMemory() > 0, e.memory);
        EXPECT_EQ(pages.BytesInFile() > 0, e.file);
        osszes = std::max<size_t>(osszes, pages.BytesInMemory() + pages.BytesInFile());
        for (int i = 0; i < 25; ++i) {
            const Page p = pages.GetPage(i);
            EXPECT_EQ(p, made[static_cast<size_t>(i)]) << "page " << i + 1 << "\n" << p.Dump();
            EXPECT_EQ(pages.PageWidth(i), p.width);
            EXPECT_EQ(pages.PageHeight(i), p.height);
        }
        // Read in any order, again.
        EXPECT_EQ(pages.GetPage(24), made.back());
        EXPECT_EQ(pages.GetPage(0), made.front());
        EXPECT_EQ(pages.Pages(), made);
    }
    EXPECT_THROW(r.Printer()->GetPage(25), std::out_of_range);
}

// A disk that fills up while the pages go to the file: the pages the file took stay there, the rest
// stay in memory, and none is lost.
TEST_F(Lapok, PagesTheFullDiskDidNotTakeStayInMemory) {
    r.Printer()->SetMemoryLimit(0);
    rlimit elotte{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &elotte), 0);
    const auto jelzes = std::signal(SIGXFSZ, SIG_IGN);
    rlimit kicsi = elotte;
    kicsi.rlim_cur = 1000; // a few pages
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &kicsi), 0);
    const std::vector<Page> made = Prepare(25);
    setrlimit(RLIMIT_FSIZE, &elotte);
    std::signal(SIGXFSZ, jelzes);

    const auto& pages = *r.Printer();
    ASSERT_EQ(pages.PageCount(), 25);
    EXPECT_GT(pages.BytesInFile(), 0u);
    EXPECT_LE(pages.BytesInFile(), 1000u);
    EXPECT_GT(pages.BytesInMemory(), 0u);
    EXPECT_EQ(pages.Pages(), made);
}

} // namespace
