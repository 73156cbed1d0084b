#include "app/RecapCommand.h"

#include <memory>
#include <optional>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/TeamFiles.h"
#include "decisions/DecisionFile.h"
#include "printing/PrintDestination.h"
#include "reports/DecisionRecap.h"

namespace {

// The menu's own message for a missing decision file.
void WriteMissingDecisionFile(CommandStreams& streams, const QString& path) {
    streams.err << "File does not exit\n"
                << "Decision file " << path << " does not exit !\n";
}

}  // namespace

QString RecapCommandUsage() {
    return QStringLiteral("--folder DIR --industry LETTER --period N --company N [--output FILE]");
}

int RunRecapCommand(const QStringList& arguments, CommandStreams& streams,
                    DestinationFactory destinationFor) {
    QString error;
    const std::optional<TeamPrintOptions> options = ParseTeamPrintOptions(arguments, error);
    if (!options) {
        return UsageError(streams, error,
                          QStringLiteral("usage: brav4student recap ") + RecapCommandUsage());
    }
    auto globals = std::make_unique<GlobalVariables>();
    SessionState& session = globals->Session;
    session.FileLocation = options->folder;
    session.Industry = options->industry;
    session.Period = options->period;
    session.CompanyNo = options->company;
    if (!TeamFileExists(DecisionFile(session))) {
        WriteMissingDecisionFile(streams, DecisionFile(session));
        return kExitFailure;
    }
    try {
        ReadDecisionFile(*globals, session.CompanyNo);
        const std::unique_ptr<PrintDestination> destination = destinationFor(options->output);
        PrintDecisionRecap(*destination, *globals);
    } catch (const Failure& failure) {
        WriteFailure(streams, failure);
        return kExitFailure;
    }
    return kExitSuccess;
}
