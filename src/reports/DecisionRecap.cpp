/*
 * Prints the team's recap of the decisions saved for the period, followed by room for signatures
 * and a written explanation and a closing notice. PrintDecisions loads the team's decisions first,
 * then opens a device on the destination and drives a ReportPrinter in a fixed order: font,
 * heading, section, corporate rows, SBU rows, signature and explanation block, end of document.
 * Two tables drive the corporate and SBU rows, so a new row is a new table entry. Any Failure
 * raised while opening or printing is reported through the error routine and makes the result
 * false.
 */
#include "reports/DecisionRecap.h"

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ReportErrorHandler.h"
#include "decisions/LoadTeamDecisions.h"
#include "printing/Formatting.h"
#include "printing/PrintDestination.h"
#include "printing/ReportPrinter.h"

namespace {

// One corporate line: its label at column 23, then the decision's value formatted with picture at
// column.
struct CorporateRow {
    const char* label;
    int decision;
    int column;
    const char* picture;
};

// Decision 14 prints between 9 and 10, and 8 is a three-character value.
constexpr CorporateRow kCorporateRows[] = {
    {"Bank Loan: ", Corp::BankLoan, 54, "@@@@@@@@"},
    {"Stock Sold/Repurchased: ", Corp::StockSold, 54, "@@@@@@@@"},
    {"Bonds Issued", Corp::BondsIssued, 54, "@@@@@@@@"},
    {"Dividend Declared", Corp::Dividends, 54, "@@@@@@@@"},
    {"Investment Type", Corp::InvestmentType, 54, "@@@@@@@@"},
    {"Investment Amount", Corp::InvestmentAmount, 54, "@@@@@@@@"},
    {"Advertise our SBU #__ for Sale", Corp::SbuAdvertisedForSale, 54, "@@@@@@@@"},
    {"Advertise we want to buy SBU Type", Corp::SbuTypeWanted, 59, "@@@"},
    {"Sell our SBU to Co#___ ", Corp::SellToCompany, 54, "@@@@@@@@"},
    {"The Type SBU we are Selling", Corp::SbuBeingSold, 54, "@@@@@@@@"},
    {"Selling Price of this SBU", Corp::SellingPrice, 54, "@@@@@@@@"},
    {"Buy Venture Number", Corp::VentureBought, 54, "@@@@@@@@"},
    {"Market Research Budget", Corp::MarketResearchBudget, 54, "@@@@@@@@"},
    {"Incident Response", Corp::IncidentResponse, 54, "@@@@@@@@"},
};

struct SbuRow {
    const char* label;
    int decision;
};

// Each entry prints the decision's four SBU slots, 1 to 4, on a single line under the SBU column
// heading.
constexpr SbuRow kSbuRows[] = {
    {"      Price/unit", Sbu::Price},
    {"      Marketing", Sbu::Marketing},
    {"      Operations Technology", Sbu::OperationsTechnology},
    {"      New Product Research", Sbu::NewProductResearch},
    {"      Quality Programs", Sbu::QualityPrograms},
    {"      Expansion in units", Sbu::Expansion},
    {"      Salespersons (added/fired)", Sbu::Salespersons},
    {"      Service Reps (added/fired)", Sbu::ServicePersons},
    {"      Human Resource Development", Sbu::HumanResourceDevelopment},
    {"      1st Export Area %of Mkt Budget", Sbu::ExportShare1},
    {"      1st Export Area Number", Sbu::ExportArea1},
    {"      2nd Export Area %of Mkt Budget", Sbu::ExportShare2},
    {"      2nd Export Area Number", Sbu::ExportArea2},
    {"      Forward Exchange Contract", Sbu::ForwardExchangeContract},
};

// Ten spaces then 69 dashes, printed above and below the heading's period line.
const QString kRule = QString(10, QLatin1Char(' ')) + QString(69, QLatin1Char('-'));
const QString kSignatureLines =
    QStringLiteral("      ________________________________    ________________________________");

constexpr const char* kClosingNotice[] = {
    "      Check every value above against the decisions your team agreed on.",
    "      If one is wrong, choose Correct Decision(s) Already Made, save the",
    "      decisions again and print a new recap before you hand in your file.",
    "      Your instructor computes the period from the decision file only,",
    "      so keep this recap with your team's records for the period.",
};

// Printed after BeginHeading, so these lines form the heading, not the recap section that
// PrintDecisionRecap begins afterwards.
void PrintHeading(ReportPrinter& p, const SessionState& session, const QString& companyName) {
    p.BeginHeading();
    p.Print();
    p.Print();
    p.Print();
    p.Print(Tab(28), "THE BRAVANTELLE:    RECAP OF TEAM DECISIONS");
    p.Print(kRule);
    p.Print("          Period ", FormatPicture(session.Period), Tab(23), companyName, Tab(61),
            "Industry " + session.Industry, Tab(74), "Co. ", FormatPicture(session.CompanyNo));
    p.Print(kRule);
    p.Print();
}

void PrintCorporateDecisions(ReportPrinter& p, const DecisionRecord& record, int n) {
    p.Print(Tab(27), "*** CORPORATE DECISIONS ***");
    p.Print();
    for (const CorporateRow& row : kCorporateRows) {
        // The column comes from the row, so the three-character value lines up at 59 while every
        // other value starts at 54.
        p.Print(Tab(23), row.label, Tab(row.column),
                FormatPicture(record.CorpDecisions(row.decision, n), row.picture));
    }
}

void PrintSbuDecisions(ReportPrinter& p, const DecisionRecord& record, int n) {
    p.Print();
    p.Print(Tab(32), "*** SBU DECISIONS ***");
    p.Print();
    p.Print(Tab(37), "SBU #1      SBU #2      SBU#3      SBU #4");
    for (const SbuRow& row : kSbuRows) {
        const auto slot = [&](int s) { return record.SbuDecisions(row.decision, s, n); };
        // Human resource development uses a 0.0 picture at columns one to the right of the plain
        // rows, then skips the shared path below.
        if (row.decision == Sbu::HumanResourceDevelopment) {
            p.Print(row.label, Tab(41), FormatPicture(slot(1), "0.0"), Tab(50),
                    FormatPicture(slot(2), "0.0"), Tab(62), FormatPicture(slot(3), "0.0"), Tab(74),
                    FormatPicture(slot(4), "0.0"));
            continue;
        }
        // The label is printed as a continued line, so the slot values below land on the same
        // line; the price row gets an extra stop at column 34 first.
        p.Print(row.label, Continued);
        if (row.decision == Sbu::Price) {
            p.Print(Tab(34), Continued);
        }
        p.Print(Tab(40), slot(1), Tab(49), slot(2), Tab(61), slot(3), Tab(73), slot(4));
    }
    // Only SBU 1's plant location is printed.
    p.Print("      Location of SBU#1 Plant", Tab(34),
            FormatPicture(record.SbuDecisions(Sbu::PlantLocation, 1, n), "@@@@@@@@"));
}

void PrintAttendanceAndExplanation(ReportPrinter& p) {
    p.Print();
    p.Print("           Team members in attendance for Decision meeting this period:");
    // Three blank-then-signature pairs, each line holding two blanks, give room for six names.
    for (int pair = 0; pair < 3; ++pair) {
        p.Print();
        p.Print(kSignatureLines);
    }
    p.Print();
    p.Print("      You may be required to submit a copy of this report when you submit your disk");
    p.Print();
    p.Print("      Explanation of major changes this period (continue on reverse side):");
    // Nine blank lines leave space for the written explanation.
    for (int blank = 0; blank < 9; ++blank) {
        p.Print();
    }
    for (const char* line : kClosingNotice) {
        p.Print(line);
    }
}

}  // namespace

