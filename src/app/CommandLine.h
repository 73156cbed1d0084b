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
// brav4student itself needs Qt Core only and runs the commands that do (text
// files, help, usage errors); for the screens, PDF files and the system
// printer it hands over to brav4student-screens beside it.
//
// Adding a command: write its function, int Run...Command(const QStringList&
// arguments, CommandStreams& streams, DestinationFactory destinationFor), in a
// file of its own (the arguments are those after the command's name;
// ParseTeamPrintOptions, UsageError and WriteFailure below do the common
// parts), declare it in a header of its own, and add one row for it to
// kCommands in CommandLine.cpp. --help lists the rows.

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

// For start-up benchmarks: the screens end at the title screen's first paint.
inline constexpr char kExitAfterFirstPaintOption[] = "--exit-after-first-paint";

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

// The destination for an --output value (empty: the system printer).
using DestinationFactory = std::unique_ptr<PrintDestination> (*)(const QString& output);

// The text form for a .txt file. Without Qt Gui there is nothing else to print
// on: any other output raises Failure 68, device unavailable.
std::unique_ptr<PrintDestination> TextDestinationFor(const QString& output);

// The reason and the command's usage line on standard error; returns kExitUsage.
int UsageError(CommandStreams& streams, const QString& reason, const QString& usage);

// The error routine's message for the failure (title, then its lines) on
// standard error.
void WriteFailure(CommandStreams& streams, const Failure& failure);

// Runs the command that arguments (without the program's name) ask for.
int RunCommand(const QStringList& arguments, CommandStreams& streams,
               DestinationFactory destinationFor);

// The program's arguments after its name.
QStringList ProgramArguments(int argc, char** argv);

// Whether the command prints to PDF or the system printer, which draw with Qt
// Gui; help, usage errors and text files need Qt Core only, which starts
// several times faster. Reads the options as the commands do.
bool DrawsPages(const QStringList& arguments);

// Whether the program's arguments ask for a command that needs Qt Core only,
// rather than for the screens or a command that draws pages.
bool NeedsQtCoreOnly(const QStringList& arguments);

// Runs the command of arguments (without the program's name) on standard
// output and error; returns its exit status.
int RunApplicationCommand(const QStringList& arguments, DestinationFactory destinationFor);
