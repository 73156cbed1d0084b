#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

#include "results/ResultsHistory.h"

struct SessionState;

// One company in one period, with the figures that the industry 10-K derives.
struct CompanyStanding {
    std::int16_t company = 0;
    CompanyFigures figures;
    double sharesOutstanding = 0;  // a zero share count read as 800000, as the report does
    double marketValue = 0;        // stock price × shares outstanding, $
    double earningsPerShare = 0;   // single precision, rounded to cents, as the 10-K prints it
    double dividendsPerShare = 0;
    int rank = 0;  // 1 for the highest stock price; equal prices share the better rank
    // Places gained since the period before (negative: lost); empty when that
    // period was not read or did not have the company.
    std::optional<int> rankChange;
};

struct PeriodStandings {
    std::int16_t period = 0;
    std::vector<CompanyStanding> companies;  // in company order
};

// The standings of every period read, in period order.
std::vector<PeriodStandings> RankHistory(const ResultsHistory& history);

// Everything that the history shows for the session's team.
struct TeamHistory {
    QString industry;
    std::int16_t company = 0;
    QString companyName;  // empty when not known
    std::vector<PeriodStandings> standings;
    std::vector<LeftOutPeriod> leftOut;
};

// Reads and ranks the results files of the session's folder, industry and
// company; touches nothing of the session's records.
TeamHistory ReadTeamHistory(const SessionState& session, const QString& companyName);

// "History3.B": the name of the history's printout and the start of every
// file saved from it.
QString HistoryName(const TeamHistory& history);

// "Co. 3", or "Co. 3 (Acme Widgets)" with a name.
QString CompanyLabel(std::int16_t company, const QString& name = QString());

// "+2", "-1", "0"; empty when there is no period to compare with.
QString RankChangeText(const std::optional<int>& change);

// "Periods left out: 3 (no file), 4 (error 62)", or "No period left out."
QString LeftOutSummary(const std::vector<LeftOutPeriod>& leftOut);

// The measures that the history compares across periods.
enum class Measure { Sales, ProfitAfterTax, StockPrice, MarketValue, EarningsPerShare };
inline constexpr Measure kMeasures[] = {Measure::Sales, Measure::ProfitAfterTax,
                                        Measure::StockPrice, Measure::MarketValue,
                                        Measure::EarningsPerShare};

double MeasureValue(const CompanyStanding& standing, Measure measure);
// "Sales", "Profit after tax" ...
QString MeasureName(Measure measure);
// "000 $" or "$".
QString MeasureUnit(Measure measure);
