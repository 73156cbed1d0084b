/*
 * Rounds a double to a count of significant digits exactly, by multiplying its 53-bit mantissa by
 * a power of ten in 128-bit integers and shifting off the binary fraction.
 */
#include "base/SignificantDigits.h"

#include <bit>

namespace {

__extension__ typedef unsigned __int128 Wide;

}  // namespace

// The digits are mantissa × 10^k / 2^shift for the exact value mantissa / 2^shift.
std::optional<SignificantDigits> RoundToDigits(double magnitude, int count, Halves halves) {
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biasedExponent = static_cast<int>(bits >> 52);
    const int shift = 1075 - biasedExponent;
    // There is no answer for zero and subnormals (biased exponent 0), for 2^52 and up (shift <=
    // 0), or for values below 2^-47 (shift >= 100).
    if (biasedExponent == 0 || shift <= 0 || shift >= 100) {
        return std::nullopt;
    }
    const std::uint64_t mantissa =
        (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const std::uint64_t first = kPowersOfTen[count - 1];
    // The decimal exponent, first as floor(log10(2) × the binary exponent),
    // which is the exponent or one below it, then made exact.
    int exponent = ((biasedExponent - 1023) * 78913) >> 18;
    Wide product = 0;
    Wide whole = 0;
    for (int tries = 0; tries < 3; ++tries) {
        const int k = count - 1 - exponent;
        if (k < 0 || k > 19) {
            return std::nullopt;
        }
        product = Wide{mantissa} * kPowersOfTen[k];
        whole = product >> shift;
        if (whole >= first * 10) {
            ++exponent;
        } else if (whole < first) {
            --exponent;
        } else {
            break;
        }
    }
    if (whole < first || whole >= first * 10) {
        return std::nullopt;
    }
    // rest is the dropped fraction scaled by 2^shift, so comparing it with 2^(shift-1) decides the
    // rounding; a tie rounds up when halves are away from zero, and otherwise only when the kept
    // digits are odd.
    const Wide rest = product - (whole << shift);
    const Wide half = Wide{1} << (shift - 1);
    auto digits = static_cast<std::uint64_t>(whole);
    const bool odd = digits % 2 == 1;
    if (rest > half || (rest == half && (halves == Halves::AwayFromZero || odd))) {
        ++digits;
    }
    // Rounding 999 up gives 1000, one digit too many, so it becomes 100 with the exponent one
    // higher.
    if (digits == first * 10) {
        digits = first;
        ++exponent;
    }
    return SignificantDigits{digits, exponent};
}
