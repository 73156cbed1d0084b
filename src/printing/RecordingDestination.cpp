/*
 * Each Open keeps the setup and returns a recorder whose ended document replaces printout_.
 */
#include "printing/RecordingDestination.h"

std::unique_ptr<PageDevice> RecordingDestination::Open(const PrinterSetup& setup) {
    setup_ = setup;
    return std::make_unique<RecordingPageDevice>(
        [this](RecordedPrintout printout) { printout_ = std::move(printout); });
}
