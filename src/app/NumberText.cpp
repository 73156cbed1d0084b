#include "app/NumberText.h"

#include "app/Failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace {

// "%.15g" gives the 15 significant digits; Qt sets the C library's locale from
// the user's, so the point may come out as a comma, and an exponent may follow.
QString Digits(double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", magnitude);
    std::string text(buffer);
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        }
    }
    const std::size_t exponentAt = text.find('e');
    std::string mantissa = text.substr(0, exponentAt);
    std::string exponent =
        exponentAt == std::string::npos ? std::string() : text.substr(exponentAt);
    if (mantissa.find('.') != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') {
            mantissa.pop_back();
        }
        if (!mantissa.empty() && mantissa.back() == '.') {
            mantissa.pop_back();
        }
    }
    if (!exponent.empty()) {
        exponent[0] = 'E';
    }
    return QString::fromLatin1(mantissa + exponent);
}

QString NonFiniteText(double value) {
    if (std::isnan(value)) {
        return QStringLiteral("NaN");
    }
    return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
}

// The power of ten of the leading digit of an unsigned numeric text, enough to
// tell an overflow from an underflow when the text cannot be held in a double.
long long DecimalOrder(const std::string& text) {
    const std::size_t exponentAt = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, exponentAt);
    long long exponent = 0;
    if (exponentAt != std::string::npos) {
        std::string digits = text.substr(exponentAt + 1);
        const bool negative = !digits.empty() && digits.front() == '-';
        if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) {
            digits.erase(0, 1);
        }
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
            std::errc()) {
            exponent = 1'000'000'000;
        }
        exponent = negative ? -exponent : exponent;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string::npos) {
        return -1;
    }
    const long long order = first < point ? static_cast<long long>(point - first) - 1
                                          : -static_cast<long long>(first - point);
    return order + exponent;
}

}  // namespace

QString PlainNumberText(double value) {
    if (!std::isfinite(value)) {
        return NonFiniteText(value);
    }
    if (value == 0) {
        return QStringLiteral("0");
    }
    const QString digits = Digits(std::fabs(value));
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString SignedNumberText(double value) {
    if (!std::isfinite(value)) {
        const QString text = NonFiniteText(value);
        return text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
    }
    QString digits = value == 0 ? QStringLiteral("0") : Digits(std::fabs(value));
    if (digits.startsWith(QLatin1String("0."))) {
        digits.remove(0, 1);
    }
    return (value < 0 ? QLatin1Char('-') : QLatin1Char(' ')) + digits;
}

QString PrintedNumberText(double value) {
    return SignedNumberText(value) + QLatin1Char(' ');
}

std::int16_t ToInteger16(double value) {
    if (std::isnan(value)) {
        RaiseOverflow();
    }
    // nearbyint rounds halves to even in the default rounding mode.
    const double rounded = std::nearbyint(value);
    if (rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max()) {
        RaiseOverflow();
    }
    return static_cast<std::int16_t>(rounded);
}

bool IsNumericText(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype at = 0;
    const qsizetype size = trimmed.size();
    if (at < size && (trimmed[at] == QLatin1Char('+') || trimmed[at] == QLatin1Char('-'))) {
        ++at;
    }
    int digits = 0;
    bool point = false;
    for (; at < size; ++at) {
        const QChar c = trimmed[at];
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            ++digits;
        } else if (c == QLatin1Char('.') && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at < size && (trimmed[at] == QLatin1Char('E') || trimmed[at] == QLatin1Char('e'))) {
        ++at;
        if (at < size && (trimmed[at] == QLatin1Char('+') || trimmed[at] == QLatin1Char('-'))) {
            ++at;
        }
        int exponentDigits = 0;
        for (; at < size && trimmed[at] >= QLatin1Char('0') && trimmed[at] <= QLatin1Char('9');
             ++at) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return at == size;
}

double TextToReal(const QString& text) {
    if (!IsNumericText(text)) {
        return 0;
    }
    std::string latin = text.trimmed().toStdString();
    if (!latin.empty() && latin.front() == '+') {
        latin.erase(0, 1);
    }
    double value = 0;
    const auto result = std::from_chars(latin.data(), latin.data() + latin.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = latin.front() == '-';
        if (DecimalOrder(negative ? latin.substr(1) : latin) > 0) {
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        return negative ? -0.0 : 0.0;
    }
    return value;
}

std::int16_t TextToWhole(const QString& text) {
    return ToInteger16(TextToReal(text));
}

double TextToSingle(const QString& text) {
    return ToSingle(TextToReal(text));
}

double ToSingle(double value) {
    // Converting a double beyond the float range is undefined behaviour; the
    // threshold is the midpoint between FLT_MAX and the next power of two.
    constexpr double kFloatOverflow = 3.4028235677973366e38;
    if (std::isfinite(value) && std::fabs(value) >= kFloatOverflow) {
        return value < 0 ? -std::numeric_limits<double>::infinity()
                         : std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(static_cast<float>(value));
}
