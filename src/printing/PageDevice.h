#pragma once

#include <QString>

#include "printing/Figure.h"

// Where ReportPrinter sends its finished lines. A device lays out lines on
// pages; one that knows its page length starts a new page itself when a line
// would fall below the last one (overflow). Failures are raised as Failure.
//
// A device that keeps the numbers apart from the text (a workbook) also takes
// each item of a line as it is printed, before the finished line, and the
// marks that divide a printout into a heading and named sections.
class PageDevice {
public:
    virtual ~PageDevice() = default;

    // Whether the device takes the items and marks below; the others are
    // spared the calls.
    virtual bool KeepsItems() const { return false; }
    // A text or a figure of the line being printed, at its 1-based column, as it prints.
    virtual void WriteText(int /*column*/, const QString& /*text*/) {}
    virtual void WriteFigure(int /*column*/, const Figure& /*figure*/) {}
    // The lines that follow, up to the next section, head every section.
    virtual void BeginHeading() {}
    // The lines that follow form the section of that name.
    virtual void BeginSection(const QString& /*name*/) {}

    // The typeface of the lines that follow.
    virtual void SetFont(const QString& name, double size) = 0;
    // The first output of a document.
    virtual void BeginDocument() = 0;
    // One finished line, written at the current line of the current page.
    virtual void WriteLine(const QString& line) = 0;
    // Ends the current page: the next line goes to the top of a new page.
    virtual void EndPage() = 0;
    // Ends the last page and releases the document.
    virtual void EndDocument() = 0;
};
