#include "printing/ui/PdfFileDestination.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPdfWriter>
#include <QSaveFile>

#include <cerrno>

#include "base/Dialogs.h"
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
    explicit PdfFileTarget(const QString& path) : path_(path), file_(path), writer_(&file_) {
        errno = 0;
        if (!file_.open(QIODevice::WriteOnly)) {
            // QSaveFile refuses a folder by its name, without a system call to set errno.
            throw QFileInfo(path_).isDir() ? FailureFromErrno(EISDIR, path_)
                                           : FailureFromLastError(path_);
        }
        writer_.setResolution(kPaintResolution);
        writer_.setPageLayout(QPageLayout(
            RegionalPaper(), QPageLayout::Portrait,
            QMarginsF(kSideMarginInches, kTopMarginInches, kSideMarginInches, kTopMarginInches),
            QPageLayout::Inch));
        writer_.setTitle(kProgramTitle);
        writer_.setCreator(kProgramTitle);
    }

    ~PdfFileTarget() override {
        if (!delivered_) {
            file_.cancelWriting();
            QFile::remove(path_);
        }
    }

    QPagedPaintDevice& Device() override { return writer_; }

    Failure BeginFailure() const override { return FailureFromErrno(EIO, path_); }

    void Deliver() override {
        // commit() does not see a failure of the buffered last write: flush
        // first, where a full disk shows.
        errno = 0;
        if (!file_.flush()) {
            throw FailureFromLastError(path_);
        }
        errno = 0;
        if (!file_.commit()) {
            throw FailureFromLastError(path_);
        }
        delivered_ = true;
    }

private:
    QString path_;
    QSaveFile file_;
    QPdfWriter writer_;
    bool delivered_ = false;
};

}  // namespace

PdfFileDestination::PdfFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> PdfFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<PaintedPageDevice>(std::make_unique<PdfFileTarget>(path_));
}
