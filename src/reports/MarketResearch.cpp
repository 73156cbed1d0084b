/*
 * Maps a market research budget to the studies it buys. A fraction or a value above 31 clears the
 * bits, so 40 buys prices, spending and the 10-K, and 17.5 buys prices only.
 */
#include "reports/MarketResearch.h"

#include <cmath>

namespace {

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
