#include "reports/ReportSections.h"

#include "app/GlobalVariables.h"
#include "printing/ReportPrinter.h"

void PrintFinancialAndOtherData(ReportPrinter&, GlobalVariables&, std::int16_t) {}
