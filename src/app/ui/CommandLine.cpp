/*
 * Chooses where a command's printout goes, and starts a command-line run under the Qt application
 * object it needs. An empty output goes to the system printer, and a name ending in .pdf, in any
 * case, goes to a PDF file. Any other name goes to the text form. With no argument beyond the
 * program name, RunCommandLine returns empty so that the screens start. Otherwise a command that
 * draws no pages runs under a QCoreApplication, and one that does runs under a QGuiApplication.
 */
#include "app/ui/CommandLine.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include "printing/TextFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "printing/ui/SystemPrinterDestination.h"

std::unique_ptr<PrintDestination> DestinationFor(const QString& output) {
    if (output.isEmpty()) {
        return std::make_unique<SystemPrinterDestination>();
    }
    if (output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        return std::make_unique<PdfFileDestination>(output);
    }
    return std::make_unique<TextFileDestination>(output);
}

int RunCommand(const QStringList& arguments, CommandStreams& streams) {
    return RunCommand(arguments, streams, DestinationFor);
}

std::optional<int> RunCommandLine(int argc, char** argv) {
    if (argc <= 1) {
        return std::nullopt;
    }
    const QStringList arguments = ProgramArguments(argc, argv);
    if (!DrawsPages(arguments)) {
        QCoreApplication app(argc, argv);
        return RunApplicationCommand(arguments, DestinationFor);
    }
    // A command draws no window, so it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // A platform the user has set is left alone. Only an unset or empty one is made offscreen,
        // and this happens before QGuiApplication reads it.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    // The arguments are read again from the application, and mid(1) drops the program name.
    return RunApplicationCommand(QCoreApplication::arguments().mid(1), DestinationFor);
}
