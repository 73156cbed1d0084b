#pragma once

#include <QString>

// Where ReportPrinter sends its finished lines. A device lays out lines on
// pages; one that knows its page length starts a new page itself when a line
// would fall below the last one (overflow). Failures are raised as Failure.
class PageDevice {
public:
    virtual ~PageDevice() = default;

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
