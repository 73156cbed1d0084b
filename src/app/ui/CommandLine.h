#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdint>
#include <memory>
#include <optional>

class Failure;
class PrintDestination;

// The commands beside the screens, for scripted use and for instructors:
//
//   brav4student                       starts the screens
//   brav4student recap --folder DIR --industry B --period 2 --company 3 [--output FILE]
//   brav4student --help | --version
//
// Exit status: 0 done, 1 a failure (its error message on standard error),
// 2 bad arguments (the reason and a usage line on standard error).
//
// Adding a command: write its function, int Run...Command(const QStringList&
// arguments, CommandStreams& streams), in a file of its own (the arguments are
// those after the command's name; ParseTeamPrintOptions, DestinationFor,
// UsageError and WriteFailure below do the common parts), declare it in a
// header of its own, and add one row for it to kCommands in CommandLine.cpp.
// --help lists the rows.

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct CommandStreams {
    QTextStream& out;
    QTextStream& err;
};

// --folder DIR --industry LETTER --period N --company N [--output FILE], each
// also as --name=value.
struct TeamPrintOptions {
    QString folder;  // ends with "/"
    QString industry;
    std::int16_t period = 0;
    std::int16_t company = 0;
    QString output;  // empty: the system printer
};

// The options, or empty with the reason in error. The industry is one letter
// A to Z (a small letter is taken as its capital), period and company 1 to 12,
// and an output file ends in .pdf or .txt.
std::optional<TeamPrintOptions> ParseTeamPrintOptions(const QStringList& arguments, QString& error);

// A PDF file for ".pdf", the text form for ".txt", the system printer when
// output is empty.
std::unique_ptr<PrintDestination> DestinationFor(const QString& output);

// The reason and the command's usage line on standard error; returns kExitUsage.
int UsageError(CommandStreams& streams, const QString& reason, const QString& usage);

// The error routine's message for the failure (title, then its lines) on
// standard error.
void WriteFailure(CommandStreams& streams, const Failure& failure);

// Runs the command that arguments (without the program's name) ask for.
int RunCommand(const QStringList& arguments, CommandStreams& streams);

// The program's entry for the command line: empty when there are no arguments
// and the screens are to start; otherwise the exit status of the command, run
// without a window (on Qt's offscreen platform unless one is chosen).
std::optional<int> RunCommandLine(int argc, char** argv);
