#pragma once

#include <QFont>
#include <QSizeF>
#include <QString>

#include <cstddef>
#include <vector>

#include "printing/RecordedPrintout.h"

class QPainter;

// A recorded printout placed on the pages of a printable area, in points
// from its top left corner. The printer, the PDF file and the screen draw the
// same laid-out pages.
//
// Each character takes one column of its font: the font's advance, or for a
// proportional font its average character width. No character falls off the
// sheet: a font too wide for the printouts' tables (80 columns) is narrowed
// to fit the widest line of the printout, down to three quarters of its
// width and below that also reduced in size; in a font that holds the tables,
// only a line wider than the sheet is narrowed, on its own, and below three
// quarters also made smaller, so that the columns of the other lines stay
// those of the font. A printout whose longest page is a few lines too long for the
// sheet has its lines set closer, down to 0.95 times the font size from one
// line to the next, so that each page stays one sheet; a page longer than
// that, and any line that would end below the page, goes onto the next page.
struct PrintoutPages {
    struct Font {
        QFont font;
        double column = 0;     // points from one column to the next, narrowed
        double narrowing = 1;  // the glyphs' width as a share of their own
        double pitch = 0;      // points from one line to the next
        double ascent = 0;     // points from the top of a line to its baseline
        bool fixed = true;
    };
    struct Line {
        QString text;
        double top = 0;
        std::size_t font = 0;
        double narrowing = 1;  // of a line wider than the sheet, beyond its font's
        double lowering = 1;   // the height of a line narrowed below three quarters
    };
    using Page = std::vector<Line>;

    std::vector<Font> fonts;
    std::vector<Page> pages;
};

PrintoutPages LayOutPrintout(const RecordedPrintout& printout, const QSizeF& printableSize);

// Draws one page with the painter's origin at the top left of its printable
// area; a painter scaled for a zoom keeps the page's proportions.
void DrawPrintoutPage(QPainter& painter, const PrintoutPages& pages, std::size_t page);

// The printout's pages in the order that they come out: the range from first to
// last (counted from 1; 0 and 0 for all), each copy whole before the next one
// when collated, else every page as often as there are copies.
std::vector<std::size_t> PagesToPrint(std::size_t pageCount, int first, int last, int copies,
                                      bool collate);
