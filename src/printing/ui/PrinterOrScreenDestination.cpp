/*
 * Sends printouts to the system printer, or, when no printer was chosen and none is installed,
 * shows them on screen. In that case Open returns a RecordingPageDevice whose callback runs Show
 * once the document ends. Show opens a PrintoutViewer, and the destination tracks it with a
 * QPointer so that it can close it and report which viewers remain open.
 */
#include "printing/ui/PrinterOrScreenDestination.h"

#include "base/Dialogs.h"
#include "printing/ui/PrintoutViewer.h"

PrinterOrScreenDestination::PrinterOrScreenDestination(Dialogs& dialogs,
                                                       std::function<QString()> teamFolder)
    : dialogs_(dialogs), teamFolder_(std::move(teamFolder)) {}

// The viewers refer to the dialogs and the printer: they close first.
PrinterOrScreenDestination::~PrinterOrScreenDestination() {
    for (const QPointer<PrintoutViewer>& viewer : viewers_) {
        // A viewer already closed has been deleted and its QPointer is null, which makes this
        // delete do nothing.
        delete viewer.data();
    }
}

std::unique_ptr<PageDevice> PrinterOrScreenDestination::Open(const PrinterSetup& setup) {
    // A printer or output file named in the setup goes to the printer even when none is installed.
    const bool chosen = !setup.printerName.isEmpty() || !setup.outputFile.isEmpty();
    if (chosen || SystemPrinterDestination::HasPrinters()) {
        return printer_.Open(setup);
    }
    return std::make_unique<RecordingPageDevice>(
        [this, name = setup.documentName](RecordedPrintout printout) {
            Show(std::move(printout), name);
        });
}

std::vector<PrintoutViewer*> PrinterOrScreenDestination::OpenViewers() const {
    std::vector<PrintoutViewer*> open;
    for (const QPointer<PrintoutViewer>& viewer : viewers_) {
        // Skips viewers already closed by the user.
        if (viewer) {
            open.push_back(viewer.data());
        }
    }
    return open;
}

void PrinterOrScreenDestination::Show(RecordedPrintout printout, const QString& name) {
    dialogs_.ShowMessage(
        {kNoPrinterShowsOnScreen, kProgramTitle, MessageIcon::Information, MessageButtons::Ok});
    auto* viewer =
        new PrintoutViewer({std::move(printout), name, teamFolder_()}, dialogs_, printer_);
    // Kept as a QPointer so that closing the viewer leaves no dangling entry.
    viewers_.emplace_back(viewer);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
}
