/*
 * Prints the consolidated income and expense page for one company. The upper block is a grid with
 * a column for each SBU and the venture, plus a company total on most rows. Each row is printed by
 * a helper that calls a per-column lambda with column numbers counting up from 1 and keeps the
 * values on one line. Results and decisions are read through small lambdas bound to the company.
 * The lower block derives total income and profit on operations here, then prints after-tax
 * figures read straight from the results.
 */
#include "reports/ReportSections.h"

#include <functional>

#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportTexts.h"

namespace {

constexpr int kUnitColumns = 4;  // SBUs 1 to 3 and the venture
constexpr int kAllColumns = 5;   // and the company total

// F11, F10 and F9 are fixed-width pictures of eleven, ten and nine characters, so each figure
// fills the same width and the columns line up.
Figure F11(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@@"));
}

Figure F10(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@"));
}

Figure F9(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@"));
}

// label; the value of each column; end of line.
void PrintRow(ReportPrinter& p, const char* label, int columns,
              const std::function<Figure(int)>& value) {
    // Continued keeps the label and each value on one line; the bare Print() at the end closes the
    // row.
    p.Print(label, Continued);
    // Column numbers start at 1; with kUnitColumns the total column is left off, as on the units
    // and price rows.
    for (int s = 1; s <= columns; ++s) {
        p.Print(value(s), Continued);
    }
    p.Print();
}

// The export rows keep two blanks after each 9-column value.
void PrintExchangeRow(ReportPrinter& p, const char* label, const std::function<double(int)>& cost) {
    p.Print(label, Continued);
    for (int s = 1; s <= kAllColumns; ++s) {
        // Nine characters plus two blanks keeps these rows as wide per column as the
        // eleven-character rows around them.
        p.Print(F9(cost(s)), Spc(2), Continued);
    }
    p.Print();
}

// Each slot has its own picture and the column where the next one starts.
void PrintExportAreaRow(ReportPrinter& p, const std::function<double(int)>& cost) {
    struct Column {
        const char* picture;
        int next;
    };
    // The tab stops are nine columns apart, from 45 to 81, while the pictures widen from three to
    // nine characters. Tabbing after each value puts the next one at its stop whatever the width
    // of the one before.
    static constexpr Column kColumns[kAllColumns] = {
        {"@@@", 45}, {"@@@", 54}, {"@@@@@", 63}, {"@@@@@@@", 72}, {"@@@@@@@@@", 81}};
    p.Print("    Open/Change Export Area      ", Continued);
    for (int s = 1; s <= kAllColumns; ++s) {
        const Column& column = kColumns[s - 1];
        // Slot s uses entry s - 1, so slot 1 prints with "@@@" and then moves to column 45.
        p.Print(FormatPicture(cost(s), QLatin1String(column.picture)), Tab(column.next), Continued);
    }
    p.Print();
}

}  // namespace

