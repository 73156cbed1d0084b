/*
 * Checks that CellOfFigure turns a printed figure into a cell whose value and number format match
 * what the page shows, rounded as the text is. It also checks that a text which does not plainly
 * write a number gives no cell.
 */
#include <gtest/gtest.h>

#include "base/NumberText.h"
#include "printing/FigureCells.h"
#include "printing/Formatting.h"

namespace {

struct CellRow {
    const char* name;
    Figure figure;
    // Compared exactly, so it must be the rounded number the text shows, not the value the figure
    // was made from.
    double value;  // the number that the text shows
    const char* numberFormat;
};

class FigureAsCell : public testing::TestWithParam<CellRow> {};

// The cell holds what the page shows, not more digits, in a format that
// writes it as the page does (United States English regional settings).
TEST_P(FigureAsCell, HoldsTheNumberItsTextShows) {
    const std::optional<FigureCell> cell = CellOfFigure(GetParam().figure);
    ASSERT_TRUE(cell.has_value());
    EXPECT_EQ(cell->value, GetParam().value);
    EXPECT_EQ(cell->numberFormat, QString::fromLatin1(GetParam().numberFormat));
}

// For example, 1/3 in four @ gives fifteen decimals in both the value and the format. 2.8 with a
// percent sign becomes 0.028 in a percent format. 1234567.5 grouped rounds to 1234568, and its
// format's empty third section makes zero show nothing.
INSTANTIATE_TEST_SUITE_P(
    Pictures, FigureAsCell,
    testing::Values(
        CellRow{"PictureDecimals", FormatPicture(12.5, "@@@@@@"), 12.5, "0.0"},
        CellRow{"PictureWhole", FormatPicture(-250.0, "@@@@@@@@@@"), -250, "0"},
        CellRow{"PictureFifteenDigits", FormatPicture(1.0 / 3, "@@@@"), 0.333333333333333,
                "0.000000000000000"},
        CellRow{"PercentSignPicture", FormatPicture(2.8, "@@@@@@@@@%"), 0.028, "0.0%"},
        CellRow{"NumberItemHalf", SignedFigure(-0.5), -0.5, "#.0"},
        CellRow{"DigitsOfAMagnitude", DigitsFigure(-3), 3, "0"},
        CellRow{"GroupedWholeRounded", FormatPicture(1234567.5, "###,###,###"), 1234568,
                "#,##0;-#,##0;"},
        CellRow{"WholeZeroShowsNothing", FormatPicture(0.4, "####"), 0, "0;-0;"},
        CellRow{"OneDecimal", FormatPicture(12.25, "0.0"), 12.3, "0.0"},
        CellRow{"Currency", CurrencyText(-1234.6), -1235, "\"$\"#,##0;\"($\"#,##0\")\""},
        CellRow{"CurrencyInAPicture", FormatPicture(CurrencyText(6130), "@@@@@@@@@@@"), 6130,
                "\"$\"#,##0;\"($\"#,##0\")\""},
        CellRow{"Percent", PercentText(0.045 * 2, 2), 0.09, "#,##0.00%"},
        CellRow{"PercentGrouped", PercentText(12.5, 0), 12.5, "#,##0%"},
        CellRow{"LastTwoDigits", Figure{QStringLiteral("07"), 7, Figure::Form::Plain}, 7, "00"}),
    [](const testing::TestParamInfo<CellRow>& info) { return info.param.name; });

// An exponent form and a fraction-like text both carry numbers, yet each stays text.
TEST(FigureAsCell, ATextThatWritesNoNumberStaysText) {
    EXPECT_FALSE(CellOfFigure({QStringLiteral("1E+15"), 1e15, Figure::Form::Plain}).has_value());
    EXPECT_FALSE(CellOfFigure({QStringLiteral("25/10"), 25, Figure::Form::Plain}).has_value());
}

}  // namespace
