#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// A team folder with several periods of industry B for company 3, written by
// ResultsFileWriter: periods 1, 2, 5 and 6 can be read, period 3 is missing,
// period 4's file ends early (error 62) and period 5's name is in capitals
// (DATA3.B5). Every row carries the figures written to the file and, worked
// out by hand, what the history must make of them.
struct HistoryRow {
    std::int16_t company;
    double sales;
    double profitAfterTax;
    double dividendsPaid;
    double stockPrice;
    double sharesOutstanding;  // as written; 0 stands for 800000
    const char* earningsPerShare;
    const char* dividendsPerShare;
    int rank;
    std::optional<int> rankChange;
};

struct HistoryPeriod {
    std::int16_t period;
    std::vector<HistoryRow> rows;  // companies 1 to CompanyCount
};

inline constexpr std::int16_t kHistoryCompany = 3;
inline constexpr std::int16_t kHistoryMissingPeriod = 3;
inline constexpr std::int16_t kHistoryDamagedPeriod = 4;

// The readable periods, in order.
const std::vector<HistoryPeriod>& HistoryPeriods();

// The shares that the history reports for a row: 800000 for a zero.
double ReportedShares(const HistoryRow& row);

// Writes the folder's files into folder (which ends with "/").
void WriteHistoryFolder(const QString& folder);
