/*
 * Captures a print job as text: the ReportPrinter writes through a TextPageDevice into an
 * in-memory buffer, and the trailing newline's empty last piece is dropped.
 */
#include "PrintedLines.h"

#include <QBuffer>

#include "printing/ReportPrinter.h"
#include "printing/TextPageDevice.h"

QStringList PrintedLines(const std::function<void(ReportPrinter&)>& print) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextPageDevice device(buffer);
    ReportPrinter printer(device);
    print(printer);
    printer.EndDoc();
    QStringList lines = QString::fromUtf8(buffer.data()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}
