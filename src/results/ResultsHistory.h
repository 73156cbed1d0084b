#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "base/SessionState.h"

// The figures that every results file carries for each company of the
// industry, kept for every period of the team's folder so that the periods
// can be compared.
struct CompanyFigures {
    double sales = 0;              // total sales, 000 $
    double profitAfterTax = 0;     // 000 $
    double dividendsPaid = 0;      // 000 $
    double stockPrice = 0;         // $ per share
    double sharesOutstanding = 0;  // as the file holds it, 0 included
};

struct PeriodFigures {
    std::int16_t period = 0;                // from the file's name
    std::vector<CompanyFigures> companies;  // company c at index c - 1, up to CompanyCount
};

// A period whose results file could not be read, or that is missing before
// the last period present.
struct LeftOutPeriod {
    std::int16_t period = 0;
    std::int16_t failureNumber = 0;  // 53 (or 76) when there is no file
    QString description;
};

struct ResultsHistory {
    std::vector<PeriodFigures> periods;  // in period order
    std::vector<LeftOutPeriod> leftOut;  // in period order
};

// Every period a results file can hold, past the configuration screen's twelve.
inline constexpr std::int16_t kHistoryPeriods = kLastIndexPeriod;

// Reads the results files Data<company>.<industry><p> of folder (which ends
// with the separator) for p = 1 to kHistoryPeriods, each into a record of its
// own. A file that fails in any way is left out with its failure; a missing
// file is left out silently when no later period has a file, so that an
// industry in period 4 does not list the periods after it. With no file at all,
// period 1 is left out with its failure (53, or 76 for a missing folder).
ResultsHistory ReadResultsHistory(const QString& folder, const QString& industry,
                                  std::int16_t company);
