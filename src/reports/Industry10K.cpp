#include <QString>

#include <functional>

#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/PerShareFigures.h"
#include "reports/ReportSections.h"

namespace {

// One label, then each company's cell right-aligned in five columns and a blank.
void PrintRow(ReportPrinter& p, const char* label, int companies,
              const std::function<Figure(int)>& cell) {
    p.Print(label, Continued);
    for (int c = 1; c <= companies; ++c) {
        p.Print(FormatPicture(cell(c), "@@@@@"), Spc(1), Continued);
    }
    p.Print();
}

}  // namespace

// Begins with a line end: it completes the open averages line of the studies
// before it, or else leaves a blank line.
void PrintIndustry10K(ReportPrinter& p, GlobalVariables& g, std::int16_t) {
    ResultsRecord& r = g.Results;
    const int companies = CompaniesInRecords(g.Session);
    p.BeginSection(QStringLiteral("Industry 10-K"));
    p.Print();
    p.Print(Spc(21), "*** INDUSTRY 10-K FINANCIAL REPORT ***");
    PrintRow(p, "    Co. #  ", companies, [](int c) { return FormatPicture(c); });
    PrintRow(p, "    Sales  ", companies, [&r](int c) {
        return FormatPicture(r.SbuResults(SbuItem::Sales, Slot::CompanyTotal, c));
    });
    PrintRow(p, "    Profit ", companies, [&r](int c) {
        return FormatPicture(r.CompanyResults(CompanyItem::ProfitAfterTaxes, c));
    });
    PrintRow(p, "    Stock$ ", companies,
             [&r](int c) { return FormatPicture(r.CompanyResults(CompanyItem::StockPrice, c)); });
    PrintRow(p, "    EPS    ", companies, [&r](int c) {
        return PerShareFigure(PerShareDollars(r, c, CompanyItem::ProfitAfterTaxes));
    });
    PrintRow(p, "    Div P/S", companies, [&r](int c) {
        return PerShareFigure(PerShareDollars(r, c, CompanyItem::DividendsPaid));
    });
    p.Print();
}
