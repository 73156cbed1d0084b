/*
 * Reads and checks the command-line options of a team printout, then runs the printout with a
 * session set up as the configuration screen and main menu would leave it.
 * TeamPrintOptionDeclarations declares the five options. ReadTeamPrintOptions turns their values
 * into TeamPrintOptions and stops at the first bad value, putting the reason in error.
 * TeamPrintsTo reuses that reading only to learn the output kind. RunTeamPrint builds fresh
 * globals from the options and runs the load step. It then refuses an output that is one of the
 * inputs, asks the run for a destination, and hands everything to the print callback.
 */
#include "app/TeamPrintCommand.h"

#include <memory>

#include "app/CommandDialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/Navigator.h"
#include "base/ReportErrorHandler.h"
#include "base/SameFile.h"
#include "base/SessionState.h"
#include "printing/PrintDestination.h"

// The four session options are required. --output may be left out, and in that case its value is
// empty.
CommandOptions TeamPrintOptionDeclarations() {
    return {
        {.name = kFolderOption,
         .valueName = QStringLiteral("DIR"),
         .description = QStringLiteral("the folder of the team's files"),
         .required = true},
        {.name = kIndustryOption,
         .valueName = QStringLiteral("LETTER"),
         .description = QStringLiteral("the industry, a letter from A to Z without O"),
         .required = true},
        {.name = kPeriodOption,
         .valueName = QStringLiteral("N"),
         .description = QStringLiteral("the period, 1 to %1").arg(kLastPeriod),
         .required = true},
        {.name = kCompanyOption,
         .valueName = QStringLiteral("N"),
         .description = QStringLiteral("the team's company number, 1 to %1").arg(kLastCompany),
         .required = true},
        {.name = QLatin1String(kOutputOption),
         .valueName = QStringLiteral("FILE"),
         .description = QStringLiteral(
             "prints to FILE: PDF for a name ending in .pdf, text for .txt, a spreadsheet "
             "workbook for .xlsx; without it, to the system printer")},
    };
}

std::optional<QString> ReadIndustryOption(const OptionValues& values, QString& error) {
    // toUpper lets a small letter such as "c" pass the check as "C", and the capital is what gets
    // stored.
    const QString industry = values.value(kIndustryOption).toUpper();
    if (!IsIndustryLetter(industry)) {
        error = QStringLiteral("--industry must be one letter from A to Z without O");
        return std::nullopt;
    }
    return industry;
}

// toInt fails on empty text, "3.5" or "x", and those return empty just like numbers out of range.
// With last 12, "12" is accepted while "0" and "13" are refused.
std::optional<std::int16_t> ReadSessionNumber(const QString& text, std::int16_t last) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > last) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(number);
}

std::optional<TeamPrintOptions> ReadTeamPrintOptions(const OptionValues& values, QString& error) {
    TeamPrintOptions options;
    // The folder is not checked for existence at this point.
    options.folder = FileLocationOf(values.value(kFolderOption));
    const std::optional<QString> industry = ReadIndustryOption(values, error);
    if (!industry) {
        return std::nullopt;
    }
    options.industry = *industry;
    // Both numbers are read before either is judged, so one message covers a bad period, a bad
    // company or both.
    const std::optional<std::int16_t> period =
        ReadSessionNumber(values.value(kPeriodOption), kLastPeriod);
    const std::optional<std::int16_t> company =
        ReadSessionNumber(values.value(kCompanyOption), kLastCompany);
    // The message states a single upper bound, and the assertion keeps that bound right for both
    // options.
    static_assert(kLastPeriod == kLastCompany, "one message names both bounds");
    if (!period || !company) {
        error = QStringLiteral("--period and --company must be whole numbers from 1 to %1")
                    .arg(kLastPeriod);
        return std::nullopt;
    }
    options.period = *period;
    options.company = *company;
    options.output = values.value(QLatin1String(kOutputOption));
    // An output name that OutputKindFor does not recognise ends the read with the reason in error.
    const std::optional<OutputKind> kind = OutputKindFor(options.output);
    if (!kind) {
        error = QStringLiteral("--output must name a .pdf, a .txt or an .xlsx file");
        return std::nullopt;
    }
    options.outputKind = *kind;
    return options;
}

std::optional<OutputKind> TeamPrintsTo(const OptionValues& values) {
    // The reason is thrown away, because only whether the options are valid matters here.
    QString error;
    const std::optional<TeamPrintOptions> options = ReadTeamPrintOptions(values, error);
    return options ? std::optional(options->outputKind) : std::nullopt;
}

int RunTeamPrint(const CommandRun& run, const TeamPrintOptions& options, TeamPrintInputs inputs,
                 const std::function<bool(const TeamPrintContext&)>& print) {
    // Each run gets its own globals, so nothing from another session reaches the printout. They
    // live until print returns, which matters because the context holds a reference to them.
    auto globals = std::make_unique<GlobalVariables>();
    SessionState& session = globals->Session;
    session.FileLocation = options.folder;
    session.Industry = options.industry;
    session.Period = options.period;
    session.CompanyNo = options.company;
    // The load step runs only after the session fields are set, because it works from them.
    RunMainMenuLoadStep(session);

    CommandDialogs dialogs(run.streams.err);
    NoScreens screens;
    std::unique_ptr<PrintDestination> destination;
    try {
        // inputs is called after the load step, so it names the files of the loaded session. A
        // refused output stops the run before any destination is asked for.
        RefuseOutputOverInputs(options.output, inputs(session));
        destination = run.destinationFor(options.outputKind, options.output);
    } catch (const Failure& failure) {
        // Failures from either step are reported through dialogs that write to the run's error
        // stream, with no screens to act on.
        ReportFailure(dialogs, screens, failure);
        return kExitFailure;
    }
    // print reports its own failures, so only its result is turned into the exit status here.
    return print({*globals, dialogs, screens, *destination}) ? kExitSuccess : kExitFailure;
}
