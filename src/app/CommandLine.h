#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

#include "app/CommandOptions.h"
#include "app/PrintOutput.h"

// The commands beside the screens, for scripted use and for instructors:
//
//   brav4student                       starts the screens
//   brav4student COMMAND OPTIONS...    runs a command (recap, report, history)
//   brav4student [COMMAND] --help      lists the commands, or a command's options
//   brav4student --version
//
// Exit status: 0 done, 1 a failure (its error message on standard error),
// 2 bad arguments (the reason and a usage line on standard error).
//
// brav4student itself needs Qt Core only and runs the commands that do (text
// files, help, usage errors); for the screens, PDF files and the system
// printer it hands over to brav4student-screens beside it.
//
// Adding a command:
// 1. In a file of its own, write a function that declares the command (a
//    Command below: its name, a one-line summary, its options, its run
//    function and, when it prints, where to) and declare that function in a
//    header of its own. A command that prints for the team starts from
//    TeamPrintOptionDeclarations(), reads them with ReadTeamPrintOptions and
//    runs its printout through RunTeamPrint (app/TeamPrintCommand.h).
// 2. Add a call of that function to Commands() in CommandLine.cpp.
// Parsing (both --name VALUE and --name=VALUE), the refusal of unknown,
// repeated and missing options, the usage line, --help, and the choice of the
// program that runs it (by its --output) then follow from the declarations.
// The run function gets the values by option name; it answers a bad value
// with UsageError, and reports failures through CommandDialogs
// (app/CommandDialogs.h) so that they read as the screens' messages.

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// For start-up benchmarks: the screens end at the title screen's first paint.
inline constexpr char kExitAfterFirstPaintOption[] = "--exit-after-first-paint";

struct CommandStreams {
    QTextStream& out;
    QTextStream& err;
};

struct Command;

// What a command's run function gets.
struct CommandRun {
    const Command& command;
    const OptionValues& options;
    CommandStreams& streams;
    DestinationFactory destinationFor;
};

struct Command {
    QString name;
    QString summary;
    CommandOptions options;
    int (*run)(const CommandRun& run);
    // Where a command line with these values prints; empty when the values
    // are not valid (a usage error) or the command prints nothing. Decides
    // which program runs the command.
    std::optional<OutputKind> (*printsTo)(const OptionValues& values) = nullptr;
};

// Every command, in the order that --help lists them.
QList<Command> Commands();

// The reason and the command's usage line on standard error; returns kExitUsage.
int UsageError(const CommandRun& run, const QString& reason);

// Whether the arguments start the screens rather than a command.
bool StartsScreens(const QStringList& arguments);

// Whether the arguments run a command that prints to PDF or the system
// printer (OutputKindFor), which draw with Qt Gui. Help, usage errors and
// text files need Qt Core only, which starts several times faster.
bool DrawsPages(const QStringList& arguments);

struct CommandResult {
    int status;
    QString out;
    QString err;
};

// Runs the command that arguments (without the program's name) ask for, on
// standard output and error; returns its exit status. What both programs run.
int RunCommand(const QStringList& arguments, DestinationFactory destinationFor);

// The same, keeping what the command writes on standard output and error in
// place of writing it there.
CommandResult RunCommandCapturing(const QStringList& arguments, DestinationFactory destinationFor);
