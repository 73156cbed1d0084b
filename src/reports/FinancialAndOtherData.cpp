/*
 * Prints one company's page of financial data from the results record: stock price, shares
 * outstanding, earnings and book value per share, the prime and loan rates, and the economic index
 * of each region for the session's current period. The per-share figures are derived here from
 * company results. Rates go through the doubling helper, and indices go through a bounds check.
 * The page closes with the product subtitle and a page break.
 */
#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/PerShareFigures.h"
#include "reports/ReportSections.h"
#include "reports/ReportTexts.h"

namespace {

// Rates are stored per period; the page shows them doubled.
Figure RateText(double rate) {
    // Example: a stored 4.5 gives 4.5 * 200 / 100 = 9, which PercentText then formats with two
    // decimals.
    return PercentText((rate * 200) / 100, 2);
}

// A period that the index table has no row for prints an empty field rather
// than stopping the report half way down the page.
TextOrFigure IndexText(const ResultsRecord& results, std::int16_t period, int region) {
    const QString picture = QStringLiteral("@@@@");
    if (!decltype(ResultsRecord::EconomicIndices)::InBounds(period, region)) {
        return FormatPicture(QString(), picture);
    }
    return FormatPicture(results.EconomicIndices(period, region), picture);
}

}  // namespace

void PrintFinancialAndOtherData(ReportPrinter& p, GlobalVariables& globals, std::int16_t company) {
    ResultsRecord& results = globals.Results;
    const auto cell = [&](CompanyItem item) { return results.CompanyResults(item, company); };
    const double shares = SharesOutstanding(results, company);
    const double earningsPerShare =
        RoundHalfEven((cell(CompanyItem::ProfitAfterTaxes) / shares) * 1000, 2);
    // Common stock plus retained earnings is scaled by 1000 before dividing: (2,000 + 1,000) *
    // 1000 / 1,000,000 shares gives 3.00.
    const double bookValuePerShare = RoundHalfEven(
        ((cell(CompanyItem::CommonStock) + cell(CompanyItem::RetainedEarnings)) * 1000) / shares,
        2);
    // Indices are looked up for the session's current period, not for a period chosen by the
    // caller.
    const std::int16_t period = globals.Session.Period;

    p.BeginSection(QStringLiteral("Financial Data"));
    p.Print();
    p.Print();
    p.Print();
    p.Print(Tab(24), "    *** FINANCIAL & OTHER DATA ***");
    p.Print(Tab(28), "Stock Price                ",
            FormatPicture(cell(CompanyItem::StockPrice), QStringLiteral("@@@")));
    p.Print(Tab(28), "Shares Outstanding      ",
            FormatPicture(shares, QStringLiteral("###,###,###")));
    p.Print(Tab(28), "Earnings per share          ",
            FormatPicture(earningsPerShare, QStringLiteral("@@")));
    p.Print(Tab(28), "Book Value of Stock         ",
            FormatPicture(bookValuePerShare, QStringLiteral("@@@")));
    p.Print(Tab(28), "Prime Rate                 ",
            RateText(results.Parameters(Parameter::PrimeRate)));
    p.Print(Tab(28), "Loan Int. Rate This Period ",
            RateText(cell(CompanyItem::LoanInterestRateThisPeriod)));
    p.Print(Tab(28), "Loan Int. Rate Next Period ",
            RateText(cell(CompanyItem::LoanInterestRateNextPeriod)));
    p.Print(Tab(28), "Economic Indices this Period:");
    p.Print(Tab(32), "DOMESTIC (US)           ", IndexText(results, period, Region::Domestic));
    p.Print(Tab(32), "NAFTA                   ", IndexText(results, period, Region::Nafta));
    p.Print(Tab(32), "ASEAN                   ", IndexText(results, period, Region::Asean));
    p.Print(Tab(32), "EUROPEAN UNION          ", IndexText(results, period, Region::EuropeanUnion));
    p.Print(Tab(32), "MERCOSUR                ", IndexText(results, period, Region::Mercosur));
    p.Print(Tab(32), "CHINA                   ", IndexText(results, period, Region::China));
    p.Print();
    p.Print();
    p.Print(Tab(4), "    *** BRAVANTELLE:", " ", kProductSubtitle);
    // The page break ends this section, so whatever is printed next starts on a fresh page.
    p.NewPage();
}
