/*
 * Prints one company's consolidated balance sheet for the period as fixed-column text through
 * ReportPrinter. Every figure is read from the results record for the given company; only the
 * current portions of loans and bonds, their remainders, the totals and a balancing correction are
 * worked out here. The section starts with three blank lines and a header row, pairs asset rows on
 * the left with liability and equity rows on the right, and ends with a note restating the full
 * loan and bond balances.
 */
#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"

namespace {

// Both pictures go through FormatPicture; Amount is used for every row of the sheet, Grouped only
// for the two balances in the closing note.
Figure Amount(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@"));
}

Figure Grouped(double value) {
    return FormatPicture(value, QStringLiteral("###,###,###"));
}

}  // namespace

void PrintBalanceSheet(ReportPrinter& p, const GlobalVariables& globals, std::int16_t company) {
    const SessionState& session = globals.Session;
    const ResultsRecord& results = globals.Results;
    const auto cell = [&](CompanyItem item) { return results.CompanyResults(item, company); };
    const double cash = cell(CompanyItem::Cash);
    const double accountsReceivable = cell(CompanyItem::AccountsReceivable);
    const double shortTermInvestment = cell(CompanyItem::ShortTermInvestmentBought);
    const double currentAssets = cell(CompanyItem::CurrentAssets);
    const double buildingsAndEquipment =
        results.SbuResults(SbuItem::BuildingsAndEquipment, Slot::CompanyTotal, company);
    const double accumulatedDepreciation =
        results.SbuResults(SbuItem::AccumulatedDepreciation, Slot::CompanyTotal, company);
    const double netFixedAssets = cell(CompanyItem::NetFixedAssets);
    const double accountsPayable = cell(CompanyItem::AccountsPayable);
    const double loanBalance = cell(CompanyItem::TotalLoanBalance);
    const double bondBalance = cell(CompanyItem::TotalBondBalance);
    const double totalLiabilities = cell(CompanyItem::TotalLiabilities);
    const double commonStock = cell(CompanyItem::CommonStock);
    const double retainedEarnings = cell(CompanyItem::RetainedEarnings);

    // The stored totals stand as they are; the correction row takes up whatever
    // keeps the two sides equal.
    const double annualLoanPayment = FloorWhole(loanBalance * 0.1);
    const double annualBondPayment = FloorWhole(bondBalance * 0.1);
    // Current liabilities are summed here for their own row, while the printed Total Liabilities
    // is the stored figure, so that total need not equal the sum of the rows shown above it.
    const double currentLiabilities = (accountsPayable + annualLoanPayment) + annualBondPayment;
    // Right side less left side: with liabilities 500, stock 300, earnings 200, current assets 600
    // and net fixed assets 350, the correction is 1,000 less 950, which is 50.
    const double correction =
        (((totalLiabilities + commonStock) + retainedEarnings) - currentAssets) - netFixedAssets;
    const double bankLoansAfterAYear = loanBalance - annualLoanPayment;
    const double bondsAfterAYear = bondBalance - annualBondPayment;
    const double totalEquity = commonStock + retainedEarnings;
    // Adding the correction makes total assets equal total liabilities and equity by construction;
    // in the example above both come to 1,000.
    const double totalAssets = (currentAssets + netFixedAssets) + correction;
    const double totalLiabilitiesAndEquity = (totalLiabilities + commonStock) + retainedEarnings;

    p.BeginSection(QStringLiteral("Balance Sheet"));
    p.Print();
    p.Print();
    p.Print();
    // Tab(58) puts the industry at a fixed column whatever the printed width of the period.
    p.Print("     PERIOD", session.Period, Tab(58), "INDUSTRY ", session.Industry, "     CO. #",
            company);
    p.Print("     ----------------------------------------------------------------------------");
    p.Print();
    p.Print(Spc(19), "  *** CONSOLIDATED BALANCE SHEET (000's) ***");
    p.Print();
    p.Print("     Cash                 ", Amount(cash), Spc(14), "Accounts Payable     ",
            Amount(accountsPayable));
    p.Print("     Accounts Receivable  ", Amount(accountsReceivable), Spc(14),
            "Annual Loan Pymt     ", Amount(annualLoanPayment));
    p.Print("     Short Term Investment", Amount(shortTermInvestment), Spc(14),
            "Annual Bond Pymt     ", Amount(annualBondPayment));
    p.Print("       Current Assets     ", Amount(currentAssets), Spc(14), "  Current Liabilities",
            Amount(currentLiabilities));
    // Printed on the asset side alone; the right-hand column has no matching row on this line.
    p.Print("     Bal Sheet Correction ", Amount(correction));
    p.Print(Spc(50), "Bank Loans due >12 mo", Amount(bankLoansAfterAYear));
    p.Print(Spc(50), "Bonds due > 12 months", Amount(bondsAfterAYear));
    p.Print(Spc(45), "       Total Liabilities  ", Amount(totalLiabilities));
    p.Print();
    p.Print("     Buildings & Equipment", Amount(buildingsAndEquipment), Spc(14),
            "Common Stock         ", Amount(commonStock));
    p.Print("     Less Accum Deprec    ", Amount(accumulatedDepreciation), Spc(14),
            "Retained Earnings    ", Amount(retainedEarnings));
    p.Print("       Net Fixed Assets   ", Amount(netFixedAssets), Spc(14), "      Total Equity   ",
            Amount(totalEquity));
    p.Print("       Total Assets       ", Amount(totalAssets), Spc(14), "  Total Liab & Equity",
            Amount(totalLiabilitiesAndEquity));
    p.Print();
    p.Print("     NOTE: Accounting practices require that any portion of a loan or bond");
    p.Print("           that is payable within the next 12 months must be shown on the");
    p.Print("           Current Liabilities section of the Balance Sheet. The balance ");
    p.Print("           remaining is shown on the Long Term Liabilities. Therefore, the");
    // These are the full balances, each equal to the current payment plus the remainder due after
    // twelve months printed above.
    p.Print("           Total Loan Balance = Bank Loans + Annual Loan Pymt    = ",
            Grouped(loanBalance));
    p.Print("           Total Bond Balance = Bonds Payable + Annual Bond Pymt = ",
            Grouped(bondBalance));
    p.Print();
    p.Print();
}
