#include "printing/ui/SystemPrinterDestination.h"

#include <QPrinter>
#include <QPrinterInfo>

#include "base/Dialogs.h"
#include "printing/ui/CupsRequestStatus.h"
#include "printing/ui/PaintedPageDevice.h"

namespace {

Failure DeviceUnavailable(const QString& reason) {
    return Failure(FailureNumber::DeviceUnavailable,
                   QStringLiteral("Device unavailable: %1").arg(reason));
}

class PrinterTarget : public PaintTarget {
public:
    PrinterTarget(const QString& printerName, int copies) : printer_(QPrinter::HighResolution) {
        printer_.setPrinterName(printerName);
        printer_.setResolution(kPaintResolution);
        printer_.setCopyCount(std::max(copies, 1));
        printer_.setDocName(kProgramTitle);
    }

    QPagedPaintDevice& Device() override { return printer_; }

    Failure BeginFailure() const override {
        return DeviceUnavailable(
            QStringLiteral("the printer %1 cannot start a job").arg(printer_.printerName()));
    }

    void Deliver() override {
        if (const std::optional<QString> refusal = LastCupsRequestRefusal()) {
            throw Failure(FailureNumber::PrinterNotReady,
                          QStringLiteral("Printer not ready: %1 did not take the job (%2)")
                              .arg(printer_.printerName(), *refusal));
        }
    }

private:
    QPrinter printer_;
};

QString ChosenPrinter(const PrinterSetup& setup) {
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
    return std::make_unique<PaintedPageDevice>(
        std::make_unique<PrinterTarget>(ChosenPrinter(setup), setup.copies));
}
