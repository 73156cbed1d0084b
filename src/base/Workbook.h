#pragma once

#include <QString>

#include <optional>
#include <variant>
#include <vector>

// A spreadsheet workbook described in plain data. WriteWorkbookFile is the one
// place that knows the file format; everything else builds these records.
// Rows and columns count from 0.

struct SheetCell {
    int row = 0;
    int column = 0;
    std::variant<QString, double> content;
    // A number's format in the spreadsheet's codes ("#,##0", "0.0%"); empty
    // for the general one.
    QString numberFormat;
    bool bold = false;
    int columnSpan = 1;  // more: one cell merged over that many columns
};

struct CellRange {
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
};

// A line chart of data on its own sheet: the categories down one column and
// each series down a column of its own, its name in the header row above.
struct SheetChart {
    QString title;
    QString xTitle;
    QString yTitle;
    int headerRow = 0;
    int firstRow = 0;
    int lastRow = 0;
    int categoryColumn = 0;
    struct Series {
        int column = 0;
        bool standsOut = false;  // drawn wider and with its points marked
    };
    std::vector<Series> series;
    int anchorRow = 0;  // the cell at the chart's top left corner
    int anchorColumn = 0;
};

struct Worksheet {
    QString name;  // at most 31 characters, and none of [ ] : * ? / or a backslash
    std::vector<SheetCell> cells;
    // From column 0, in widths of the workbook font's digits, the cell's
    // margins included: a column of width 5 is five characters of a
    // fixed-pitch font wide, and holds a number of four.
    std::vector<double> columnWidths;
    int frozenRows = 0;  // the rows kept in view when the sheet scrolls
    std::optional<CellRange> autoFilter;
    bool fitToPageWidth = false;  // printed one page wide
    bool landscape = false;
    // What prints, where it is more than the cells and charts (a text that
    // runs on past the last cell); none: the spreadsheet's own choice.
    std::optional<CellRange> printArea;
    std::vector<SheetChart> charts;
};

struct Workbook {
    QString title;
    QString fontName;  // of every cell; empty for the spreadsheet's own
    double fontSize = 0;
    double rowHeight = 0;  // in points; 0 for the spreadsheet's own
    std::vector<Worksheet> sheets;
};

// Writes book as an .xlsx file at path, whole, as every output file is
// written (OutputFile.h): refused paths, a failure or a stop leave the earlier
// file as it was. Raises the failures of the file.
void WriteWorkbookFile(const Workbook& book, const QString& path);
