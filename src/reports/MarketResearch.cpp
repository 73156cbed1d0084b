#include "reports/MarketResearch.h"

#include <algorithm>
#include <cmath>

#include "base/SessionState.h"

namespace {

// The records declare companies 0..13.
constexpr int kLastRecordCompany = 13;

constexpr double kHighestWholeBudget = 31;

}  // namespace

MarketResearchSelection SelectMarketResearch(double budget) {
    const bool whole = budget >= 0 && budget <= kHighestWholeBudget && budget == std::floor(budget);
    const int bits = whole ? static_cast<int>(budget) : 0;
    MarketResearchSelection selection;
    selection.EconomicForecast = (bits & 1) != 0;
    selection.SalesForceAndCapacity = (bits & 2) != 0;
    selection.Industry10K = (bits & 4) != 0 || budget >= 28;
    selection.IndustrySpendingAndAverages = (bits & 8) != 0 || budget >= 24;
    selection.EstimatedPrices = budget >= 16;
    return selection;
}

int ListedCompanyCount(const SessionState& session) {
    return std::clamp(static_cast<int>(session.CompanyCount), 0, kLastRecordCompany);
}
