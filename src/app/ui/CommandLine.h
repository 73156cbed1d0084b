#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "app/CommandLine.h"

// The commands of brav4student-screens, which can also print with Qt Gui.

// A PDF file for ".pdf", the text form for ".txt", the system printer when
// output is empty.
std::unique_ptr<PrintDestination> DestinationFor(const QString& output);

// Runs the command that arguments (without the program's name) ask for.
int RunCommand(const QStringList& arguments, CommandStreams& streams);

// The program's entry for the command line: empty when there are no arguments
// and the screens are to start; otherwise the exit status of the command, run
// without a window (on Qt's offscreen platform unless one is chosen).
std::optional<int> RunCommandLine(int argc, char** argv);
