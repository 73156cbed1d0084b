/*
 * Whole-number views of the decision texts, all built on RoundedValue, which rounds without
 * converting to an integer.
 */
#include "decisions/WholeValues.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "base/NumberText.h"

double RoundedValue(const QString& text) {
    // nearbyint rounds halves to even in the default rounding mode.
    return std::nearbyint(TextToReal(text));
}

bool FitsWhole16(const QString& text) {
    // 32767.4 rounds to 32767 and fits; 32767.5 rounds to the even 32768 and does not.
    const double rounded = RoundedValue(text);
    return rounded >= std::numeric_limits<std::int16_t>::min() &&
           rounded <= std::numeric_limits<std::int16_t>::max();
}

bool RoundsToZero(const QString& text) {
    return RoundedValue(text) == 0;
}
