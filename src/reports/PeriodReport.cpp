/*
 * Runs the period report. It reads the results file for the session's company, then opens a page
 * device with the chosen setup and font, and prints pages one, two and three for each copy as one
 * document. PrintReport gets the print choice through the dialogs; LayOutReportForScreen uses a
 * preset choice. Both pass any Failure to ReportFailure and return false. A results file that ends
 * early still counts as read. The copy count and the copies finished are kept in GlobalVariables
 * while printing runs.
 */
#include "reports/PeriodReport.h"

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ReportErrorHandler.h"
#include "printing/PrintDestination.h"
#include "printing/ReportPrintStart.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"
#include "results/ResultsFile.h"

namespace {

void PrintPageOne(ReportPrinter& p, const GlobalVariables& g, std::int16_t company) {
    PrintPageOneHeading(p, g, company);
    PrintOperationsManagementData(p, g, company);
    PrintIncomeStatement(p, g, company);
}

void PrintPageTwo(ReportPrinter& p, GlobalVariables& g, std::int16_t company) {
    PrintBalanceSheet(p, g, company);
    PrintCashFlowAnalysis(p, g, company);
    PrintFinancialAndOtherData(p, g, company);
}

void PrintPageThree(ReportPrinter& p, GlobalVariables& g, std::int16_t company) {
    PrintMarketResearchStudies(p, g, company);
    PrintIndustryInformation(p, g, company);
    PrintNewsAndIncidentResponses(p, g, company);
}

// Reads ResultsFile for the report: false when nothing is to be printed, the
// failure shown. The reading may replace Industry and Period: the name comes
// first.
bool ReadReportResults(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator) {
    const QString name = ResultsFile(globals.Session);
    const std::int16_t company = globals.Session.CompanyNo;
    try {
        ReadResultsFile(globals, name, company);
    } catch (const Failure& failure) {
        ReportFailure(dialogs, navigator, failure);
        // A file that ends early still gives a report of what it held.
        return failure.Number() == FailureNumber::InputPastEndOfFile;
    }
    return true;
}

}  // namespace

bool PrintReport(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                 PrintDestination& destination, std::int16_t copies) {
    const std::int16_t company = globals.Session.CompanyNo;
    // When reading fails, this returns before anything is opened; the failure has already been
    // shown.
    if (!ReadReportResults(globals, dialogs, navigator)) {
        return false;
    }
    try {
        PrintPeriodReport(globals, dialogs, destination, company, copies);
    } catch (const Failure& failure) {
        ReportFailure(dialogs, navigator, failure);
        return false;
    }
    return true;
}

bool LayOutReportForScreen(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator,
                           PrintDestination& destination) {
    const std::int16_t company = globals.Session.CompanyNo;
    if (!ReadReportResults(globals, dialogs, navigator)) {
        return false;
    }
    try {
        // The preset choice skips the print prompt, and exactly one copy is asked for.
        PrintPeriodReport(globals, PresetReportPrintChoice(), destination, company, 1);
    } catch (const Failure& failure) {
        ReportFailure(dialogs, navigator, failure);
        return false;
    }
    return true;
}

void PrintPeriodReport(GlobalVariables& globals, Dialogs& dialogs, PrintDestination& destination,
                       std::int16_t company, std::int16_t copies) {
    // When no choice comes back, nothing is opened or printed, and no failure is raised.
    if (const std::optional<ReportPrintChoice> choice = RunReportPrintStart(dialogs)) {
        PrintPeriodReport(globals, *choice, destination, company, copies);
    }
}

void PrintPeriodReport(GlobalVariables& globals, const ReportPrintChoice& choice,
                       PrintDestination& destination, std::int16_t company, std::int16_t copies) {
    PrinterSetup setup = choice.setup;
    setup.documentName = ReportName(globals.Session, company);
    // The device is owned here and closes when the function returns. The printer is declared after
    // it, so the printer is destroyed first while the device it refers to still exists.
    const std::unique_ptr<PageDevice> device = destination.Open(setup);
    ReportPrinter printer(*device);
    printer.SetFontSize(choice.fontSize);
    printer.SetFontName(choice.fontName);

    // The loop condition reads ReportCopies and FinishedCopies from globals, not from the
    // parameters.
    globals.ReportCopies = copies;
    globals.ReportCompany = company;
    globals.FinishedCopies = 0;
    // At least one copy, so that a count below 1 cannot loop for ever.
    do {
        PrintPageOne(printer, globals, globals.ReportCompany);
        PrintPageTwo(printer, globals, globals.ReportCompany);
        PrintPageThree(printer, globals, globals.ReportCompany);
        ++globals.FinishedCopies;
    } while (globals.FinishedCopies < globals.ReportCopies);
    // The document ends only after every copy, so all copies go out as one document.
    printer.EndDoc();
}
