/*
 * Open empties and reopens the buffer for writing, so Text holds only the newest document.
 */
#include "printing/MemoryDestination.h"

#include "printing/TextPageDevice.h"

std::unique_ptr<PageDevice> MemoryDestination::Open(const PrinterSetup&) {
    buffer_.close();
    buffer_.setData(QByteArray());
    buffer_.open(QIODevice::WriteOnly);
    return std::make_unique<TextPageDevice>(buffer_);
}
