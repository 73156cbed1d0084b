/*
 * Checks the text forms of numbers used in printing: FormatPicture with @, #, % and 0.0 pictures,
 * currency and percent texts in United States English style, half-even rounding and flooring. It
 * also checks that an infinite or NaN figure raises failure 6 in every form. The picture tests run
 * each row through the QString, QLatin1String and C-string overloads, so all three must give the
 * same text.
 */
#include <gtest/gtest.h>

#include <QString>

#include <functional>
#include <limits>

#include "base/Failure.h"
#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "support/PrintedLines.h"
#include "support/RaisedFailure.h"

namespace {

// A run of count spaces, standing for the padding that right-aligned pictures add.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

struct PictureRow {
    const char* name;
    double value;
    const char* picture;
    QString expected;
};

class PictureOfNumber : public testing::TestWithParam<PictureRow> {};

TEST_P(PictureOfNumber, GivesItsText) {
    const PictureRow& row = GetParam();
    EXPECT_EQ(FormatPicture(row.value, QString::fromLatin1(row.picture)).text, row.expected);
    EXPECT_EQ(FormatPicture(row.value, QLatin1String(row.picture)).text, row.expected);
    EXPECT_EQ(FormatPicture(row.value, row.picture).text, row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOfNumber,
    testing::Values(
        PictureRow{"FitsExactly", 12.5, "@@@@", QStringLiteral("12.5")},
        PictureRow{"RightAligned", 500, "@@@@@@@@", Blanks(5) + QStringLiteral("500")},
        PictureRow{"LongerThanPicturePrintsWhole", 1234, "@@@", QStringLiteral("1234")},
        PictureRow{"NineDigitsThroughEight", 123456789, "@@@@@@@@", QStringLiteral("123456789")},
        PictureRow{"PercentSignKeptAtItsPlace", 12.5, "@@@@@@@@@%",
                   Blanks(5) + QStringLiteral("12.5%")},
        PictureRow{"WholeValueHasNoPoint", 5.0, "@@@@@@@@@%", Blanks(8) + QStringLiteral("5%")},
        PictureRow{"LongerTextGoesBeforeTheSign", 12345, "@@@%", QStringLiteral("12345%")},
        PictureRow{"HalfKeepsItsZero", 0.5, "@@@@", QStringLiteral(" 0.5")},
        PictureRow{"NegativeInPicture", -3, "@@@@", QStringLiteral("  -3")},
        PictureRow{"GroupedRoundsHalfUp", 1234567.5, "###,###,###", QStringLiteral("1,234,568")},
        PictureRow{"GroupedNegative", -1234567.5, "###,###,###", QStringLiteral("-1,234,568")},
        PictureRow{"GroupedZeroIsEmpty", 0, "###,###,###", QString()},
        PictureRow{"GroupedBelowThousand", 999.4, "###,###,###", QStringLiteral("999")},
        PictureRow{"WholeRoundingToZeroIsEmpty", 0.4, "####", QString()},
        PictureRow{"WholeHalfAwayFromZero", 2.5, "####", QStringLiteral("3")},
        PictureRow{"WholeNegativeHalfAwayFromZero", -2.5, "####", QStringLiteral("-3")},
        PictureRow{"WholeHasNoGrouping", 12345, "####", QStringLiteral("12345")},
        PictureRow{"OneDecimalOfZero", 0, "0.0", QStringLiteral("0.0")},
        PictureRow{"OneDecimalHalfUp", 12.25, "0.0", QStringLiteral("12.3")},
        PictureRow{"OneDecimalOfWhole", 3, "0.0", QStringLiteral("3.0")},
        PictureRow{"OneDecimalBelowOne", 0.25, "0.0", QStringLiteral("0.3")},
        PictureRow{"OneDecimalNegative", -1.25, "0.0", QStringLiteral("-1.3")},
        PictureRow{"NoPicture", 14, "", QStringLiteral("14")}),
    [](const testing::TestParamInfo<PictureRow>& info) { return info.param.name; });

// Text is right-aligned the same way: N/A gets three blanks in six places, and longer text is not
// cut.
TEST(PictureOfText, FillsFromTheRight) {
    EXPECT_EQ(FormatPicture(QStringLiteral("$1,234"), QStringLiteral("@@@@@@")),
              QStringLiteral("$1,234"));
    EXPECT_EQ(FormatPicture(QStringLiteral("N/A"), QStringLiteral("@@@@@@")),
              Blanks(3) + QStringLiteral("N/A"));
    EXPECT_EQ(FormatPicture(QStringLiteral("$12,345,678"), QStringLiteral("@@@@@@")),
              QStringLiteral("$12,345,678"));
}

// Whole dollars with grouping, negatives in parentheses; 1234567.4 rounds to $1,234,567.
TEST(RegionalTexts, CurrencyOfUnitedStatesEnglish) {
    EXPECT_EQ(CurrencyText(1234567.4).text, QStringLiteral("$1,234,567"));
    EXPECT_EQ(CurrencyText(-1234).text, QStringLiteral("($1,234)"));
    EXPECT_EQ(CurrencyText(0).text, QStringLiteral("$0"));
}

// The fraction is scaled by 100 and grouped, so 12.5 with one decimal reads 1,250.0%.
TEST(RegionalTexts, PercentWithItsDecimals) {
    EXPECT_EQ(PercentText(0.1234, 2).text, QStringLiteral("12.34%"));
    EXPECT_EQ(PercentText(0.5, 0).text, QStringLiteral("50%"));
    EXPECT_EQ(PercentText(12.5, 1).text, QStringLiteral("1,250.0%"));
}

struct RoundingRow {
    double value;
    int places;
    double expected;
};

// Unlike the pictures, a half goes to the even neighbour: 2.5 to 2, 3.5 to 4, -2.5 to -2, and
// 0.125 to 0.12 at two places.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const RoundingRow rows[] = {
        {2.5, 0, 2},   {3.5, 0, 4}, {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {-2.5, 0, -2}, {2.4, 0, 2}, {2.6, 0, 3},      {1234.5678, 2, 1234.57}};
    for (const RoundingRow& row : rows) {
        EXPECT_DOUBLE_EQ(RoundHalfEven(row.value, row.places), row.expected)
            << row.value << " at " << row.places;
    }
}

TEST(FloorWhole, LargestWholeNotAbove) {
    // Negative values go down, away from zero: -2.5 becomes -3 and -0.1 becomes -1.
    const std::pair<double, double> rows[] = {{2.7, 2}, {-2.5, -3}, {3, 3}, {-0.1, -1}};
    for (const auto& [value, expected] : rows) {
        EXPECT_EQ(FloorWhole(value), expected) << value;
    }
}

// A figure that a computation pushed beyond a double has no text, in any form:
// failure 6 (overflow), so that no printout shows "Inf" or "NaN".
TEST(NonFiniteFigures, HaveNoTextButOverflow) {
    // Eleven ways a number reaches text, including printing a raw double and a Value through
    // ReportPrinter.
    const std::function<void(double)> forms[] = {
        [](double x) { PlainNumberText(x); },
        [](double x) { SignedNumberText(x); },
        [](double x) { PrintedNumberText(x); },
        [](double x) { FormatPicture(x); },
        [](double x) { FormatPicture(x, "@@@@@@@@@%"); },
        [](double x) { FormatPicture(x, "###,###,###"); },
        [](double x) { FormatPicture(x, "0.0"); },
        [](double x) { CurrencyText(x); },
        [](double x) { PercentText(x, 2); },
        [](double x) { PrintedLines([x](ReportPrinter& p) { p.Print(x); }); },
        [](double x) { PrintedLines([x](ReportPrinter& p) { p.Print(Value(x)); }); },
    };
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (std::size_t form = 0; form < std::size(forms); ++form) {
        for (const double value : values) {
            // Each form is run with positive infinity, negative infinity and NaN, and the failure
            // it raises must be Overflow.
            EXPECT_EQ(FailureNumberOf([&] { forms[form](value); }), FailureNumber::Overflow)
                << "form " << form << ", " << value;
        }
    }
    // A finite input fails as well when its percent is not finite: 1e307 times 100 is 1e309,
    // beyond the largest double of about 1.8e308.
    EXPECT_THROW(PercentText(1e307, 2), Failure) << "a percent beyond a double";
}

}  // namespace
