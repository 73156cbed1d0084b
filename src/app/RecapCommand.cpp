/*
 * Builds the recap command: it reads the team print options and hands RunTeamPrint the decision
 * file as its input and a step that prints the decisions. Option errors end the run as a usage
 * error before anything is read.
 */
#include "app/RecapCommand.h"

#include <optional>

#include "app/TeamPrintCommand.h"
#include "base/SessionState.h"
#include "base/TeamFiles.h"
#include "reports/DecisionRecap.h"

namespace {

QStringList RecapInputs(const SessionState& session) {
    // The decision file is the only input that the output is checked against.
    return {ResolveTeamFile(DecisionFile(session))};
}

int RunRecapCommand(const CommandRun& run) {
    QString error;
    const std::optional<TeamPrintOptions> options = ReadTeamPrintOptions(run.options, error);
    if (!options) {
        return UsageError(run, error);
    }
    return RunTeamPrint(run, *options, RecapInputs, [](const TeamPrintContext& context) {
        return PrintDecisions(context.globals, context.dialogs, context.navigator,
                              context.destination);
    });
}

}  // namespace

Command RecapCommand() {
    return {QStringLiteral("recap"),
            QStringLiteral("Prints the team's decision recap from its decision file in DIR."),
            TeamPrintOptionDeclarations(), RunRecapCommand, TeamPrintsTo};
}
