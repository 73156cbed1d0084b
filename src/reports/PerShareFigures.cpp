#include "reports/PerShareFigures.h"

#include <cmath>

#include "base/NumberText.h"
#include "printing/Formatting.h"

namespace {

constexpr double kSharesWhenNone = 800000;

}  // namespace

double SharesOutstanding(ResultsRecord& results, int company) {
    double& shares = results.CompanyResults(CompanyItem::SharesOutstanding, company);
    if (shares == 0) {
        shares = kSharesWhenNone;
    }
    return shares;
}

double PerShareDollars(ResultsRecord& results, int company, CompanyItem amount) {
    const double shares = SharesOutstanding(results, company);
    const double perShare = ToSingle(results.CompanyResults(amount, company) * 1000 / shares);
    return ToSingle(RoundHalfEven(perShare, 2));
}

QString PerShareText(double dollars) {
    if (!std::isfinite(dollars)) {
        return PlainNumberText(dollars);
    }
    return PlainNumberText(RoundToSignificantDigits(dollars, 7));
}
