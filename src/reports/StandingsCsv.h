#pragma once

#include <QByteArray>

#include <cstdint>
#include <span>
#include <vector>

#include "reports/Standings.h"

// One column of the standings as the CSV and the workbook give them: its
// header and the number it holds for a company in a period.
struct StandingsColumn {
    const char* header;
    double (*number)(std::int16_t period, const CompanyStanding& standing);
    bool perShare = false;  // dollars and cents, as the industry 10-K prints them
};

// period, company, sales, profit_after_tax, dividends_paid, stock_price,
// shares_outstanding, earnings_per_share, dividends_per_share.
std::span<const StandingsColumn> StandingsColumns();

// The standings of every period as comma-separated values: the header line
//   period,company,sales,profit_after_tax,dividends_paid,stock_price,
//   shares_outstanding,earnings_per_share,dividends_per_share
// then one line per company, by period and then company, each line ended by a
// line feed. Every field is a plain decimal number (PlainNumberText; the
// per-share figures as the industry 10-K prints them), which never holds a
// comma, a quote or a line break, so no field is quoted.
QByteArray StandingsCsv(const std::vector<PeriodStandings>& standings);
