#pragma once

#include <QString>

#include <memory>
#include <optional>

#include "app/CommandLine.h"

// The command line of brav4student-screens, which adds to brav4student's the
// printouts drawn on pages (PDF files and the system printer) and the
// application that draws them without a window.

// A PDF file, the text form, a workbook or the system printer, by kind.
std::unique_ptr<PrintDestination> DrawingDestinationFor(OutputKind kind, const QString& path);

// Empty when the arguments start the screens; otherwise the exit status of
// the command that they ask for, run without a window.
std::optional<int> RunScreensProgramCommand(int argc, char** argv);
