#pragma once

struct GlobalVariables;
class Dialogs;
class Navigator;
class PrintDestination;
class ReportPrinter;

// The recap of the team's decisions for CompanyNo, as one document.
void PrintDecisionRecap(ReportPrinter& printer, const GlobalVariables& globals);

// Opens the destination with its default setup and prints the recap there.
void PrintDecisionRecap(PrintDestination& destination, const GlobalVariables& globals);

// The menu's Print Your Decisions, which the recap command runs too: reads
// DecisionFile and prints its recap, saying when the file is missing and
// passing a failure to the error routine. False when nothing was printed.
bool PrintDecisions(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                    PrintDestination& destination);
