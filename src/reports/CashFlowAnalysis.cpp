#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"

namespace {

QString Amount(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@@"));
}

}  // namespace

void PrintCashFlowAnalysis(ReportPrinter& p, const GlobalVariables& globals, std::int16_t company) {
    const ResultsRecord& results = globals.Results;
    const DecisionRecord& decisions = globals.Decisions;
    const auto result = [&](int item) { return results.CompanyResults(item, company); };
    const auto sbuTotal = [&](int item) {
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
        sbuTotal(18) + sbuTotal(15) + sbuTotal(20) + sbuTotal(42) + sbuTotal(47) + sbuTotal(48);
    const double cashFromSales = sbuTotal(2) - result(2);
    const double cashForCostOfSales = sbuTotal(3) - result(9);

    // Only money that came in counts as inflow, only money paid out as outflow.
    const double bankLoan = corpDecision(Corp::BankLoan);
    const double bondsIssued = corpDecision(Corp::BondsIssued);
    const double stockTraded = corpDecision(Corp::StockSold);
    const double newLoan = bankLoan > 0 ? bankLoan : 0;
    const double newBonds = bondsIssued > 0 ? bondsIssued : 0;
    const double stockSold = stockTraded > 0 ? stockTraded : 0;
    const double stockRepurchased = stockTraded < 0 ? -stockTraded : 0;

    const double totalInflow = result(6) + result(3) + sbuTotal(2) - result(2) + result(12) +
                               result(37) + newLoan + newBonds + stockSold + result(7) + result(30);
    const double totalOutflow = totalExpenses + result(11) + result(26) + result(28) + result(46) +
                                corpDecision(Corp::MarketResearchBudget) + result(31) + result(21) +
                                result(23) + stockRepurchased + sbuDecisionTotal(Sbu::Expansion) +
                                result(20) + result(22) + result(34) + result(47) +
                                (sbuTotal(3) - result(9));

    const double overdraftLoan = result(7);

    p.Print(Tab(29), "*** CASH FLOW ANALYSIS ***");
    p.Print(Spc(12), "CASH INFLOW:                               CASH OUTFLOW:");
    p.Print("    Beginning Cash       ", Amount(result(6)), Tab(46), "Total Exp+Ovrhd-Depreciatn",
            Amount(totalExpenses));
    p.Print("    Short Term Investment", Amount(result(3)), Spc(9), "70% of Cost of Sales      ",
            Amount(cashForCostOfSales));
    p.Print("    70% of Sales         ", Amount(cashFromSales), Spc(9),
            "Loan & Bond Interest Exp  ", Amount(result(20) + result(22)));
    p.Print("    Interest Income      ", Amount(result(30)), Spc(9), "Accts Pay last period     ",
            Amount(result(11)));
    p.Print("    Accts Rec last period", Amount(result(12)), Spc(9), "Mkt Res+Tax+Divid+Other Ex",
            Amount(((result(26) + result(28)) + result(31)) +
                   corpDecision(Corp::MarketResearchBudget)));
    p.Print("    Sale of SBU          ", Amount(result(37)), Spc(9), "S-T Investment Purchase   ",
            Amount(result(46)));
    p.Print("    New Loan+Bonds Sold  ", Amount(newLoan + newBonds), Spc(9),
            "Expansion+SBU&Venture Purc",
            Amount((sbuDecisionTotal(Sbu::Expansion) + result(34)) + result(47)));
    p.Print("    Stock Sold           ", Amount(stockSold), Spc(9), "Loan+Bond Principal Pymt  ",
            Amount(result(23) + result(21)));
    p.Print("    Overdraft Loan       ", Amount(overdraftLoan), Spc(9),
            "Stock Repurchase          ", Amount(stockRepurchased));
    p.Print("                              ------", Tab(75), "  ------");
    p.Print("      Total Cash Inflow  ", Amount(totalInflow), Spc(11), "Total Cash Outflow      ",
            Amount(totalOutflow));
    // Ending cash is the balance sheet's cash, not inflow less outflow.
    p.Print(Tab(34), "  Ending Cash  ", Amount(result(1)));
    if (overdraftLoan > 0) {
        p.Print(Tab(9), "An Overdraft Loan was granted this period due to insufficient cash.");
    }
    p.Print();
    p.Print("    Rounding may effect some values slightly, usually no more than 1 or 2.   ");
}
