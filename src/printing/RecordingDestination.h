#pragma once

#include "printing/PrintDestination.h"
#include "printing/RecordedPrintout.h"

// Keeps the last printout that ended, to be shown or printed later.
class RecordingDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

    const RecordedPrintout& Printout() const { return printout_; }
    // The setup of the last Open: the printout's name among its fields.
    const PrinterSetup& Setup() const { return setup_; }

private:
    RecordedPrintout printout_;
    PrinterSetup setup_;
};
