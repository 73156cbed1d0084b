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
// in the column that its print position gives, figures as numbers
// (FigureCells.h) and the rest as text without its outer blanks, a text whose
// parts stand apart on the page a cell per part. The heading's rows come first
// and stay in view; blank lines before the first printed line of the heading
// and of the body are left out.
//
// The columns follow the print positions of every row, so that a column of
// figures on the page is one column of the sheet, as wide as the page has
// room for it (a fixed-pitch font makes one character of width one column
// of the page); a column never begins inside a figure's digits nor where
// they begin. Where two rows place items so that no columns serve both, an
// item that stands over a column of the body's figures takes the next column;
// any other begins a column of its own, and the one figure that this divides
// spreads over both. Columns widen where a figure needs room for its margins
// and a text for its characters.
Worksheet LayOutSheet(const QString& name, const std::vector<PrintedRow>& heading,
                      const std::vector<PrintedRow>& body);
