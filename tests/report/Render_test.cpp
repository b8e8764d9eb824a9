// Drawing a prepared page: a sample list page rendered offscreen to PNG (kept in the build folder
// for a look) and checked for ink where the page model puts it.
#include "common/Clock.h"
#include "report/Render.h"
#include "report/Report.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace report;

namespace {

// Builds a one-page list: a 32 mm header with titles, page number, date and three framed column
// headings at 25 mm. Each 6 mm detail row holds a code, a name and a masked amount over a thin
// rule. A summary holds a wrapped note beside a rectangle.
void BuildSample(Report& r, MemoryRowSource& rows) {
    r.DataSet = &rows;
    auto* ph = r.AddBand(BandType::PageHeader, "QRBand1", 32);
    ph->AddLabel("QRLabel1", "Pelonar bérszámfejtő rendszer", 0, 0);
    // BandWidth makes the label span the printable width, so Center alignment centres it on the
    // page.
    auto* maker = ph->AddLabel("QRLabel2", "Pelonar fejlesztők", 0, 0, r.BandWidth());
    maker->Alignment = Align::Center;
    ph->AddLabel("LapCaption", "Lapszám :", 150, 0);
    ph->AddSysData("QRSysData1", SysDataKind::PageNumber, 170, 0, 20)->Alignment = Align::Right;
    ph->AddLabel("FelhCaption", "Felhasználó :", 0, 5);
    ph->AddLabel("QRLabel5", "Rendszergazda", 25, 5);
    ph->AddLabel("QRLabel6", "Minta Kft.", 0, 10);
    ph->AddLabel("DatumCaption", "Dátum :", 150, 5);
    ph->AddSysData("QRSysData2", SysDataKind::Date, 170, 5, 20)->Alignment = Align::Right;
    auto* title = ph->AddLabel("Title", "Kifizető hely lista", 0, 15, r.BandWidth());
    title->Alignment = Align::Center;
    title->Bold = true;
    title->FontSize = 14;
    for (auto [name, text, left, width] :
         {std::tuple{"H1", "Kód", 0.0, 30.0}, {"H2", "Név", 30.0, 110.0}, {"H3", "Összeg", 140.0, 50.0}}) {
        auto* h = ph->AddLabel(name, text, left, 25, width, 6);
        h->Frame.All();
        h->Alignment = Align::Center;
        h->Bold = true;
    }
    auto* d = r.AddBand(BandType::Detail, "QRBand2", 6);
    d->AddDBText("QRLabel11", "KH_KOD", 1, 1, 28);
    d->AddDBText("QRLabel12", "KH_NEV", 31, 1, 108);
    // The '## ### ##0' mask groups amounts by thousands with spaces; the fifth row, 1234567 * 5,
    // prints as '6 172 835'.
    auto* amount = d->AddDBText("QRLabel13", "OSSZEG", 141, 1, 48, 0, CellFormat::Mask);
    amount->Mask = "## ### ##0";
    amount->Alignment = Align::Right;
    d->AddShape("Rule", ShapeKind::HorizontalLine, 0, 5.8, r.BandWidth(), 0)->Pen = 0.1;
    auto* note = r.AddBand(BandType::Summary, "QRBand3", 20);
    auto* wrap =
        note->AddLabel("Note",
                       "A lista a kifizető helyeket kód szerint rendezve mutatja; a hosszú megjegyzés "
                       "szóhatáron törik a címke szélességén belül.",
                       0, 3, 90, 5);
    wrap->WordWrap = true;
    wrap->AutoStretch = true;
    note->AddShape("Box", ShapeKind::Rectangle, 100, 2, 90, 15);
}

} // namespace

TEST(ReportRender, SamplePageToPng) {
    common::Clock::Set({2015, 3, 7, 10, 0, 0});
    MemoryRowSource rows({"KH_KOD", "KH_NEV", "OSSZEG"});
    const char* names[] = {"Központ", "Győri telephely", "Szegedi iroda", "Árpád úti raktár",
                           "Éjszakai műszak"};
    for (int i = 0; i < 5; ++i)
        rows.AddRow({"00010" + std::to_string(i + 1), names[i], Cell(int64_t{1234567} * (i + 1))});
    Report r;
    BuildSample(r, rows);
    ASSERT_EQ(r.Prepare(), PrepareStatus::Finished);
    const Page& page = r.Printer()->GetPage(0);
    EXPECT_TRUE(page.HasText("6 172 835"));

    // At 150 dots per inch the 2100 by 2970 page in tenths of a millimetre becomes 2100 / 254 *
    // 150 ≈ 1240 by 1754 pixels.
    QImage img = RenderPageImage(page, 150);
    EXPECT_EQ(img.width(), 1240);
    EXPECT_EQ(img.height(), 1754);
    // The image is saved to the test output folder so it can be looked at; a failed save fails the
    // test.
    ASSERT_TRUE(img.save(QStringLiteral(PELONAR_TEST_OUTPUT "/sample_page.png")));

    auto inkIn = [&](Unit x, Unit y, Unit w, Unit h) {
        // Pixels per unit: 254 tenths of a millimetre make an inch, which holds 150 pixels. A
        // pixel with grey below 128 counts as ink.
        const double s = 150.0 / 254.0;
        int dark = 0;
        for (int py = int(y * s); py < int((y + h) * s); ++py)
            for (int px = int(x * s); px < int((x + w) * s); ++px)
                if (qGray(img.pixel(px, py)) < 128)
                    ++dark;
        return dark;
    };
    // Ink where the title is, none in the empty lower half of the page.
    auto title = std::find_if(page.texts.begin(), page.texts.end(),
                              [](auto& t) { return t.text == "Kifizető hely lista"; });
    ASSERT_NE(title, page.texts.end());
    EXPECT_GT(inkIn(title->x, title->y, title->w, title->h), 50);
    // The area from 200 to 280 mm down lies well below the header, the five 6 mm rows and the 20
    // mm summary, so it must stay blank.
    EXPECT_EQ(inkIn(100, 2000, 1900, 800), 0);
    // The same page drawn at another resolution keeps its proportions.
    QImage small = RenderPageImage(page, 72);
    // 2100 / 254 * 72 ≈ 595, the same page width at 72 dpi.
    EXPECT_EQ(small.width(), 595);
    common::Clock::Reset();
}
