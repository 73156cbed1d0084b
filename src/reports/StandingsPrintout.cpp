/*
 * Prints the team's history as fixed-width text tables, one for each period read. Each row is
 * built by right-aligning values into picture widths, so the columns line up only because a
 * monospaced font is set first. PrintStandings prints the heading, starts a new page after every
 * three periods and ends with the left-out summary. The second overload opens a page device and
 * hands it to a ReportPrinter.
 */
#include "reports/StandingsPrintout.h"

#include <QStringList>

#include <algorithm>

#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/PrintDestination.h"
#include "printing/ReportPrinter.h"
#include "reports/PerShareFigures.h"
#include "reports/Standings.h"

namespace {

// The rule is 10 spaces and 69 dashes, so it runs from column 11 to column 79. That is the same
// span as the table, whose pictures are 4+8+5+12+10+9+14+7 = 69 characters wide.
const QString kRule = QString(10, QLatin1Char(' ')) + QString(69, QLatin1Char('-'));

// One column of the table: its heading and the picture that right-aligns
// heading and values alike.
struct Column {
    const char* heading;
    const char* picture;
};

constexpr Column kColumns[] = {
    {"Rank", "@@@@"},
    {"Change", "@@@@@@@@"},
    {"Co.", "@@@@@"},
    {"Sales", "@@@@@@@@@@@@"},
    {"Profit", "@@@@@@@@@@"},
    {"Stock $", "@@@@@@@@@"},
    {"Market value", "@@@@@@@@@@@@@@"},
    {"EPS", "@@@@@@@"},
};
// Three periods of twelve companies and the heading fill 54 lines: a period's
// table never runs over the end of a page.
constexpr std::size_t kPeriodsPerPage = 3;
constexpr int kMarkColumn = 9;
constexpr int kTableColumn = 11;

// QStringList::value gives an empty string for a missing index, so a short list leaves blank
// columns instead of failing.
QString Cells(const QStringList& values) {
    QString line;
    for (std::size_t at = 0; at < std::size(kColumns); ++at) {
        line += FormatPicture(values.value(static_cast<qsizetype>(at)), kColumns[at].picture);
    }
    return line;
}

QStringList Headings() {
    QStringList headings;
    for (const Column& column : kColumns) {
        headings << QLatin1String(column.heading);
    }
    return headings;
}

void PrintPeriod(ReportPrinter& p, const PeriodStandings& period, std::int16_t team) {
    // The sort works on a copy; stable_sort keeps tied companies in company order.
    std::vector<CompanyStanding> ranked = period.companies;
    std::stable_sort(
        ranked.begin(), ranked.end(),
        [](const CompanyStanding& a, const CompanyStanding& b) { return a.rank < b.rank; });
    p.Print(Tab(kTableColumn), "PERIOD ", QString::number(period.period));
    p.Print(Tab(kTableColumn), Cells(Headings()));
    for (const CompanyStanding& c : ranked) {
        const QString cells =
            Cells({QString::number(c.rank), RankChangeText(c.rankChange),
                   QString::number(c.company), PlainNumberText(c.figures.sales),
                   PlainNumberText(c.figures.profitAfterTax), PlainNumberText(c.figures.stockPrice),
                   PlainNumberText(c.marketValue), PerShareText(c.earningsPerShare)});
        p.Print(Tab(kMarkColumn), c.company == team ? "*" : "", Tab(kTableColumn), cells);
    }
    p.Print();
}

}  // namespace

void PrintStandings(ReportPrinter& p, const TeamHistory& history) {
    p.SetFontName(QStringLiteral("courier new"));
    p.SetFontSize(10);
    p.Print();
    p.Print();
    p.Print();
    p.Print(Tab(22), "THE BRAVANTELLE:    HISTORY AND STANDINGS");
    p.Print(kRule);
    p.Print(Tab(11), "Industry ", history.industry, Tab(31),
            CompanyLabel(history.company, history.companyName));
    p.Print(kRule);
    p.Print(Tab(11), "Ranked by stock price. Sales and profit in 000 $; * marks your company.");
    p.Print();
    for (std::size_t at = 0; at < history.standings.size(); ++at) {
        // A new page comes before the 4th, 7th and later periods, and never before the first.
        if (at > 0 && at % kPeriodsPerPage == 0) {
            p.NewPage();
        }
        PrintPeriod(p, history.standings[at], history.company);
    }
    p.Print(Tab(11), LeftOutSummary(history.leftOut));
    p.EndDoc();
}

void PrintStandings(PrintDestination& destination, const PrinterSetup& setup,
                    const TeamHistory& history) {
    // printer keeps a reference to the device, so device is declared first and is destroyed after
    // printer.
    const std::unique_ptr<PageDevice> device = destination.Open(setup);
    ReportPrinter printer(*device);
    PrintStandings(printer, history);
}
