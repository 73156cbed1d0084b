#pragma once

#include <QString>

#include <optional>

#include "printing/Figure.h"

// A figure as a spreadsheet holds it: the number its text shows, in a number
// format that writes that number as the text does (thousands separators,
// decimals, currency, percent), so that the cell reads like the page.
struct FigureCell {
    double value;
    QString numberFormat;
};

// Empty for a figure whose text is no number that a format can write, which
// then stays text.
std::optional<FigureCell> CellOfFigure(const Figure& figure);
