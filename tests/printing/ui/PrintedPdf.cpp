/*
 * Reads printed output back for comparison. RunTool runs an external program and returns its
 * standard output; PdfTextLines and PdfPageCount use it with poppler's pdftotext and pdfinfo,
 * while TextFormLines reads a text file's lines. SameColumns drops blank lines and trailing spaces
 * from both lists and takes the extra indent of the PDF's first line as its left margin. It then
 * requires every PDF line to equal the matching text line shifted right by that margin. Tool and
 * file errors are recorded as gtest failures and return empty results.
 */
#include "PrintedPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // The 60-second wait bounds a hung tool. A timeout or non-zero exit records a failure with the
    // tool's error output and returns an empty string.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return QString();
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList NonBlankLines(const QStringList& lines) {
    QStringList kept;
    for (QString line : lines) {
        // Form feeds that pdftotext puts before each new page are removed, so page breaks do not
        // make lines differ.
        line.remove(QLatin1Char('\f'));
        while (line.endsWith(QLatin1Char(' '))) {
            line.chop(1);
        }
        if (!line.isEmpty()) {
            kept.append(line);
        }
    }
    return kept;
}

qsizetype LeadingBlanks(const QString& line) {
    qsizetype count = 0;
    while (count < line.size() && line[count] == QLatin1Char(' ')) {
        ++count;
    }
    return count;
}

}  // namespace

QStringList PdfTextLines(const QString& pdfPath) {
    // -layout keeps the physical column positions, -fixed 6 assumes a 6-point character width so
    // columns map to characters, and "-" sends the text to standard output.
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("6"),
                    pdfPath, QStringLiteral("-")})
        .split(QLatin1Char('\n'));
}

int PdfPageCount(const QString& pdfPath) {
    // If the output has no "Pages:" line, the capture is empty and toInt turns it into 0.
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    return pages.match(RunTool(QStringLiteral("pdfinfo"), {pdfPath})).captured(1).toInt();
}

QStringList TextFormLines(const QString& textPath) {
    QFile file(textPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << textPath.toStdString();
        return {};
    }
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

testing::AssertionResult SameColumns(const QStringList& pdfLines, const QStringList& textLines) {
    const QStringList pdf = NonBlankLines(pdfLines);
    const QStringList text = NonBlankLines(textLines);
    // An empty text form is refused, so two outputs that both failed do not pass.
    if (text.isEmpty() || pdf.size() != text.size()) {
        return testing::AssertionFailure()
               << "the PDF has " << pdf.size() << " lines with text, the text form " << text.size()
               << ":\n"
               << pdf.join(QLatin1Char('\n')).toStdString();
    }
    // For example, a PDF line with six leading blanks against a text line with two gives a margin
    // of 4, which is then put before every text line.
    const qsizetype margin = LeadingBlanks(pdf[0]) - LeadingBlanks(text[0]);
    if (margin < 0) {
        return testing::AssertionFailure() << "the first line starts left of its column";
    }
    const QString shift(margin, QLatin1Char(' '));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (pdf[i] != shift + text[i]) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " (margin " << margin << ")\n  PDF:  ["
                   << pdf[i].toStdString() << "]\n  text: [" << (shift + text[i]).toStdString()
                   << "]";
        }
    }
    return testing::AssertionSuccess();
}
