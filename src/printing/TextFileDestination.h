#pragma once

#include <QString>

#include "printing/PrintDestination.h"

// The text form of a printout, in a file. The printout is laid out in memory
// and replaces the file whole when the document ends; a printout that stops
// before leaves the earlier file as it was. An output path that can take no
// ordinary file is refused when the destination opens.
class TextFileDestination : public PrintDestination {
public:
    explicit TextFileDestination(QString path);

    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

private:
    QString path_;
};
