#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// A printout as a spreadsheet workbook (.xlsx) in a file: a sheet for each
// section that the printout marks, each headed by the printout's heading,
// laid out as SheetLayout.h says. A workbook holds one copy: the sheets stop
// where a section comes round again. The file is written whole when the
// document ends, as the text form's is; a printout that stops before leaves
// the earlier file as it was, and an output path that can take no ordinary
// file is refused when the destination opens.
class WorkbookFileDestination : public PrintDestination {
public:
    explicit WorkbookFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
