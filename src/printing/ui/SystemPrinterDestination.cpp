/*
 * Turns a PrinterSetup into a PageDevice that paints onto the system printer, or hands the setup
 * to the PDF file destination when it names an output file. Open first picks the printer with
 * ChosenPrinter, which throws a Failure before anything is painted, then wraps a PrinterTarget in
 * a PaintedPageDevice limited to the setup's page range. PrinterTarget configures its QPrinter
 * once in its constructor, supplies the failure for a job that cannot start, and checks the print
 * system's answer in Deliver once the pages are painted.
 */
#include "printing/ui/SystemPrinterDestination.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "base/Dialogs.h"
#include "base/platform/PrintSystem.h"
#include "printing/ui/PageGeometry.h"
#include "printing/ui/PaintedPageDevice.h"
#include "printing/ui/PdfFileDestination.h"

namespace {

// Builds the Failure without throwing it, so ChosenPrinter can throw it and BeginFailure can
// return it.
Failure DeviceUnavailable(const QString& reason) {
    return Failure(FailureNumber::DeviceUnavailable,
                   QStringLiteral("Device unavailable: %1").arg(reason));
}

// The printout's paper and margins, the margins widened where the printer
// cannot print that close to the edge.
void ApplyPageLayout(QPrinter& printer, const std::optional<PaperChoice>& paper) {
    // Paper and orientation are set before the current layout is read, so the minimum margins
    // below belong to the new page size and orientation.
    const QPageLayout wanted = PrintoutPageLayout(paper, printer.pageLayout().pageSize());
    printer.setPageSize(wanted.pageSize());
    printer.setPageOrientation(wanted.orientation());
    QPageLayout current = printer.pageLayout();
    // Both margin sets are taken in points so they compare directly: a wanted 18 pt left margin
    // against a 25 pt minimum becomes 25 pt, while a wanted 36 pt stays 36 pt.
    current.setUnits(QPageLayout::Point);
    const QMarginsF least = current.minimumMargins();
    const QMarginsF margins = wanted.margins(QPageLayout::Point);
    printer.setPageMargins(
        QMarginsF(std::max(margins.left(), least.left()), std::max(margins.top(), least.top()),
                  std::max(margins.right(), least.right()),
                  std::max(margins.bottom(), least.bottom())),
        QPageLayout::Point);
}

class PrinterTarget : public PaintTarget {
public:
    PrinterTarget(const QString& printerName, const PrinterSetup& setup)
        : printer_(QPrinter::HighResolution) {
        printer_.setPrinterName(printerName);
        printer_.setResolution(kPaintResolution);
        // A copy count of zero or less becomes 1.
        printer_.setCopyCount(std::max(setup.copies, 1));
        printer_.setCollateCopies(setup.collate);
        printer_.setDocName(setup.documentName.isEmpty() ? kProgramTitle : setup.documentName);
        ApplyPageLayout(printer_, setup.paper);
    }

    QPagedPaintDevice& Device() override { return printer_; }

    Failure BeginFailure() const override {
        return DeviceUnavailable(
            QStringLiteral("the printer %1 cannot start a job").arg(printer_.printerName()));
    }

    void Deliver() override {
        // A refusal recorded by the print system turns the already painted job into a
        // PrinterNotReady failure.
        if (const std::optional<QString> refusal = LastPrintJobRefusal()) {
            throw Failure(FailureNumber::PrinterNotReady,
                          QStringLiteral("Printer not ready: %1 did not take the job (%2)")
                              .arg(printer_.printerName(), *refusal));
        }
    }

private:
    QPrinter printer_;
};

QString ChosenPrinter(const PrinterSetup& setup) {
    // The checks run from broadest to narrowest: scheduler, any installed printer, then the
    // default when the setup names no printer, else the named one, which must be in the installed
    // list.
    if (!PrintSchedulerReachable()) {
        throw DeviceUnavailable(QStringLiteral("no printer is installed"));
    }
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    if (installed.isEmpty()) {
        throw DeviceUnavailable(QStringLiteral("no printer is installed"));
    }
    if (setup.printerName.isEmpty()) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        if (fallback.isEmpty()) {
            throw DeviceUnavailable(QStringLiteral("no printer is set as the default"));
        }
        return fallback;
    }
    if (!installed.contains(setup.printerName)) {
        throw DeviceUnavailable(
            QStringLiteral("the printer %1 is not installed").arg(setup.printerName));
    }
    return setup.printerName;
}

}  // namespace

std::unique_ptr<PageDevice> SystemPrinterDestination::Open(const PrinterSetup& setup) {
    // An output file skips every printer check, so a PDF can be written even when no printer is
    // installed.
    if (!setup.outputFile.isEmpty()) {
        return PdfFileDestination(setup.outputFile).Open(setup);
    }
    // The printer makes the copies.
    return std::make_unique<PaintedPageDevice>(
        std::make_unique<PrinterTarget>(ChosenPrinter(setup), setup),
        PagePlan{.firstPage = setup.firstPage, .lastPage = setup.lastPage, .copies = 1});
}

// Short-circuits, so the printer list is not queried when the scheduler cannot be reached.
bool SystemPrinterDestination::HasPrinters() {
    return PrintSchedulerReachable() && !QPrinterInfo::availablePrinterNames().isEmpty();
}
