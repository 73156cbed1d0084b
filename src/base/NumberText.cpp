#include "base/NumberText.h"

#include "base/Failure.h"
#include "base/SignificantDigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kNumberTextRoom = std::tuple_size_v<NumberChars>;

// A whole number below 1E15 is all its digits: the common case, and the
// quickest to write.
bool IsSmallWholeNumber(double value) {
    return std::fabs(value) < 1e15 && value == std::trunc(value);
}

// "%.15g" of a value from 1E-5 to below 1E15, rounded half to even as printf
// rounds. Returns null outside that range or when the digits take the
// scientific form.
char* WriteFixedDigits(char* out, double value) {
    const double magnitude = std::fabs(value);
    if (!(magnitude >= 1e-5 && magnitude < 1e15)) {
        return nullptr;
    }
    const std::optional<SignificantDigits> rounded = RoundToDigits(magnitude, 15, Halves::ToEven);
    if (!rounded || rounded->exponent < -4 || rounded->exponent > 14) {
        return nullptr;
    }
    const std::uint64_t digits = rounded->digits;
    const int exponent = rounded->exponent;
    char text[15];
    std::to_chars(text, text + sizeof text, digits);
    int last = 14;
    while (last > 0 && text[last] == '0') {
        --last;
    }
    if (value < 0) {
        *out++ = '-';
    }
    if (exponent >= 0) {
        out = std::copy(text, text + exponent + 1, out);
        if (last > exponent) {
            *out++ = '.';
            out = std::copy(text + exponent + 1, text + last + 1, out);
        }
        return out;
    }
    *out++ = '0';
    *out++ = '.';
    out = std::fill_n(out, -exponent - 1, '0');
    return std::copy(text, text + last + 1, out);
}

// The 15 significant digits of "%.15g", always with a '.' point and an upper
// case "E" before an exponent. to_chars works in the C locale, whatever
// locale Qt has given the C library.
char* WriteDigits(char* out, double value) {
    if (IsSmallWholeNumber(value)) {
        return std::to_chars(out, out + kNumberTextRoom - 2, static_cast<long long>(value)).ptr;
    }
    char* end = WriteFixedDigits(out, value);
    if (end == nullptr) {
        end = std::to_chars(out, out + kNumberTextRoom - 2, value, std::chars_format::general, 15)
                  .ptr;
    }
    std::replace(out, end, 'e', 'E');
    return end;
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
        // Beyond a billion the answer is the same, and the sum below cannot overflow.
        constexpr long long kFarExponent = 1'000'000'000;
        if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec !=
                std::errc() ||
            exponent > kFarExponent) {
            exponent = kFarExponent;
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

double FiniteValue(double value) {
    if (!std::isfinite(value)) {
        throw Failure(FailureNumber::Overflow,
                      QStringLiteral("Overflow: a figure is beyond what a number can hold"));
    }
    return value;
}

std::string_view PlainNumberChars(double value, NumberChars& buffer) {
    FiniteValue(value);
    if (value == 0) {
        return "0";
    }
    const char* const end = WriteDigits(buffer.data(), value);
    return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

namespace {

// SignedNumberText, followed by a blank when trailingBlank.
std::string_view SignedChars(double value, bool trailingBlank, NumberChars& buffer) {
    FiniteValue(value);
    char* const start = buffer.data();
    char* end = start + 1;
    start[0] = value < 0 ? '-' : ' ';
    if (value == 0) {
        *end++ = '0';
    } else {
        end = WriteDigits(end, std::fabs(value));
        if (start[1] == '0' && start[2] == '.') {
            end = std::copy(start + 2, end, start + 1);
        }
    }
    if (trailingBlank) {
        *end++ = ' ';
    }
    return std::string_view(start, static_cast<std::size_t>(end - start));
}

QString Latin1Text(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string_view PrintedNumberChars(double value, NumberChars& buffer) {
    return SignedChars(value, true, buffer);
}

QString PlainNumberText(double value) {
    NumberChars buffer;
    return Latin1Text(PlainNumberChars(value, buffer));
}

QString SignedNumberText(double value) {
    NumberChars buffer;
    return Latin1Text(SignedChars(value, false, buffer));
}

QString PrintedNumberText(double value) {
    NumberChars buffer;
    return Latin1Text(PrintedNumberChars(value, buffer));
}

double RoundToSignificantDigits(double value, int digits) {
    const std::optional<SignificantDigits> rounded =
        std::isfinite(value) && value != 0 && digits >= 1 && digits <= 15
            ? RoundToDigits(std::fabs(value), digits, Halves::AwayFromZero)
            : std::nullopt;
    const int scale = rounded ? rounded->exponent - (digits - 1) : 0;
    if (!rounded || std::abs(scale) > 19) {
        return QString::number(value, 'g', digits).toDouble();
    }
    // Both operands are exact, so one multiplication or division rounds
    // correctly, as reading the digits back would.
    const auto whole = static_cast<double>(rounded->digits);
    const auto power = static_cast<double>(kPowersOfTen[std::abs(scale)]);
    const double magnitude = scale >= 0 ? whole * power : whole / power;
    return value < 0 ? -magnitude : magnitude;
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

// A sign, then digits with at most one point and no exponent, 15 digits at
// most: numeric by the rule of IsNumber, and the digits make an exact whole
// number and the point an exact power of ten, so one division rounds
// correctly, as from_chars does. Empty for any other text.
std::optional<double> ShortDecimalValue(std::string_view number) {
    constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const bool negative = !number.empty() && number.front() == '-';
    if (!number.empty() && (negative || number.front() == '+')) {
        number.remove_prefix(1);
    }
    if (number.empty() || number.size() > 16) {
        return std::nullopt;
    }
    long long digits = 0;
    int count = 0;
    int pointAt = -1;
    for (std::size_t at = 0; at < number.size(); ++at) {
        const char c = number[at];
        if (c >= '0' && c <= '9') {
            digits = digits * 10 + (c - '0');
            ++count;
        } else if (c == '.' && pointAt < 0) {
            pointAt = static_cast<int>(at);
        } else {
            return std::nullopt;
        }
    }
    if (count == 0 || count > 15) {
        return std::nullopt;
    }
    const int decimals = pointAt < 0 ? 0 : static_cast<int>(number.size()) - 1 - pointAt;
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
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
    if (const std::optional<double> value = ShortDecimalValue(text)) {
        return *value;
    }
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
