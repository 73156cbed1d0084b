#pragma once

#include <QByteArray>

#include <vector>

#include "reports/Standings.h"

// The standings of every period as comma-separated values: the header line
//   period,company,sales,profit_after_tax,dividends_paid,stock_price,
//   shares_outstanding,earnings_per_share,dividends_per_share
// then one line per company, by period and then company, each line ended by a
// line feed. Every field is a plain decimal number (PlainNumberText; the
// per-share figures as the industry 10-K prints them), which never holds a
// comma, a quote or a line break, so no field is quoted.
QByteArray StandingsCsv(const std::vector<PeriodStandings>& standings);
