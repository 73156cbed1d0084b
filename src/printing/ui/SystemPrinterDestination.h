#pragma once

#include "printing/PrintDestination.h"

// The system printer, through Qt's print support (CUPS, or the spooler on
// Windows, where "Microsoft Print to PDF" is one more printer): the printer that
// the printer dialog chose, or else the system's default printer; or the PDF
// file that the dialog's "Print to File" named, which no printer takes part in.
//
// Failures: 68 (Device unavailable) when no printer is installed, none is the
// default, the chosen one is gone or it cannot start a job, or the print
// scheduler does not answer; 27 (Printer not ready) when the print system
// refuses the finished job. A printout that stops before its end sends nothing.
class SystemPrinterDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

    // Whether any printer is installed; false when the scheduler is not there.
    // Raises 68 when the scheduler does not answer.
    static bool HasPrinters();
};
