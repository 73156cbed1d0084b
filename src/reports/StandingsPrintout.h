#pragma once

#include "base/Dialogs.h"

struct TeamHistory;
class PrintDestination;
class ReportPrinter;

// The history on paper: a heading with the industry and the team's company,
// then every period read with its companies in rank order (the team's marked
// with "*" in column 9), three periods a page, then the periods left out.
// Lines fit 80 columns unless a value is wider than its column.
void PrintStandings(ReportPrinter& printer, const TeamHistory& history);

// Opens the destination with setup and prints the history there.
void PrintStandings(PrintDestination& destination, const PrinterSetup& setup,
                    const TeamHistory& history);
