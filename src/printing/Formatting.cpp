/*
 * Turns numbers and texts into the printouts' text, and gives each number as a Figure that keeps
 * the value and its form beside the printed text. A picture reaches FormatNumber or
 * FillCharacterPicture through WithPicture, which shows its characters as Chars over Latin-1 bytes
 * or UTF-16 units. FormatNumber chooses a character picture filled from PlainNumberChars, one
 * decimal place, or a whole number from RoundedDecimalText, with GroupThousands when grouped.
 * ShownValue repeats each form's rounding, so that a figure's number matches its text.
 */
#include "printing/Formatting.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/NumberText.h"

namespace {

// The value's decimal digits as the user sees them (15 significant digits),
// rounded to places decimals with halves away from zero; plain digits with a
// '.' and a leading '-' for a negative result.
QString RoundedDecimalText(double value, int places) {
    // Fourteen digits after the point in scientific form give 15 significant digits, so 0.15,
    // stored just below 0.15, reads 1.50000000000000e-01 and rounds up as the user sees it; the
    // sign is left out here and added at the end.
    char buffer[64];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 14)
                                .ptr;
    std::string text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    // Skips the point at index 1: "1.50000000000000e-01" gives "150000000000000".
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
    const int exponent = std::stoi(text.substr(e + 1));
    // value = 0.d1d2...d15 × 10^(exponent + 1)
    int integerDigits = exponent + 1;
    // keep is how many of the 15 digits stand before the cut: 12.345 with places 1 has exponent 1,
    // integerDigits 2 and keep 3, so "123" is kept, the next digit '4' does not round up, and the
    // result is "12.3".
    const int keep = integerDigits + places;
    // At keep 0 the first digit lies just below the last kept place and alone decides: 0.06 with
    // places 1 has exponent -2, keep 0, and '6' gives "0.1", while 0.04 gives "0.0" with no sign
    // even when negative; below 0 the result is always zero.
    if (keep <= 0) {
        // Below the last kept place: 0, or one unit of that place.
        const bool roundsUp = keep == 0 && digits[0] >= '5';
        const std::string unit = roundsUp ? "1" : "0";
        const std::string out = places == 0 ? unit : "0." + std::string(places - 1, '0') + unit;
        const QString q = QString::fromLatin1(out);
        return value < 0 && roundsUp ? QLatin1Char('-') + q : q;
    }
    std::string kept;
    // A digit of 5 or more after the cut rounds the magnitude up, so halves go away from zero: 2.5
    // gives "3" and -2.5 gives "-3".
    if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[keep] >= '5';
        kept = digits.substr(0, keep);
        if (roundUp) {
            // The carry turns trailing nines into zeros: 9.96 with places 1 keeps "99", both
            // become '0', a '1' is put in front giving "100", integerDigits becomes 2, and the
            // text is "10.0".
            int i = keep - 1;
            while (i >= 0 && kept[i] == '9') {
                kept[i] = '0';
                --i;
            }
            if (i < 0) {
                kept.insert(kept.begin(), '1');
                ++integerDigits;
            } else {
                ++kept[i];
            }
        }
    } else {
        // More places than the 15 digits cover are filled with zeros: 1e20 with places 0 prints 21
        // digits.
        kept = digits + std::string(keep - digits.size(), '0');
    }
    // A value below 1 has no whole digits: 0.0123 with places 3 has integerDigits -1 and keeps
    // "12", so whole is "0" and fraction becomes "012", giving "0.012".
    std::string whole = integerDigits > 0 ? kept.substr(0, integerDigits) : "0";
    std::string fraction = kept.substr(std::max(integerDigits, 0));
    if (integerDigits < 0) {
        fraction = std::string(-integerDigits, '0') + fraction;
    }
    while (whole.size() > 1 && whole.front() == '0') {
        whole.erase(0, 1);
    }
    std::string out = places > 0 ? whole + "." + fraction : whole;
    // A result of only zeros gets no minus sign, so no "-0.0" is printed.
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    const QString q = QString::fromLatin1(out);
    return (value < 0 && !zero) ? QLatin1Char('-') + q : q;
}

