/*
 * Turns an --output value into the kind of printout it asks for, and makes the destination for the
 * text and workbook kinds, which need no pages. Printer and PDF destinations are refused here with
 * a Failure.
 */
#include "app/PrintOutput.h"

#include "base/Failure.h"
#include "printing/TextFileDestination.h"
#include "printing/WorkbookFileDestination.h"

std::optional<OutputKind> OutputKindFor(const QString& output) {
    if (output.isEmpty()) {
        return OutputKind::Printer;
    }
    // The suffixes are compared without regard to letter case: "Report.PDF" is a PDF, and
    // "report.csv" gives no kind.
    if (output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        return OutputKind::Pdf;
    }
    if (output.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        return OutputKind::Text;
    }
    if (output.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive)) {
        return OutputKind::Workbook;
    }
    return std::nullopt;
}

bool DrawsOnPages(OutputKind kind) {
    return kind == OutputKind::Printer || kind == OutputKind::Pdf;
}

std::unique_ptr<PrintDestination> CoreDestinationFor(OutputKind kind, const QString& path) {
    if (kind == OutputKind::Workbook) {
        return std::make_unique<WorkbookFileDestination>(path);
    }
    // Only Printer and Pdf get here; the message names the system printer for one and the file
    // path for the other.
    if (kind != OutputKind::Text) {
        throw Failure(
            FailureNumber::DeviceUnavailable,
            QStringLiteral("%1 needs brav4student-screens")
                .arg(kind == OutputKind::Printer ? QStringLiteral("The system printer") : path));
    }
    return std::make_unique<TextFileDestination>(path);
}
