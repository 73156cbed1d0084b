// ReadResultsFile's reading on arbitrary bytes, then the whole period report
// and the decision recap printed from whatever was read: only Failures may
// come out.
#include <QBuffer>

#include <memory>

#include "FuzzSupport.h"
#include "app/Dialogs.h"
#include "app/Failure.h"
#include "app/GlobalVariables.h"
#include "printing/PrintDestination.h"
#include "printing/TextPageDevice.h"
#include "reports/DecisionRecap.h"
#include "reports/PeriodReport.h"
#include "results/ResultsFile.h"

namespace {

// Prints into memory.
class MemoryDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup&) override {
        buffer_.setData(QByteArray());
        buffer_.open(QIODevice::WriteOnly);
        return std::make_unique<TextPageDevice>(buffer_);
    }

private:
    QBuffer buffer_;
};

// Answers Yes to the print prompt, as a user who prints at once.
class PrintAtOnce : public Dialogs {
public:
    MessageAnswer ShowMessage(const MessageBox& box) override {
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    FontChoice ShowFontDialog(const QString& name, double size) override { return {name, size}; }
    bool ShowPrinterDialog(PrinterSetup&) override { return true; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureCoreApplication();
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = 2;
    globals->Session.CompanyNo = 3;
    QByteArray bytes = FuzzBytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    try {
        ReadResultsItems(*globals, 3, buffer, QStringLiteral("Data3.B2"));
    } catch (const Failure&) {
        // Whatever was read stays in the record, and the printouts must take
        // any record, not only one that a complete file gave.
    }
    MemoryDestination destination;
    PrintAtOnce dialogs;
    try {
        PrintPeriodReport(*globals, dialogs, destination, 3, 1);
    } catch (const Failure&) {
    }
    try {
        PrintDecisionRecap(destination, *globals);
    } catch (const Failure&) {
    }
    return 0;
}
