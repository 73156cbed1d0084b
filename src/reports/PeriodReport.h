#pragma once

#include <cstdint>

struct GlobalVariables;
struct ReportPrintChoice;
class Dialogs;
class Navigator;
class PrintDestination;

// The menu's report run, which the report command runs too: reads ResultsFile
// and prints copies of the period report (the menu asks for one), passing
// every failure of the reading and the printing to the error routine. A
// results file that ends early still prints what it held. False when a
// failure stopped the run.
bool PrintReport(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                 PrintDestination& destination, std::int16_t copies = 1);

// The menu's report for the screen: reads ResultsFile as PrintReport does and
// prints one copy in the preset font to destination, with no prompt. False
// when nothing was printed; the failure has been shown.
bool LayOutReportForScreen(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                           PrintDestination& destination);

// Asks how to print, then prints copies complete copies of the three pages for
// company as one document. Raises the printer's failures.
void PrintPeriodReport(GlobalVariables& globals, Dialogs& dialogs, PrintDestination& destination,
                       std::int16_t company, std::int16_t copies);

// The same with the font and printer already chosen.
void PrintPeriodReport(GlobalVariables& globals, const ReportPrintChoice& choice,
                       PrintDestination& destination, std::int16_t company, std::int16_t copies);
