/*
 * Dispatches the command-line arguments. A leading dash goes to the program's own options;
 * otherwise the first argument names a command whose options are parsed against that command's
 * declarations before its run function is called. Everything a command writes goes into strings
 * through CommandStreams and is copied to standard output and error only after the run. DrawsPages
 * repeats the same lookup and parse without running anything, and asks the command where those
 * values print.
 */
#include "app/CommandLine.h"

#include <cstdio>
#include <optional>

#include "app/HistoryCommand.h"
#include "app/RecapCommand.h"
#include "app/ReportCommand.h"

namespace {

const QString kProgramName = QStringLiteral("brav4student");

// The options of the program itself, before any command.
CommandOptions ProgramOptions() {
    // An empty value name makes --version a flag that takes no value.
    return {{QStringLiteral("version"), QString(), QStringLiteral("shows the program's version")}};
}

void WriteHelp(QTextStream& out) {
    out << "usage: " << kProgramName << " [COMMAND OPTIONS...]\n"
        << "Without a command, starts the program's screens.\n\nCommands:\n";
    for (const Command& command : Commands()) {
        out << "  " << command.name << ' ' << UsageLine(command.options) << "\n      "
            << command.summary << '\n';
    }
    out << "\nOptions:\n"
        << OptionHelp(ProgramOptions()) << "A command's options: " << kProgramName
        << " COMMAND --help\n\n"
        << "Exit status: 0 done, 1 failed (the error message on standard error), "
           "2 bad arguments.\n";
}

void WriteCommandHelp(QTextStream& out, const Command& command) {
    out << "usage: " << kProgramName << ' ' << command.name << ' ' << UsageLine(command.options)
        << '\n'
        << command.summary << "\n\nOptions:\n"
        << OptionHelp(command.options)
        << "Each option is given once, as --name VALUE or --name=VALUE.\n";
}

int ProgramUsageError(CommandStreams& streams, const QString& reason) {
    streams.err << kProgramName << ": " << reason << '\n'
                << "usage: " << kProgramName << " [COMMAND OPTIONS...]; see " << kProgramName
                << " --help\n";
    return kExitUsage;
}

// Reached only when the first argument starts with a dash. Options that parse cleanly but leave
// out --version are refused with "no command given".
int RunProgramOptions(const QStringList& arguments, CommandStreams& streams) {
    const ParsedOptions parsed = ParseCommandOptions(arguments, ProgramOptions());
    switch (parsed.outcome) {
        case ParsedOptions::Outcome::Help:
            WriteHelp(streams.out);
            return kExitSuccess;
        case ParsedOptions::Outcome::Refused:
            return ProgramUsageError(streams, parsed.error);
        case ParsedOptions::Outcome::Run:
            break;
    }
    if (!parsed.values.contains(QStringLiteral("version"))) {
        return ProgramUsageError(streams, QStringLiteral("no command given"));
    }
    streams.out << kProgramName << ' ' << BRAV4STUDENT_VERSION << '\n';
    return kExitSuccess;
}

std::optional<Command> CommandNamed(const QString& name) {
    for (const Command& command : Commands()) {
        if (command.name == name) {
            return command;
        }
    }
    return std::nullopt;
}

void WriteOut(std::FILE* file, const QString& text) {
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    }
}

// Parses the arguments and runs the command, its help or the program's
// options on streams.
int RunOnStreams(const QStringList& arguments, CommandStreams& streams,
                 DestinationFactory destinationFor) {
    // value(0) gives an empty string when there are no arguments, and that empty string is then
    // looked up as a command name.
    const QString first = arguments.value(0);
    if (first.startsWith(QLatin1Char('-'))) {
        return RunProgramOptions(arguments, streams);
    }
    const std::optional<Command> command = CommandNamed(first);
    if (!command) {
        return ProgramUsageError(streams, QStringLiteral("unknown command %1").arg(first));
    }
    const ParsedOptions parsed = ParseCommandOptions(arguments.mid(1), command->options);
    // The run is built before the outcome switch because a refusal reports through UsageError,
    // which needs the command's usage line.
    const CommandRun run{*command, parsed.values, streams, destinationFor};
    switch (parsed.outcome) {
        case ParsedOptions::Outcome::Help:
            WriteCommandHelp(streams.out, *command);
            return kExitSuccess;
        case ParsedOptions::Outcome::Refused:
            return UsageError(run, parsed.error);
        case ParsedOptions::Outcome::Run:
            break;
    }
    return command->run(run);
}

}  // namespace

QList<Command> Commands() {
    // Each call builds a fresh list, so both the help text and the name lookup construct every
    // command's declaration again.
    return {RecapCommand(), ReportCommand(), HistoryCommand()};
}

int UsageError(const CommandRun& run, const QString& reason) {
    run.streams.err << kProgramName << ": " << reason << '\n'
                    << "usage: " << kProgramName << ' ' << run.command.name << ' '
                    << UsageLine(run.command.options) << '\n';
    return kExitUsage;
}

bool StartsScreens(const QStringList& arguments) {
    // True for no arguments at all, or for that one option alone. For example,
    // "--exit-after-first-paint --help" has two arguments and goes to the program's options
    // instead.
    return arguments.isEmpty() ||
           (arguments.size() == 1 && arguments[0] == QLatin1String(kExitAfterFirstPaintOption));
}

bool DrawsPages(const QStringList& arguments) {
    const std::optional<Command> command = CommandNamed(arguments.value(0));
    // False for an unknown command, for one with no printsTo, and, further on, for arguments that
    // ask for help or are refused.
    if (!command || command->printsTo == nullptr) {
        return false;
    }
    const ParsedOptions parsed = ParseCommandOptions(arguments.mid(1), command->options);
    if (parsed.outcome != ParsedOptions::Outcome::Run) {
        return false;
    }
    const std::optional<OutputKind> kind = command->printsTo(parsed.values);
    return kind && DrawsOnPages(*kind);
}

CommandResult RunCommandCapturing(const QStringList& arguments, DestinationFactory destinationFor) {
    // The status starts at success and is overwritten by the run's own status.
    CommandResult result{kExitSuccess, QString(), QString()};
    QTextStream out(&result.out);
    QTextStream err(&result.err);
    CommandStreams streams{out, err};
    result.status = RunOnStreams(arguments, streams, destinationFor);
    // Flushing before returning moves any buffered text into the result strings.
    out.flush();
    err.flush();
    return result;
}

int RunCommand(const QStringList& arguments, DestinationFactory destinationFor) {
    // What the command writes is kept and written out at the end: most runs
    // write nothing, and a stream on a standard file costs more to set up.
    const CommandResult result = RunCommandCapturing(arguments, destinationFor);
    // Standard output is written before standard error.
    WriteOut(stdout, result.out);
    WriteOut(stderr, result.err);
    return result.status;
}
