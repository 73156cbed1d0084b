#include "app/ReportCommand.h"

#include <memory>
#include <optional>

#include "app/TeamPrintCommand.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/TeamFiles.h"
#include "decisions/DecisionFile.h"
#include "reports/PeriodReport.h"

namespace {

constexpr char kCopiesOption[] = "copies";
constexpr int kMostCopies = 99;

// 1 when not given; empty, with the reason in error, when not a whole number
// from 1 to kMostCopies, or more than one for a workbook, which holds one.
std::optional<std::int16_t> ReadCopies(const OptionValues& values, OutputKind kind,
                                       QString& error) {
    if (!values.contains(QLatin1String(kCopiesOption))) {
        return 1;
    }
    bool ok = false;
    const int copies = values.value(QLatin1String(kCopiesOption)).toInt(&ok);
    if (!ok || copies < 1 || copies > kMostCopies) {
        error = QStringLiteral("--copies must be a whole number from 1 to %1").arg(kMostCopies);
        return std::nullopt;
    }
    if (kind == OutputKind::Workbook && copies > 1) {
        error = QStringLiteral("--copies must be 1 for a workbook, which holds one copy");
        return std::nullopt;
    }
    return static_cast<std::int16_t>(copies);
}

std::optional<OutputKind> ReportPrintsTo(const OptionValues& values) {
    QString error;
    const std::optional<OutputKind> kind = TeamPrintsTo(values);
    return kind && ReadCopies(values, *kind, error) ? kind : std::nullopt;
}

// The team's decisions and name, as the menu's Print Your Decisions leaves
// them for the report: the heading's name, and the decisions that a results
// file ending early has not replaced. Read on the side, so that a file that
// cannot be read whole is left out entirely, said on standard error; the
// report still prints. The session keeps the options' industry and period,
// which named the files checked against the output.
void TakeTeamDecisions(GlobalVariables& globals, QTextStream& err) {
    if (!TeamFileExists(DecisionFile(globals.Session))) {
        return;
    }
    auto read = std::make_unique<GlobalVariables>();
    read->Session = globals.Session;
    read->Decisions = globals.Decisions;
    std::int16_t company = globals.Session.CompanyNo;
    try {
        ReadDecisionFile(*read, company);
    } catch (const Failure& failure) {
        err << "brav4student: the report is printed without the decision file: "
            << failure.Description() << '\n';
        return;
    }
    globals.Decisions = read->Decisions;
}

QStringList ReportInputs(const SessionState& session) {
    return {ResolveTeamFile(ResultsFile(session)), ResolveTeamFile(DecisionFile(session))};
}

int RunReportCommand(const CommandRun& run) {
    QString error;
    const std::optional<TeamPrintOptions> options = ReadTeamPrintOptions(run.options, error);
    const std::optional<std::int16_t> copies =
        options ? ReadCopies(run.options, options->outputKind, error) : std::nullopt;
    if (!copies) {
        return UsageError(run, error);
    }
    return RunTeamPrint(run, *options, ReportInputs, [&](const TeamPrintContext& context) {
        TakeTeamDecisions(context.globals, run.streams.err);
        return PrintReport(context.globals, context.dialogs, context.navigator, context.destination,
                           *copies);
    });
}

}  // namespace

Command ReportCommand() {
    CommandOptions options = TeamPrintOptionDeclarations();
    options.append(
        {.name = QLatin1String(kCopiesOption),
         .valueName = QStringLiteral("N"),
         .description = QStringLiteral("complete copies of the report, 1 to %1 (1 when not given)")
                            .arg(kMostCopies)});
    return {QStringLiteral("report"),
            QStringLiteral("Prints the team's period report from the results file in DIR (and the "
                           "company name and decisions from its decision file when there is one)."),
            options, RunReportCommand, ReportPrintsTo};
}
