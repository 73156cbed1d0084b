/*
 * Prints the news section for one company. The heading shows the company's incident response and
 * this period's incident letter. Up to three reminders follow: a changed export area, dividends
 * above profit, and debt beyond twice equity. Then come the message lines for that letter and
 * response, and a new page. GuardEquity writes into the results record before the debt check, so a
 * zero stock or retained earnings stays 1 for every later reader of the record.
 */
#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/IncidentMessages.h"
#include "reports/ReportSections.h"

namespace {

constexpr char kExportAreaReminder[] =
    "    Reminder: $100,000 is charged when export area opened or changed.";
constexpr char kDividendReminder[] =
    "    Dividend exceeded profits. Investors suspicious of intent; stock price affected.";
constexpr char kDebtReminder[] =
    "    Debt exceeds bank's limits($1 Equity to $2 Debt). No loans until corrected. Sell stock?";

void PrintReminder(ReportPrinter& p, const char* text) {
    p.Print(text);
    p.Print();
}

void PrintExportAreaReminder(ReportPrinter& p, const GlobalVariables& g, int company) {
    // Only export area 1 is compared. The first slot whose area on record differs from this
    // period's decision prints the reminder once and stops the search.
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        if (g.Results.SbuResults(SbuItem::ExportArea1OnRecord, s, company) !=
            g.Decisions.SbuDecisions(Sbu::ExportArea1, s, company)) {
            PrintReminder(p, kExportAreaReminder);
            return;
        }
    }
}

void PrintDividendReminder(ReportPrinter& p, const GlobalVariables& g, int company) {
    const auto& results = g.Results.CompanyResults;
    // Both conditions are needed. Say profit is 50 and 80 was paid: the reminder prints only if a
    // dividend above zero was decided.
    if (g.Decisions.CorpDecisions(Corp::Dividends, company) > 0 &&
        results(CompanyItem::ProfitAfterTaxes, company) <
            results(CompanyItem::DividendsPaid, company)) {
        PrintReminder(p, kDividendReminder);
    }
}

// A zero common stock or retained earnings counts as 1, and stays so in the record.
void GuardEquity(GlobalVariables& g, int company) {
    auto& results = g.Results.CompanyResults;
    if (results(CompanyItem::CommonStock, company) == 0) {
        results(CompanyItem::CommonStock, company) = 1;
    }
    if (results(CompanyItem::RetainedEarnings, company) == 0) {
        results(CompanyItem::RetainedEarnings, company) = 1;
    }
}

void PrintDebtReminder(ReportPrinter& p, const GlobalVariables& g, int company) {
    const auto& results = g.Results.CompanyResults;
    const double debt = results(CompanyItem::TotalLoanBalance, company) +
                        results(CompanyItem::TotalBondBalance, company);
    // Loans of 300 and bonds of 150, against stock of 100 and retained earnings of 100, give 2.25,
    // which is above 2 and prints the reminder. A ratio of exactly 2 does not.
    const double equity = results(CompanyItem::CommonStock, company) +
                          results(CompanyItem::RetainedEarnings, company);
    // Stock and earnings that cancel out leave no equity: any debt is then beyond the limit.
    const bool beyondLimit = equity == 0 ? debt > 0 : debt / equity > 2;
    if (beyondLimit) {
        PrintReminder(p, kDebtReminder);
    }
}

}  // namespace

void PrintNewsAndIncidentResponses(ReportPrinter& printer, GlobalVariables& globals,
                                   std::int16_t company) {
    const QString letter =
        IncidentLetterOf(globals.Session.IncidentLetters, globals.Session.Period);
    const double response = globals.Decisions.CorpDecisions(Corp::IncidentResponse, company);

    printer.BeginSection(QStringLiteral("News"));
    printer.Print();
    printer.Print(Spc(18), "*** NEWS MESSAGES and Response", response, "to INCIDENT ", letter,
                  "***");
    PrintExportAreaReminder(printer, globals, company);
    PrintDividendReminder(printer, globals, company);
    // This must run before the debt check, so that a zero part of equity counts as 1 there.
    GuardEquity(globals, company);
    PrintDebtReminder(printer, globals, company);
    for (const QString& line : IncidentMessageLines(letter, response)) {
        printer.Print(Tab(5), line);
    }
    // This section is the last one on page three. Ending the page here makes a following copy
    // start on a new page.
    printer.NewPage();
}
