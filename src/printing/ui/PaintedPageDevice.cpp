#include "printing/ui/PaintedPageDevice.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

const QString kDefaultFamily = QStringLiteral("Courier New");
constexpr double kDefaultSize = 10;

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

struct Pitch {
    double column;
    double line;
    double ascent;
    bool fixed;
};

Pitch PitchOf(const QFont& font, QPaintDevice& device) {
    const QFontMetricsF metrics(font, &device);
    const bool fixed = QFontInfo(font).fixedPitch();
    return {fixed ? metrics.horizontalAdvance(QLatin1Char('0')) : metrics.averageCharWidth(),
            metrics.lineSpacing(), metrics.ascent(), fixed};
}

// A fixed-pitch font keeps its own advance on the column grid, so a word is
// drawn whole; a proportional one is placed character by character.
void DrawLine(QPainter& painter, const QString& line, double baseline, const Pitch& pitch,
              qsizetype columns) {
    const QString shown = line.left(columns);
    for (qsizetype at = 0; at < shown.size();) {
        if (shown[at] == QLatin1Char(' ')) {
            ++at;
            continue;
        }
        qsizetype end = at + 1;
        while (pitch.fixed && end < shown.size() && shown[end] != QLatin1Char(' ')) {
            ++end;
        }
        painter.drawText(QPointF(static_cast<double>(at) * pitch.column, baseline),
                         shown.mid(at, end - at));
        at = end;
    }
}

void StartNewPage(QPagedPaintDevice& device) {
    if (!device.newPage()) {
        throw Failure(FailureNumber::DeviceIoError,
                      QStringLiteral("Device I/O error: a new page could not be started"));
    }
}

}  // namespace

PaintedPageDevice::PaintedPageDevice(std::unique_ptr<PaintTarget> target)
    : target_(std::move(target)) {
    EnsureFixedPitchSubstitutes();
}

void PaintedPageDevice::SetFont(const QString& name, double size) {
    entries_.push_back({Entry::Kind::Font, name, size});
}

void PaintedPageDevice::BeginDocument() {}

void PaintedPageDevice::WriteLine(const QString& line) {
    entries_.push_back({Entry::Kind::Line, line});
}

void PaintedPageDevice::EndPage() {
    entries_.push_back({Entry::Kind::PageEnd, QString()});
}

void PaintedPageDevice::EndDocument() {
    const bool hasLines = std::any_of(entries_.begin(), entries_.end(),
                                      [](const Entry& e) { return e.kind == Entry::Kind::Line; });
    // A painter begun and ended on a printer submits a blank job.
    if (hasLines) {
        Draw();
        target_->Deliver();
    }
    entries_.clear();
}

void PaintedPageDevice::Draw() {
    QPagedPaintDevice& device = target_->Device();
    QPainter painter;
    if (!painter.begin(&device)) {
        throw target_->BeginFailure();
    }
    QFont font = PrinterFont(kDefaultFamily, kDefaultSize);
    painter.setFont(font);
    Pitch pitch = PitchOf(font, device);
    double top = 0;
    for (const Entry& entry : entries_) {
        switch (entry.kind) {
            case Entry::Kind::Font:
                font = PrinterFont(entry.text, entry.size);
                painter.setFont(font);
                pitch = PitchOf(font, device);
                break;
            case Entry::Kind::PageEnd:
                StartNewPage(device);
                top = 0;
                break;
            case Entry::Kind::Line: {
                if (top > 0 && top + pitch.line > device.height()) {
                    StartNewPage(device);
                    top = 0;
                }
                const auto columns =
                    static_cast<qsizetype>(std::floor(device.width() / pitch.column + 1e-9));
                DrawLine(painter, entry.text, top + pitch.ascent, pitch, columns);
                top += pitch.line;
                break;
            }
        }
    }
    if (!painter.end()) {
        throw Failure(FailureNumber::DeviceIoError,
                      QStringLiteral("Device I/O error: the document could not be finished"));
    }
}
