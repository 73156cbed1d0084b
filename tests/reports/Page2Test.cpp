/*
 * Checks page 2 of the period report, that is the balance sheet, the cash flow analysis and the
 * financial and other data, against an all-zero page built here line by line. Each parameterised
 * case fills a few cells of blank records and lists only the lines it expects to change. Those
 * lines are addressed by section-relative numbers that BalanceLine, CashFlowLine and FinancialLine
 * turn into page indexes. Further tests trace every cash flow row with an overdraft, and show that
 * a zero share count is stored as 800,000 in the record before anything prints and stays stored. A
 * last test prints a two-copy report from a results file and checks page 2 of both copies.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <ostream>
#include <vector>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "printing/PageDevice.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "reports/PeriodReport.h"
#include "reports/ReportSections.h"
#include "reports/ReportTexts.h"
#include "results/ResultsFile.h"
#include "support/FakeDialogs.h"
#include "support/PrintedLines.h"
#include "support/ResultsFileWriter.h"

namespace {

constexpr std::int16_t kCompany = 3;
constexpr std::int16_t kPeriod = 3;

// Session fields only; every result and decision cell stays zero, which is what ZeroPage
// describes.
std::unique_ptr<GlobalVariables> BlankRecords() {
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = kPeriod;
    globals->Session.CompanyNo = kCompany;
    return globals;
}

// The three sections print with one printer in page order, so their lines run on directly and the
// single page end follows the financial data.
QStringList PrintPageTwo(GlobalVariables& globals) {
    return PrintedLines([&](ReportPrinter& printer) {
        PrintBalanceSheet(printer, globals, kCompany);
        PrintCashFlowAnalysis(printer, globals, kCompany);
        PrintFinancialAndOtherData(printer, globals, kCompany);
    });
}

QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

QString Latin(const char* text) {
    return QString::fromLatin1(text);
}

// text in a field of width columns, right-aligned; a longer text whole.
QString Right(const char* text, int width) {
    // rightJustified never truncates: Right("0", 10) is nine blanks then "0", while a 12-character
    // text comes back whole.
    return Latin(text).rightJustified(width);
}

// Text starting at a 1-based column of an empty line.
QString At(int column, const QString& text) {
    return Blanks(column - 1) + text;
}

// Labels of 26 and 21 columns, values of 10, 14 blanks between the sides.
QString BalanceRow(const char* left, const char* leftValue, const char* right,
                   const char* rightValue) {
    // 26 + 10 + 14 + 21 + 10 = 81 columns: left values end at column 36, right labels start at 51
    // and right values end at 81.
    return Latin(left) + Right(leftValue, 10) + Blanks(14) + Latin(right) + Right(rightValue, 10);
}

// Labels of 25 and 26 columns, values of 11, 9 blanks between the sides.
QString CashFlowRow(const char* left, const char* leftValue, const char* right,
                    const char* rightValue) {
    // 25 + 11 + 9 + 26 + 11: inflow values end at column 36, outflow labels start at 46 and
    // outflow values end at 82.
    return Latin(left) + Right(leftValue, 11) + Blanks(9) + Latin(right) + Right(rightValue, 11);
}

QString CashTotalsRow(const char* inflow, const char* outflow) {
    // 25 + 11 + 11 + 24 + 11 puts both totals under the values above them, ending at columns 36
    // and 82.
    return Latin("      Total Cash Inflow  ") + Right(inflow, 11) + Blanks(11) +
           Latin("Total Cash Outflow      ") + Right(outflow, 11);
}

QString EndingCashRow(const char* cash) {
    // The label fills columns 34 to 48, so the ending cash ends at column 59.
    return At(34, Latin("  Ending Cash  ")) + Right(cash, 11);
}

QString LoanNote(const char* balance) {
    // The balance follows the note directly: a zero balance prints nothing at all, as on the zero
    // page, and 1234 prints as "1,234".
    return Latin("           Total Loan Balance = Bank Loans + Annual Loan Pymt    = ") +
           Latin(balance);
}

QString BondNote(const char* balance) {
    return Latin("           Total Bond Balance = Bonds Payable + Annual Bond Pymt = ") +
           Latin(balance);
}

QString FinancialRow(const char* label, const char* value) {
    // Label and value are joined and start at column 28.
    return At(28, Latin(label) + Latin(value));
}

QString IndexRow(const char* region, const char* value) {
    // Region rows start at column 32, four columns in from the financial rows.
    return At(32, Latin(region) + Latin(value));
}

// Page lines are numbered from 1 within each section; the cash flow numbers
// hold up to its ending cash row (an overdraft sentence adds a line after it).
constexpr int kBalanceSheetLines = 30;
constexpr int kCashFlowLines = 16;
// Section line n becomes a 0-based page index: BalanceLine(10) is 9, CashFlowLine(4) is 30 + 3 =
// 33 and FinancialLine(7) is 46 + 6 = 52.
int BalanceLine(int n) {
    return n - 1;
}
int CashFlowLine(int n) {
    return kBalanceSheetLines + n - 1;
}
int FinancialLine(int n) {
    return kBalanceSheetLines + kCashFlowLines + n - 1;
}

QStringList ZeroBalanceSheet() {
    // Thirty lines. The heading shows period, industry and company, every value is 0, and both
    // notes end with nothing after the "=". Two blank lines close the section.
    return {
        QString(),
        QString(),
        QString(),
        Latin("     PERIOD 3 ").leftJustified(57) + Latin("INDUSTRY B     CO. # 3 "),
        Blanks(5) + QString(76, QLatin1Char('-')),
        QString(),
        At(20, Latin("  *** CONSOLIDATED BALANCE SHEET (000's) ***")),
        QString(),
        BalanceRow("     Cash                 ", "0", "Accounts Payable     ", "0"),
        BalanceRow("     Accounts Receivable  ", "0", "Annual Loan Pymt     ", "0"),
        BalanceRow("     Short Term Investment", "0", "Annual Bond Pymt     ", "0"),
        BalanceRow("       Current Assets     ", "0", "  Current Liabilities", "0"),
        Latin("     Bal Sheet Correction ") + Right("0", 10),
        At(51, Latin("Bank Loans due >12 mo")) + Right("0", 10),
        At(51, Latin("Bonds due > 12 months")) + Right("0", 10),
        At(46, Latin("       Total Liabilities  ")) + Right("0", 10),
        QString(),
        BalanceRow("     Buildings & Equipment", "0", "Common Stock         ", "0"),
        BalanceRow("     Less Accum Deprec    ", "0", "Retained Earnings    ", "0"),
        BalanceRow("       Net Fixed Assets   ", "0", "      Total Equity   ", "0"),
        BalanceRow("       Total Assets       ", "0", "  Total Liab & Equity", "0"),
        QString(),
        Latin("     NOTE: Accounting practices require that any portion of a loan or bond"),
        Latin("           that is payable within the next 12 months must be shown on the"),
        Latin("           Current Liabilities section of the Balance Sheet. The balance "),
        Latin("           remaining is shown on the Long Term Liabilities. Therefore, the"),
        LoanNote(""),
        BondNote(""),
        QString(),
        QString(),
    };
}

QStringList ZeroCashFlow() {
    // Sixteen lines from the title to the rounding note; an overdraft sentence would sit between
    // the ending cash row and the blank line.
    return {
        At(29, Latin("*** CASH FLOW ANALYSIS ***")),
        At(13, Latin("CASH INFLOW:")).leftJustified(55) + Latin("CASH OUTFLOW:"),
        CashFlowRow("    Beginning Cash       ", "0", "Total Exp+Ovrhd-Depreciatn", "0"),
        CashFlowRow("    Short Term Investment", "0", "70% of Cost of Sales      ", "0"),
        CashFlowRow("    70% of Sales         ", "0", "Loan & Bond Interest Exp  ", "0"),
        CashFlowRow("    Interest Income      ", "0", "Accts Pay last period     ", "0"),
        CashFlowRow("    Accts Rec last period", "0", "Mkt Res+Tax+Divid+Other Ex", "0"),
        CashFlowRow("    Sale of SBU          ", "0", "S-T Investment Purchase   ", "0"),
        CashFlowRow("    New Loan+Bonds Sold  ", "0", "Expansion+SBU&Venture Purc", "0"),
        CashFlowRow("    Stock Sold           ", "0", "Loan+Bond Principal Pymt  ", "0"),
        CashFlowRow("    Overdraft Loan       ", "0", "Stock Repurchase          ", "0"),
        At(31, Latin("------")).leftJustified(74) + Latin("  ------"),
        CashTotalsRow("0", "0"),
        EndingCashRow("0"),
        QString(),
        Latin("    Rounding may effect some values slightly, usually no more than 1 or 2.   "),
    };
}

QStringList ZeroFinancialData() {
    // Twenty-two lines, with the page end last. Shares Outstanding shows 800,000 although the cell
    // is 0, because printing stores that count in the record, as the last tests check.
    return {
        QString(),
        QString(),
        QString(),
        At(24, Latin("    *** FINANCIAL & OTHER DATA ***")),
        FinancialRow("Stock Price                ", "  0"),
        FinancialRow("Shares Outstanding      ", "800,000"),
        FinancialRow("Earnings per share          ", " 0"),
        FinancialRow("Book Value of Stock         ", "  0"),
        FinancialRow("Prime Rate                 ", "0.00%"),
        FinancialRow("Loan Int. Rate This Period ", "0.00%"),
        FinancialRow("Loan Int. Rate Next Period ", "0.00%"),
        FinancialRow("Economic Indices this Period:", ""),
        IndexRow("DOMESTIC (US)           ", "   0"),
        IndexRow("NAFTA                   ", "   0"),
        IndexRow("ASEAN                   ", "   0"),
        IndexRow("EUROPEAN UNION          ", "   0"),
        IndexRow("MERCOSUR                ", "   0"),
        IndexRow("CHINA                   ", "   0"),
        QString(),
        QString(),
        At(4, Latin("    *** BRAVANTELLE: ") + kProductSubtitle),
        Latin("\f"),
    };
}

QStringList ZeroPage() {
    // 30 + 16 + 22 = 68 lines, with the page end last.
    return ZeroBalanceSheet() + ZeroCashFlow() + ZeroFinancialData();
}

void ExpectSameLines(const QStringList& printed, const QStringList& expected) {
    // The sizes must match before lines are compared one by one; on a mismatch the whole printout
    // is dumped.
    ASSERT_EQ(printed.size(), expected.size()) << printed.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(printed[i].toStdString(), expected[i].toStdString()) << "line " << i + 1;
    }
}

// A 0-based page index and the full text expected there.
struct PageEdit {
    int line;
    QString text;
};

// A page of zero cells with some filled: the lines that change, every other
// line as on the zero page.
struct Page2Case {
    // name labels the case, fill sets cells on blank records, and changedLines replace lines of
    // ZeroPage by index.
    const char* name;
    void (*fill)(GlobalVariables&);
    std::vector<PageEdit> changedLines;
};

// Lets GoogleTest show a case by its name when it reports a failure.
void PrintTo(const Page2Case& row, std::ostream* out) {
    *out << row.name;
}

// A writable reference to one company result cell of company 3, to keep the fills short.
double& Company(GlobalVariables& g, CompanyItem item) {
    return g.Results.CompanyResults(item, kCompany);
}

class Page2 : public testing::TestWithParam<Page2Case> {};

TEST_P(Page2, PrintsEveryLineInItsColumns) {
    const Page2Case& row = GetParam();
    auto globals = BlankRecords();
    // Every case starts from blank records, so only its own cells differ from zero.
    row.fill(*globals);
    QStringList expected = ZeroPage();
    for (const PageEdit& edit : row.changedLines) {
        // Edits replace lines in place, so a changed line must keep its index; the overdraft case,
        // which adds a line, has a test of its own.
        expected[edit.line] = edit.text;
    }
    ExpectSameLines(PrintPageTwo(*globals), expected);
}

// A tenth of each loan or bond balance shows as the annual payment and the rest as long term: 1234
// gives 123 and 1111, 5 gives 0 and 5, and -15 gives -2 and -13. The note below prints the whole
// balance with thousands separators.
INSTANTIATE_TEST_SUITE_P(
    Cases, Page2,
    testing::Values(
        Page2Case{"AllCellsZero", [](GlobalVariables&) {}, {}},
        Page2Case{
            "LoanBalanceOf1234",
            [](GlobalVariables& g) { Company(g, CompanyItem::TotalLoanBalance) = 1234; },
            {
                {BalanceLine(10), BalanceRow("     Accounts Receivable  ", "0",
                                             "Annual Loan Pymt     ", "123")},
                {BalanceLine(12), BalanceRow("       Current Assets     ", "0",
                                             "  Current Liabilities", "123")},
                {BalanceLine(14), At(51, Latin("Bank Loans due >12 mo")) + Right("1111", 10)},
                {BalanceLine(27), LoanNote("1,234")},
            }},
        Page2Case{"LoanBalanceOf5",
                  [](GlobalVariables& g) { Company(g, CompanyItem::TotalLoanBalance) = 5; },
                  {
                      {BalanceLine(14), At(51, Latin("Bank Loans due >12 mo")) + Right("5", 10)},
                      {BalanceLine(27), LoanNote("5")},
                  }},
        Page2Case{
            "LoanBalanceOfMinus15",
            [](GlobalVariables& g) { Company(g, CompanyItem::TotalLoanBalance) = -15; },
            {
                {BalanceLine(10), BalanceRow("     Accounts Receivable  ", "0",
                                             "Annual Loan Pymt     ", "-2")},
                {BalanceLine(12), BalanceRow("       Current Assets     ", "0",
                                             "  Current Liabilities", "-2")},
                {BalanceLine(14), At(51, Latin("Bank Loans due >12 mo")) + Right("-13", 10)},
                {BalanceLine(27), LoanNote("-15")},
            }},
        Page2Case{
            "BondBalanceAndAccountsPayable",
            [](GlobalVariables& g) {
                // 2,500,000 splits into 250,000 this year and 2,250,000 later; current liabilities
                // add the 40 payable, giving 250,040.
                Company(g, CompanyItem::TotalBondBalance) = 2500000;
                // The "70% of Cost of Sales" outflow prints cost of sales less accounts payable, 0
                // - 40 = -40, and the outflow total follows it.
                Company(g, CompanyItem::AccountsPayable) = 40;
            },
            {
                {BalanceLine(9), BalanceRow("     Cash                 ", "0",
                                            "Accounts Payable     ", "40")},
                {BalanceLine(11), BalanceRow("     Short Term Investment", "0",
                                             "Annual Bond Pymt     ", "250000")},
                {BalanceLine(12), BalanceRow("       Current Assets     ", "0",
                                             "  Current Liabilities", "250040")},
                {BalanceLine(15), At(51, Latin("Bonds due > 12 months")) + Right("2250000", 10)},
                {BalanceLine(28), BondNote("2,500,000")},
                {CashFlowLine(4), CashFlowRow("    Short Term Investment", "0",
                                              "70% of Cost of Sales      ", "-40")},
                {CashFlowLine(13), CashTotalsRow("0", "-40")},
            }},
        Page2Case{
            "StoredTotalsThatDisagree",
            [](GlobalVariables& g) {
                // Ending cash prints this stored 100 directly; current assets, net fixed assets
                // and total liabilities print their stored cells too, so 500 is not 100 + 50 + 30
                // and 300 is not 1000 - 600.
                Company(g, CompanyItem::Cash) = 100;
                // Receivables also lower the "70% of Sales" inflow, which prints sales less
                // receivables: 0 - 50 = -50.
                Company(g, CompanyItem::AccountsReceivable) = 50;
                // The bought amount is what both the balance sheet's short term investment row and
                // the S-T Investment Purchase outflow print, while the cash flow inflow reads
                // ShortTermInvestment.
                Company(g, CompanyItem::ShortTermInvestmentBought) = 30;
                Company(g, CompanyItem::CurrentAssets) = 500;
                g.Results.SbuResults(SbuItem::BuildingsAndEquipment, Slot::CompanyTotal, kCompany) = 1000;
                g.Results.SbuResults(SbuItem::AccumulatedDepreciation, Slot::CompanyTotal, kCompany) = 600;
                Company(g, CompanyItem::NetFixedAssets) = 300;
                // The correction is liabilities plus equity less current and net fixed assets: 400
                // + 500 - (500 + 300) = 100, so both totals read 900.
                Company(g, CompanyItem::TotalLiabilities) = 400;
                Company(g, CompanyItem::CommonStock) = 350;
                Company(g, CompanyItem::RetainedEarnings) = 150;
            },
            {
                {BalanceLine(9), BalanceRow("     Cash                 ", "100",
                                            "Accounts Payable     ", "0")},
                {BalanceLine(10), BalanceRow("     Accounts Receivable  ", "50",
                                             "Annual Loan Pymt     ", "0")},
                {BalanceLine(11), BalanceRow("     Short Term Investment", "30",
                                             "Annual Bond Pymt     ", "0")},
                {BalanceLine(12), BalanceRow("       Current Assets     ", "500",
                                             "  Current Liabilities", "0")},
                {BalanceLine(13), Latin("     Bal Sheet Correction ") + Right("100", 10)},
                {BalanceLine(16), At(46, Latin("       Total Liabilities  ")) + Right("400", 10)},
                {BalanceLine(18), BalanceRow("     Buildings & Equipment", "1000",
                                             "Common Stock         ", "350")},
                {BalanceLine(19), BalanceRow("     Less Accum Deprec    ", "600",
                                             "Retained Earnings    ", "150")},
                {BalanceLine(20), BalanceRow("       Net Fixed Assets   ", "300",
                                             "      Total Equity   ", "500")},
                {BalanceLine(21), BalanceRow("       Total Assets       ", "900",
                                             "  Total Liab & Equity", "900")},
                {CashFlowLine(5), CashFlowRow("    70% of Sales         ", "-50",
                                              "Loan & Bond Interest Exp  ", "0")},
                {CashFlowLine(8), CashFlowRow("    Sale of SBU          ", "0",
                                              "S-T Investment Purchase   ", "30")},
                {CashFlowLine(13), CashTotalsRow("-50", "30")},
                {CashFlowLine(14), EndingCashRow("100")},
                // 500,000 / 800,000 shares is 0.625, halved to the even 0.62.
                {FinancialLine(8), FinancialRow("Book Value of Stock         ", "0.62")},
            }},
        Page2Case{
            "ValuesLongerThanTheirPictures",
            [](GlobalVariables& g) {
                // A value wider than its field prints whole at full precision and pushes what
                // follows; the balance sheet's 14 blanks still come after it.
                Company(g, CompanyItem::Cash) = 1234.5678901;
                Company(g, CompanyItem::BeginningCash) = 123456789012;
                // The inflow total adds beginning cash and the short term investment: 123456789012
                // + 1234567890123 = 1358024679135.
                Company(g, CompanyItem::ShortTermInvestment) = 1234567890123;
            },
            {
                {BalanceLine(9), Latin("     Cash                 ") + Latin("1234.5678901") +
                                     Blanks(14) + Latin("Accounts Payable     ") + Right("0", 10)},
                // Tab(46) keeps the outflow label in its column; Spc(9) pushes it.
                {CashFlowLine(3), Latin("    Beginning Cash       ") + Latin("123456789012") +
                                      Blanks(8) + Latin("Total Exp+Ovrhd-Depreciatn") +
                                      Right("0", 11)},
                {CashFlowLine(4), Latin("    Short Term Investment") + Latin("1234567890123") +
                                      Blanks(9) + Latin("70% of Cost of Sales      ") +
                                      Right("0", 11)},
                {CashFlowLine(13), CashTotalsRow("1358024679135", "0")},
                {CashFlowLine(14), EndingCashRow("1234.5678901")},
            }},
        Page2Case{"StockRepurchaseOf250",
                  [](GlobalVariables& g) {
                      // A negative stock decision is a repurchase: -250 shows as a 250 outflow,
                      // and the Stock Sold inflow stays 0.
                      g.Decisions.CorpDecisions(Corp::StockSold, kCompany) = -250;
                  },
                  {
                      {CashFlowLine(11), CashFlowRow("    Overdraft Loan       ", "0",
                                                     "Stock Repurchase          ", "250")},
                      {CashFlowLine(13), CashTotalsRow("0", "250")},
                  }},
        Page2Case{"StockSaleOf300",
                  [](GlobalVariables& g) {
                      // A positive stock decision shows only as an inflow; Stock Repurchase stays
                      // 0.
                      g.Decisions.CorpDecisions(Corp::StockSold, kCompany) = 300;
                  },
                  {
                      {CashFlowLine(10), CashFlowRow("    Stock Sold           ", "300",
                                                     "Loan+Bond Principal Pymt  ", "0")},
                      {CashFlowLine(13), CashTotalsRow("300", "0")},
                  }},
        Page2Case{"NegativeLoanAndBondDecisionsCountAsNothing",
                  [](GlobalVariables& g) {
                      // Negative loan and bond decisions add nothing to New Loan+Bonds Sold, so no
                      // line changes.
                      g.Decisions.CorpDecisions(Corp::BankLoan, kCompany) = -100;
                      g.Decisions.CorpDecisions(Corp::BondsIssued, kCompany) = -200;
                  },
                  {}},
        Page2Case{"NewLoanAndBonds",
                  [](GlobalVariables& g) {
                      // Both decisions add into one inflow row: 100 + 200 = 300.
                      g.Decisions.CorpDecisions(Corp::BankLoan, kCompany) = 100;
                      g.Decisions.CorpDecisions(Corp::BondsIssued, kCompany) = 200;
                  },
                  {
                      {CashFlowLine(9), CashFlowRow("    New Loan+Bonds Sold  ", "300",
                                                    "Expansion+SBU&Venture Purc", "0")},
                      {CashFlowLine(13), CashTotalsRow("300", "0")},
                  }},
        Page2Case{
            "NoSharesWithAProfit",
            [](GlobalVariables& g) {
                // With no share count, 800,000 is used: earnings are 1000 thousand / 800,000 =
                // 1.25 per share, and the book value of 800 thousand in equity is 1.
                Company(g, CompanyItem::ProfitAfterTaxes) = 1000;
                // With every asset 0, the correction takes the whole 800 of equity, so total
                // assets equal total liabilities and equity.
                Company(g, CompanyItem::CommonStock) = 800;
            },
            {
                {BalanceLine(13), Latin("     Bal Sheet Correction ") + Right("800", 10)},
                {BalanceLine(18), BalanceRow("     Buildings & Equipment", "0",
                                             "Common Stock         ", "800")},
                {BalanceLine(20), BalanceRow("       Net Fixed Assets   ", "0",
                                             "      Total Equity   ", "800")},
                {BalanceLine(21), BalanceRow("       Total Assets       ", "800",
                                             "  Total Liab & Equity", "800")},
                {FinancialLine(7), FinancialRow("Earnings per share          ", "1.25")},
                {FinancialLine(8), FinancialRow("Book Value of Stock         ", "  1")},
            }},
        Page2Case{"ALoss",
                  [](GlobalVariables& g) {
                      // A 1000 thousand loss over 500,000 shares gives -2 per share; book value
                      // stays 0, since equity is 0.
                      Company(g, CompanyItem::StockPrice) = 7;
                      Company(g, CompanyItem::SharesOutstanding) = 500000;
                      Company(g, CompanyItem::ProfitAfterTaxes) = -1000;
                  },
                  {
                      {FinancialLine(5), FinancialRow("Stock Price                ", "  7")},
                      {FinancialLine(6), FinancialRow("Shares Outstanding      ", "500,000")},
                      {FinancialLine(7), FinancialRow("Earnings per share          ", "-2")},
                  }},
        Page2Case{"Rates",
                  [](GlobalVariables& g) {
                      // Each rate prints as twice its stored value, in percent with two decimals:
                      // 0.045 shows as 9.00%, 0.0525 as 10.50% and 0.03 as 6.00%.
                      g.Results.Parameters(Parameter::PrimeRate) = 0.045;
                      Company(g, CompanyItem::LoanInterestRateThisPeriod) = 0.0525;
                      Company(g, CompanyItem::LoanInterestRateNextPeriod) = 0.03;
                  },
                  {
                      {FinancialLine(9), FinancialRow("Prime Rate                 ", "9.00%")},
                      {FinancialLine(10), FinancialRow("Loan Int. Rate This Period ", "10.50%")},
                      {FinancialLine(11), FinancialRow("Loan Int. Rate Next Period ", "6.00%")},
                  }},
        Page2Case{"EconomicIndicesOfThisPeriod",
                  [](GlobalVariables& g) {
                      // Only the indices of the session's own period print; the 999 stored for the
                      // next period never shows.
                      auto& indices = g.Results.EconomicIndices;
                      indices(kPeriod, Region::Domestic) = 100;
                      indices(kPeriod, Region::Nafta) = 95;
                      indices(kPeriod, Region::Asean) = 102;
                      indices(kPeriod, Region::EuropeanUnion) = 98;
                      indices(kPeriod, Region::Mercosur) = 110;
                      indices(kPeriod, Region::China) = 87;
                      indices(kPeriod + 1, Region::Domestic) = 999;
                  },
                  {
                      {FinancialLine(13), IndexRow("DOMESTIC (US)           ", " 100")},
                      {FinancialLine(14), IndexRow("NAFTA                   ", "  95")},
                      {FinancialLine(15), IndexRow("ASEAN                   ", " 102")},
                      {FinancialLine(16), IndexRow("EUROPEAN UNION          ", "  98")},
                      {FinancialLine(17), IndexRow("MERCOSUR                ", " 110")},
                      {FinancialLine(18), IndexRow("CHINA                   ", "  87")},
                  }},
        Page2Case{"PeriodBeyondTheIndexTable",
                  [](GlobalVariables& g) { g.Session.Period = 20; },
                  {
                      {BalanceLine(4), Latin("     PERIOD 20 ").leftJustified(57) +
                                           Latin("INDUSTRY B     CO. # 3 ")},
                      {FinancialLine(13), IndexRow("DOMESTIC (US)           ", "    ")},
                      {FinancialLine(14), IndexRow("NAFTA                   ", "    ")},
                      {FinancialLine(15), IndexRow("ASEAN                   ", "    ")},
                      {FinancialLine(16), IndexRow("EUROPEAN UNION          ", "    ")},
                      {FinancialLine(17), IndexRow("MERCOSUR                ", "    ")},
                      {FinancialLine(18), IndexRow("CHINA                   ", "    ")},
                  }}),
    [](const testing::TestParamInfo<Page2Case>& info) { return info.param.name; });

TEST(Page2CashFlow, EveryRowFromResultsAndDecisionsWithAnOverdraft) {
    auto globals = BlankRecords();
    GlobalVariables& g = *globals;
    // Accessors for company-total SBU results, company-total SBU decisions and corporate decisions
    // of company 3.
    auto sbuTotal = [&](SbuItem item) -> double& {
        return g.Results.SbuResults(item, Slot::CompanyTotal, kCompany);
    };
    auto sbuDecisionTotal = [&](int decision) -> double& {
        return g.Decisions.SbuDecisions(decision, Slot::CompanyTotal, kCompany);
    };
    auto corp = [&](int decision) -> double& {
        return g.Decisions.CorpDecisions(decision, kCompany);
    };
    // Inflows: 100 + 20 + (5000 - 1500) + 7 + 1200 + 900 + (400 + 600) + 300 + 50 = 7077.
    Company(g, CompanyItem::BeginningCash) = 100;
    Company(g, CompanyItem::ShortTermInvestment) = 20;
    sbuTotal(SbuItem::Sales) = 5000;
    Company(g, CompanyItem::AccountsReceivable) = 1500;
    Company(g, CompanyItem::InterestIncome) = 7;
    Company(g, CompanyItem::AccountsReceivableLastPeriod) = 1200;
    Company(g, CompanyItem::SaleOfSbu) = 900;
    corp(Corp::BankLoan) = 400;
    corp(Corp::BondsIssued) = 600;
    corp(Corp::StockSold) = 300;
    // With an overdraft loan of 50, the overdraft sentence is expected after the ending cash row.
    Company(g, CompanyItem::OverdraftLoan) = 50;
    // The price total is set but never counted: 10 + 20 + 30 + 40 from decisions plus 50 + 60 + 70
    // + 80 + 90 + 100 from results give the 550 outflow.
    sbuDecisionTotal(Sbu::Price) = 55;
    sbuDecisionTotal(Sbu::Marketing) = 10;
    sbuDecisionTotal(Sbu::OperationsTechnology) = 20;
    sbuDecisionTotal(Sbu::NewProductResearch) = 30;
    sbuDecisionTotal(Sbu::QualityPrograms) = 40;
    sbuTotal(SbuItem::HumanResourceDevelopment) = 50;
    sbuTotal(SbuItem::SalesAndServiceExpense) = 60;
    sbuTotal(SbuItem::Overhead) = 70;
    sbuTotal(SbuItem::CurrencyExchangeCost1) = 80;
    sbuTotal(SbuItem::CurrencyExchangeCost2) = 90;
    sbuTotal(SbuItem::ExportAreaChangeCost) = 100;
    sbuTotal(SbuItem::Depreciation) = 1000;  // depreciation moves no cash
    // Outflows: 550 + (2000 - 800) + (15 + 25) + 700 + (7 + 110 + 120 + 130) + 250 + (300 + 400 +
    // 500) + (60 + 40) = 4407.
    sbuTotal(SbuItem::CostOfSales) = 2000;
    Company(g, CompanyItem::AccountsPayable) = 800;
    Company(g, CompanyItem::BondInterestExpense) = 15;
    Company(g, CompanyItem::LoanInterestExpense) = 25;
    Company(g, CompanyItem::AccountsPayableLastPeriod) = 700;
    Company(g, CompanyItem::Taxes) = 110;
    Company(g, CompanyItem::DividendsPaid) = 120;
    Company(g, CompanyItem::OtherExpenses) = 130;
    corp(Corp::MarketResearchBudget) = 7;
    Company(g, CompanyItem::ShortTermInvestmentBought) = 250;
    sbuDecisionTotal(Sbu::Expansion) = 300;
    Company(g, CompanyItem::SbuPurchase) = 400;
    Company(g, CompanyItem::VenturePurchase) = 500;
    Company(g, CompanyItem::BondPrincipalPayment) = 60;
    Company(g, CompanyItem::LoanPrincipalPayment) = 40;
    // Ending cash prints this stored 999, not 7077 - 4407 = 2670.
    Company(g, CompanyItem::Cash) = 999;

    const QStringList expected{
        At(29, Latin("*** CASH FLOW ANALYSIS ***")),
        At(13, Latin("CASH INFLOW:")).leftJustified(55) + Latin("CASH OUTFLOW:"),
        CashFlowRow("    Beginning Cash       ", "100", "Total Exp+Ovrhd-Depreciatn", "550"),
        CashFlowRow("    Short Term Investment", "20", "70% of Cost of Sales      ", "1200"),
        CashFlowRow("    70% of Sales         ", "3500", "Loan & Bond Interest Exp  ", "40"),
        CashFlowRow("    Interest Income      ", "7", "Accts Pay last period     ", "700"),
        CashFlowRow("    Accts Rec last period", "1200", "Mkt Res+Tax+Divid+Other Ex", "367"),
        CashFlowRow("    Sale of SBU          ", "900", "S-T Investment Purchase   ", "250"),
        CashFlowRow("    New Loan+Bonds Sold  ", "1000", "Expansion+SBU&Venture Purc", "1200"),
        CashFlowRow("    Stock Sold           ", "300", "Loan+Bond Principal Pymt  ", "100"),
        CashFlowRow("    Overdraft Loan       ", "50", "Stock Repurchase          ", "0"),
        At(31, Latin("------")).leftJustified(74) + Latin("  ------"),
        CashTotalsRow("7077", "4407"),
        EndingCashRow("999"),
        At(9, Latin("An Overdraft Loan was granted this period due to insufficient cash.")),
        QString(),
        Latin("    Rounding may effect some values slightly, usually no more than 1 or 2.   "),
    };
    const QStringList printed = PrintPageTwo(g);
    // The overdraft sentence is the only line added to the page.
    ASSERT_EQ(printed.size(), ZeroPage().size() + 1);
    // The seventeen cash flow lines start right after the 30 balance sheet lines.
    ExpectSameLines(printed.mid(kBalanceSheetLines, expected.size()), expected);
    // The line after them is the financial data's first blank line, moved down by one.
    EXPECT_EQ(printed[kBalanceSheetLines + expected.size()], QString());
}

TEST(Page2FinancialData, ZeroShareCountStaysReplacedForTheNextCopy) {
    auto globals = BlankRecords();
    Company(*globals, CompanyItem::ProfitAfterTaxes) = 1000;
    const QString sharesLine = FinancialRow("Shares Outstanding      ", "800,000");
    const QString earningsLine = FinancialRow("Earnings per share          ", "1.25");

    // The first print stores 800,000 in the shares cell, so the second reads that count back and
    // prints the same share and earnings lines.
    for (int copy = 1; copy <= 2; ++copy) {
        const QStringList printed = PrintPageTwo(*globals);
        EXPECT_EQ(printed[FinancialLine(6)], sharesLine) << "copy " << copy;
        EXPECT_EQ(printed[FinancialLine(7)], earningsLine) << "copy " << copy;
        EXPECT_EQ(Company(*globals, CompanyItem::SharesOutstanding), 800000) << "copy " << copy;
    }
}

// Fails on the first line it is given.
class FailingPageDevice : public PageDevice {
public:
    // Setting the font, beginning the document and ending a page or the document all do nothing;
    // only writing a line fails, with a Failure marked as printing aborted.
    void SetFont(const QString&, double) override {}
    void BeginDocument() override {}
    void WriteLine(const QString&) override {
        throw Failure(FailureNumber::PrintingAborted, QStringLiteral("Printing aborted"));
    }
    void EndPage() override {}
    void EndDocument() override {}
};

TEST(Page2FinancialData, ZeroShareCountIsReplacedBeforeAnythingPrints) {
    auto globals = BlankRecords();
    FailingPageDevice device;
    ReportPrinter printer(device);
    // The very first line written throws, so the 800,000 found afterwards was stored before any
    // line printed.
    EXPECT_THROW(PrintFinancialAndOtherData(printer, *globals, kCompany), Failure);
    EXPECT_EQ(Company(*globals, CompanyItem::SharesOutstanding), 800000);
}

// The pages of a text printout, without their page-end lines.
QList<QStringList> Pages(const QStringList& lines) {
    // One page is open from the start; each "\f" line opens the next page, and every other line
    // goes to the open one.
    QList<QStringList> pages(1);
    for (const QString& line : lines) {
        if (line == QLatin1String("\f")) {
            pages.append(QStringList());
        } else {
            pages.last().append(line);
        }
    }
    // After a final page end the last list is empty and dropped; lines after the last "\f" would
    // be dropped with it.
    pages.removeLast();
    return pages;
}

TEST(Page2Copies, EveryCopyPrintsPageTwoInFullFromTheSameRecord) {
    auto values = BlankRecords();
    values->Session.CompanyCount = 4;
    values->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
    Company(*values, CompanyItem::TotalLoanBalance) = 1234;
    // With no share count stored, each copy must use the 800,000 substitute.
    Company(*values, CompanyItem::ProfitAfterTaxes) = 1000;  // and no share count
    // Equity cells of 0 would become 1 on page 3 of the first copy.
    Company(*values, CompanyItem::CommonStock) = 800;
    Company(*values, CompanyItem::RetainedEarnings) = 200;
    values->Results.EconomicIndices(kPeriod, Region::Domestic) = 100;
    values->Results.EconomicIndices(kPeriod, Region::Nafta) = 95;
    // The records go through a written results file and ReadResultsItems, so both copies print
    // from what was read back, not from the records filled above.
    QBuffer file;
    file.setData(ResultsFileWriter(*values, kCompany).Bytes());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    auto globals = BlankRecords();
    ReadResultsItems(*globals, kCompany, file, QStringLiteral("Data3.B3"));

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString output = folder.filePath(QStringLiteral("r.txt"));
    TextFileDestination destination(output);
    FakeDialogs dialogs;
    dialogs.AnswerMessage(MessageAnswer::Yes);
    // Two copies of three pages each make the six pages checked below, with page 2 of each copy at
    // indexes 1 and 4.
    PrintPeriodReport(*globals, dialogs, destination, kCompany, 2);

    QStringList expected = ZeroPage();
    // The text pages are split at their page ends, so the expected page drops its "\f".
    expected.removeLast();  // the page end
    expected[BalanceLine(10)] =
        BalanceRow("     Accounts Receivable  ", "0", "Annual Loan Pymt     ", "123");
    expected[BalanceLine(12)] =
        BalanceRow("       Current Assets     ", "0", "  Current Liabilities", "123");
    expected[BalanceLine(14)] = At(51, Latin("Bank Loans due >12 mo")) + Right("1111", 10);
    expected[BalanceLine(27)] = LoanNote("1,234");
    // Equity is 800 + 200 = 1000 with no assets, so the correction and both totals read 1000, and
    // the book value of 1000 thousand over 800,000 shares is 1.25, like earnings.
    expected[BalanceLine(13)] = Latin("     Bal Sheet Correction ") + Right("1000", 10);
    expected[BalanceLine(18)] =
        BalanceRow("     Buildings & Equipment", "0", "Common Stock         ", "800");
    expected[BalanceLine(19)] =
        BalanceRow("     Less Accum Deprec    ", "0", "Retained Earnings    ", "200");
    expected[BalanceLine(20)] =
        BalanceRow("       Net Fixed Assets   ", "0", "      Total Equity   ", "1000");
    expected[BalanceLine(21)] =
        BalanceRow("       Total Assets       ", "1000", "  Total Liab & Equity", "1000");
    expected[FinancialLine(7)] = FinancialRow("Earnings per share          ", "1.25");
    expected[FinancialLine(8)] = FinancialRow("Book Value of Stock         ", "1.25");
    expected[FinancialLine(13)] = IndexRow("DOMESTIC (US)           ", " 100");
    expected[FinancialLine(14)] = IndexRow("NAFTA                   ", "  95");

    QFile printed(output);
    ASSERT_TRUE(printed.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(printed.readAll()).split(QLatin1Char('\n'));
    // The file ends in a newline, so splitting it leaves one empty string last.
    ASSERT_EQ(lines.takeLast(), QString());
    const QList<QStringList> pages = Pages(lines);
    ASSERT_EQ(pages.size(), 6);
    ExpectSameLines(pages[1], expected);
    ExpectSameLines(pages[4], expected);
    // The substitute count ends up stored in the records read from the file.
    EXPECT_EQ(Company(*globals, CompanyItem::SharesOutstanding), 800000);
}

}  // namespace
