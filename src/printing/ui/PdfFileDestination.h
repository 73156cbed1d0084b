#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// A PDF file, drawn as the system printer draws (high resolution, the same
// fonts and columns) on Letter or A4 paper as the regional settings measure,
// with the margins of a printer's printable area. The file takes its new content only when the
// document ends; a printout that stops before leaves no file at the path (an
// earlier file there is removed). The copy count does not apply.
class PdfFileDestination : public PrintDestination {
public:
    explicit PdfFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
