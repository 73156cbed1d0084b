/*
 * Tests ReadResultsHistory against results files written into a temporary folder, by
 * WriteHistoryFolder or ResultsFileWriter. Each test reads the folder for industry "B" with 3 as
 * the last argument. It then checks the periods that were read, and the periods that were left
 * out, by period and failure number. Each test gets its own QTemporaryDir, which removes the
 * folder when the fixture is destroyed, so files never carry over between tests.
 */
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "results/ResultsHistory.h"
#include "support/HistoryFolder.h"
#include "support/ResultsFileWriter.h"

namespace {

class ResultsHistoryReading : public testing::Test {
protected:
    // Stops the test at once if the temporary folder could not be made, since every path below
    // lies inside it.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // The trailing slash lets tests append a file name directly, as in Folder() + "Data3.B12".
    QString Folder() const { return folder_.path() + QLatin1Char('/'); }

    // Keeps only period and failure number of each left-out entry, in order, so a whole list
    // compares with a vector literal in one EXPECT_EQ; descriptions are checked separately.
    static std::vector<std::pair<std::int16_t, std::int16_t>> LeftOut(
        const ResultsHistory& history) {
        std::vector<std::pair<std::int16_t, std::int16_t>> periods;
        for (const LeftOutPeriod& period : history.leftOut) {
            periods.emplace_back(period.period, period.failureNumber);
        }
        return periods;
    }

    QTemporaryDir folder_;
};

TEST_F(ResultsHistoryReading, KeepsEveryCompanyOfEachReadablePeriod) {
    WriteHistoryFolder(Folder());
    const ResultsHistory history = ReadResultsHistory(Folder(), QStringLiteral("B"), 3);

    const std::vector<HistoryPeriod>& expected = HistoryPeriods();
    ASSERT_EQ(history.periods.size(), expected.size());
    for (std::size_t p = 0; p < expected.size(); ++p) {
        const PeriodFigures& read = history.periods[p];
        EXPECT_EQ(read.period, expected[p].period);
        // ASSERT rather than EXPECT so the loop below never indexes past the companies read.
        ASSERT_EQ(read.companies.size(), expected[p].rows.size()) << read.period;
        for (const HistoryRow& row : expected[p].rows) {
            // Companies are stored by number minus one, so company 1 is at index 0.
            const CompanyFigures& figures = read.companies[row.company - 1];
            // Names the period and company in any failing field check below.
            SCOPED_TRACE(testing::Message()
                         << "period " << read.period << " company " << row.company);
            EXPECT_EQ(figures.sales, row.sales);
            EXPECT_EQ(figures.profitAfterTax, row.profitAfterTax);
            EXPECT_EQ(figures.dividendsPaid, row.dividendsPaid);
            EXPECT_EQ(figures.stockPrice, row.stockPrice);
            EXPECT_EQ(figures.sharesOutstanding, row.sharesOutstanding);
        }
    }
}

// The missing period and the damaged one are named; the periods after the
// last file are not.
TEST_F(ResultsHistoryReading, NamesTheMissingAndTheDamagedPeriods) {
    WriteHistoryFolder(Folder());
    const ResultsHistory history = ReadResultsHistory(Folder(), QStringLiteral("B"), 3);

    using Left = std::vector<std::pair<std::int16_t, std::int16_t>>;
    // The vector comparison is ordered, so the missing period must come before the damaged one.
    EXPECT_EQ(LeftOut(history), (Left{{kHistoryMissingPeriod, FailureNumber::FileNotFound},
                                      {kHistoryDamagedPeriod, FailureNumber::InputPastEndOfFile}}));
    // The second entry is the damaged period, and its description must name the file it came from.
    EXPECT_TRUE(history.leftOut[1].description.contains(QStringLiteral("Data3.B4")));
}

// The instructor's program may run past the twelve periods that the
// configuration screen offers; the history takes every period that a results
// file can hold.
TEST_F(ResultsHistoryReading, ReadsThePeriodsPastTwelve) {
    for (std::int16_t period = 12; period <= 16; ++period) {
        // A fresh GlobalVariables for each period, so no value set for one file reaches the next.
        auto values = std::make_unique<GlobalVariables>();
        values->Session.Industry = QStringLiteral("B");
        values->Session.Period = period;
        values->Session.CompanyCount = 2;
        // Company 2's stock price is twice the period, e.g. 24 for period 12, and reads back at
        // companies[1].
        values->Results.CompanyResults(CompanyItem::StockPrice, 2) = period * 2;
        WriteFileBytes(Folder() + QStringLiteral("Data3.B%1").arg(period),
                       ResultsFileWriter(*values, 3).Bytes());
    }
    const ResultsHistory history = ReadResultsHistory(Folder(), QStringLiteral("B"), 3);

    ASSERT_EQ(history.periods.size(), 5u);
    for (std::int16_t period = 12; period <= 16; ++period) {
        // Period 12 is at index 0, since no earlier period has a file.
        const PeriodFigures& read = history.periods[period - 12];
        EXPECT_EQ(read.period, period);
        ASSERT_EQ(read.companies.size(), 2u);
        EXPECT_EQ(read.companies[1].stockPrice, period * 2);
    }
    EXPECT_EQ(history.leftOut.size(), 11u) << "periods 1 to 11 have no file";
}

TEST_F(ResultsHistoryReading, WithNothingReadablePeriodOneIsLeftOut) {
    const QString damagedOnly = Folder() + QStringLiteral("damaged/");
    ASSERT_TRUE(QDir().mkpath(damagedOnly));
    // The only file is too short to read, and is expected to give InputPastEndOfFile.
    WriteFileBytes(damagedOnly + QStringLiteral("Data3.B2"), "B\r\n");
    const QString empty = Folder() + QStringLiteral("empty/");
    ASSERT_TRUE(QDir().mkpath(empty));

    using Left = std::vector<std::pair<std::int16_t, std::int16_t>>;
    const struct {
        QString folder;
        Left leftOut;
    } rows[] = {
        {empty, {{1, FailureNumber::FileNotFound}}},
        {Folder() + QStringLiteral("none/"), {{1, FailureNumber::PathNotFound}}},
        {damagedOnly, {{1, FailureNumber::FileNotFound}, {2, FailureNumber::InputPastEndOfFile}}},
    };
    for (const auto& row : rows) {
        const ResultsHistory history = ReadResultsHistory(row.folder, QStringLiteral("B"), 3);
        // In every case nothing is read, yet period 1 is still reported as left out.
        EXPECT_TRUE(history.periods.empty()) << row.folder.toStdString();
        EXPECT_EQ(LeftOut(history), row.leftOut) << row.folder.toStdString();
    }
}

}  // namespace
