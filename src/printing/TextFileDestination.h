#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// The text form of a printout, in a file. The file takes its new content only
// when the document ends; a printout that stops before leaves no file at the
// path (an earlier file there is removed), so nothing stale or half-written
// passes for the printout.
class TextFileDestination : public PrintDestination {
public:
    explicit TextFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
