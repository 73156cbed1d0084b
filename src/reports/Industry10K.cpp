#include "reports/ReportSections.h"

#include "app/GlobalVariables.h"
#include "printing/ReportPrinter.h"

void PrintIndustry10K(ReportPrinter&, GlobalVariables&, std::int16_t) {}
