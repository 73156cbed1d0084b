/*
 * Writes printouts to PDF files. Open builds a PdfFileTarget that draws into an in-memory buffer,
 * and wraps it in a PaintedPageDevice with the setup's page range, copies and collation. The file
 * on disk is touched only when Deliver replaces it, after the whole document has been painted.
 */
#include "printing/ui/PdfFileDestination.h"

#include <QBuffer>
#include <QPdfWriter>

#include "base/Dialogs.h"
#include "base/OutputFile.h"
#include "base/SystemErrors.h"
#include "printing/ui/PageGeometry.h"
#include "printing/ui/PaintedPageDevice.h"

namespace {

class PdfFileTarget : public PaintTarget {
public:
    // The document is drawn in memory and replaces the file whole once it is
    // finished.
    PdfFileTarget(const QString& path, const PrinterSetup& setup)
        : path_(path), buffer_(&bytes_), writer_(&buffer_) {
        // Checked before anything is drawn, so an unusable path fails as the destination opens.
        CheckOutputPath(path_);
        buffer_.open(QIODevice::WriteOnly);
        // The resolution the fonts are measured at, so the columns land where the layout placed
        // them.
        writer_.setResolution(kPaintResolution);
        // The setup's paper when one was chosen, else Letter or A4 by region.
        writer_.setPageLayout(PrintoutPageLayout(setup.paper, RegionalPaper()));
        writer_.setTitle(setup.documentName.isEmpty() ? kProgramTitle : setup.documentName);
        writer_.setCreator(kProgramTitle);
    }

    QPagedPaintDevice& Device() override { return writer_; }

    // A painter that cannot begin is reported as an I/O error on the chosen path.
    Failure BeginFailure() const override { return DeviceIoError(path_); }

    // A printout can be printed again, so it is not synced to disk.
    void Deliver() override { ReplaceFileWhole(path_, bytes_, SyncToDisk::No); }

private:
    QString path_;
    // Declared in this order because members are built in it: buffer_ takes the address of bytes_
    // and writer_ the address of buffer_.
    QByteArray bytes_;
    QBuffer buffer_;
    QPdfWriter writer_;
};

}  // namespace

PdfFileDestination::PdfFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> PdfFileDestination::Open(const PrinterSetup& setup) {
    return std::make_unique<PaintedPageDevice>(std::make_unique<PdfFileTarget>(path_, setup),
                                               PagePlan{.firstPage = setup.firstPage,
                                                        .lastPage = setup.lastPage,
                                                        .copies = setup.copies,
                                                        .collate = setup.collate});
}
