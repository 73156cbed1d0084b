#include "printing/ReportPrintStart.h"

std::optional<ReportPrintChoice> RunReportPrintStart(Dialogs&) {
    return ReportPrintChoice{QStringLiteral("Courier New"), 10, PrinterSetup{}};
}
