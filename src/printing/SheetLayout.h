#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "base/Workbook.h"
#include "printing/Figure.h"

// One item of a printed line as the printer placed it.
struct PrintedItem {
    int column = 0;  // 1-based print position
    QString text;    // as printed
    std::optional<Figure> figure;
};

using PrintedRow = std::vector<PrintedItem>;

// A sheet that reads like the printed page: each line a row, each item a cell
// in the column that its print position gives, figures as numbers (FigureCells.h)
// and the rest as text without its outer blanks. The heading's rows come
// first and stay in view; blank lines before the first printed line of the
// heading and of the body are left out.
//
// The columns follow the print positions of every row, so that a column of
// figures on the page is one column of the sheet, as wide as the page has
// room for it (a fixed-pitch font makes one character of width one column
// of the page). Where two rows place items so that no columns serve both (a
// boundary would cut a figure's digits), a row's item moves on to the next
// column and the columns widen to hold their figures.
Worksheet LayOutSheet(const QString& name, const std::vector<PrintedRow>& heading,
                      const std::vector<PrintedRow>& body);
