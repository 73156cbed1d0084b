/*
 * Tests number-to-text and text-to-number conversions with table rows and single cases. Each
 * NumberTextRow pairs a double with its plain and printed forms. In the printed form, a blank
 * takes the place of a plus sign, a leading zero before the point is dropped, and one blank
 * follows the number. Each NumericTextRow pairs a text with whether it counts as numeric and the
 * value TextToReal gives for it; texts that are not numeric give 0. ToInteger16 and TextToWhole
 * round halves to even and throw Failure when the result falls outside 16 bits.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "app/Failure.h"
#include "app/NumberText.h"

namespace {

// One example: the name is used as the test-instance name, and the two texts are compared as
// Latin-1.
struct NumberTextRow {
    const char* name;
    double value;
    const char* plain;
    const char* printed;
};

class NumberTexts : public testing::TestWithParam<NumberTextRow> {};

TEST_P(NumberTexts, PlainAndPrintedForms) {
    const NumberTextRow& row = GetParam();
    EXPECT_EQ(PlainNumberText(row.value), QString::fromLatin1(row.plain));
    EXPECT_EQ(PrintedNumberText(row.value), QString::fromLatin1(row.printed));
    EXPECT_EQ(SignedNumberText(row.value) + QLatin1Char(' '), PrintedNumberText(row.value));
}

// Minus zero prints with no minus sign. The float 0.1f widened to double shows 15 significant
// digits. 123456789012345 has 15 digits and stays plain, while 1e15 and 0.00001 switch to the
// exponent forms "1E+15" and "1E-05".
INSTANTIATE_TEST_SUITE_P(
    Examples, NumberTexts,
    testing::Values(
        NumberTextRow{"Fourteen", 14, "14", " 14 "}, NumberTextRow{"Half", 0.5, "0.5", " .5 "},
        NumberTextRow{"MinusHalf", -0.5, "-0.5", "-.5 "},
        NumberTextRow{"MinusTwoAndAQuarter", -2.25, "-2.25", "-2.25 "},
        NumberTextRow{"Zero", 0, "0", " 0 "}, NumberTextRow{"MinusZero", -0.0, "0", " 0 "},
        NumberTextRow{"Thousands", 1500, "1500", " 1500 "},
        NumberTextRow{"MinusThree", -3, "-3", "-3 "},
        NumberTextRow{"TwoPointSevenFive", 2.75, "2.75", " 2.75 "},
        NumberTextRow{"SingleOfOneTenth", static_cast<double>(0.1f), "0.100000001490116",
                      " .100000001490116 "},
        NumberTextRow{"FifteenDigits", 123456789012345.0, "123456789012345", " 123456789012345 "},
        NumberTextRow{"OneThird", 1.0 / 3.0, "0.333333333333333", " .333333333333333 "},
        NumberTextRow{"Large", 1e15, "1E+15", " 1E+15 "},
        NumberTextRow{"Tiny", 0.00001, "1E-05", " 1E-05 "}),
    [](const testing::TestParamInfo<NumberTextRow>& info) { return info.param.name; });

// Halves go to the even neighbour: 0.5 gives 0, 1.5 gives 2, 2.5 gives 2 and -2.5 gives -2.
// -32768.5 rounds to the even -32768, which still fits in 16 bits.
TEST(ToInteger16, RoundsHalvesToEven) {
    EXPECT_EQ(ToInteger16(0.5), 0);
    EXPECT_EQ(ToInteger16(1.5), 2);
    EXPECT_EQ(ToInteger16(2.5), 2);
    EXPECT_EQ(ToInteger16(-2.5), -2);
    EXPECT_EQ(ToInteger16(-1.5), -2);
    EXPECT_EQ(ToInteger16(32767.4), 32767);
    EXPECT_EQ(ToInteger16(-32768.5), -32768);
}

// Each value either rounds outside -32768..32767 (32767.5 rounds to the even 32768) or is infinite
// or NaN. Each must throw Failure number 6. ADD_FAILURE records the case where the call returns
// normally instead.
TEST(ToInteger16, OutsideSixteenBitsIsOverflow) {
    for (double value :
         {32767.5, 32768.0, -32768.6, -40000.0, 1e300, std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        try {
            ToInteger16(value);
            ADD_FAILURE() << "no failure for " << value;
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Number(), 6) << value;
        }
    }
}

// One example: whether IsNumericText accepts the text, and the value TextToReal gives for it.
struct NumericTextRow {
    const char* name;
    const char* text;
    bool numeric;
    double value;
};

class NumericTexts : public testing::TestWithParam<NumericTextRow> {};

TEST_P(NumericTexts, RecognisedAndConverted) {
    const NumericTextRow& row = GetParam();
    const QString text = QString::fromLatin1(row.text);
    EXPECT_EQ(IsNumericText(text), row.numeric);
    EXPECT_EQ(TextToReal(text), row.value);
}

// Blanks are accepted around a number but not inside it. A sign is accepted only at the front. A
// point alone or an exponent with no digits is refused. "1e-400" still counts as numeric although
// it underflows to 0.
INSTANTIATE_TEST_SUITE_P(
    Rules, NumericTexts,
    testing::Values(
        NumericTextRow{"Whole", "470", true, 470}, NumericTextRow{"Blanks", "  12  ", true, 12},
        NumericTextRow{"Signs", "-5", true, -5}, NumericTextRow{"PlusSign", "+7", true, 7},
        NumericTextRow{"LeadingPoint", ".4", true, 0.4},
        NumericTextRow{"TrailingPoint", "5.", true, 5},
        NumericTextRow{"Exponent", "1.5E3", true, 1500},
        NumericTextRow{"LowerExponent", "2e-1", true, 0.2},
        NumericTextRow{"LeadingZero", "01", true, 1}, NumericTextRow{"Empty", "", false, 0},
        NumericTextRow{"BlankOnly", "   ", false, 0}, NumericTextRow{"PointOnly", ".", false, 0},
        NumericTextRow{"SignOnly", "-", false, 0}, NumericTextRow{"TwoPoints", "1.2.3", false, 0},
        NumericTextRow{"ExponentWithoutDigits", "1E", false, 0},
        NumericTextRow{"Letters", "12a", false, 0}, NumericTextRow{"InnerBlank", "1 2", false, 0},
        NumericTextRow{"Thousands", "1,500", false, 0}, NumericTextRow{"Currency", "$5", false, 0},
        NumericTextRow{"Parentheses", "(5)", false, 0},
        NumericTextRow{"TrailingSign", "5-", false, 0},
        NumericTextRow{"Underflow", "1e-400", true, 0}),
    [](const testing::TestParamInfo<NumericTextRow>& info) { return info.param.name; });

// A value beyond the range of double gives an infinity with the text's sign, not a failure.
TEST(TextToReal, BeyondDoubleIsInfinite) {
    EXPECT_EQ(TextToReal(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal(QStringLiteral("-123456789e999")),
              -std::numeric_limits<double>::infinity());
}

// The value is rounded to single precision and then held as a double, so "0.1" becomes
// 0.100000001490116119384765625. 1e39 is beyond the single-precision range and so becomes
// infinity.
TEST(TextToSingle, RoundsToSinglePrecision) {
    EXPECT_EQ(TextToSingle(QStringLiteral("0.1")), 0.100000001490116119384765625);
    EXPECT_EQ(PlainNumberText(TextToSingle(QStringLiteral("0.1"))),
              QStringLiteral("0.100000001490116"));
    EXPECT_EQ(TextToSingle(QStringLiteral("1500")), 1500.0);
    EXPECT_EQ(TextToSingle(QStringLiteral("1e39")), std::numeric_limits<double>::infinity());
}

// Halves round to even, as in ToInteger16 (2.5 gives 2, 3.5 gives 4). 40000 is above 32767 and so
// throws.
TEST(TextToWhole, RoundsAndChecksRange) {
    EXPECT_EQ(TextToWhole(QStringLiteral("2.5")), 2);
    EXPECT_EQ(TextToWhole(QStringLiteral("3.5")), 4);
    EXPECT_THROW(TextToWhole(QStringLiteral("40000")), Failure);
}

}  // namespace
