/*
 * Prints one company's cash flow analysis as fixed-column text, inflows on the left and outflows
 * on the right. Figures come from four lookups over the results and decisions records, all bound
 * to the given company, with per-SBU items read from the company-total slot. The two totals are
 * computed up front from the same parts the rows print, some rows showing sums of several of those
 * parts. The closing Ending Cash line shows the stored cash figure, and an overdraft notice
 * follows only when an overdraft loan was granted.
 */
#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"

namespace {

// Used for every figure in this section.
Figure Amount(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@@"));
}

}  // namespace

void PrintCashFlowAnalysis(ReportPrinter& p, const GlobalVariables& globals, std::int16_t company) {
    const ResultsRecord& results = globals.Results;
    const DecisionRecord& decisions = globals.Decisions;
    // Each lambda fixes the company; the SBU lambdas read the company-total slot instead of adding
    // the four SBUs here.
    const auto result = [&](CompanyItem item) { return results.CompanyResults(item, company); };
    const auto sbuTotal = [&](SbuItem item) {
        return results.SbuResults(item, Slot::CompanyTotal, company);
    };
    const auto sbuDecisionTotal = [&](int decision) {
        return decisions.SbuDecisions(decision, Slot::CompanyTotal, company);
    };
    const auto corpDecision = [&](int decision) {
        return decisions.CorpDecisions(decision, company);
    };

    // The income statement's expense rows from marketing to overhead, less depreciation.
    const double totalExpenses =
        sbuDecisionTotal(Sbu::Marketing) + sbuDecisionTotal(Sbu::OperationsTechnology) +
        sbuDecisionTotal(Sbu::NewProductResearch) + sbuDecisionTotal(Sbu::QualityPrograms) +
        sbuTotal(SbuItem::HumanResourceDevelopment) + sbuTotal(SbuItem::SalesAndServiceExpense) +
        sbuTotal(SbuItem::Overhead) + sbuTotal(SbuItem::CurrencyExchangeCost1) +
        sbuTotal(SbuItem::CurrencyExchangeCost2) + sbuTotal(SbuItem::ExportAreaChangeCost);
    // Only the cash part of sales counts: sales of 1,000 with 300 still receivable give 700 on the
    // 70% of Sales row; cost of sales less what is still payable works the same way for the
    // outflow side.
    const double cashFromSales = sbuTotal(SbuItem::Sales) - result(CompanyItem::AccountsReceivable);
    const double cashForCostOfSales =
        sbuTotal(SbuItem::CostOfSales) - result(CompanyItem::AccountsPayable);

    // Only money that came in counts as inflow, only money paid out as outflow.
    const double bankLoan = corpDecision(Corp::BankLoan);
    const double bondsIssued = corpDecision(Corp::BondsIssued);
    const double stockTraded = corpDecision(Corp::StockSold);
    // The single signed stock decision splits into two rows: 50 gives 50 sold and 0 repurchased,
    // -50 gives 0 sold and 50 repurchased; negative loan or bond decisions count as zero inflow.
    const double newLoan = bankLoan > 0 ? bankLoan : 0;
    const double newBonds = bondsIssued > 0 ? bondsIssued : 0;
    const double stockSold = stockTraded > 0 ? stockTraded : 0;
    const double stockRepurchased = stockTraded < 0 ? -stockTraded : 0;

    // Sales less this period's receivables plus last period's receivables is the cash collected
    // from customers; the total adds beginning cash, short-term investment, SBU sales, new
    // borrowing, stock sold, the overdraft and interest income.
    const double totalInflow =
        result(CompanyItem::BeginningCash) + result(CompanyItem::ShortTermInvestment) +
        sbuTotal(SbuItem::Sales) - result(CompanyItem::AccountsReceivable) +
        result(CompanyItem::AccountsReceivableLastPeriod) + result(CompanyItem::SaleOfSbu) +
        newLoan + newBonds + stockSold + result(CompanyItem::OverdraftLoan) +
        result(CompanyItem::InterestIncome);
    // The last term repeats cashForCostOfSales so the total matches its printed row; the other
    // terms are the rows below, where interest, principal, purchases and the market research, tax,
    // dividend and other expense rows each print as one summed figure.
    const double totalOutflow =
        totalExpenses + result(CompanyItem::AccountsPayableLastPeriod) +
        result(CompanyItem::Taxes) + result(CompanyItem::DividendsPaid) +
        result(CompanyItem::ShortTermInvestmentBought) + corpDecision(Corp::MarketResearchBudget) +
        result(CompanyItem::OtherExpenses) + result(CompanyItem::LoanPrincipalPayment) +
        result(CompanyItem::BondPrincipalPayment) + stockRepurchased +
        sbuDecisionTotal(Sbu::Expansion) + result(CompanyItem::BondInterestExpense) +
        result(CompanyItem::LoanInterestExpense) + result(CompanyItem::SbuPurchase) +
        result(CompanyItem::VenturePurchase) +
        (sbuTotal(SbuItem::CostOfSales) - result(CompanyItem::AccountsPayable));

    const double overdraftLoan = result(CompanyItem::OverdraftLoan);

    p.BeginSection(QStringLiteral("Cash Flow"));
    p.Print(Tab(29), "*** CASH FLOW ANALYSIS ***");
    p.Print(Spc(12), "CASH INFLOW:                               CASH OUTFLOW:");
    p.Print("    Beginning Cash       ", Amount(result(CompanyItem::BeginningCash)), Tab(46),
            "Total Exp+Ovrhd-Depreciatn", Amount(totalExpenses));
    p.Print("    Short Term Investment", Amount(result(CompanyItem::ShortTermInvestment)), Spc(9),
            "70% of Cost of Sales      ", Amount(cashForCostOfSales));
    p.Print("    70% of Sales         ", Amount(cashFromSales), Spc(9),
            "Loan & Bond Interest Exp  ",
            Amount(result(CompanyItem::BondInterestExpense) +
                   result(CompanyItem::LoanInterestExpense)));
    p.Print("    Interest Income      ", Amount(result(CompanyItem::InterestIncome)), Spc(9),
            "Accts Pay last period     ", Amount(result(CompanyItem::AccountsPayableLastPeriod)));
    p.Print("    Accts Rec last period", Amount(result(CompanyItem::AccountsReceivableLastPeriod)),
            Spc(9), "Mkt Res+Tax+Divid+Other Ex",
            Amount(((result(CompanyItem::Taxes) + result(CompanyItem::DividendsPaid)) +
                    result(CompanyItem::OtherExpenses)) +
                   corpDecision(Corp::MarketResearchBudget)));
    p.Print("    Sale of SBU          ", Amount(result(CompanyItem::SaleOfSbu)), Spc(9),
            "S-T Investment Purchase   ", Amount(result(CompanyItem::ShortTermInvestmentBought)));
    // Loan and bond proceeds share one row, each already floored at zero above.
    p.Print("    New Loan+Bonds Sold  ", Amount(newLoan + newBonds), Spc(9),
            "Expansion+SBU&Venture Purc",
            Amount((sbuDecisionTotal(Sbu::Expansion) + result(CompanyItem::SbuPurchase)) +
                   result(CompanyItem::VenturePurchase)));
    p.Print("    Stock Sold           ", Amount(stockSold), Spc(9), "Loan+Bond Principal Pymt  ",
            Amount(result(CompanyItem::BondPrincipalPayment) +
                   result(CompanyItem::LoanPrincipalPayment)));
    p.Print("    Overdraft Loan       ", Amount(overdraftLoan), Spc(9),
            "Stock Repurchase          ", Amount(stockRepurchased));
    p.Print("                              ------", Tab(75), "  ------");
    p.Print("      Total Cash Inflow  ", Amount(totalInflow), Spc(11), "Total Cash Outflow      ",
            Amount(totalOutflow));
    // Ending cash is the balance sheet's cash, not inflow less outflow.
    p.Print(Tab(34), "  Ending Cash  ", Amount(result(CompanyItem::Cash)));
    // Only a positive overdraft loan prints the notice; zero prints nothing.
    if (overdraftLoan > 0) {
        p.Print(Tab(9), "An Overdraft Loan was granted this period due to insufficient cash.");
    }
    p.Print();
    p.Print("    Rounding may effect some values slightly, usually no more than 1 or 2.   ");
}