// Takes whole-number digits with an optional '-' and no point; commas go every three digits from
// the right: "-1234567" gives "-1,234,567", and "123" stays as it is.
QString GroupThousands(const QString& digits) {
    const bool negative = digits.startsWith(QLatin1Char('-'));
    QString plain = negative ? digits.mid(1) : digits;
    for (qsizetype at = plain.size() - 3; at > 0; at -= 3) {
        plain.insert(at, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + plain : plain;
}

// A picture's or a text's characters as UTF-16 units, over Latin-1 bytes or
// UTF-16 without copying them.
template <typename Char>
struct Chars {
    const Char* data;
    qsizetype size;

    // Going through the unsigned type makes a Latin-1 byte above 0x7F its code U+0080 to U+00FF
    // instead of a negative value.
    char16_t operator[](qsizetype at) const {
        return static_cast<std::make_unsigned_t<Char>>(data[at]);
    }
    qsizetype Count(char16_t c) const {
        qsizetype count = 0;
        for (qsizetype at = 0; at < size; ++at) {
            count += (*this)[at] == c ? 1 : 0;
        }
        return count;
    }
    bool Contains(char16_t c) const { return Count(c) > 0; }
    // True only for the same length and the same units as the ASCII text.
    bool Is(std::string_view latin1) const {
        return size == static_cast<qsizetype>(latin1.size()) &&
               std::equal(latin1.begin(), latin1.end(), data);
    }
};

Chars<char> CharsOf(std::string_view text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

Chars<char16_t> CharsOf(QStringView text) {
    return {text.utf16(), text.size()};
}

// Calls work with the picture's characters however the caller spelled it.
template <typename Result, typename Work>
Result WithPicture(QAnyStringView picture, Work work) {
    // All-ASCII UTF-8 bytes are one character each and are read in place; other UTF-8 is converted
    // to a QString that lives through work's call, since its multi-byte sequences are not one unit
    // per character. The last branch reads Latin-1 bytes in place.
    return picture.visit([&work](auto view) -> Result {
        if constexpr (std::is_same_v<decltype(view), QUtf8StringView>) {
            const std::string_view bytes(reinterpret_cast<const char*>(view.data()),
                                         static_cast<std::size_t>(view.size()));
            if (std::all_of(bytes.begin(), bytes.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
                return work(CharsOf(bytes));
            }
            const QString text = view.toString();
            return work(CharsOf(QStringView(text)));
        } else if constexpr (std::is_same_v<decltype(view), QStringView>) {
            return work(CharsOf(view));
        } else {
            return work(
                CharsOf(std::string_view(view.data(), static_cast<std::size_t>(view.size()))));
        }
    });
}

template <typename Text, typename Picture>
QString FillCharacterPicture(Text text, Picture picture) {
    // Text longer than the "@" positions overflows: "123456" into "@@@@" fills the positions with
    // "3456" from the right, and the first two characters go before the picture, giving "123456".
    const qsizetype overflow = std::max<qsizetype>(text.size - picture.Count(u'@'), 0);
    QString result(overflow + picture.size, Qt::Uninitialized);
    char16_t* const start = reinterpret_cast<char16_t*>(result.data());
    char16_t* out = start + result.size();
    qsizetype next = text.size - 1;
    // Fills from the right: "12.5" into "@@@@@@%" gives "%", then "12.5", then blanks for the two
    // leftover "@", so "  12.5%".
    for (qsizetype at = picture.size - 1; at >= 0; --at) {
        const char16_t c = picture[at];
        *--out = c != u'@' ? c : next >= 0 ? text[next--] : u' ';
    }
    for (qsizetype at = 0; at < overflow; ++at) {
        start[at] = text[at];
    }
    return result;
}

template <typename Picture>
Figure FormatNumber(double value, Picture picture) {
    using Form = Figure::Form;
    if (picture.size == 0) {
        return {PlainNumberText(value), value, Form::Plain};
    }
    // Any "@" makes a character picture; a last "%" marks the digits as a percentage already, for
    // the cell format.
    if (picture.Contains(u'@')) {
        NumberChars buffer;
        const Form form = picture[picture.size - 1] == u'%' ? Form::PercentSign : Form::Plain;
        return {FillCharacterPicture(CharsOf(PlainNumberChars(value, buffer)), picture), value,
                form};
    }
    FiniteValue(value);
    // Only a picture exactly "0.0" gets one decimal place; any other picture without "@" prints a
    // whole number, grouped when it holds a comma.
    if (picture.Is("0.0")) {
        return {RoundedDecimalText(value, 1), value, Form::OneDecimal};
    }
    const bool grouped = picture.Contains(u',');
    const Form form = grouped ? Form::GroupedWhole : Form::Whole;
    const QString whole = RoundedDecimalText(value, 0);
    // A value that rounds to zero prints nothing but keeps its number: -0.4 gives "0" with no
    // sign, so the text is empty.
    if (whole == QLatin1String("0")) {
        return {QString(), value, form};
    }
    return {grouped ? GroupThousands(whole) : whole, value, form};
}

double ParsedNumber(std::string_view text) {
    double number = 0;
    // On text that does not parse, the result stays 0.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

}  // namespace

Figure FormatPicture(double value, QAnyStringView picture) {
    return WithPicture<Figure>(picture, [value](auto chars) { return FormatNumber(value, chars); });
}

QString FormatPicture(const QString& text, QAnyStringView picture) {
    return WithPicture<QString>(picture, [&text](auto chars) {
        return FillCharacterPicture(CharsOf(QStringView(text)), chars);
    });
}

Figure FormatPicture(const Figure& figure, QAnyStringView picture) {
    // Only the text changes; value, form and decimals stay, so a workbook cell still gets the
    // number behind the padded text.
    Figure placed = figure;
    placed.text = FormatPicture(figure.text, picture);
    return placed;
}

Figure FormatPicture(double value) {
    return {PlainNumberText(value), value, Figure::Form::Plain};
}

Figure CurrencyText(double value) {
#ifdef Q_OS_WIN
    // Qt writes a currency in Windows' regional settings with the user's
    // number of decimals, whatever it is asked for; the data of the user's
    // own language and country write it whole, as on every other system.
    const QLocale regional(QLocale().name());
#else
    const QLocale regional;
#endif
    return {regional.toCurrencyString(FiniteValue(value), QString(), 0), value,
            Figure::Form::Currency};
}

Figure PercentText(double value, int decimals) {
    const QLocale locale;
    return {locale.toString(FiniteValue(value * 100), 'f', decimals) + locale.percent(), value,
            Figure::Form::Percent, decimals};
}

Figure SignedFigure(double value) {
    return {SignedNumberText(value), value, Figure::Form::Signed};
}

Figure DigitsFigure(double value) {
    // Drops the first character, the sign's position, and keeps the magnitude as the value, so
    // "-.5" for -0.5 becomes ".5" with value 0.5.
    return {SignedNumberText(value).mid(1), std::fabs(value), Figure::Form::Signed};
}

// The regional texts round as the C locale's do: the same digits, other signs.
double ShownValue(const Figure& figure) {
    using Form = Figure::Form;
    NumberChars buffer;
    switch (figure.form) {
        case Form::Plain:
        case Form::Signed:
            return ParsedNumber(PlainNumberChars(figure.value, buffer));
        case Form::PercentSign:
            // Appending "e-2" divides by 100 in the parse itself: "12.5" becomes 0.125.
            return ParsedNumber(std::string(PlainNumberChars(figure.value, buffer)) + "e-2");
        case Form::Whole:
        case Form::GroupedWhole:
            return RoundedDecimalText(figure.value, 0).toDouble();
        case Form::OneDecimal:
            return RoundedDecimalText(figure.value, 1).toDouble();
        case Form::Currency:
            return QLocale::c().toString(figure.value, 'f', 0).toDouble();
        case Form::Percent:
            // With value 0.125 and decimals 1 the text is "12.5e-2", which parses to 0.125, as
            // Percent's text shows 12.5%.
            return (QLocale::c().toString(figure.value * 100, 'f', figure.decimals) +
                    QLatin1String("e-2"))
                .toDouble();
    }
    // Reached only for a form value outside the enumerators.
    return figure.value;
}

double RoundHalfEven(double value, int places) {
    // Powers of ten up to 1E22 are exact doubles, as pow gives them.
    constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                       1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                       1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // Places from 0 to 22 take an exact power from the table; others, negative ones included, go
    // through pow, so places -2 rounds to hundreds.
    const double scale =
        places >= 0 && places <= 22 ? kPowersOfTen[places] : std::pow(10.0, places);
    // nearbyint rounds in the current rounding mode, by default to nearest with ties to even:
    // 0.125 with places 2 gives 12.5, then 12, then 0.12.
    return std::nearbyint(value * scale) / scale;
}

double FloorWhole(double value) {
    return std::floor(value);
}
