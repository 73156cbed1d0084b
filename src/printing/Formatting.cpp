#include "printing/Formatting.h"

#include <QLocale>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "app/NumberText.h"

namespace {

// The value's decimal digits as the user sees them (15 significant digits),
// rounded to places decimals with halves away from zero; plain digits with a
// '.' and a leading '-' for a negative result.
QString RoundedDecimalText(double value, int places) {
    char buffer[64];
    const char* const end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                          std::chars_format::scientific, 14)
                                .ptr;
    std::string text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);  // 15 digits
    const int exponent = std::stoi(text.substr(e + 1));
    // value = 0.d1d2...d15 × 10^(exponent + 1)
    int integerDigits = exponent + 1;
    const int keep = integerDigits + places;
    if (keep <= 0) {
        // Below the last kept place: 0, or one unit of that place.
        const bool roundsUp = keep == 0 && digits[0] >= '5';
        const std::string unit = roundsUp ? "1" : "0";
        const std::string out = places == 0 ? unit : "0." + std::string(places - 1, '0') + unit;
        const QString q = QString::fromLatin1(out);
        return value < 0 && roundsUp ? QLatin1Char('-') + q : q;
    }
    std::string kept;
    if (keep < static_cast<int>(digits.size())) {
        const bool roundUp = digits[keep] >= '5';
        kept = digits.substr(0, keep);
        if (roundUp) {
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
        kept = digits + std::string(keep - digits.size(), '0');
    }
    std::string whole = integerDigits > 0 ? kept.substr(0, integerDigits) : "0";
    std::string fraction = kept.substr(std::max(integerDigits, 0));
    if (integerDigits < 0) {
        fraction = std::string(-integerDigits, '0') + fraction;
    }
    while (whole.size() > 1 && whole.front() == '0') {
        whole.erase(0, 1);
    }
    std::string out = places > 0 ? whole + "." + fraction : whole;
    const bool zero = out.find_first_not_of("0.") == std::string::npos;
    const QString q = QString::fromLatin1(out);
    return (value < 0 && !zero) ? QLatin1Char('-') + q : q;
}

QString GroupThousands(const QString& digits) {
    const bool negative = digits.startsWith(QLatin1Char('-'));
    QString plain = negative ? digits.mid(1) : digits;
    for (qsizetype at = plain.size() - 3; at > 0; at -= 3) {
        plain.insert(at, QLatin1Char(','));
    }
    return negative ? QLatin1Char('-') + plain : plain;
}

QString FillCharacterPicture(QStringView text, QStringView picture) {
    const qsizetype places = picture.count(u'@');
    const qsizetype overflow = std::max<qsizetype>(text.size() - places, 0);
    QString result(overflow + picture.size(), Qt::Uninitialized);
    QChar* out = result.data() + result.size();
    qsizetype next = text.size() - 1;
    for (qsizetype at = picture.size() - 1; at >= 0; --at) {
        if (picture[at] == u'@') {
            *--out = next >= 0 ? text[next--] : QLatin1Char(' ');
        } else {
            *--out = picture[at];
        }
    }
    std::copy(text.begin(), text.begin() + overflow, result.data());
    return result;
}

// The picture's characters, held without a heap allocation however the
// caller spelled the picture.
class Picture {
public:
    explicit Picture(QAnyStringView picture) {
        picture.visit([this](auto view) { Assign(view); });
    }

    QStringView View() const { return QStringView(units_.constData(), units_.size()); }

private:
    void Assign(QStringView view) { units_.append(view.utf16(), view.size()); }
    void Assign(QLatin1String view) {
        for (const char c : view) {
            units_.append(static_cast<unsigned char>(c));
        }
    }
    void Assign(QUtf8StringView view) { Assign(QStringView(view.toString())); }

    QVarLengthArray<char16_t, 32> units_;
};

}  // namespace

QString FormatPicture(double value, QAnyStringView pictureText) {
    const Picture held(pictureText);
    const QStringView picture = held.View();
    if (picture.isEmpty()) {
        return PlainNumberText(value);
    }
    if (picture.contains(u'@')) {
        return FillCharacterPicture(PlainNumberText(value), picture);
    }
    if (!std::isfinite(value)) {
        return PlainNumberText(value);
    }
    if (picture == u"0.0") {
        return RoundedDecimalText(value, 1);
    }
    const QString whole = RoundedDecimalText(value, 0);
    if (whole == QLatin1String("0")) {
        return QString();
    }
    return picture.contains(u',') ? GroupThousands(whole) : whole;
}

QString FormatPicture(const QString& text, QAnyStringView picture) {
    return FillCharacterPicture(text, Picture(picture).View());
}

QString FormatPicture(double value) {
    return PlainNumberText(value);
}

QString CurrencyText(double value) {
    return QLocale().toCurrencyString(value, QString(), 0);
}

QString PercentText(double value, int decimals) {
    const QLocale locale;
    return locale.toString(value * 100, 'f', decimals) + locale.percent();
}

double RoundHalfEven(double value, int places) {
    const double scale = std::pow(10.0, places);
    return std::nearbyint(value * scale) / scale;
}

double FloorWhole(double value) {
    return std::floor(value);
}
