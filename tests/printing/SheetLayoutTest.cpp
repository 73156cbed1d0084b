#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <variant>

#include "printing/Formatting.h"
#include "printing/SheetLayout.h"

namespace {

PrintedItem Text(int column, const char* text) {
    return {column, QString::fromLatin1(text), std::nullopt};
}

PrintedItem Number(int column, double value, const char* picture) {
    const Figure figure = FormatPicture(value, picture);
    return {column, figure.text, figure};
}

// A cell as row, column and what it shows, for comparing sheets in a line.
QString Described(const SheetCell& cell) {
    const QString content =
        std::holds_alternative<double>(cell.content)
            ? QString::number(std::get<double>(cell.content))
            : QLatin1Char('"') + std::get<QString>(cell.content) + QLatin1Char('"');
    return QStringLiteral("%1,%2%3 %4")
        .arg(cell.row)
        .arg(cell.column)
        .arg(cell.columnSpan > 1 ? QStringLiteral("+%1").arg(cell.columnSpan - 1) : QString())
        .arg(content);
}

std::string Described(const Worksheet& sheet) {
    QStringList cells;
    for (const SheetCell& cell : sheet.cells) {
        cells << Described(cell);
    }
    return cells.join(QStringLiteral(" | ")).toStdString();
}

// Where each column begins, counting the page's columns from the first cell's.
std::vector<double> ColumnStarts(const Worksheet& sheet, double first) {
    std::vector<double> starts{first};
    for (std::size_t column = 0; column + 1 < sheet.columnWidths.size(); ++column) {
        starts.push_back(starts.back() + sheet.columnWidths[column]);
    }
    return starts;
}

// A table as the report prints one: labels, then figures right-aligned in
// ten columns. The blank line before the heading's first printed line goes;
// the heading's rows come first and stay in view; a heading over the table
// whose parts stand apart gives a cell for each part, in the column of the
// figures under it where a figure's digits reach its position. A figure that
// prints nothing (a zero of "###,###,###") stands at its print position.
TEST(SheetLayout, TableColumnsBecomeColumnsAtTheirPrintPositions) {
    const std::vector<PrintedRow> heading{{}, {Text(1, "    Period"), Number(11, 3, "@@")}};
    const std::vector<PrintedRow> body{
        {},
        {Text(1, "                  First     Second")},
        {Text(1, "    Sales    "), Number(14, 1234.5, "@@@@@@@@@@"), Number(24, -20, "@@@@@@@@@@")},
        {},
        {Text(1, "    Cost     "), Number(14, 62.5, "@@@@@@@@@@"), Number(24, 0, "###,###,###")},
    };
    const Worksheet sheet = LayOutSheet(QStringLiteral("Table"), heading, body);
    EXPECT_EQ(sheet.name, QStringLiteral("Table"));
    EXPECT_EQ(sheet.frozenRows, 1);
    EXPECT_TRUE(sheet.fitToPageWidth);
    EXPECT_EQ(Described(sheet),
              "0,0 \"Period\" | 0,1 3 | 1,3 \"First\" | 1,5 \"Second\" | 2,0 \"Sales\" | "
              "2,3 1234.5 | 2,5 -20 | 4,0 \"Cost\" | 4,3 62.5 | 4,4 0");
    EXPECT_EQ(sheet.cells[5].numberFormat, QStringLiteral("0.0"));
    EXPECT_EQ(sheet.cells[6].numberFormat, QStringLiteral("0"));
    EXPECT_EQ(sheet.cells.back().numberFormat, QStringLiteral("#,##0;-#,##0;"));
    // Where the page puts its items, as the page has room for them: the
    // labels at 5, the period at 11 and after it at 13, the figures' fields
    // at 14 and 24, "Second" at 29, after the last figure at 34 (and one
    // column more for text running on).
    EXPECT_EQ(ColumnStarts(sheet, 5), (std::vector<double>{5, 11, 13, 14, 24, 29, 34, 35}));
}

// Items of one row that another row's figure spans: each keeps a cell of its
// own, in order; the figure's cell takes in the columns that its digits
// reach. Columns widen where numbers need room for the cells' margins.
TEST(SheetLayout, CrowdedRowKeepsACellForEveryItem) {
    const std::vector<PrintedRow> body{
        {Text(1, "Total"), Number(6, 4900, "@@@@@@@")},
        {Text(1, "Pair  "), Number(7, 250, "@@@"), Text(10, "/"), Number(11, 7, "@"),
         Text(12, "Label")},
    };
    const Worksheet sheet = LayOutSheet(QStringLiteral("Crowded"), {}, body);
    EXPECT_EQ(Described(sheet),
              "0,0 \"Total\" | 0,2+3 4900 | 1,0 \"Pair\" | 1,2 250 | 1,3 \"/\" | 1,4 7 | "
              "1,5 \"Label\"");
    const std::vector<double> starts = ColumnStarts(sheet, 1);
    EXPECT_DOUBLE_EQ(starts[2], 7) << "250 where the page prints it";
    EXPECT_GE(starts[3] - starts[2], 3.5) << "250 and a margin";
    EXPECT_GE(starts[4] - starts[3], 1) << "the slash";
    EXPECT_GE(starts[5] - starts[4], 1.5) << "7 and a margin";
    EXPECT_GE(starts[6] - starts[2], 4.5) << "4900 and a margin";
}

// A line whose items stand over a column of the table's figures (a page's
// own heading: "CO. #" and its number over a column of amounts): its figure
// takes the next column rather than divide the table's, whose figures keep a
// plain cell each, in one column, whatever their width.
TEST(SheetLayout, ItemsOverATablesColumnGiveWayToIt) {
    const std::vector<PrintedRow> heading{{Text(1, "Period"), Number(8, 3, "@@")}};
    const std::vector<PrintedRow> body{
        {Text(12, "CO. #"), Number(17, 3, "@@")},
        {Text(1, "Cash"), Number(10, 12345, "@@@@@@@@@@")},
        {Text(1, "Debt"), Number(10, 23456, "@@@@@@@@@@")},
        {Text(1, "Tax"), Number(10, 678, "@@@@@@@@@@")},
    };
    const Worksheet sheet = LayOutSheet(QStringLiteral("Table"), heading, body);
    EXPECT_EQ(Described(sheet),
              "0,0 \"Period\" | 0,1 3 | 1,3 \"CO. #\" | 1,4 3 | 2,0 \"Cash\" | 2,3 12345 | "
              "3,0 \"Debt\" | 3,3 23456 | 4,0 \"Tax\" | 4,3 678");
    std::vector<double> starts = ColumnStarts(sheet, 1);
    starts.resize(5);
    EXPECT_EQ(starts, (std::vector<double>{1, 8, 10, 12, 20}));
}

}  // namespace
