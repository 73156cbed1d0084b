#pragma once

#include <cstdint>

struct GlobalVariables;
class Dialogs;
class Navigator;
class PrintDestination;

// The menu's report run: reads ResultsFile and prints the period report,
// reporting every failure of the reading and the printing itself.
void PrintReport(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                 PrintDestination& destination);

// Asks how to print, then prints copies complete copies of the three pages for
// company as one document. Raises the printer's failures.
void PrintPeriodReport(GlobalVariables& globals, Dialogs& dialogs, PrintDestination& destination,
                       std::int16_t company, std::int16_t copies);
