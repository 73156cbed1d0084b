#include <QString>

#include <cmath>
#include <functional>

#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/MarketResearch.h"
#include "reports/ReportSections.h"

namespace {

constexpr int kSharesOutstanding = 18;
constexpr int kProfitAfterTaxes = 27;
constexpr int kStockPrice = 17;
constexpr int kDividendsPaid = 28;
constexpr int kSales = 2;

// Stands in for a zero share count so that the per-share figures never divide by zero.
constexpr double kSharesWhenNone = 800000;

// A single-precision value shows at most seven significant digits, so that a
// rounded 0.12 does not print the further digits of its nearest double.
QString SinglePrecisionText(double value) {
    if (!std::isfinite(value)) {
        return PlainNumberText(value);
    }
    return PlainNumberText(RoundToSignificantDigits(value, 7));
}

// Amount per share in dollars, from thousands of dollars: held in single
// precision before and after rounding to cents, halves to even.
QString PerShareText(ResultsRecord& r, int company, int amountItem) {
    double& shares = r.CompanyResults(kSharesOutstanding, company);
    if (shares == 0) {
        shares = kSharesWhenNone;
    }
    const double perShare = ToSingle(r.CompanyResults(amountItem, company) * 1000 / shares);
    return SinglePrecisionText(ToSingle(RoundHalfEven(perShare, 2)));
}

// One label, then each company's cell right-aligned in five columns and a blank.
void PrintRow(ReportPrinter& p, const char* label, int companies,
              const std::function<QString(int)>& cell) {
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
    const int companies = ListedCompanyCount(g.Session);
    p.Print();
    p.Print(Spc(21), "*** INDUSTRY 10-K FINANCIAL REPORT ***");
    PrintRow(p, "    Co. #  ", companies, [&](int c) { return PlainNumberText(c); });
    PrintRow(p, "    Sales  ", companies,
             [&](int c) { return PlainNumberText(r.SbuResults(kSales, Slot::CompanyTotal, c)); });
    PrintRow(p, "    Profit ", companies,
             [&](int c) { return PlainNumberText(r.CompanyResults(kProfitAfterTaxes, c)); });
    PrintRow(p, "    Stock$ ", companies,
             [&](int c) { return PlainNumberText(r.CompanyResults(kStockPrice, c)); });
    PrintRow(p, "    EPS    ", companies,
             [&](int c) { return PerShareText(r, c, kProfitAfterTaxes); });
    PrintRow(p, "    Div P/S", companies,
             [&](int c) { return PerShareText(r, c, kDividendsPaid); });
    p.Print();
}
