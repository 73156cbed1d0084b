#include "printing/ui/PdfFileDestination.h"

#include <QBuffer>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>

#include <cerrno>

#include "base/Dialogs.h"
#include "base/OutputFile.h"
#include "base/SystemErrors.h"
#include "printing/ui/PaintedPageDevice.h"

namespace {

// The top and bottom margins of a laser printer's printable area, so that a
// page of the period report (up to 67 lines at 10 points) fits on Letter.
constexpr double kSideMarginInches = 0.5;
constexpr double kTopMarginInches = 0.2;

QPageSize RegionalPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

class PdfFileTarget : public PaintTarget {
public:
    // The document is drawn in memory and replaces the file whole once it is
    // finished.
    explicit PdfFileTarget(const QString& path) : path_(path), buffer_(&bytes_), writer_(&buffer_) {
        CheckOutputPath(path_);
        buffer_.open(QIODevice::WriteOnly);
        writer_.setResolution(kPaintResolution);
        writer_.setPageLayout(QPageLayout(
            RegionalPaper(), QPageLayout::Portrait,
            QMarginsF(kSideMarginInches, kTopMarginInches, kSideMarginInches, kTopMarginInches),
            QPageLayout::Inch));
        writer_.setTitle(kProgramTitle);
        writer_.setCreator(kProgramTitle);
    }

    QPagedPaintDevice& Device() override { return writer_; }

    Failure BeginFailure() const override { return FailureFromErrno(EIO, path_); }

    // A printout can be printed again, so it is not synced to disk.
    void Deliver() override { ReplaceFileWhole(path_, bytes_, SyncToDisk::No); }

private:
    QString path_;
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
};

}  // namespace

PdfFileDestination::PdfFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> PdfFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<PaintedPageDevice>(std::make_unique<PdfFileTarget>(path_));
}
