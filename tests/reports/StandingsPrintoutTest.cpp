/*
 * Checks the standings printout. SetUp writes the history folder into a temporary directory. Print
 * reads the team history for industry B and the history company, then captures the lines
 * PrintStandings gives a ReportPrinter. The tests rebuild the expected heading and table from the
 * same HistoryPeriods data, using Fixed and Row.
 */
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>

#include "base/SessionState.h"
#include "printing/ReportPrinter.h"
#include "reports/Standings.h"
#include "reports/StandingsPrintout.h"
#include "support/HistoryFolder.h"
#include "support/PrintedLines.h"

namespace {

// The shortest decimal text that reads back as value, without an exponent.
QString Fixed(double value) {
    char text[64];
    // Fixed format without a precision gives the shortest digits that read back exactly, so
    // 1000000.0 becomes 1000000, where QString::number's default would give 1e+06.
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed).ptr;
    return QString::fromLatin1(text, end - text);
}

// The table's columns: marker in column 9, then rank (11-14), change
// (15-22), company (23-27), sales (28-39), profit (40-49), stock price
// (50-58), market value (59-72) and earnings per share (73-79), each
// right-aligned.
QString Row(bool team, const QStringList& cells) {
    // The widths add up to 69, the length of the dashed rules. After the 10-character marker
    // prefix, a row is 79 characters wide.
    const int widths[] = {4, 8, 5, 12, 10, 9, 14, 7};
    QString line =
        QString(8, QLatin1Char(' ')) + (team ? QStringLiteral("* ") : QStringLiteral("  "));
    for (int at = 0; at < 8; ++at) {
        line += cells[at].rightJustified(widths[at]);
    }
    return line;
}

class StandingsPrintout : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        WriteHistoryFolder(folder_.path() + QLatin1Char('/'));
    }

    QStringList Print(const QString& name) {
        SessionState session;
        session.FileLocation = folder_.path() + QLatin1Char('/');
        session.Industry = QStringLiteral("B");
        session.CompanyNo = kHistoryCompany;
        const TeamHistory history = ReadTeamHistory(session, name);
        // The team name appears only in the heading, so the table test passes an empty one.
        return PrintedLines([&](ReportPrinter& printer) { PrintStandings(printer, history); });
    }

    QTemporaryDir folder_;
};

TEST_F(StandingsPrintout, HeadsThePageWithTheIndustryAndTheTeam) {
    const QStringList lines = Print(QStringLiteral("Acme Widgets"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[3], QString(21, QLatin1Char(' ')) +
                            QStringLiteral("THE BRAVANTELLE:    HISTORY AND STANDINGS"));
    EXPECT_EQ(lines[5], QStringLiteral("          Industry B          Co. 3 (Acme Widgets)"));
    EXPECT_EQ(lines[4], lines[6]);
    EXPECT_EQ(lines[4].trimmed(), QString(69, QLatin1Char('-')));
}

// Every period read in order, three a page, each company in rank order, ties
// in company order; the periods left out close the printout.
TEST_F(StandingsPrintout, ListsEachPeriodInRankOrder) {
    const QStringList lines = Print(QString());
    qsizetype at = lines.indexOf(QStringLiteral("          PERIOD 1"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(lines[at + 1], Row(false, {"Rank", "Change", "Co.", "Sales", "Profit", "Stock $",
                                         "Market value", "EPS"}));
    int onPage = 0;
    for (const HistoryPeriod& period : HistoryPeriods()) {
        // Three periods a page.
        if (onPage++ == 3) {
            EXPECT_EQ(lines.value(at++), QStringLiteral("\f"));
            onPage = 1;
        }
        ASSERT_EQ(lines.value(at), QStringLiteral("          PERIOD %1").arg(period.period));
        std::vector<HistoryRow> ranked = period.rows;
        // stable_sort keeps the fixture's company order among equal ranks, which is the order the
        // printout uses for ties.
        std::stable_sort(ranked.begin(), ranked.end(),
                         [](const HistoryRow& a, const HistoryRow& b) { return a.rank < b.rank; });
        // Skips the period heading and the column header row.
        at += 2;
        for (const HistoryRow& row : ranked) {
            const QString change =
                row.rankChange ? QString::asprintf("%+d", *row.rankChange) : QString();
            EXPECT_EQ(
                lines.value(at++).toStdString(),
                Row(row.company == kHistoryCompany,
                    {QString::number(row.rank), change == "+0" ? "0" : change,
                     QString::number(row.company), Fixed(row.sales), Fixed(row.profitAfterTax),
                     Fixed(row.stockPrice), Fixed(row.stockPrice * ReportedShares(row)),
                     QLatin1String(row.earningsPerShare)})
                    .toStdString());
        }
        EXPECT_EQ(lines.value(at++), QString());
    }
    // Periods 3 and 4 are not printed but listed last with their reasons, followed only by the
    // closing form feed.
    EXPECT_EQ(lines.value(at),
              QStringLiteral("          Periods left out: 3 (no file), 4 (error 62)"));
    EXPECT_EQ(lines.mid(at + 1), QStringList{QStringLiteral("\f")});
}

}  // namespace
