#include "app/ReportCommand.h"

#include <memory>
#include <optional>

#include "app/PrintAtOnceDialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/TeamFiles.h"
#include "decisions/DecisionFile.h"
#include "printing/PrintDestination.h"
#include "reports/PeriodReport.h"
#include "results/ResultsFile.h"

namespace {

const QLatin1String kCopiesOption("--copies");
const QLatin1String kCopiesAssignment("--copies=");
constexpr int kMostCopies = 99;

// Takes --copies N (or --copies=N) out of arguments: 1 when absent, empty
// when its value is not a whole number from 1 to kMostCopies.
std::optional<std::int16_t> TakeCopies(QStringList& arguments, QString& error) {
    QString value = QStringLiteral("1");
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == kCopiesOption) {
            if (at + 1 >= arguments.size()) {
                error = QStringLiteral("--copies needs a value");
                return std::nullopt;
            }
            value = arguments.takeAt(at + 1);
            arguments.removeAt(at--);
        } else if (arguments[at].startsWith(kCopiesAssignment)) {
            value = arguments.takeAt(at--).mid(kCopiesAssignment.size());
        }
    }
    bool ok = false;
    const int copies = value.toInt(&ok);
    if (!ok || copies < 1 || copies > kMostCopies) {
        error = QStringLiteral("--copies must be a whole number from 1 to %1").arg(kMostCopies);
        return std::nullopt;
    }
    return static_cast<std::int16_t>(copies);
}

// The session as the configuration screen and the menu's load step leave it.
void StartSession(GlobalVariables& globals, const TeamPrintOptions& options) {
    SessionState& session = globals.Session;
    session.FileLocation = options.folder;
    session.Industry = options.industry;
    session.Period = options.period;
    session.CompanyNo = options.company;
    if (session.Period == 1) {
        session.IncidentLetters = kPeriodOneIncidentLetters;
    }
    session.CorrectingDecisions = false;
}

}  // namespace

QString ReportCommandUsage() {
    return QStringLiteral(
        "--folder DIR --industry LETTER --period N --company N [--copies N] [--output FILE]");
}

int RunReportCommand(const QStringList& arguments, CommandStreams& streams,
                     DestinationFactory destinationFor) {
    QStringList teamArguments = arguments;
    QString error;
    const std::optional<std::int16_t> copies = TakeCopies(teamArguments, error);
    const std::optional<TeamPrintOptions> options =
        copies ? ParseTeamPrintOptions(teamArguments, error) : std::nullopt;
    if (!options) {
        return UsageError(streams, error,
                          QStringLiteral("usage: brav4student report ") + ReportCommandUsage());
    }

    auto globals = std::make_unique<GlobalVariables>();
    StartSession(*globals, *options);
    SessionState& session = globals->Session;
    try {
        // As after correcting decisions in the same run: the heading gets the name.
        if (TeamFileExists(DecisionFile(session))) {
            ReadDecisionFile(*globals, session.CompanyNo);
        }
        const QString resultsFile = ResultsFile(session);
        const std::int16_t company = session.CompanyNo;
        try {
            ReadResultsFile(*globals, resultsFile, company);
        } catch (const Failure& failure) {
            WriteFailure(streams, failure);
            if (failure.Number() != FailureNumber::InputPastEndOfFile) {
                return kExitFailure;
            }
        }
        const std::unique_ptr<PrintDestination> destination = destinationFor(options->output);
        PrintAtOnceDialogs dialogs;
        PrintPeriodReport(*globals, dialogs, *destination, company, *copies);
    } catch (const Failure& failure) {
        WriteFailure(streams, failure);
        return kExitFailure;
    }
    return kExitSuccess;
}
