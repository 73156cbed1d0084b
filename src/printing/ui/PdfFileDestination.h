#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// A PDF file, drawn as the system printer draws (high resolution, the same
// fonts and columns) on Letter or A4 paper as the regional settings measure,
// with the margins of a printer's printable area. The file is replaced whole
// when the document ends; a printout that stops before leaves the earlier file
// as it was. An output path that can take no ordinary file is refused when the
// destination opens. The copy count does not apply.
class PdfFileDestination : public PrintDestination {
public:
    explicit PdfFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
