/*
 * Builds the history test folder from a fixed table of periods. Each readable period becomes a
 * GlobalVariables that holds only the figures the history reads, is turned into text by
 * ResultsFileWriter for kHistoryCompany, and is saved under a Data3.B name. The damaged period
 * goes through the same writer, but only its first sixteen steps are saved, so its file ends
 * early. HistoryPeriods returns the same table the files came from, so tests can compare what was
 * read with each row's expected per-share strings, ranks and rank changes.
 */
#include "support/HistoryFolder.h"

#include <memory>

#include "base/GlobalVariables.h"
#include "support/ResultsFileWriter.h"

namespace {

// Per-share figures: amount × 1000 / shares, rounded to cents with halves to
// even (0.125 gives 0.12, -0.0625 gives -0.06).
const std::vector<HistoryPeriod> kPeriods = {
    {1,
     {{1, 1000, 100, 50, 20, 800000, "0.12", "0.06", 2, std::nullopt},
      {2, 1200.5, 1000, 0, 25, 0, "1.25", "0", 1, std::nullopt},
      {3, 900, -250, 10, 20, 1000000, "-0.25", "0.01", 2, std::nullopt}}},
    {2,
     {{1, 1500, 333, 100, 30, 0, "0.42", "0.12", 2, 0},
      {2, 1100, -50, 0, 18, 800000, "-0.06", "0", 3, -2},
      {3, 123456789, 2000, 400, 45.5, 1000000, "2", "0.4", 1, 1}}},
    // Period 3 missing, period 4 damaged: period 5 has no rank changes.
    {5,
     {{1, 2000, 0, 0, 12, 900000, "0", "0", 3, std::nullopt},
      {2, 2500.25, 450, 90, 40, 900000, "0.5", "0.1", 1, std::nullopt},
      {3, 3000, 1500, 300, 40, 1200000, "1.25", "0.25", 1, std::nullopt}}},
    {6,
     {{1, 2100, 210, 0, 15, 700000, "0.3", "0", 3, 0},
      {2, 2600, 520, 0, 38, 900000, "0.58", "0", 2, -1},
      {3, 3300, 1800, 360, 52.75, 1200000, "1.5", "0.3", 1, 0},
      {4, 500, -80, 0, 5, 0, "-0.1", "0", 4, std::nullopt}}},
};

// Its expected per-share text is empty and its ranks are zero because only the written figures of
// this period matter.
const HistoryPeriod kDamagedPeriod = {kHistoryDamagedPeriod,
                                      {{1, 1700, 100, 0, 22, 800000, "", "", 0, std::nullopt},
                                       {2, 1300, 200, 0, 21, 800000, "", "", 0, std::nullopt},
                                       {3, 1900, 300, 0, 44, 1000000, "", "", 0, std::nullopt}}};

// The company count comes from the number of rows, so each row's company should lie in 1 to
// rows.size(). The GlobalVariables is destroyed on return, which works because the
// ResultsFileWriter constructor has already turned every value it uses into text lines.
ResultsFileWriter WriterFor(const HistoryPeriod& period) {
    auto values = std::make_unique<GlobalVariables>();
    values->Session.Industry = QStringLiteral("B");
    values->Session.Period = period.period;
    values->Session.CompanyCount = static_cast<std::int16_t>(period.rows.size());
    values->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
    ResultsRecord& r = values->Results;
    for (const HistoryRow& row : period.rows) {
        r.SbuResults(SbuItem::Sales, Slot::CompanyTotal, row.company) = row.sales;
        r.CompanyResults(CompanyItem::ProfitAfterTaxes, row.company) = row.profitAfterTax;
        r.CompanyResults(CompanyItem::DividendsPaid, row.company) = row.dividendsPaid;
        r.CompanyResults(CompanyItem::StockPrice, row.company) = row.stockPrice;
        r.CompanyResults(CompanyItem::SharesOutstanding, row.company) = row.sharesOutstanding;
    }
    return ResultsFileWriter(*values, kHistoryCompany);
}

}  // namespace

const std::vector<HistoryPeriod>& HistoryPeriods() {
    return kPeriods;
}

double ReportedShares(const HistoryRow& row) {
    // A written zero is reported as 800000; for example, period 1's company 2 writes 0 shares and
    // is reported with 800000.
    return row.sharesOutstanding == 0 ? 800000 : row.sharesOutstanding;
}

void WriteHistoryFolder(const QString& folder) {
    for (const HistoryPeriod& period : kPeriods) {
        // Only period 5 gets the capitalised name DATA3.B5, so the folder mixes letter cases.
        // Period 3 is not in kPeriods, so no file is written for it.
        const QString name = period.period == 5 ? QStringLiteral("DATA3.B5")
                                                : QStringLiteral("Data3.B%1").arg(period.period);
        // The name is appended directly to folder, so folder must end with "/".
        WriterFor(period).Write(folder + name);
    }
    // Cut after the profits, prices and sales of every company: the shares
    // are missing, so the reading fails with error 62.
    WriteFileBytes(folder + QStringLiteral("Data3.B4"),
                   WriterFor(kDamagedPeriod).BytesThroughStep(16));
}
