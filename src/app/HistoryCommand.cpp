/*
 * Builds the history command: it reads the folder, industry and company options into a session,
 * reads that team's results for each period up to kHistoryPeriods, and writes the standings as CSV
 * or as a workbook. The options go from ReadHistoryOptions to RunHistoryCommand, which checks the
 * output against the results files from HistoryInputs before anything is read or written. Periods
 * that could not be read are named on standard error even when the command then fails. Each
 * Failure raised inside the run is reported through console dialogs with no screens and gives
 * kExitFailure.
 */
#include "app/HistoryCommand.h"

#include <optional>

#include "app/CommandDialogs.h"
#include "app/TeamPrintCommand.h"
#include "base/Failure.h"
#include "base/Navigator.h"
#include "base/OutputFile.h"
#include "base/ReportErrorHandler.h"
#include "base/SameFile.h"
#include "base/SessionState.h"
#include "base/TeamFiles.h"
#include "base/Workbook.h"
#include "reports/Standings.h"
#include "reports/StandingsCsv.h"
#include "reports/StandingsWorkbook.h"

namespace {

// The team's folder, industry and company as the printing commands declare
// them; the output is a CSV file.
CommandOptions HistoryOptionDeclarations() {
    CommandOptions options;
    // Only the folder, industry and company declarations are taken from the team print
    // declarations, in their order there; the others, such as the period, are left out, because
    // the history covers every period.
    for (const CommandOption& option : TeamPrintOptionDeclarations()) {
        if (option.name == kFolderOption || option.name == kIndustryOption ||
            option.name == kCompanyOption) {
            options << option;
        }
    }
    // --output is declared here with its own description, because this command writes CSV rather
    // than a printout.
    options << CommandOption{.name = QLatin1String(kOutputOption),
                             .valueName = QStringLiteral("FILE"),
                             .description = QStringLiteral(
                                 "writes the CSV to FILE, or a spreadsheet workbook for a name "
                                 "ending in .xlsx; without it, the CSV to standard output")};
    return options;
}

// The session that the options name, as the configuration screen would leave
// it; empty, with the reason in error, for a bad industry or company.
std::optional<SessionState> ReadHistoryOptions(const OptionValues& values, QString& error) {
    SessionState session;
    // The industry and the company are checked after the folder; ReadIndustryOption fills in error
    // itself, so only the company's message is written here.
    session.FileLocation = FileLocationOf(values.value(kFolderOption));
    const std::optional<QString> industry = ReadIndustryOption(values, error);
    if (!industry) {
        return std::nullopt;
    }
    session.Industry = *industry;
    const std::optional<std::int16_t> company =
        ReadSessionNumber(values.value(kCompanyOption), kLastCompany);
    if (!company) {
        error = QStringLiteral("--company must be a whole number from 1 to %1").arg(kLastCompany);
        return std::nullopt;
    }
    session.CompanyNo = *company;
    return session;
}

// The results files that the history reads, so that the CSV is never written
// over one of them.
QStringList HistoryInputs(SessionState session) {
    QStringList inputs;
    // The session is a copy, so stepping its Period from 1 to kHistoryPeriods leaves the caller's
    // session unchanged; with kHistoryPeriods of 4, four file paths are returned.
    for (session.Period = 1; session.Period <= kHistoryPeriods; ++session.Period) {
        inputs << ResolveTeamFile(ResultsFile(session));
    }
    return inputs;
}

void WriteLeftOut(QTextStream& err, const std::vector<LeftOutPeriod>& leftOut) {
    for (const LeftOutPeriod& period : leftOut) {
        err << "brav4student: period " << period.period << " left out, error "
            << period.failureNumber << ": " << period.description << '\n';
    }
}

int RunHistoryCommand(const CommandRun& run) {
    QString error;
    const std::optional<SessionState> session = ReadHistoryOptions(run.options, error);
    if (!session) {
        return UsageError(run, error);
    }
    const QString output = run.options.value(QLatin1String(kOutputOption));
    CommandDialogs dialogs(run.streams.err);
    NoScreens screens;
    try {
        // The output is checked against every period's results file first, before any file is read
        // or written.
        RefuseOutputOverInputs(output, HistoryInputs(*session));
        const TeamHistory history = ReadTeamHistory(*session, QString());
        // The left-out periods are written before the empty case is checked, so that a run that
        // fails still names all of them.
        WriteLeftOut(run.streams.err, history.leftOut);
        // With no standings at all, the first left-out period gives the failure number and
        // description that the command fails with.
        if (history.standings.empty()) {
            const LeftOutPeriod& first = history.leftOut.front();
            throw Failure(first.failureNumber, first.description);
        }
        // Only a name ending in .xlsx, in any letter case, gets a workbook; no --output sends the
        // CSV to standard output, and any other name, including one ending in .pdf or .txt, gets
        // the CSV bytes.
        if (OutputKindFor(output) == OutputKind::Workbook) {
            WriteWorkbookFile(StandingsWorkbook(history), output);
        } else if (output.isEmpty()) {
            run.streams.out << QString::fromUtf8(StandingsCsv(history.standings));
        } else {
            ReplaceFileWhole(output, StandingsCsv(history.standings), SyncToDisk::No);
        }
    } catch (const Failure& failure) {
        // A Failure from the output check, the reading or the writing is reported here and ends
        // the run with kExitFailure.
        ReportFailure(dialogs, screens, failure);
        return kExitFailure;
    }
    return kExitSuccess;
}

}  // namespace

// Unlike recap, the command is declared without a function that decides where it prints.
Command HistoryCommand() {
    return {QStringLiteral("history"),
            QStringLiteral("Writes the standings of every period whose results file is in DIR as "
                           "CSV or as a workbook; periods left out are named on standard error."),
            HistoryOptionDeclarations(), RunHistoryCommand};
}
