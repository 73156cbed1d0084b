#include <QCoreApplication>

#include "app/CommandLine.h"
#include "app/ScreensProgram.h"

// Starts Qt Core only: a command that writes a text file runs here; the
// screens, PDF files and the system printer need Qt Gui, which loads several
// times slower, and run in the screens program.
int main(int argc, char** argv) {
    if (!NeedsQtCoreOnly(argc, argv)) {
        return ExecScreensProgram(argv);
    }
    QCoreApplication app(argc, argv);
    return RunApplicationCommand(TextDestinationFor);
}
