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

PaintedPageDevice::PaintedPageDevice(std::unique_ptr<PaintTarget> target, const PagePlan& plan)
    : target_(std::move(target)),
      plan_(plan),
      recording_([this](RecordedPrintout printout) { PaintPrintout(printout, *target_, plan_); }) {}

void PaintedPageDevice::SetFont(const QString& name, double size) {
    recording_.SetFont(name, size);
}

void PaintedPageDevice::BeginDocument() {
    recording_.BeginDocument();
}

void PaintedPageDevice::WriteLine(const QString& line) {
    recording_.WriteLine(line);
}

void PaintedPageDevice::EndPage() {
    recording_.EndPage();
}

void PaintedPageDevice::EndDocument() {
    recording_.EndDocument();
}

void PaintPrintout(const RecordedPrintout& printout, PaintTarget& target, const PagePlan& plan) {
    if (!printout.HasLines()) {
        return;
    }
    QPagedPaintDevice& device = target.Device();
    const PrintoutPages pages =
        LayOutPrintout(printout, device.pageLayout().paintRect(QPageLayout::Point).size());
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
        if (at > 0) {
            StartNewPage(device);
        }
        DrawPrintoutPage(painter, pages, order[at]);
    }
    if (!painter.end()) {
        throw Failure(FailureNumber::DeviceIoError,
                      QStringLiteral("Device I/O error: the document could not be finished"));
    }
    target.Deliver();
}
