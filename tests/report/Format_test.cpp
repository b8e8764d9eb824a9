/*
 * Checks the text the report layer makes from cell values and masks, with a decimal comma and
 * space grouping. A table test pairs each cell, format and optional mask with the expected string.
 * A second test ties the grouped amounts of common::TagoltSzam to the '## ### ##0' mask picture.
 */
#include "common/SzamSzoveg.h"
#include "report/Format.h"

#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

using namespace report;

TEST(ReportFormat, CellsByFormat) {
    struct Case {
        Cell cell;
        CellFormat fmt;
        std::string mask;
        std::string want;
    };
    // A mask's ',' and '.' stand for grouping and the decimal point, while the output uses a space
    // and a comma. A three-section mask is positive;negative;zero, so -5 takes '(#,##0.00)' and 0
    // takes '-'. Integer rounds 7.5 up to 8. A text cell passes through a numeric mask unchanged.
    const Case cases[] = {
        {Cell(), CellFormat::AsStored, "", ""},
        {Cell("ABC "), CellFormat::AsStored, "", "ABC "},
        {Cell(int64_t{38505}), CellFormat::AsStored, "", "38505"},
        {Cell(1.5), CellFormat::AsStored, "", "1,5"},
        {Cell(123456.0), CellFormat::General, "", "123456"},
        {Cell(0.1), CellFormat::General, "", "0,1"},
        {Cell(-2.25), CellFormat::General, "", "-2,25"},
        {Cell(CellDate{2015, 3, 7}), CellFormat::Date, "", "2015.03.07"},
        {Cell(CellDate{2015, 3, 7}), CellFormat::AsStored, "", "2015.03.07"},
        {Cell(7.5), CellFormat::Integer, "", "8"},
        {Cell("12"), CellFormat::Integer, "", "12"},
        {Cell(int64_t{3}), CellFormat::Mask, "00", "03"},
        {Cell(int64_t{12}), CellFormat::Mask, "00", "12"},
        {Cell(1234567.0), CellFormat::Mask, "## ### ##0", "1 234 567"},
        {Cell(1234.0), CellFormat::Mask, "## ### ##0", "1 234"},
        {Cell(0.0), CellFormat::Mask, "## ### ##0", "0"},
        {Cell(1234.5), CellFormat::Mask, "#,##0.00", "1 234,50"},
        {Cell(-1234.5), CellFormat::Mask, "#,##0.00", "-1 234,50"},
        {Cell(5.0), CellFormat::Mask, "#,##0.00;(#,##0.00);-", "5,00"},
        {Cell(-5.0), CellFormat::Mask, "#,##0.00;(#,##0.00);-", "(5,00)"},
        {Cell(0.0), CellFormat::Mask, "#,##0.00;(#,##0.00);-", "-"},
        {Cell(2.5), CellFormat::Mask, "0.##", "2,5"},
        {Cell("N/A"), CellFormat::Mask, "00", "N/A"},
        // Binary noise of doubles does not show: values round on their 15 significant digits.
        {Cell(0.1 + 0.2), CellFormat::General, "", "0,3"},
        {Cell(0.1 + 0.2), CellFormat::AsStored, "", "0,3"},
        {Cell(1.005), CellFormat::Mask, "0.00", "1,01"},
        {Cell(0.285), CellFormat::Mask, "#,##0.00", "0,29"},
        {Cell(-1.005), CellFormat::Mask, "#,##0.00", "-1,01"},
        {Cell(999.995), CellFormat::Mask, "#,##0.00", "1 000,00"},
        {Cell(1e20), CellFormat::Mask, "#,##0", "100 000 000 000 000 000 000"},
    };
    // The message names the mask and the expected text, since the table rows carry no label of
    // their own.
    for (const auto& c : cases)
        EXPECT_EQ(FormatCell(c.cell, c.fmt, c.mask), c.want) << "mask " << c.mask << " want " << c.want;
}

// The notices that tell the clerk a sum of money group it as the payroll window's grid shows amounts;
// their groups are parted by a no-break space, so that a box never breaks a figure across lines.
TEST(ReportFormat, TheNoticesGroupingIsThePayrollGridsAmountPicture) {
    for (int64_t v : {int64_t{0}, int64_t{7}, int64_t{999}, int64_t{1000}, int64_t{50400}, int64_t{-23885},
                      int64_t{-100}, int64_t{100000}, int64_t{123456789}, int64_t{-123456789}}) {
        std::string tagolt = common::TagoltSzam(v);
        // No plain space may appear: each group break must be the no-break character.
        EXPECT_EQ(tagolt.find(' '), std::string::npos) << v;
        // Each no-break space becomes a plain one, stepping by the byte length of its UTF-8 form,
        // so the text can be compared with the mask output, which groups with plain spaces.
        for (size_t i; (i = tagolt.find("\u00a0")) != std::string::npos;)
            tagolt.replace(i, std::string_view("\u00a0").size(), " ");
        EXPECT_EQ(tagolt, FormatNumberMask(static_cast<double>(v), "## ### ##0")) << v;
    }
}
