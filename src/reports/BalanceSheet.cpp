#include "base/GlobalVariables.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"

namespace {

QString Amount(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@"));
}

QString Grouped(double value) {
    return FormatPicture(value, QStringLiteral("###,###,###"));
}

}  // namespace

void PrintBalanceSheet(ReportPrinter& p, const GlobalVariables& globals, std::int16_t company) {
    const SessionState& session = globals.Session;
    const ResultsRecord& results = globals.Results;
    const double cash = results.CompanyResults(1, company);
    const double accountsReceivable = results.CompanyResults(2, company);
    const double shortTermInvestment = results.CompanyResults(46, company);
    const double currentAssets = results.CompanyResults(5, company);
    const double buildingsAndEquipment = results.SbuResults(11, Slot::CompanyTotal, company);
    const double accumulatedDepreciation = results.SbuResults(10, Slot::CompanyTotal, company);
    const double netFixedAssets = results.CompanyResults(8, company);
    const double accountsPayable = results.CompanyResults(9, company);
    const double loanBalance = results.CompanyResults(10, company);
    const double bondBalance = results.CompanyResults(13, company);
    const double totalLiabilities = results.CompanyResults(14, company);
    const double commonStock = results.CompanyResults(15, company);
    const double retainedEarnings = results.CompanyResults(19, company);

    // The stored totals stand as they are; the correction row takes up whatever
    // keeps the two sides equal.
    const double annualLoanPayment = FloorWhole(loanBalance * 0.1);
    const double annualBondPayment = FloorWhole(bondBalance * 0.1);
    const double currentLiabilities = (accountsPayable + annualLoanPayment) + annualBondPayment;
    const double correction =
        (((totalLiabilities + commonStock) + retainedEarnings) - currentAssets) - netFixedAssets;
    const double bankLoansAfterAYear = loanBalance - annualLoanPayment;
    const double bondsAfterAYear = bondBalance - annualBondPayment;
    const double totalEquity = commonStock + retainedEarnings;
    const double totalAssets = (currentAssets + netFixedAssets) + correction;
    const double totalLiabilitiesAndEquity = (totalLiabilities + commonStock) + retainedEarnings;

    p.Print();
    p.Print();
    p.Print();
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
    p.Print("           Total Loan Balance = Bank Loans + Annual Loan Pymt    = ",
            Grouped(loanBalance));
    p.Print("           Total Bond Balance = Bonds Payable + Annual Bond Pymt = ",
            Grouped(bondBalance));
    p.Print();
    p.Print();
}
