#pragma once

#include <QBuffer>

#include "printing/PrintDestination.h"

// Prints the text form into memory; each document opened replaces the last.
class MemoryDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

    const QByteArray& Text() const { return buffer_.data(); }

private:
    QBuffer buffer_;
};
