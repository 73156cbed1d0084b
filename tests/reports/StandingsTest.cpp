/*
 * Checks RankHistory against the expected standings of the history fixture. FixtureHistory turns
 * each fixture period into PeriodFigures. For each company, in the fixture's row order, it copies
 * the sales, profit after tax, dividends paid, stock price and shares outstanding.
 */
#include <gtest/gtest.h>

#include "reports/PerShareFigures.h"
#include "reports/Standings.h"
#include "support/HistoryFolder.h"

namespace {

ResultsHistory FixtureHistory() {
    ResultsHistory history;
    for (const HistoryPeriod& period : HistoryPeriods()) {
        PeriodFigures figures{period.period, {}};
        for (const HistoryRow& row : period.rows) {
            figures.companies.push_back({row.sales, row.profitAfterTax, row.dividendsPaid,
                                         row.stockPrice, row.sharesOutstanding});
        }
        history.periods.push_back(figures);
    }
    return history;
}

// Ranks by stock price with shared ranks for equal prices, changes only from
// the period just before, and the per-share figures of the 10-K.
TEST(Standings, RankAndDeriveEveryCompanyOfEveryPeriod) {
    const std::vector<PeriodStandings> standings = RankHistory(FixtureHistory());
    const std::vector<HistoryPeriod>& expected = HistoryPeriods();
    ASSERT_EQ(standings.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        EXPECT_EQ(standings[p].period, expected[p].period);
        ASSERT_EQ(standings[p].companies.size(), expected[p].rows.size());
        for (const HistoryRow& row : expected[p].rows) {
            // Standings keep companies in company-number order whatever their rank, so company n
            // sits at index n - 1.
            const CompanyStanding& standing = standings[p].companies[row.company - 1];
            SCOPED_TRACE(testing::Message()
                         << "period " << expected[p].period << " company " << row.company);
            EXPECT_EQ(standing.company, row.company);
            EXPECT_EQ(standing.rank, row.rank);
            EXPECT_EQ(standing.rankChange, row.rankChange);
            // Shares are compared with ReportedShares rather than the raw sharesOutstanding that
            // went in, and market value is the price times those shares.
            EXPECT_EQ(standing.sharesOutstanding, ReportedShares(row));
            EXPECT_EQ(standing.marketValue, row.stockPrice * ReportedShares(row));
            // Per-share figures are compared as the text PerShareText gives.
            EXPECT_EQ(PerShareText(standing.earningsPerShare), row.earningsPerShare);
            EXPECT_EQ(PerShareText(standing.dividendsPerShare), row.dividendsPerShare);
        }
    }
}

}  // namespace
