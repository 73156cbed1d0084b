/*
 * Checks RoundToDigits against printf's rounding and against a table of exact ties. DigitsByPrintf
 * turns a "%.*e" string into the same digits-and-exponent pair that RoundToDigits returns.
 * Magnitudes supplies fixed edge values plus seeded random ones, and each is tried at 1 to 19
 * digits, where an empty answer is allowed only outside InReach. A separate table checks ties in
 * both Halves modes, and the last test checks inputs just past the bounds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "base/SignificantDigits.h"

namespace {

// printf's "%.*e" of a positive value as digits and the exponent of the first.
SignificantDigits DigitsByPrintf(double magnitude, int count) {
    // 64 bytes is ample: at most 19 digits, the point and an exponent such as e+308.
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    std::string digits;
    const char* at = text;
    // Keeps only digits, dropping the point, up to the exponent; e.g. 0.125 at 2 digits prints
    // "1.2e-01", giving 12 and -1.
    for (; *at != 'e'; ++at) {
        if (*at >= '0' && *at <= '9') {
            digits += *at;
        }
    }
    // Nineteen digits still fit an unsigned long long; atoi reads the signed exponent after the
    // 'e'.
    return {std::stoull(digits), std::atoi(at + 1)};
}

// Where RoundToDigits promises an answer.
bool InReach(double magnitude, int count) {
    // Both the binary range [2^-47, 2^52) and the decimal range [10^(count-19), 10^count) must
    // hold; e.g. 10.0 at one digit fails because 10 is not below 10^1.
    return magnitude >= std::ldexp(1.0, -47) && magnitude < std::ldexp(1.0, 52) &&
           magnitude >= std::pow(10.0, count - 19) && magnitude < std::pow(10.0, count);
}

std::vector<double> Magnitudes() {
    // Ties, values just below 1 or below 2^52, and whole and tiny numbers that stress carries and
    // the bounds.
    std::vector<double> values = {1e-5,       0.1,
                                  0.3,        2.0 / 3.0,
                                  123456.789, 999999999999999.5,
                                  1e15,       0.5,
                                  2.5,        0.125,
                                  1234567.5,  0.99999999999999994,
                                  9.5,        1,
                                  3e-15,      4503599627370495.5};
    // A fixed seed keeps the values, and so any failure, the same on every run.
    std::mt19937_64 random(20240615);
    std::uniform_int_distribution<std::uint64_t> bits;
    std::uniform_int_distribution<long long> cents(1, 100'000'000'000'000LL);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::uniform_int_distribution<int> decade(-16, 16);
    std::uniform_int_distribution<int> power(1, 40);
    for (int i = 0; i < 5000; ++i) {
        double any = 0;
        // The shift clears the sign bit; the bits are then read as a double, and NaN, infinity and
        // zero are dropped below.
        const std::uint64_t pattern = bits(random) >> 1;  // positive
        std::memcpy(&any, &pattern, sizeof any);
        if (std::isfinite(any) && any > 0) {
            values.push_back(any);
        }
        // Values with two decimal places, up to 10^12.
        values.push_back(static_cast<double>(cents(random)) / 100);
        // Spreads values across roughly 32 decades.
        values.push_back(unit(random) * std::pow(10.0, decade(random)));
        // Passing through float leaves values with few significant bits.
        values.push_back(static_cast<double>(static_cast<float>(unit(random) * 1e4)));
        // Exact halves at some digit: odd multiples of a power of one half.
        values.push_back(static_cast<double>(2 * cents(random) + 1) /
                         std::ldexp(1.0, power(random)));
    }
    return values;
}

// The number texts lean on this equivalence for their 15 digits; the other
// counts serve RoundToSignificantDigits.
TEST(RoundToDigits, HalvesToEvenAgreeWithPrintf) {
    int answered = 0;
    for (const double magnitude : Magnitudes()) {
        for (int count = 1; count <= 19; ++count) {
            const auto rounded = RoundToDigits(magnitude, count, Halves::ToEven);
            // An empty answer is accepted only where InReach is false; answers given outside it
            // are still compared with printf.
            if (!rounded) {
                ASSERT_FALSE(InReach(magnitude, count))
                    << std::hexfloat << magnitude << " to " << count;
                continue;
            }
            ++answered;
            const SignificantDigits expected = DigitsByPrintf(magnitude, count);
            ASSERT_EQ(rounded->digits, expected.digits)
                << std::hexfloat << magnitude << " to " << count;
            ASSERT_EQ(rounded->exponent, expected.exponent)
                << std::hexfloat << magnitude << " to " << count;
        }
    }
    // Guards against the reach check quietly skipping almost every case.
    EXPECT_GT(answered, 100000);
}

struct HalfRow {
    double magnitude;
    int count;
    SignificantDigits toEven;
    SignificantDigits awayFromZero;
};

// Lets gtest print a row as "2.5 to 1" in failure messages.
void PrintTo(const HalfRow& row, std::ostream* out) {
    *out << row.magnitude << " to " << row.count;
}

class ExactHalves : public testing::TestWithParam<HalfRow> {};

TEST_P(ExactHalves, GoToTheEvenDigitOrAwayFromZero) {
    const HalfRow& row = GetParam();
    const auto toEven = RoundToDigits(row.magnitude, row.count, Halves::ToEven);
    const auto away = RoundToDigits(row.magnitude, row.count, Halves::AwayFromZero);
    ASSERT_TRUE(toEven && away);
    EXPECT_EQ(toEven->digits, row.toEven.digits);
    EXPECT_EQ(toEven->exponent, row.toEven.exponent);
    EXPECT_EQ(away->digits, row.awayFromZero.digits);
    EXPECT_EQ(away->exponent, row.awayFromZero.exponent);
}

// 3.5 rounds to 4 in both modes because 4 is even; 9.5 and 99.5 carry into a new digit, so the
// digit count stays at count and the exponent rises, e.g. 9.5 becomes {1, 1}.
INSTANTIATE_TEST_SUITE_P(Table, ExactHalves,
                         testing::Values(HalfRow{2.5, 1, {2, 0}, {3, 0}},
                                         HalfRow{3.5, 1, {4, 0}, {4, 0}},
                                         HalfRow{0.125, 2, {12, -1}, {13, -1}},
                                         HalfRow{1234568.5, 7, {1234568, 6}, {1234569, 6}},
                                         HalfRow{9.5, 1, {1, 1}, {1, 1}},
                                         HalfRow{99.5, 2, {10, 2}, {10, 2}},
                                         HalfRow{0.0625, 2, {62, -2}, {63, -2}}));

TEST(RoundToDigits, OutOfReachIsEmpty) {
    // 2^-48 is one step below the lower bound; 2^52 is the excluded upper bound.
    EXPECT_FALSE(RoundToDigits(std::ldexp(1.0, -48), 15, Halves::ToEven));  // too small
    EXPECT_FALSE(RoundToDigits(std::ldexp(1.0, 52), 19, Halves::ToEven));   // too large
    EXPECT_FALSE(RoundToDigits(10.0, 1, Halves::ToEven));   // beyond one digit's reach
    EXPECT_FALSE(RoundToDigits(1e-6, 15, Halves::ToEven));  // below 10^(15-19)
}

}  // namespace
