// ReadResultsFile's reading on arbitrary bytes, then the whole period report
// and the decision recap printed from whatever was read: only Failures may
// come out, and no printed line holds a control character (a page end is a
// line of its own).
#include <QBuffer>

#include <memory>

#include <algorithm>
#include <cstdlib>

#include "FuzzSupport.h"
#include "app/PrintAtOnceDialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "printing/MemoryDestination.h"
#include "reports/DecisionRecap.h"
#include "reports/PeriodReport.h"
#include "results/ResultsFile.h"

namespace {

void AbortOnControlCharacters(const QByteArray& text) {
    for (const QByteArray& line : text.split('\n')) {
        if (line != "\f" && std::any_of(line.begin(), line.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
            })) {
            std::abort();
        }
    }
}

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
    PrintAtOnceDialogs dialogs;
    try {
        PrintPeriodReport(*globals, dialogs, destination, 3, 1);
        AbortOnControlCharacters(destination.Text());
    } catch (const Failure&) {
    }
    try {
        PrintDecisionRecap(destination, *globals);
        AbortOnControlCharacters(destination.Text());
    } catch (const Failure&) {
    }
    return 0;
}
