/*
 * Tests the number-text helpers. They format doubles as plain text and as printed text with a sign
 * place and a trailing blank, round to significant digits, convert to 16-bit integers, and parse
 * QString text or Latin-1 bytes into numbers. Tables of examples cover chosen cases. The other
 * tests compare against reference conversions, namely printf with %.15g, QString::number and
 * std::from_chars, over thousands of seeded random values. A mismatch is reported with the value
 * in hex-float form.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "base/NumberText.h"
#include "support/RaisedFailure.h"

namespace {

// value is the input; plain and printed are the expected PlainNumberText and PrintedNumberText.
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
    // For every row, the printed text is the signed text plus one trailing blank, so this single
    // check also covers SignedNumberText.
    EXPECT_EQ(SignedNumberText(row.value) + QLatin1Char(' '), PrintedNumberText(row.value));
}

// For example, 0.5 prints as " .5 ", with a blank in the sign place, no leading zero and a
// trailing blank. -0.0 prints like 0. Fifteen digits such as 123456789012345 stay plain, while
// 1e15 needs the form 1E+15.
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

// The C library's "%.15g" with an upper case exponent and a '.' point.
QString FifteenDigitsByPrintf(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", value);
    QString text = QString::fromLatin1(buffer);
    // snprintf follows the C locale's decimal point, so a comma is turned back into '.'.
    text.replace(QLatin1Char('e'), QLatin1Char('E')).replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

// Hand-picked edges come first: places where %.15g switches between plain and exponent form (1e15,
// 1e-5 against 1e-4) or rounds at the fifteenth digit (999999999999999.5), plus denormals and the
// double limits. Then come 20000 rounds of random values: finite raw bit patterns, cents up to a
// billion either way, numbers spread from 1e-12 to 1e17, and single-precision values.
std::vector<double> SpreadOfValues() {
    std::vector<double> values = {1e15,
                                  -1e15,
                                  999999999999999.0,
                                  999999999999999.5,
                                  9999999999999995.0,
                                  1e-5,
                                  1e-4,
                                  0.000099999999999999,
                                  123456.789,
                                  0.1,
                                  0.3,
                                  2.0 / 3.0,
                                  1e300,
                                  std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::denorm_min(),
                                  4.9406564584124654e-320,
                                  std::ldexp(1.0, 60),
                                  static_cast<double>(0.1f),
                                  5e-5,
                                  1.5e16,
                                  100000000000000.5,
                                  100000000000001.5,
                                  -100000000000002.5,
                                  12345678901234.25,
                                  1234567890123.125,
                                  999999999999999.9,
                                  0.99999999999999994,
                                  9.9999999999999995e-5,
                                  9.99999999999999995e-6,
                                  0.00010000000000000001};
    // A fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937_64 random(20240615);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<long long> cents(-100'000'000'000LL, 100'000'000'000LL);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> decade(-12, 17);
    for (int i = 0; i < 20000; ++i) {
        std::uint64_t pattern = bits(random);
        double anyDouble = 0;
        // memcpy reuses the 64 bits as a double without breaking aliasing rules. NaN and infinity
        // patterns are dropped.
        std::memcpy(&anyDouble, &pattern, sizeof anyDouble);
        if (std::isfinite(anyDouble)) {
            values.push_back(anyDouble);
        }
        values.push_back(static_cast<double>(cents(random)) / 100);
        values.push_back(unit(random) * std::pow(10.0, decade(random)));
        values.push_back(static_cast<double>(static_cast<float>(unit(random) * 1e4)));
    }
    return values;
}

// PlainNumberText must equal %.15g exactly. The signed form is built from the printf text of the
// absolute value: a leading "0." loses its zero, and '-' or a blank goes in front. For example,
// -0.25 gives "-.25", and -0.0, being not below zero, gives " 0".
TEST(PlainNumberText, MatchesFifteenDigitsOfPrintf) {
    for (const double value : SpreadOfValues()) {
        ASSERT_EQ(PlainNumberText(value).toStdString(), FifteenDigitsByPrintf(value).toStdString())
            << std::hexfloat << value;
        QString printed = FifteenDigitsByPrintf(std::fabs(value));
        if (printed.startsWith(QLatin1String("0."))) {
            printed.remove(0, 1);
        }
        const QString sign = value < 0 ? QStringLiteral("-") : QStringLiteral(" ");
        ASSERT_EQ(SignedNumberText(value).toStdString(), (sign + printed).toStdString())
            << std::hexfloat << value;
    }
}

// Single-precision values of every size, cents among them, and exact halves
// at the seventh digit.
TEST(RoundToSignificantDigits, ReadsBackAsQtsShortForm) {
    std::vector<double> values = {123456.25, 123456.75, 1234567.5, 1234568.5, -123456.25,
                                  12345.625, 0.5,       9999999.5, 99999.995, 1e-30,
                                  3e20,      0.1,       -0.0,      0};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::uniform_int_distribution<int> decade(-8, 12);
    for (int i = 0; i < 20000; ++i) {
        const double any = unit(random) * std::pow(10.0, decade(random));
        values.push_back(static_cast<double>(static_cast<float>(any)));
        values.push_back(static_cast<double>(static_cast<float>(std::nearbyint(any * 100) / 100)));
        values.push_back(any);
    }
    for (const double value : values) {
        for (const int digits : {7, 15}) {
            // The expected result is Qt's text at 7 or 15 significant digits, read back as a
            // double.
            const double expected = QString::number(value, 'g', digits).toDouble();
            ASSERT_EQ(RoundToSignificantDigits(value, digits), expected)
                << std::hexfloat << value << " to " << digits;
            // The sign-bit check catches -0.0, which == treats as equal to 0.
            ASSERT_EQ(std::signbit(RoundToSignificantDigits(value, digits)),
                      std::signbit(expected));
        }
    }
}

// Halves go to the even neighbour, so 2.5 gives 2 and -1.5 gives -2. 32767.4 and -32768.5 still
// land inside the 16-bit range.
TEST(ToInteger16, RoundsHalvesToEven) {
    EXPECT_EQ(ToInteger16(0.5), 0);
    EXPECT_EQ(ToInteger16(1.5), 2);
    EXPECT_EQ(ToInteger16(2.5), 2);
    EXPECT_EQ(ToInteger16(-2.5), -2);
    EXPECT_EQ(ToInteger16(-1.5), -2);
    EXPECT_EQ(ToInteger16(32767.4), 32767);
    EXPECT_EQ(ToInteger16(-32768.5), -32768);
}

// 32767.5 would round to 32768 and -32768.6 to -32769, both outside 16 bits. Infinity and NaN are
// overflow as well.
TEST(ToInteger16, OutsideSixteenBitsIsOverflow) {
    for (double value :
         {32767.5, 32768.0, -32768.6, -40000.0, 1e300, std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(FailureNumberOf([value] { ToInteger16(value); }), FailureNumber::Overflow)
            << value;
    }
}

struct NumericTextRow {
    const char* name;
    const char* text;
    bool numeric;
    double value;
};

class NumericTexts : public testing::TestWithParam<NumericTextRow> {};

// Text that is not numeric converts to 0. Blanks around a number are allowed, but a blank inside
// one is not.
TEST_P(NumericTexts, RecognisedAndConverted) {
    const NumericTextRow& row = GetParam();
    const QString text = QString::fromLatin1(row.text);
    EXPECT_EQ(IsNumericText(text), row.numeric);
    EXPECT_EQ(TextToReal(text), row.value);
}

// 1e-400 counts as numeric even though it underflows to 0. Thousands separators, currency signs,
// parentheses and a trailing sign are all rejected.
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

// Latin-1 bytes convert as the QString of the same characters, blanks of
// every kind around or inside the number included.
TEST(Latin1Numbers, AgreeWithTheirQString) {
    std::vector<std::string> texts = {"470",
                                      "-5",
                                      "+7",
                                      ".4",
                                      "5.",
                                      "1.5E3",
                                      "2e-1",
                                      "",
                                      ".",
                                      "1.2.3",
                                      "1E",
                                      "12a",
                                      "1e-400",
                                      "1e400",
                                      "-123456789e999",
                                      "+.",
                                      "-.5",
                                      "+-1",
                                      "1-",
                                      "..1",
                                      "+",
                                      "1234567890123456",
                                      "123456789012345.6"};
    // Every byte from 1 to 255 is put before, after and inside a number, around a signed decimal,
    // and alone. Each Latin-1 character is thus checked against the QString path.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string c(1, static_cast<char>(byte));
        texts.insert(texts.end(), {c + "12", "12" + c, "1" + c + "2", c + c + "-3.5" + c, c});
    }
    for (const std::string& text : texts) {
        const QString asQString = QString::fromLatin1(text.data(), text.size());
        const double fromBytes = Latin1ToReal(text);
        const double fromQString = TextToReal(asQString);
        EXPECT_EQ(fromBytes, fromQString) << text;
        EXPECT_EQ(std::signbit(fromBytes), std::signbit(fromQString)) << text;
    }
}

// Decimals of every length up to 17 digits, the point anywhere, convert to the
// correctly rounded double.
TEST(Latin1Numbers, DecimalsAreCorrectlyRounded) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> length(1, 17);
    for (int i = 0; i < 20000; ++i) {
        std::string text(static_cast<std::size_t>(length(random)), '0');
        for (char& c : text) {
            c = static_cast<char>('0' + digit(random));
        }
        // The point may go anywhere from before the first digit to after the last, so texts like
        // ".123" and "45." occur.
        text.insert(std::uniform_int_distribution<std::size_t>(0, text.size())(random), ".");
        if (i % 2 == 1) {
            text.insert(0, "-");
        }
        double expected = 0;
        // std::from_chars does not depend on the locale and gives the correctly rounded double, so
        // it serves as the reference; it accepts the leading '-' added here.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        ASSERT_EQ(Latin1ToReal(text), expected) << text;
        ASSERT_EQ(std::signbit(Latin1ToReal(text)), std::signbit(expected)) << text;
    }
}

// Exponents too large for any 64-bit integer still give infinity with the number's sign, and
// leading zeros in the exponent are allowed. A huge negative exponent gives 0 rather than a
// failure.
TEST(TextToReal, BeyondDoubleIsInfinite) {
    EXPECT_EQ(TextToReal(QStringLiteral("1e400")), std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal(QStringLiteral("-123456789e999")),
              -std::numeric_limits<double>::infinity());
    // An exponent that fills a 64-bit integer.
    EXPECT_EQ(TextToReal(QStringLiteral("30e+0009223372036854775807")),
              std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal(QStringLiteral("-30e9223372036854775807")),
              -std::numeric_limits<double>::infinity());
    EXPECT_EQ(TextToReal(QStringLiteral("30e-9223372036854775807")), 0);
}

// TextToSingle rounds to the nearest float and returns it as a double. 0.1 therefore comes back as
// that float's exact value, which prints with fifteen digits as 0.100000001490116. 1e39 is beyond
// the float range and becomes infinity.
TEST(TextToSingle, RoundsToSinglePrecision) {
    EXPECT_EQ(TextToSingle(QStringLiteral("0.1")), 0.100000001490116119384765625);
    EXPECT_EQ(PlainNumberText(TextToSingle(QStringLiteral("0.1"))),
              QStringLiteral("0.100000001490116"));
    EXPECT_EQ(TextToSingle(QStringLiteral("1500")), 1500.0);
    EXPECT_EQ(TextToSingle(QStringLiteral("1e39")), std::numeric_limits<double>::infinity());
}

// Halves round to even, so 2.5 gives 2 and 3.5 gives 4. 40000 is outside the accepted range and
// throws Failure.
TEST(TextToWhole, RoundsAndChecksRange) {
    EXPECT_EQ(TextToWhole(QStringLiteral("2.5")), 2);
    EXPECT_EQ(TextToWhole(QStringLiteral("3.5")), 4);
    EXPECT_THROW(TextToWhole(QStringLiteral("40000")), Failure);
}

}  // namespace
