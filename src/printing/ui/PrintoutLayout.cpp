#include "printing/ui/PrintoutLayout.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <algorithm>

#include "printing/ui/PageGeometry.h"
#include "printing/ui/PaintTarget.h"

namespace {

using Kind = RecordedPrintout::Entry::Kind;

const QString kDefaultFamily = QStringLiteral("Courier New");
constexpr double kDefaultSize = 10;
// Narrower than this, a font is reduced in size instead.
constexpr double kNarrowest = 0.75;
// The printouts' tables place their values within the first 80 columns.
constexpr qsizetype kTableColumns = 80;
// The tightest line pitch, 0.95 times the font size, as a share of the usual one.
constexpr double kTightestPitchPerPoint = 0.95;
constexpr double kTightestPitch = kTightestPitchPerPoint / kLinePitchPerPoint;
constexpr double kPointsPerInch = 72;
// Sums of pitches that fill a page exactly may come out this much above it.
constexpr double kRoundingPoints = 1e-6;

// The printouts ask for "Courier New" in either spelling; here it is Liberation
// Mono, its metric twin. Set here too, not only by the screens, because the
// command line prints without them.
void EnsureFixedPitchSubstitutes() {
    const QString mono = QStringLiteral("Liberation Mono");
    QFont::insertSubstitution(QStringLiteral("Courier New"), mono);
    QFont::insertSubstitution(QStringLiteral("courier new"), mono);
}

QFont PrinterFont(const QString& name, double size) {
    QFont font(name.trimmed().isEmpty() ? kDefaultFamily : name);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSizeF(size > 0 ? size : kDefaultSize);
    font.setKerning(false);
    return font;
}

// Fonts are measured at the resolution that printouts are drawn at, where a
// whole point size is a whole pixel size, the same for every target.
const QImage& ReferenceDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_Mono);
        const int dotsPerMeter = qRound(kPaintResolution / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

PrintoutPages::Font Measured(const QFont& font) {
    const QFontMetricsF metrics(font, &ReferenceDevice());
    const double pixelsPerPoint = kPaintResolution / kPointsPerInch;
    const bool fixed = QFontInfo(font).fixedPitch();
    const double advance =
        fixed ? metrics.horizontalAdvance(QLatin1Char('0')) : metrics.averageCharWidth();
    const double pitch = LinePitch(font.pointSizeF());
    return {font,
            advance / pixelsPerPoint,
            1,
            pitch,
            pitch * metrics.ascent() / (metrics.ascent() + metrics.descent()),
            fixed};
}

// The columns of the font that fit across width.
qsizetype ColumnsAcross(const PrintoutPages::Font& font, double width) {
    return static_cast<qsizetype>((width + kMarginOverhangPoints) / font.column);
}

// Narrows the font, and below kNarrowest also reduces it, until columns
// characters fit across width. A font that holds the printouts' tables keeps
// its width: only its lines wider than the sheet are narrowed.
PrintoutPages::Font FittedAcross(PrintoutPages::Font font, qsizetype columns, double width) {
    const double room = width + kMarginOverhangPoints;
    if (columns <= ColumnsAcross(font, width) || ColumnsAcross(font, width) >= kTableColumns) {
        return font;
    }
    const double share = room / (static_cast<double>(columns) * font.column);
    if (share < kNarrowest) {
        QFont smaller = font.font;
        smaller.setPointSizeF(font.font.pointSizeF() * share / kNarrowest);
        font = Measured(smaller);
    }
    font.narrowing = std::min(1.0, room / (static_cast<double>(columns) * font.column));
    font.column *= font.narrowing;
    return font;
}

// The share of their usual pitch that the lines need so that the longest
// page between page ends fits: 1 when every page fits as it is, and also when
// even the tightest pitch would not make them fit (those pages overflow).
double PitchShareForLongestPage(const RecordedPrintout& printout,
                                const std::vector<PrintoutPages::Font>& fonts, double height) {
    double longest = 0;
    double page = 0;
    std::size_t font = 0;
    for (const RecordedPrintout::Entry& entry : printout.entries) {
        if (entry.kind == Kind::Font) {
            ++font;
        } else if (entry.kind == Kind::Line) {
            page += fonts[font].pitch;
        } else if (entry.kind == Kind::PageEnd) {
            page = 0;
        }
        longest = std::max(longest, page);
    }
    const double share = height / longest;
    return share < 1 && share >= kTightestPitch ? share : 1;
}

qsizetype VisibleColumns(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return end;
}

// A line wider than the sheet in a font that keeps its width: narrowed on
// its own to fit, and below kNarrowest also made smaller.
void FitLineAcross(PrintoutPages::Line& line, const PrintoutPages::Font& font, double width) {
    const qsizetype columns = VisibleColumns(line.text);
    if (columns <= ColumnsAcross(font, width)) {
        return;
    }
    line.narrowing = (width + kMarginOverhangPoints) / (static_cast<double>(columns) * font.column);
    line.lowering = std::min(1.0, line.narrowing / kNarrowest);
}

// A fixed-pitch font keeps its own advance on the column grid, so a word is
// drawn whole; a proportional one is placed character by character, from
// start on the baseline.
void DrawLine(QPainter& painter, const QString& line, QPointF start, double step, bool fixed) {
    for (qsizetype at = 0; at < line.size();) {
        if (line[at] == QLatin1Char(' ')) {
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (fixed && end < line.size() && line[end] != QLatin1Char(' ')) {
            ++end;
        }
        painter.drawText(start + QPointF(static_cast<double>(at) * step, 0),
                         line.mid(at, end - at));
        at = end;
    }
}

}  // namespace

PrintoutPages LayOutPrintout(const RecordedPrintout& printout, const QSizeF& printableSize) {
    EnsureFixedPitchSubstitutes();
    PrintoutPages laidOut;
    laidOut.fonts.push_back(Measured(PrinterFont(kDefaultFamily, kDefaultSize)));
    std::vector<qsizetype> widest{0};
    for (const RecordedPrintout::Entry& entry : printout.entries) {
        if (entry.kind == Kind::Font) {
            laidOut.fonts.push_back(Measured(PrinterFont(entry.text, entry.size)));
            widest.push_back(0);
        } else if (entry.kind == Kind::Line) {
            widest.back() = std::max(widest.back(), VisibleColumns(entry.text));
        }
    }
    for (std::size_t font = 0; font < laidOut.fonts.size(); ++font) {
        laidOut.fonts[font] =
            FittedAcross(laidOut.fonts[font], widest[font], printableSize.width());
    }
    const double pitchShare =
        PitchShareForLongestPage(printout, laidOut.fonts, printableSize.height());
    for (PrintoutPages::Font& font : laidOut.fonts) {
        font.pitch *= pitchShare;
        font.ascent *= pitchShare;
    }

    std::size_t font = 0;
    double top = 0;
    laidOut.pages.emplace_back();
    for (const RecordedPrintout::Entry& entry : printout.entries) {
        switch (entry.kind) {
            case Kind::Font:
                ++font;
                break;
            case Kind::PageEnd:
                laidOut.pages.emplace_back();
                top = 0;
                break;
            case Kind::Line: {
                const double pitch = laidOut.fonts[font].pitch;
                if (top > 0 && top + pitch > printableSize.height() + kRoundingPoints) {
                    laidOut.pages.emplace_back();
                    top = 0;
                }
                PrintoutPages::Line line{entry.text, top, font};
                FitLineAcross(line, laidOut.fonts[font], printableSize.width());
                laidOut.pages.back().push_back(line);
                top += pitch;
                break;
            }
            case Kind::Text:
            case Kind::Figure:
            case Kind::Heading:
            case Kind::Section:
                break;  // the lines hold them
        }
    }
    return laidOut;
}

void DrawPrintoutPage(QPainter& painter, const PrintoutPages& pages, std::size_t page) {
    const double unitsPerPoint = painter.device()->logicalDpiX() / kPointsPerInch;
    std::size_t shownFont = pages.fonts.size();
    for (const PrintoutPages::Line& line : pages.pages.at(page)) {
        const PrintoutPages::Font& font = pages.fonts[line.font];
        if (line.font != shownFont) {
            painter.setFont(font.font);
            shownFont = line.font;
        }
        const double step = font.column / font.narrowing * unitsPerPoint;
        const QPointF baseline(0, (line.top + font.ascent) * unitsPerPoint);
        const double narrowing = font.narrowing * line.narrowing;
        if (narrowing == 1 && line.lowering == 1) {
            DrawLine(painter, line.text, baseline, step, font.fixed);
            continue;
        }
        // Narrowed glyphs: the painter is scaled about the line's baseline.
        painter.save();
        painter.translate(baseline);
        painter.scale(narrowing, line.lowering);
        DrawLine(painter, line.text, QPointF(), step, font.fixed);
        painter.restore();
    }
}

std::vector<std::size_t> PagesToPrint(std::size_t pageCount, int first, int last, int copies,
                                      bool collate) {
    const std::size_t from = first > 0 ? static_cast<std::size_t>(first) - 1 : 0;
    const std::size_t to =
        last > 0 ? std::min(static_cast<std::size_t>(last), pageCount) : pageCount;
    const std::size_t times = static_cast<std::size_t>(std::max(copies, 1));
    std::vector<std::size_t> order;
    for (std::size_t outer = 0; outer < (collate ? times : 1); ++outer) {
        for (std::size_t page = from; page < to; ++page) {
            for (std::size_t inner = 0; inner < (collate ? 1 : times); ++inner) {
                order.push_back(page);
            }
        }
    }
    return order;
}
