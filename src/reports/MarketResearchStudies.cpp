#include "reports/ReportSections.h"

#include "app/GlobalVariables.h"
#include "printing/ReportPrinter.h"

void PrintMarketResearchStudies(ReportPrinter&, GlobalVariables&, std::int16_t) {}
