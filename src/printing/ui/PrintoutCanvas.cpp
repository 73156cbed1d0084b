/*
 * Shows a printout's laid-out pages as white sheets stacked down a widget. All screen geometry
 * comes from the paper's size in points times PixelsPerPoint, which is the logical DPI over 72
 * times the zoom. PageTop and PageAt convert between a page index and a height in the canvas.
 * paintEvent uses them to draw only the sheets that the exposed rectangle reaches. SetZoom resizes
 * the widget so that the scroll area follows.
 */
#include "printing/ui/PrintoutCanvas.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;

}  // namespace

PrintoutCanvas::PrintoutCanvas(PrintoutPages pages, const QPageLayout& layout, QWidget* parent)
    : QWidget(parent), pages_(std::move(pages)), layout_(layout) {
    // paintEvent fills the whole exposed rectangle, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(sizeHint());
}

void PrintoutCanvas::SetZoom(double zoom) {
    zoom_ = zoom;
    resize(sizeHint());
    update();
}

double PrintoutCanvas::PixelsPerPoint() const {
    // At 96 logical DPI and zoom 1 this is 1.333 pixels per point, so Letter's 612 points show as
    // 816 pixels.
    return logicalDpiX() / kPointsPerInch * zoom_;
}

double PrintoutCanvas::SheetWidthAtActualSize() const {
    return layout_.fullRect(QPageLayout::Point).width() * logicalDpiX() / kPointsPerInch;
}

QSizeF PrintoutCanvas::SheetSize() const {
    return layout_.fullRect(QPageLayout::Point).size() * PixelsPerPoint();
}

int PrintoutCanvas::PageTop(int page) const {
    // With Letter's 792 points as 1056 pixels and a gap of 16, page 0 starts at 16 and page 1 at
    // 16 + 1072 = 1088.
    return kGap + static_cast<int>(std::lround(page * (SheetSize().height() + kGap)));
}

int PrintoutCanvas::PageAt(int y) const {
    // Half a gap is taken off, so the lower half of the gap above a sheet counts as that sheet;
    // the clamp keeps heights past the last sheet on it.
    const int page = static_cast<int>((y - kGap / 2) / (SheetSize().height() + kGap));
    return std::clamp(page, 0, static_cast<int>(pages_.pages.size()) - 1);
}

QSize PrintoutCanvas::sizeHint() const {
    const QSizeF sheet = SheetSize();
    const auto count = static_cast<int>(pages_.pages.size());
    // PageTop of the page after the last includes the gap below the last sheet.
    return QSize(static_cast<int>(std::ceil(sheet.width())) + 2 * kGap, PageTop(count));
}

void PrintoutCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Dark));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF sheet = SheetSize();
    const QPointF printable = layout_.paintRect(QPageLayout::Point).topLeft() * PixelsPerPoint();
    // Centred in a wider view, but never closer than one gap to the left edge.
    const double left = std::max(kGap, static_cast<int>((width() - sheet.width()) / 2));
    for (int page = PageAt(event->rect().top());
         page < static_cast<int>(pages_.pages.size()) && PageTop(page) <= event->rect().bottom();
         ++page) {
        const QRectF sheetRect(QPointF(left, PageTop(page)), sheet);
        painter.fillRect(sheetRect, Qt::white);
        painter.setPen(palette().color(QPalette::Shadow));
        painter.drawRect(sheetRect);
        painter.save();
        painter.setPen(Qt::black);
        painter.translate(sheetRect.topLeft() + printable);
        // Only the zoom is applied here, because DrawPrintoutPage already converts points by the
        // widget's logical DPI.
        painter.scale(zoom_, zoom_);
        DrawPrintoutPage(painter, pages_, static_cast<std::size_t>(page));
        painter.restore();
    }
}
