#pragma once

struct GlobalVariables;
class PrintDestination;
class ReportPrinter;

// The recap of the team's decisions for CompanyNo, as one document.
void PrintDecisionRecap(ReportPrinter& printer, const GlobalVariables& globals);

// Opens the destination with its default setup and prints the recap there.
void PrintDecisionRecap(PrintDestination& destination, const GlobalVariables& globals);
