/*
 * Records a printout through RecordingPageDevice and, only when the document ends, paints it on a
 * PaintTarget. PaintPrintout lays the lines out on the target's printable area and orders the
 * pages by the PagePlan. It then draws every page with one painter and hands the document over
 * through Deliver. A failure to begin, to start a page or to finish is thrown as a Failure before
 * Deliver, so the target discards the document.
 */
#include "printing/ui/PaintedPageDevice.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include "printing/ui/PrintoutLayout.h"

namespace {

void StartNewPage(QPagedPaintDevice& device) {
    if (!device.newPage()) {
        throw Failure(FailureNumber::DeviceIoError,
                      QStringLiteral("Device I/O error: a new page could not be started"));
    }
}

}  // namespace

// The target is only drawn on once the document has ended, after construction.
PaintedPageDevice::PaintedPageDevice(std::unique_ptr<PaintTarget> target, const PagePlan& plan)
    : RecordingPageDevice(
          [this](RecordedPrintout printout) { PaintPrintout(printout, *target_, plan_); }),
      target_(std::move(target)),
      plan_(plan) {}

void PaintPrintout(const RecordedPrintout& printout, PaintTarget& target, const PagePlan& plan) {
    if (!printout.HasLines()) {
        return;
    }
    QPagedPaintDevice& device = target.Device();
    const PrintoutPages pages =
        LayOutPrintout(printout, device.pageLayout().paintRect(QPageLayout::Point).size());
    // For example, 3 pages, copies 2, collated, gives 0 1 2 0 1 2; uncollated gives 0 0 1 1 2 2.
    const std::vector<std::size_t> order =
        PagesToPrint(pages.pages.size(), plan.firstPage, plan.lastPage, plan.copies, plan.collate);
    if (order.empty()) {
        return;
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        throw target.BeginFailure();
    }
    for (std::size_t at = 0; at < order.size(); ++at) {
        // The device already holds a first page once the painter begins, so a new page is started
        // only between pages; starting one before the first would add a blank sheet.
        if (at > 0) {
            StartNewPage(device);
        }
        DrawPrintoutPage(painter, pages, order[at]);
    }
    if (!painter.end()) {
        throw Failure(FailureNumber::DeviceIoError,
                      QStringLiteral("Device I/O error: the document could not be finished"));
    }
    // Deliver comes only after end has succeeded, so the target never hands over an unfinished
    // document.
    target.Deliver();
}
