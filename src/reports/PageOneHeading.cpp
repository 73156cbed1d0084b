/*
 * Starts page one's heading: three blank lines, then period, company name, industry and company
 * number on one line, then a rule.
 */
#include "reports/ReportSections.h"

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"

void PrintPageOneHeading(ReportPrinter& p, const GlobalVariables& g, std::int16_t company) {
    p.BeginHeading();
    p.Print();
    p.Print();
    p.Print();
    p.Print("    Period", g.Session.Period, Tab(15), "BRAVANTELLE    ",
            g.Decisions.CompanyNames(company), Tab(66), "Ind ", g.Session.Industry, "    Co.",
            company);
    p.Print(Spc(4), QString(76, QLatin1Char('-')));
}
