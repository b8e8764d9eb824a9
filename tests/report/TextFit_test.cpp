// Text laid out to fill its box prints whole: the layout measures text as the page is painted, at
// every resolution the page goes to (the screen, the PDF's bitmaps, a printer).
#include "../support/TintaKivul.h"
#include "report/Report.h"
#include "report/TextMetrics.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace report;

namespace {

// The width in millimetres, rounded up to the page's tenth of a millimetre: the narrowest box the
// text fits.
double Szuk(TextMetrics& m, const std::string& s, const FontSpec& f) {
    return std::ceil(m.WidthMm(s, f) * 10 - 1e-6) / 10;
}

struct Eset {
    const char* szoveg;
    double pont;
    bool felkover;
    Align igazitas;
};

} // namespace

// Texts that fill their box exactly, the form's type sizes and alignments: no ink beyond the box
// at any resolution, and a wrapped line as wide as its box stays one line.
TEST(ReportTextFit, ATextAsWideAsItsBoxPrintsWhole) {
    const Eset esetek[] = {
        {"- a bevételből ... Ft felmerülő, elismert költség levonását", 9, false, Align::Left},
        {"anyja", 8, false, Align::Left},
        {"Az igénybe vett kedvezmény összege a 13M29M-02 lapon, igénybe", 8, false, Align::Left},
        {"levonását kérem", 10, true, Align::Right},
        {"Munkabér összesen 1 234 567", 7, false, Align::Center},
        {"WWWWWWWWWWWWWWWWWWWW", 12, false, Align::Left},
        {"iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii", 6, false, Align::Left},
    };
    TextMetrics m;
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szoveg);
        FontSpec f;
        f.pointSize = e.pont;
        f.bold = e.felkover;
        const double w = Szuk(m, e.szoveg, f);
        Report r;
        r.Font = f;
        auto* band = r.AddBand(BandType::Title, "QRBand1", 30);
        auto* sima = band->AddLabel("Sima", e.szoveg, 10, 0, w, 5);
        sima->Alignment = e.igazitas;
        auto* tort = band->AddLabel("Tort", e.szoveg, 10, 10, w, 10);
        tort->Alignment = e.igazitas;
        tort->WordWrap = true;
        r.PrintIfEmpty = true;
        ASSERT_EQ(r.Prepare(), PrepareStatus::Finished);
        const Page& p = r.Printer()->GetPage(0);
        EXPECT_EQ(m.Wrap(e.szoveg, f, w), std::vector<std::string>{e.szoveg});
        ASSERT_EQ(p.texts.size(), 2u);
        for (double dpi : {72.0, 96.0, 150.0, 300.0, 600.0})
            EXPECT_EQ(testsupport::TintaDobozonKivul(p, dpi), std::vector<std::string>{}) << dpi << " dpi";
    }
}

// A tenth of a millimetre narrower, the last word goes to the next line; a single word is cut
// between letters, and each piece stays in the box.
TEST(ReportTextFit, ANarrowerBoxWrapsAndEachLineStaysInside) {
    TextMetrics m;
    FontSpec f;
    f.pointSize = 9;
    const std::string s = "elismert költség levonását";
    const double w = Szuk(m, s, f) - 0.1;
    EXPECT_EQ(m.Wrap(s, f, w), (std::vector<std::string>{"elismert költség", "levonását"}));
    const double szo = Szuk(m, "levonását", f) - 0.1;
    const auto darabok = m.Wrap("levonását", f, szo);
    ASSERT_EQ(darabok.size(), 2u);
    EXPECT_EQ(darabok[0] + darabok[1], "levonását");

    Report r;
    r.Font = f;
    auto* band = r.AddBand(BandType::Title, "QRBand1", 30);
    auto* l = band->AddLabel("Tort", "levonását", 10, 0, szo, 10);
    l->WordWrap = true;
    r.PrintIfEmpty = true;
    ASSERT_EQ(r.Prepare(), PrepareStatus::Finished);
    const Page& p = r.Printer()->GetPage(0);
    EXPECT_EQ(p.Texts(), darabok);
    EXPECT_EQ(testsupport::TintaDobozonKivul(p, 150), std::vector<std::string>{});
}
