#include <QCoreApplication>

#include "app/CommandLine.h"
#include "app/ProgramIdentity.h"
#include "app/ScreensProgram.h"
#include "base/platform/Platform.h"

// Starts Qt Core only: a command that writes a text file or a workbook runs
// here; the screens, PDF files and the system printer need Qt Gui, which loads
// several times slower, and run in the screens program.
int main(int argc, char** argv) {
    ReportFileFaultsAsFailures();
    const QStringList arguments = ProgramArgumentsOf(argc, argv);
    if (StartsScreens(arguments) || DrawsPages(arguments)) {
        return ExecScreensProgram(argv);
    }
    QCoreApplication app(argc, argv);
    SetProgramIdentity();
    return RunCommand(arguments, CoreDestinationFor);
}
