/*
 * Decides how the screens program treats its command line: it hands back to the screens, runs a
 * command that draws nothing under a plain QCoreApplication, or runs one that draws pages under a
 * GUI application started without a display. DrawingDestinationFor picks the output by kind for
 * either path.
 */
#include "app/ui/ScreensCommandLine.h"

#include <QCoreApplication>

#include "app/ui/PlatformStart.h"
#include "base/platform/Platform.h"
#include "printing/TextFileDestination.h"
#include "printing/WorkbookFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "printing/ui/SystemPrinterDestination.h"

std::unique_ptr<PrintDestination> DrawingDestinationFor(OutputKind kind, const QString& path) {
    switch (kind) {
        case OutputKind::Printer:
            return std::make_unique<SystemPrinterDestination>();
        case OutputKind::Pdf:
            return std::make_unique<PdfFileDestination>(path);
        case OutputKind::Workbook:
            return std::make_unique<WorkbookFileDestination>(path);
        case OutputKind::Text:
            break;
    }
    // Text leaves the switch and lands here, as does any kind value not listed, so a destination
    // is always returned.
    return std::make_unique<TextFileDestination>(path);
}

std::optional<int> RunScreensProgramCommand(int argc, char** argv) {
    const QStringList arguments = ProgramArgumentsOf(argc, argv);
    if (StartsScreens(arguments)) {
        return std::nullopt;
    }
    if (!DrawsPages(arguments)) {
        QCoreApplication app(argc, argv);
        return RunCommand(arguments, DrawingDestinationFor);
    }
    // The application is held in a named local so it stays alive until RunCommand has finished
    // drawing.
    const std::unique_ptr<QGuiApplication> app = StartDrawingApplication(argv);
    return RunCommand(arguments, DrawingDestinationFor);
}
