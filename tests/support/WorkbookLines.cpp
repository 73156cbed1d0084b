/*
 * Runs the workbook-lines script under the build's Python 3 and splits what it prints into lines;
 * the two public functions differ only in the arguments they pass.
 */
#include "support/WorkbookLines.h"

#include <QProcess>

namespace {

QStringList ReaderLines(const QStringList& arguments) {
    QProcess reader;
    reader.start(
        QStringLiteral(BRAV_PYTHON3),
        QStringList{QStringLiteral(BRAV_TEST_SOURCE_DIR "/support/workbook-lines")} + arguments);
    if (!reader.waitForFinished() || reader.exitStatus() != QProcess::NormalExit ||
        reader.exitCode() != 0) {
        return {};
    }
    QStringList lines = QString::fromUtf8(reader.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The script's output ends with a newline, so the split leaves an empty last entry, which is
    // dropped.
    lines.removeLast();
    return lines;
}

}  // namespace

QStringList WorkbookLines(const QString& path) {
    return ReaderLines({path});
}

QStringList WorkbookSheetNames(const QString& path) {
    return ReaderLines({QStringLiteral("--names"), path});
}
