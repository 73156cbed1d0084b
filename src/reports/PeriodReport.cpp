#include "reports/PeriodReport.h"

#include "app/GlobalVariables.h"

void PrintReport(GlobalVariables&, Dialogs&, Navigator&, PrintDestination&) {}

void PrintPeriodReport(GlobalVariables&, Dialogs&, PrintDestination&, std::int16_t, std::int16_t) {}
