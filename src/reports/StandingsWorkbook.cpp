/*
 * Builds the history workbook. The first sheet lists every company in every period under the
 * shared standings columns. Then each measure gets a sheet with periods down, companies across and
 * a line chart to the right. Measure sheets hold every period from the first to the last, read or
 * left out, and place each company in the column of its number, so columns stay aligned and gaps
 * stay empty.
 */
#include "reports/StandingsWorkbook.h"

#include <algorithm>
#include <set>

#include "reports/StandingsCsv.h"

namespace {

constexpr double kLeastColumnWidth = 10;

SheetCell TextCell(int row, int column, const QString& text, bool bold = false) {
    return {.row = row, .column = column, .content = text, .bold = bold};
}

SheetCell NumberCell(int row, int column, double number, const QString& format = QString()) {
    return {.row = row, .column = column, .content = number, .numberFormat = format};
}

Worksheet StandingsSheet(const TeamHistory& history) {
    Worksheet sheet;
    sheet.name = QStringLiteral("Standings");
    sheet.frozenRows = 1;
    int column = 0;
    for (const StandingsColumn& field : StandingsColumns()) {
        const QString header = QLatin1String(field.header);
        sheet.cells.push_back(TextCell(0, column++, header, true));
        // The width is the header's length plus 2, and at least 10: "shares_outstanding" (18
        // characters) gets 20, while "period" gets 10.
        sheet.columnWidths.push_back(std::max(kLeastColumnWidth, header.size() + 2.0));
    }
    int row = 0;
    for (const PeriodStandings& period : history.standings) {
        for (const CompanyStanding& standing : period.companies) {
            ++row;
            column = 0;
            for (const StandingsColumn& field : StandingsColumns()) {
                sheet.cells.push_back(
                    NumberCell(row, column++, field.number(period.period, standing),
                               field.perShare ? QStringLiteral("0.00") : QString()));
            }
        }
    }
    // After the loops, row is the last data row (0 when there is no data) and column is the number
    // of columns, so the filter spans the header and every data row.
    sheet.autoFilter = CellRange{0, 0, row, column - 1};
    sheet.fitToPageWidth = true;
    return sheet;
}

// Every period from the first to the last, read or left out.
std::vector<std::int16_t> Periods(const TeamHistory& history) {
    std::set<std::int16_t> periods;
    for (const PeriodStandings& period : history.standings) {
        periods.insert(period.period);
    }
    for (const LeftOutPeriod& period : history.leftOut) {
        periods.insert(period.period);
    }
    if (periods.empty()) {
        return {};
    }
    std::vector<std::int16_t> all;
    // Every integer between the lowest and the highest period is listed, even one that was neither
    // read nor left out: periods 1 and 4 alone give 1, 2, 3, 4.
    for (std::int16_t period = *periods.begin(); period <= *periods.rbegin(); ++period) {
        all.push_back(period);
    }
    return all;
}

// This is the highest company number in any period, not a count. It sets how many company columns
// the measure sheets get, even when some period holds fewer companies.
int CompanyCount(const TeamHistory& history) {
    int count = 0;
    for (const PeriodStandings& period : history.standings) {
        for (const CompanyStanding& standing : period.companies) {
            count = std::max<int>(count, standing.company);
        }
    }
    return count;
}

// Stock price and earnings per share show cents; the other measures show whole numbers with
// thousands separators.
QString MeasureFormat(Measure measure) {
    return measure == Measure::StockPrice || measure == Measure::EarningsPerShare
               ? QStringLiteral("0.00")
               : QStringLiteral("#,##0");
}

Worksheet MeasureSheet(const TeamHistory& history, Measure measure) {
    Worksheet sheet;
    sheet.name = MeasureName(measure);
    sheet.frozenRows = 1;
    // The table and its chart beside it on one page.
    sheet.fitToPageWidth = true;
    sheet.landscape = true;
    const std::vector<std::int16_t> periods = Periods(history);
    const int companies = CompanyCount(history);
    sheet.cells.push_back(TextCell(0, 0, QStringLiteral("Period"), true));
    sheet.columnWidths.push_back(kLeastColumnWidth);
    for (int company = 1; company <= companies; ++company) {
        const QString label =
            CompanyLabel(static_cast<std::int16_t>(company),
                         company == history.company ? history.companyName : QString());
        sheet.cells.push_back(TextCell(0, company, label, true));
        sheet.columnWidths.push_back(std::max(kLeastColumnWidth, label.size() + 2.0));
    }
    for (std::size_t at = 0; at < periods.size(); ++at) {
        const int row = static_cast<int>(at) + 1;
        sheet.cells.push_back(NumberCell(row, 0, periods[at]));
        const auto read = std::find_if(
            history.standings.begin(), history.standings.end(),
            [&](const PeriodStandings& period) { return period.period == periods[at]; });
        // A period that was not read keeps only its period number, so its company cells stay empty
        // and the chart lines break there.
        if (read == history.standings.end()) {
            continue;
        }
        for (const CompanyStanding& standing : read->companies) {
            // The column is the company number, which matches the header label written above.
            sheet.cells.push_back(NumberCell(row, standing.company, MeasureValue(standing, measure),
                                             MeasureFormat(measure)));
        }
    }
    if (!periods.empty() && companies > 0) {
        SheetChart chart;
        chart.title = QStringLiteral("%1 (%2)").arg(MeasureName(measure), MeasureUnit(measure));
        chart.xTitle = QStringLiteral("Period");
        chart.yTitle = MeasureUnit(measure);
        chart.firstRow = 1;
        chart.lastRow = static_cast<int>(periods.size());
        for (int company = 1; company <= companies; ++company) {
            chart.series.push_back({company, company == history.company});
        }
        chart.anchorRow = 1;
        // The chart starts two columns past the last company column, leaving one empty column
        // between them: with 12 companies the table uses columns 0 to 12 and the chart starts at
        // 14.
        chart.anchorColumn = companies + 2;
        sheet.charts.push_back(chart);
    }
    return sheet;
}

}  // namespace

// The Standings sheet comes first, then one sheet for each entry of kMeasures in its order, making
// six sheets in all.
Workbook StandingsWorkbook(const TeamHistory& history) {
    Workbook book;
    book.title = HistoryName(history);
    book.sheets.push_back(StandingsSheet(history));
    for (const Measure measure : kMeasures) {
        book.sheets.push_back(MeasureSheet(history, measure));
    }
    return book;
}
