#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "base/Dialogs.h"

// What the report's print prompt and dialogs settled.
struct ReportPrintChoice {
    QString fontName;
    std::int16_t fontSize = 10;
    PrinterSetup setup;
};

// The report's preset font, "Courier New" 10, on the default printer: what
// Yes prints with.
ReportPrintChoice PresetReportPrintChoice();

// The prompt before the period report: Yes prints at once in "Courier New" 10;
// No shows the font dialog and the printer dialog. Empty when the printout
// stops at a blank font name (its message already shown). Cancelling the
// printer dialog raises failure 3255.
std::optional<ReportPrintChoice> RunReportPrintStart(Dialogs& dialogs);
