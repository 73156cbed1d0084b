#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// A PDF file, drawn as the system printer draws (high resolution, the same
// fonts, columns and page geometry) on the paper of the setup, or else on
// Letter or A4 as the regional settings measure. The setup's pages and copies
// are the file's pages. The file is replaced whole when the document ends; a
// printout that stops before leaves the earlier file as it was. An output path
// that can take no ordinary file is refused when the destination opens.
class PdfFileDestination : public PrintDestination {
public:
    explicit PdfFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
