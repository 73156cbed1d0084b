#pragma once

#include <cstdint>
#include <optional>

inline constexpr std::uint64_t kPowersOfTen[] = {1,
                                                 10,
                                                 100,
                                                 1'000,
                                                 10'000,
                                                 100'000,
                                                 1'000'000,
                                                 10'000'000,
                                                 100'000'000,
                                                 1'000'000'000,
                                                 10'000'000'000,
                                                 100'000'000'000,
                                                 1'000'000'000'000,
                                                 10'000'000'000'000,
                                                 100'000'000'000'000,
                                                 1'000'000'000'000'000,
                                                 10'000'000'000'000'000,
                                                 100'000'000'000'000'000,
                                                 1'000'000'000'000'000'000,
                                                 10'000'000'000'000'000'000u};

enum class Halves { ToEven, AwayFromZero };

struct SignificantDigits {
    std::uint64_t digits;  // count of them: 10^(count-1) <= digits < 10^count
    int exponent;          // the power of ten of the leading digit
};

// A positive normal magnitude rounded to count (1 to 19) significant digits
// from its exact binary value, in 128-bit integer arithmetic, as printf would
// round it (or with halves away from zero). It answers for the magnitudes
// from 2^-47 to below 2^52 that lie from 10^(count-19) to below 10^count, and
// is empty beyond them (or, at the lower edge, may be).
std::optional<SignificantDigits> RoundToDigits(double magnitude, int count, Halves halves);
