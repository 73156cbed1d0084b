/*
 * Works out per-share dollars for the 10-K. SharesOutstanding replaces a zero count with 800,000
 * and writes it back. PerShareDollars divides an amount in thousands by that count, so 400 over
 * 800,000 shares gives 0.5.
 */
#include "reports/PerShareFigures.h"

#include <cmath>

#include "base/NumberText.h"
#include "printing/Formatting.h"

namespace {

constexpr double kSharesWhenNone = 800000;

}  // namespace

double SharesOutstanding(ResultsRecord& results, int company) {
    double& shares = results.CompanyResults(CompanyItem::SharesOutstanding, company);
    shares = SharesOutstanding(shares);
    return shares;
}

double SharesOutstanding(double stored) {
    return stored == 0 ? kSharesWhenNone : stored;
}

double PerShareDollars(ResultsRecord& results, int company, CompanyItem amount) {
    const double shares = SharesOutstanding(results, company);
    return PerShareDollars(results.CompanyResults(amount, company), shares);
}

double PerShareDollars(double amount, double shares) {
    return ToSingle(RoundHalfEven(ToSingle(amount * 1000 / shares), 2));
}

Figure PerShareFigure(double dollars) {
    // An infinite or NaN result skips the digit rounding and goes to the picture unchanged.
    return FormatPicture(std::isfinite(dollars) ? RoundToSignificantDigits(dollars, 7) : dollars);
}

QString PerShareText(double dollars) {
    return PerShareFigure(dollars).text;
}
