#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

#include "printing/PrintDestination.h"
#include "printing/RecordedPrintout.h"
#include "printing/ui/SystemPrinterDestination.h"

class Dialogs;
class PrintoutViewer;

// Where the menu's printouts go: the system printer as SystemPrinterDestination
// reaches it; but when no printer was chosen and none is installed, the
// printout opens in a PrintoutViewer, after one sentence that says why, so a
// student without a printer can still read, save and later print it.
class PrinterOrScreenDestination : public PrintDestination {
public:
    // teamFolder gives the folder where the viewer offers to save the PDF.
    PrinterOrScreenDestination(Dialogs& dialogs, std::function<QString()> teamFolder);
    ~PrinterOrScreenDestination() override;

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

    // The viewers opened and still open.
    std::vector<PrintoutViewer*> OpenViewers() const;

private:
    void Show(RecordedPrintout printout, const QString& name);

    Dialogs& dialogs_;
    std::function<QString()> teamFolder_;
    SystemPrinterDestination printer_;
    std::vector<QPointer<PrintoutViewer>> viewers_;
};

inline const QString kNoPrinterShowsOnScreen = QStringLiteral(
    "No printer is installed on this computer, so the printout opens on screen, "
    "where you can read it and save it as a PDF file.");
