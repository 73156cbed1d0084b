#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "app/CommandLine.h"

// The commands of brav4student-screens, which can also print with Qt Gui.

// A PDF file, the text form or the system printer, by kind.
std::unique_ptr<PrintDestination> DestinationFor(OutputKind kind, const QString& path);

// The program's entry for the command line: empty when the arguments start
// the screens; otherwise the exit status of the command, run without a window.
std::optional<int> RunCommandLine(int argc, char** argv);
