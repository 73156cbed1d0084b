/*
 * Gathers, period by period, the figures that a team's results files carry for every company of an
 * industry. ReadResultsHistory builds each file's path from a session holding the folder,
 * industry, company and period, and reads it with ReadResultsFile into one scratch record.
 * FiguresOf copies the wanted cells out before the next file is read. A failure is sorted by
 * IsAbsent: a missing file or folder is held back and listed only if a later period has a file,
 * while any other failure is always listed.
 */
#include "results/ResultsHistory.h"

#include <algorithm>
#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "results/ResultsFile.h"

namespace {

// Only these two numbers count as "no file here". Any other failure, such as a file that ends
// early, means the file exists but could not be read.
bool IsAbsent(const Failure& failure) {
    return failure.Number() == FailureNumber::FileNotFound ||
           failure.Number() == FailureNumber::PathNotFound;
}

// Copies five figures for companies 1 to CompanyCount, company c landing at index c - 1. A
// CompanyCount of zero or less gives an empty list for the period.
PeriodFigures FiguresOf(const GlobalVariables& read, std::int16_t period) {
    PeriodFigures figures{period, {}};
    const ResultsRecord& r = read.Results;
    for (int c = 1; c <= read.Session.CompanyCount; ++c) {
        figures.companies.push_back({r.SbuResults(SbuItem::Sales, Slot::CompanyTotal, c),
                                     r.CompanyResults(CompanyItem::ProfitAfterTaxes, c),
                                     r.CompanyResults(CompanyItem::DividendsPaid, c),
                                     r.CompanyResults(CompanyItem::StockPrice, c),
                                     r.CompanyResults(CompanyItem::SharesOutstanding, c)});
    }
    return figures;
}

}  // namespace

ResultsHistory ReadResultsHistory(const QString& folder, const QString& industry,
                                  std::int16_t company) {
    // Only the fields ResultsFile needs to name the file are set; the period is changed on each
    // pass of the loop.
    SessionState names;
    names.FileLocation = folder;
    names.Industry = industry;
    names.CompanyNo = company;
    // One scratch record for every file: a file that is read whole writes
    // each cell kept below, and one that fails is dropped.
    auto scratch = std::make_unique<GlobalVariables>();

    ResultsHistory history;
    std::vector<LeftOutPeriod> absent;
    // The latest period that has a file, whether it was read or failed; 0 while none has been
    // seen.
    std::int16_t lastPresent = 0;
    for (std::int16_t period = 1; period <= kHistoryPeriods; ++period) {
        names.Period = period;
        try {
            ReadResultsFile(*scratch, ResultsFile(names), company);
            history.periods.push_back(FiguresOf(*scratch, period));
            lastPresent = period;
        } catch (const Failure& failure) {
            // Missing files wait in absent until it is known whether a later period has a file;
            // every other failure goes straight to the result.
            auto& list = IsAbsent(failure) ? absent : history.leftOut;
            list.push_back({period, failure.Number(), failure.Description()});
            // A damaged file still shows the period exists, so missing periods before it stay
            // listed.
            if (!IsAbsent(failure)) {
                lastPresent = period;
            }
        }
    }

    // Example: files for periods 1, 2 and 5 only give lastPresent 5, so periods 3 and 4 are listed
    // and 6 onwards dropped. With no file at all, lastPresent stays 0 and the floor of 1 keeps
    // period 1's failure, so the caller has a message to show.
    const std::int16_t listedUpTo = std::max<std::int16_t>(lastPresent, 1);
    for (const LeftOutPeriod& missing : absent) {
        if (missing.period <= listedUpTo) {
            history.leftOut.push_back(missing);
        }
    }
    // The appended absent periods come after the read failures, so sorting restores period order.
    // Each period occurs once, so an unstable sort is enough.
    std::sort(history.leftOut.begin(), history.leftOut.end(),
              [](const LeftOutPeriod& a, const LeftOutPeriod& b) { return a.period < b.period; });
    return history;
}
