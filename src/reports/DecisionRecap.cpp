#include "reports/DecisionRecap.h"

#include "app/GlobalVariables.h"

void PrintDecisionRecap(ReportPrinter&, const GlobalVariables&) {}

void PrintDecisionRecap(PrintDestination&, const GlobalVariables&) {}
