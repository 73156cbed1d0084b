/*
 * Reads printed PDFs back through the command-line tools pdftotext and pdfinfo, run as child
 * processes, and compares them with the text form of the same printout. Page count, page size and
 * text bounds are parsed from the tools' output with regular expressions. RunTool fails the test
 * when a tool fails, while RunToolQuietly only reports, for polling a file still being written.
 * SameColumns compares character columns of the -layout output; SameRows compares the tops of word
 * boxes from -bbox with row numbers in the text form.
 */
#include "support/ui/PrintedPdf.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// The tool's output, or nothing with its error messages in error when it fails.
std::optional<QString> RunToolQuietly(const QString& program, const QStringList& arguments,
                                      QString& error) {
    QProcess process;
    process.start(program, arguments);
    // A timeout, a failed start or a nonzero exit code all count as failure; the tool's standard
    // error is handed back.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        error = QString::fromUtf8(process.readAllStandardError());
        return std::nullopt;
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString RunTool(const QString& program, const QStringList& arguments) {
    QString error;
    const std::optional<QString> output = RunToolQuietly(program, arguments, error);
    if (!output) {
        // ADD_FAILURE does not stop the test, so callers go on with an empty string and parse zero
        // or empty values from it.
        ADD_FAILURE() << program.toStdString() << " failed: " << error.toStdString();
        return QString();
    }
    return *output;
}

int PageCountIn(const QString& pdfinfoOutput) {
    const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                   QRegularExpression::MultilineOption);
    // Without a Pages line the capture is empty and toInt gives 0, which IsCompletePdf takes as
    // not complete.
    return pages.match(pdfinfoOutput).captured(1).toInt();
}

QStringList NonBlankLines(const QStringList& lines) {
    QStringList kept;
    for (QString line : lines) {
        // Form feeds mark page breaks in pdftotext output; removing them lets the first line of a
        // page compare like any other.
        line.remove(QLatin1Char('\f'));
        // Only trailing blanks go; leading blanks hold the column positions that SameColumns
        // checks.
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

// With "-" as output file the text comes on standard output; when the tool fails, the result is a
// single empty line.
QStringList PdfTextLines(const QString& pdfPath) {
    return RunTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), QStringLiteral("-fixed"), QStringLiteral("6"),
                    pdfPath, QStringLiteral("-")})
        .split(QLatin1Char('\n'));
}

int PdfPageCount(const QString& pdfPath) {
    return PageCountIn(RunTool(QStringLiteral("pdfinfo"), {pdfPath}));
}

QSizeF PdfPageSize(const QString& pdfPath) {
    const QRegularExpression size(QStringLiteral("^Page size:\\s+([0-9.]+) x ([0-9.]+) pts"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = size.match(RunTool(QStringLiteral("pdfinfo"), {pdfPath}));
    // The pattern matches the first "Page size" line, that of the first page; without one the size
    // is 0 x 0.
    return QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble());
}

QRectF PdfTextBounds(const QString& pdfPath) {
    const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\""));
    // A null QRectF united with a box gives that box, so the bounds grow word by word and stay
    // null when there are no words.
    QRectF bounds;
    const QString boxes = RunTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    for (const QString& line : boxes.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = word.match(line);
        if (match.hasMatch()) {
            bounds |= QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble()));
        }
    }
    return bounds;
}

bool IsCompletePdf(const QString& pdfPath) {
    QString error;
    const std::optional<QString> info = RunToolQuietly(QStringLiteral("pdfinfo"), {pdfPath}, error);
    // Quiet, so that a file another process is still writing yields false instead of a test
    // failure.
    return info && PageCountIn(*info) > 0;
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
    // An empty text form would match an empty PDF, so it counts as a failure too.
    if (text.isEmpty() || pdf.size() != text.size()) {
        return testing::AssertionFailure()
               << "the PDF has " << pdf.size() << " lines with text, the text form " << text.size()
               << ":\n"
               << pdf.join(QLatin1Char('\n')).toStdString();
    }
    // The margin is how much further the first PDF line is indented: "      Sales" with 6 blanks
    // against "  Sales" with 2 gives 4, and every later line must be shifted by the same 4.
    const qsizetype margin = LeadingBlanks(pdf[0]) - LeadingBlanks(text[0]);
    if (margin < 0) {
        return testing::AssertionFailure() << "the first line starts left of its column";
    }
    const QString shift(margin, QLatin1Char(' '));
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An exact comparison: any character out of its column fails, naming the line and showing
        // both versions.
        if (pdf[i] != shift + text[i]) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " (margin " << margin << ")\n  PDF:  ["
                   << pdf[i].toStdString() << "]\n  text: [" << (shift + text[i]).toStdString()
                   << "]";
        }
    }
    return testing::AssertionSuccess();
}

