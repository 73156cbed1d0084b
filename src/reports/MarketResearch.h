#pragma once

// The studies that a market research budget buys.
struct MarketResearchSelection {
    bool EconomicForecast = false;
    bool SalesForceAndCapacity = false;
    bool IndustrySpendingAndAverages = false;
    bool EstimatedPrices = false;
    bool Industry10K = false;
};

// The whole budgets 0 to 31 buy one study per bit (1 forecast, 2 sales force,
// 4 10-K, 8 spending, 16 prices); a budget with a fraction or above 31 buys
// only the studies that a threshold selects.
MarketResearchSelection SelectMarketResearch(double budget);
