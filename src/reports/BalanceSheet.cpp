#include "reports/ReportSections.h"

#include "app/GlobalVariables.h"
#include "printing/ReportPrinter.h"

void PrintBalanceSheet(ReportPrinter&, const GlobalVariables&, std::int16_t) {}
