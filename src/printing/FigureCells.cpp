#include "printing/FigureCells.h"

#include <QLocale>

#include <cmath>

#include "printing/Formatting.h"

namespace {

// Characters that the format shows as they are.
QString Literal(const QString& text) {
    return text.isEmpty() ? text : QLatin1Char('"') + text + QLatin1Char('"');
}

// One section of the regional currency's format, read off the currency text
// of a sample with its digits grouped: "$1,234,567" gives "$"#,##0.
QString CurrencySection(const QLocale& locale, double sample) {
    const QString text = locale.toCurrencyString(sample, QString(), 0);
    const QString digits = locale.toString(std::fabs(sample), 'f', 0);
    const qsizetype at = text.indexOf(digits);
    if (at < 0) {
        return QStringLiteral("#,##0");
    }
    return Literal(text.left(at)) + QStringLiteral("#,##0") + Literal(text.mid(at + digits.size()));
}

// The figure's digits as PlainNumberText and SignedNumberText write them:
// "0" or "0.00", "#.00" where no zero stands before the point, "00" for the
// last two digits of a number ("07"). Empty for anything else (an exponent,
// which only the general format writes).
std::optional<QString> DigitsFormat(const QString& digits) {
    const QString unsigned_ = digits.startsWith(QLatin1Char('-')) ? digits.mid(1) : digits;
    const qsizetype point = unsigned_.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? unsigned_ : unsigned_.left(point);
    const QString fraction = point < 0 ? QString() : unsigned_.mid(point + 1);
    const auto allDigits = [](const QString& part) {
        for (const QChar c : part) {
            if (!c.isDigit()) {
                return false;
            }
        }
        return true;
    };
    if (!allDigits(whole) || !allDigits(fraction) || (whole.isEmpty() && fraction.isEmpty())) {
        return std::nullopt;
    }
    if (fraction.isEmpty()) {
        return whole.startsWith(QLatin1Char('0')) ? QString(whole.size(), QLatin1Char('0'))
                                                  : QStringLiteral("0");
    }
    return (whole.isEmpty() ? QStringLiteral("#.") : QStringLiteral("0.")) +
           QString(fraction.size(), QLatin1Char('0'));
}

std::optional<QString> NumberFormatOf(const Figure& figure) {
    using Form = Figure::Form;
    const QString shown = figure.text.trimmed();
    switch (figure.form) {
        case Form::Plain:
        case Form::Signed:
            return DigitsFormat(shown);
        case Form::PercentSign: {
            const std::optional<QString> digits = DigitsFormat(shown.chopped(1));
            return digits ? std::optional(*digits + QLatin1Char('%')) : std::nullopt;
        }
        case Form::Whole:
            return QStringLiteral("0;-0;");
        case Form::GroupedWhole:
            return QStringLiteral("#,##0;-#,##0;");
        case Form::OneDecimal:
            return QStringLiteral("0.0");
        case Form::Currency: {
            const QLocale locale;
            return CurrencySection(locale, 1234567) + QLatin1Char(';') +
                   CurrencySection(locale, -1234567);
        }
        case Form::Percent:
            return QStringLiteral("#,##0") +
                   (figure.decimals > 0
                        ? QLatin1Char('.') + QString(figure.decimals, QLatin1Char('0'))
                        : QString()) +
                   QLatin1Char('%');
    }
    return std::nullopt;
}

}  // namespace

std::optional<FigureCell> CellOfFigure(const Figure& figure) {
    const std::optional<QString> format = NumberFormatOf(figure);
    if (!format) {
        return std::nullopt;
    }
    return FigureCell{ShownValue(figure), *format};
}