testing::AssertionResult SameRows(const QString& pdfPath, const QStringList& textLines) {
    // The top of each line with text, page by page, from the words' boxes
    // (which pdftotext lists in its reading order, column blocks first).
    struct PdfRow {
        int page;
        double top;
    };
    std::vector<PdfRow> pdfRows;
    std::vector<std::vector<double>> pageTops;
    // Only each word's yMin, the top of its box, is kept.
    const QRegularExpression wordTop(QStringLiteral("<word [^>]*yMin=\"([0-9.]+)\""));
    const QString boxes = RunTool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-bbox"), pdfPath, QStringLiteral("-")});
    for (const QString& line : boxes.split(QLatin1Char('\n'))) {
        // Each page tag opens a new list of tops, so rows are grouped per page; words before any
        // page tag are ignored.
        if (line.contains(QLatin1String("<page "))) {
            pageTops.emplace_back();
        }
        const QRegularExpressionMatch word = wordTop.match(line);
        if (word.hasMatch() && !pageTops.empty()) {
            pageTops.back().push_back(word.captured(1).toDouble());
        }
    }
    for (std::size_t page = 0; page < pageTops.size(); ++page) {
        std::vector<double>& tops = pageTops[page];
        // Sorting the tops undoes pdftotext's reading order, which can list one column block
        // before another.
        std::sort(tops.begin(), tops.end());
        for (const double top : tops) {
            // A top within half a point of the current row's first top joins that row: tops 72.0,
            // 72.3 and 84.1 give rows at 72.0 and 84.1.
            if (pdfRows.empty() || pdfRows.back().page != static_cast<int>(page) + 1 ||
                top - pdfRows.back().top > 0.5) {
                pdfRows.push_back({static_cast<int>(page) + 1, top});
            }
        }
    }

    // The row of each line with text in the text form, page ends left out.
    std::vector<int> textRows;
    // Blank lines count as rows, a line that is only "\f" does not, so each number is a position
    // in the text form without its page breaks.
    int row = 0;
    for (const QString& line : textLines) {
        if (line == QLatin1String("\f")) {
            continue;
        }
        if (!line.trimmed().isEmpty()) {
            textRows.push_back(row);
        }
        ++row;
    }
    // The line height comes from the first two rows, so at least two are needed and both must be
    // on the same page.
    if (pdfRows.size() != textRows.size() || pdfRows.size() < 2 ||
        pdfRows[1].page != pdfRows[0].page) {
        return testing::AssertionFailure() << "the PDF has " << pdfRows.size()
                                           << " lines with text, the text form " << textRows.size();
    }
    // Rows at 72 and 96 points with text rows 0 and 2 give 12 points per row of the text form.
    const double lineHeight = (pdfRows[1].top - pdfRows[0].top) / (textRows[1] - textRows[0]);
    std::size_t first = 0;
    for (std::size_t i = 0; i < pdfRows.size(); ++i) {
        // On a new page its first row becomes the reference, so a page may break at any row.
        if (pdfRows[i].page != pdfRows[first].page) {
            first = i;
        }
        // A first row at 72 on text row 10 and this row on text row 13 give 72 + 3 × 12 = 108
        // points; a tenth of a line height is tolerated.
        const double expected = pdfRows[first].top + (textRows[i] - textRows[first]) * lineHeight;
        if (std::fabs(pdfRows[i].top - expected) > lineHeight / 10) {
            return testing::AssertionFailure()
                   << "line " << i + 1 << " of page " << pdfRows[i].page << " is at "
                   << pdfRows[i].top << ", its row of the text form at " << expected;
        }
    }
    return testing::AssertionSuccess();
}
