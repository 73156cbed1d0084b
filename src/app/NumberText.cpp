#include "app/NumberText.h"

#include "app/Failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Room for a sign, 15 digits, a point, an exponent and a trailing blank.
constexpr int kNumberTextRoom = 32;

// A whole number below 1E15 is all its digits: the common case, and the
// quickest to write.
bool IsSmallWholeNumber(double value) {
    return std::fabs(value) < 1e15 && value == std::trunc(value);
}

// For a normal value whose shortest round-trip form has at most 15 digits,
// that form is also its rounding to 15 digits, because the doubles lie closer
// together than 15-digit decimals do. Writes the "%.15g" form from it: the
// point placed for exponents -4 to 14, otherwise the scientific form as it
// is. Returns null when the shortest form is longer.
char* WriteFromShortest(char* out, double value) {
    char shortest[kNumberTextRoom];
    const char* const end =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific)
            .ptr;
    const char* const exponentAt = std::find(static_cast<const char*>(shortest), end, 'e');
    const char* const mantissa = shortest[0] == '-' ? shortest + 1 : shortest;
    char digits[kNumberTextRoom];
    int count = 0;
    for (const char* at = mantissa; at < exponentAt; ++at) {
        if (*at != '.') {
            digits[count++] = *at;
        }
    }
    if (count > 15) {
        return nullptr;
    }
    if (mantissa != shortest) {
        *out++ = '-';
    }
    int exponent = 0;
    std::from_chars(exponentAt + (exponentAt[1] == '+' ? 2 : 1), end, exponent);
    if (exponent < -4 || exponent >= 15) {
        return std::copy(mantissa, end, out);
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        out = std::fill_n(out, -exponent - 1, '0');
        return std::copy(digits, digits + count, out);
    }
    const int whole = exponent + 1;
    for (int i = 0; i < whole; ++i) {
        *out++ = i < count ? digits[i] : '0';
    }
    if (count > whole) {
        *out++ = '.';
        out = std::copy(digits + whole, digits + count, out);
    }
    return out;
}

// The 15 significant digits of "%.15g", always with a '.' point and an upper
// case "E" before an exponent. to_chars works in the C locale, whatever
// locale Qt has given the C library.
char* WriteDigits(char* out, double value) {
    if (IsSmallWholeNumber(value)) {
        return std::to_chars(out, out + kNumberTextRoom - 2, static_cast<long long>(value)).ptr;
    }
    char* end = std::isnormal(value) ? WriteFromShortest(out, value) : nullptr;
    if (end == nullptr) {
        end = std::to_chars(out, out + kNumberTextRoom - 2, value, std::chars_format::general, 15)
                  .ptr;
    }
    std::replace(out, end, 'e', 'E');
    return end;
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
    char buffer[kNumberTextRoom];
    const char* const end = WriteDigits(buffer, value);
    return QString::fromLatin1(buffer, end - buffer);
}

namespace {

// SignedNumberText, followed by a blank when trailingBlank.
QString SignedText(double value, bool trailingBlank) {
    if (!std::isfinite(value)) {
        const QString text = NonFiniteText(value);
        const QString signedText =
            text.startsWith(QLatin1Char('-')) ? text : QLatin1Char(' ') + text;
        return trailingBlank ? signedText + QLatin1Char(' ') : signedText;
    }
    char buffer[kNumberTextRoom];
    buffer[0] = value < 0 ? '-' : ' ';
    char* end = buffer + 1;
    if (value == 0) {
        *end++ = '0';
    } else {
        end = WriteDigits(end, std::fabs(value));
        if (buffer[1] == '0' && buffer[2] == '.') {
            end = std::copy(buffer + 2, end, buffer + 1);
        }
    }
    if (trailingBlank) {
        *end++ = ' ';
    }
    return QString::fromLatin1(buffer, end - buffer);
}

}  // namespace

QString SignedNumberText(double value) {
    return SignedText(value, false);
}

QString PrintedNumberText(double value) {
    return SignedText(value, true);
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

namespace {

// QChar::isSpace for a Latin-1 character, so that bytes trim as their QString would.
bool IsLatin1Space(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0x85 || c == 0xA0;
}

std::string_view TrimmedLatin1(std::string_view text) {
    while (!text.empty() && IsLatin1Space(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsLatin1Space(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

// The rule of IsNumericText over a text without blanks around it; Char is a
// Latin-1 byte or a UTF-16 unit.
template <typename Char>
bool IsNumber(const Char* text, std::size_t size) {
    const auto isDigit = [](Char c) { return c >= '0' && c <= '9'; };
    std::size_t at = 0;
    if (at < size && (text[at] == '+' || text[at] == '-')) {
        ++at;
    }
    int digits = 0;
    bool point = false;
    for (; at < size; ++at) {
        if (isDigit(text[at])) {
            ++digits;
        } else if (text[at] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at < size && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        if (at < size && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        int exponentDigits = 0;
        for (; at < size && isDigit(text[at]); ++at) {
            ++exponentDigits;
        }
        if (exponentDigits == 0) {
            return false;
        }
    }
    return at == size;
}

// Digits with at most one point and no exponent, 15 digits at most: the
// digits make an exact whole number and the point an exact power of ten up to
// 1E15, so one division rounds correctly, as from_chars does.
std::optional<double> ShortDecimalValue(std::string_view number) {
    const bool negative = number.front() == '-';
    if (negative) {
        number.remove_prefix(1);
    }
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (number.size() > 16) {
        return std::nullopt;
    }
    long long digits = 0;
    int count = 0;
    int decimals = -1;
    for (const char c : number) {
        if (c == '.') {
            decimals = 0;
        } else if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
            decimals += decimals >= 0 ? 1 : 0;
        } else {
            return std::nullopt;
        }
    }
    if (count > 15) {
        return std::nullopt;
    }
    const double value = static_cast<double>(digits) / kPowersOfTen[std::max(decimals, 0)];
    return negative ? -value : value;
}

// The value of a text that IsNumber accepts.
double NumberValue(std::string_view number) {
    if (number.front() == '+') {
        number.remove_prefix(1);
    }
    if (const std::optional<double> value = ShortDecimalValue(number)) {
        return *value;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value,
                                        std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        const bool negative = number.front() == '-';
        if (DecimalOrder(std::string(negative ? number.substr(1) : number)) > 0) {
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        }
        return negative ? -0.0 : 0.0;
    }
    return value;
}

}  // namespace

bool IsNumericText(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    return IsNumber(trimmed.utf16(), static_cast<std::size_t>(trimmed.size()));
}

double TextToReal(const QString& text) {
    const QStringView trimmed = QStringView(text).trimmed();
    if (!IsNumber(trimmed.utf16(), static_cast<std::size_t>(trimmed.size()))) {
        return 0;
    }
    // A numeric text is plain ASCII.
    std::string latin(static_cast<std::size_t>(trimmed.size()), '\0');
    std::transform(trimmed.begin(), trimmed.end(), latin.begin(),
                   [](QChar c) { return static_cast<char>(c.unicode()); });
    return NumberValue(latin);
}

bool IsNumericLatin1(std::string_view text) {
    const std::string_view trimmed = TrimmedLatin1(text);
    return IsNumber(trimmed.data(), trimmed.size());
}

double Latin1ToReal(std::string_view text) {
    const std::string_view trimmed = TrimmedLatin1(text);
    return IsNumber(trimmed.data(), trimmed.size()) ? NumberValue(trimmed) : 0;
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