void PrintIncomeStatement(ReportPrinter& p, const GlobalVariables& g, std::int16_t company) {
    const std::int16_t n = company;
    const auto& results = g.Results;
    const auto& decisions = g.Decisions;
    auto sbu = [&](SbuItem item, int s) { return results.SbuResults(item, s, n); };
    // Decisions are indexed by a plain int item such as Sbu::Price, while results are indexed by
    // SbuItem.
    auto decision = [&](int item, int s) { return decisions.SbuDecisions(item, s, n); };
    auto companyCell = [&](CompanyItem item) { return results.CompanyResults(item, n); };

    p.BeginSection(QStringLiteral("Income Statement"));
    p.Print(Spc(12), "*** CONSOLIDATED INCOME & EXPENSE STATEMENT (000's) ***");
    p.Print();
    p.Print("                            SBU #1     SBU #2     SBU #3     VENTURE #",
            companyCell(CompanyItem::VentureHeld), "  TOTAL");
    PrintRow(p, "    Sales in units       ", kUnitColumns,
             [&](int s) { return F11(sbu(SbuItem::UnitSales, s)); });
    PrintRow(p, "    Price                ", kUnitColumns,
             [&](int s) { return F11(decision(Sbu::Price, s)); });
    p.Print();
    // Sales go through CurrencyText before the picture, unlike the other rows.
    PrintRow(p, "    Sales (000 $)        ", kAllColumns, [&](int s) {
        return FormatPicture(CurrencyText(sbu(SbuItem::Sales, s)), QStringLiteral("@@@@@@@@@@@"));
    });
    PrintRow(p, "    Cost of Sales        ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::CostOfSales, s)); });
    // Gross margin is derived per column; for example, sales of 900 less cost of sales of 600
    // prints 300.
    PrintRow(p, "            Gross Margin ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::Sales, s) - sbu(SbuItem::CostOfSales, s)); });
    PrintRow(p, "    Marketing Expense    ", kAllColumns,
             [&](int s) { return F11(decision(Sbu::Marketing, s)); });
    PrintRow(p, "    Operations Technology", kAllColumns,
             [&](int s) { return F11(decision(Sbu::OperationsTechnology, s)); });
    PrintRow(p, "    New Product Research ", kAllColumns,
             [&](int s) { return F11(decision(Sbu::NewProductResearch, s)); });
    PrintRow(p, "    Quality Programs     ", kAllColumns,
             [&](int s) { return F11(decision(Sbu::QualityPrograms, s)); });
    PrintRow(p, "    Human Resource Dev   ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::HumanResourceDevelopment, s)); });
    PrintRow(p, "    Salespsn/Service Reps", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::SalesAndServiceExpense, s)); });
    PrintExchangeRow(p, "    1stExport Area Cur Exch",
                     [&](int s) { return sbu(SbuItem::CurrencyExchangeCost1, s); });
    PrintExchangeRow(p, "    2ndExport Area Cur Exch",
                     [&](int s) { return sbu(SbuItem::CurrencyExchangeCost2, s); });
    PrintRow(p, "    Depreciation         ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::Depreciation, s)); });
    PrintExportAreaRow(p, [&](int s) { return sbu(SbuItem::ExportAreaChangeCost, s); });
    PrintRow(p, "    Overhead             ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::Overhead, s)); });
    PrintRow(p, "             SBU Profits ", kAllColumns,
             [&](int s) { return F11(sbu(SbuItem::Profits, s)); });

    // The company-total slot supplies the SBU profits used below, rather than a sum of the printed
    // columns.
    const double sbuProfits = sbu(SbuItem::Profits, Slot::CompanyTotal);
    const double marketResearch = decisions.CorpDecisions(Corp::MarketResearchBudget, n);
    // Interest income plus SBU profits: 10 + 500 = 510.
    const double totalIncome = companyCell(CompanyItem::InterestIncome) + sbuProfits;
    // SBU profits less loan and bond interest, plus interest income, less other expenses and
    // market research: 500 - 40 - 30 + 10 - 20 - 15 = 405.
    const double profitOnOperations =
        ((((sbuProfits - companyCell(CompanyItem::LoanInterestExpense)) -
           companyCell(CompanyItem::BondInterestExpense)) +
          companyCell(CompanyItem::InterestIncome)) -
         companyCell(CompanyItem::OtherExpenses)) -
        marketResearch;
    p.Print("    Location of SBU#1 Plant       ", sbu(SbuItem::PlantLocation, 1), Tab(48),
            "  Interest Income      ", F10(companyCell(CompanyItem::InterestIncome)));
    p.Print(Tab(72), "    -----");
    p.Print(Tab(48), "  Total Income         ", F10(totalIncome));
    p.Print(Spc(47), "  Loan Interest Expense", F10(companyCell(CompanyItem::LoanInterestExpense)));
    p.Print(Spc(47), "  Bond Interest Expense", F10(companyCell(CompanyItem::BondInterestExpense)));
    p.Print(Spc(47), "  Market Research      ", F10(marketResearch));
    p.Print(Spc(47), "  Other Expenses       ", F10(companyCell(CompanyItem::OtherExpenses)));
    p.Print(Tab(72), "    -----");
    p.Print(Tab(46), "    Profit on Operations ", F10(profitOnOperations));
    // From here on the figures come straight from the results; none is recomputed from profit on
    // operations.
    p.Print(Tab(46), "    SBU Sale Profit/Loss ",
            F10(companyCell(CompanyItem::SbuSaleProfitOrLoss)));
    p.Print(Tab(46), "    Profit Before Taxes  ", F10(companyCell(CompanyItem::ProfitBeforeTaxes)));
    p.Print(Tab(46), "    Less Taxes           ", F10(companyCell(CompanyItem::Taxes)));
    p.Print("    BRAVANTELLE 4th Edition:", Tab(46), "    Net Profit After Tax ",
            F10(companyCell(CompanyItem::ProfitAfterTaxes)));
    p.Print("    " + kProductSubtitle, Tab(46), "    Less Dividends Paid  ",
            F10(companyCell(CompanyItem::DividendsPaid)));
    p.Print(Tab(46), "    Profits Retained     ", F10(companyCell(CompanyItem::ProfitsRetained)));
    // The page break leaves the next section on a fresh page.
    p.NewPage();
}
