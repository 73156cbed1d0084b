/*
 * Turns the results history into per-period standings, and supplies the labels and measure lookups
 * that the printout, CSV and workbook share. RankHistory numbers each period's companies by their
 * position, ranks them by stock price, and compares them with the period just before when that
 * period was read. ReadTeamHistory reads the session's files and passes them through RankHistory.
 * The remaining functions only format text or pick values; none holds state.
 */
#include "reports/Standings.h"

#include <QStringList>

#include "base/Failure.h"
#include "base/SessionState.h"
#include "reports/PerShareFigures.h"

namespace {

// Market value and both per-share figures use the count that SharesOutstanding returns, not the
// raw field, so they follow the substitution noted on that field.
CompanyStanding StandingOf(std::int16_t company, const CompanyFigures& figures) {
    CompanyStanding standing;
    standing.company = company;
    standing.figures = figures;
    standing.sharesOutstanding = SharesOutstanding(figures.sharesOutstanding);
    standing.marketValue = figures.stockPrice * standing.sharesOutstanding;
    standing.earningsPerShare = PerShareDollars(figures.profitAfterTax, standing.sharesOutstanding);
    standing.dividendsPerShare = PerShareDollars(figures.dividendsPaid, standing.sharesOutstanding);
    return standing;
}

// Rank is 1 plus the number of companies with a strictly higher stock price, found by comparing
// every pair. Prices 30, 25, 25, 20 give ranks 1, 2, 2, 4, so tied companies share a rank and the
// next rank is skipped.
void Rank(std::vector<CompanyStanding>& companies) {
    for (CompanyStanding& standing : companies) {
        standing.rank = 1;
        for (const CompanyStanding& other : companies) {
            if (other.figures.stockPrice > standing.figures.stockPrice) {
                ++standing.rank;
            }
        }
    }
}

// before must hold company k at index k-1, as RankHistory builds it. The change is the earlier
// rank minus the current one: rank 4 before and 2 now gives +2. A company past the end of before
// keeps an empty change, and company 0 wraps to a huge index that fails the same check.
void CompareWith(std::vector<CompanyStanding>& companies,
                 const std::vector<CompanyStanding>& before) {
    for (CompanyStanding& standing : companies) {
        const std::size_t at = static_cast<std::size_t>(standing.company - 1);
        if (at < before.size()) {
            standing.rankChange = before[at].rank - standing.rank;
        }
    }
}

}  // namespace

std::vector<PeriodStandings> RankHistory(const ResultsHistory& history) {
    std::vector<PeriodStandings> standings;
    for (const PeriodFigures& period : history.periods) {
        PeriodStandings ranked{period.period, {}};
        // Company numbers come from position in the period's figures, starting at 1.
        for (std::size_t at = 0; at < period.companies.size(); ++at) {
            ranked.companies.push_back(
                StandingOf(static_cast<std::int16_t>(at + 1), period.companies[at]));
        }
        Rank(ranked.companies);
        // Ranks are compared only when the last period ranked is exactly one before this one. If
        // periods 2 and 4 were read and 3 was left out, period 4's changes stay empty.
        if (!standings.empty() && standings.back().period == period.period - 1) {
            CompareWith(ranked.companies, standings.back().companies);
        }
        standings.push_back(std::move(ranked));
    }
    return standings;
}

TeamHistory ReadTeamHistory(const SessionState& session, const QString& companyName) {
    const ResultsHistory history =
        ReadResultsHistory(session.FileLocation, session.Industry, session.CompanyNo);
    return TeamHistory{session.Industry, session.CompanyNo, companyName, RankHistory(history),
                       history.leftOut};
}

QString HistoryName(const TeamHistory& history) {
    return QStringLiteral("History%1.%2").arg(history.company).arg(history.industry);
}

QString CompanyLabel(std::int16_t company, const QString& name) {
    const QString label = QStringLiteral("Co. ") + QString::number(company);
    return name.isEmpty() ? label : QStringLiteral("%1 (%2)").arg(label, name);
}

// Only a positive change gets a sign added, because QString::number already writes the minus of a
// negative change; 0 prints as "0".
QString RankChangeText(const std::optional<int>& change) {
    if (!change) {
        return QString();
    }
    return *change > 0 ? QLatin1Char('+') + QString::number(*change) : QString::number(*change);
}

QString LeftOutSummary(const std::vector<LeftOutPeriod>& leftOut) {
    if (leftOut.empty()) {
        return QStringLiteral("No period left out.");
    }
    QStringList periods;
    for (const LeftOutPeriod& period : leftOut) {
        // Only the file-not-found failure is given words; any other failure shows its number.
        const QString why = period.failureNumber == FailureNumber::FileNotFound
                                ? QStringLiteral("no file")
                                : QStringLiteral("error %1").arg(period.failureNumber);
        periods << QStringLiteral("%1 (%2)").arg(period.period).arg(why);
    }
    // The heading is singular for exactly one period.
    const QString heading = leftOut.size() == 1 ? QStringLiteral("Period left out: ")
                                                : QStringLiteral("Periods left out: ");
    return heading + periods.join(QStringLiteral(", "));
}

double MeasureValue(const CompanyStanding& standing, Measure measure) {
    switch (measure) {
        case Measure::Sales:
            return standing.figures.sales;
        case Measure::ProfitAfterTax:
            return standing.figures.profitAfterTax;
        case Measure::StockPrice:
            return standing.figures.stockPrice;
        case Measure::MarketValue:
            return standing.marketValue;
        case Measure::EarningsPerShare:
            return standing.earningsPerShare;
    }
    // This is reached only for a value outside the enumerators; MeasureName and MeasureUnit return
    // empty strings in that case.
    return 0;
}

QString MeasureName(Measure measure) {
    switch (measure) {
        case Measure::Sales:
            return QStringLiteral("Sales");
        case Measure::ProfitAfterTax:
            return QStringLiteral("Profit after tax");
        case Measure::StockPrice:
            return QStringLiteral("Stock price");
        case Measure::MarketValue:
            return QStringLiteral("Market value");
        case Measure::EarningsPerShare:
            return QStringLiteral("Earnings per share");
    }
    return QString();
}

QString MeasureUnit(Measure measure) {
    switch (measure) {
        case Measure::Sales:
        case Measure::ProfitAfterTax:
            return QStringLiteral("000 $");
        case Measure::StockPrice:
        case Measure::MarketValue:
        case Measure::EarningsPerShare:
            return QStringLiteral("$");
    }
    return QString();
}