void PrintDecisionRecap(ReportPrinter& printer, const GlobalVariables& globals) {
    const SessionState& session = globals.Session;
    // Every lookup below uses the session's own company number.
    const int n = session.CompanyNo;
    // The font is set before any text, so the heading prints in it too.
    printer.SetFontName(QStringLiteral("courier new"));
    printer.SetFontSize(10);
    PrintHeading(printer, session, globals.Decisions.CompanyNames(n));
    printer.BeginSection(QStringLiteral("Recap"));
    PrintCorporateDecisions(printer, globals.Decisions, n);
    PrintSbuDecisions(printer, globals.Decisions, n);
    PrintAttendanceAndExplanation(printer);
    printer.EndDoc();
}

void PrintDecisionRecap(PrintDestination& destination, const GlobalVariables& globals) {
    PrinterSetup setup;
    setup.documentName = RecapName(globals.Session);
    // The device is declared before the printer, so it outlives the printer that paints on it; a
    // Failure from Open leaves nothing printed.
    const std::unique_ptr<PageDevice> device = destination.Open(setup);
    ReportPrinter printer(*device);
    PrintDecisionRecap(printer, globals);
}

bool PrintDecisions(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                    PrintDestination& destination) {
    // When loading returns false, nothing is printed and false is returned.
    if (!LoadTeamDecisions(globals, dialogs, navigator)) {
        return false;
    }
    try {
        PrintDecisionRecap(destination, globals);
    } catch (const Failure& failure) {
        ReportFailure(dialogs, navigator, failure);
        return false;
    }
    return true;
}
