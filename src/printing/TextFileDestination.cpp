/*
 * Builds a text printout in memory and writes it to the destination path only when the document
 * ends. TextPageDevice writes the lines into a QBuffer over a byte array, and EndDocument passes
 * those bytes to ReplaceFileWhole. Each Open makes a new device, so each printout starts with an
 * empty buffer.
 */
#include "printing/TextFileDestination.h"

#include <QBuffer>

#include "base/OutputFile.h"
#include "printing/TextPageDevice.h"

namespace {

class TextFileDevice : public PageDevice {
public:
    // Members are built in declaration order: bytes_ exists before buffer_ wraps it, and buffer_
    // exists before text_ writes to it.
    explicit TextFileDevice(const QString& path) : path_(path), buffer_(&bytes_), text_(buffer_) {
        CheckOutputPath(path_);
        buffer_.open(QIODevice::WriteOnly);
    }

    void SetFont(const QString& name, double size) override { text_.SetFont(name, size); }
    void BeginDocument() override { text_.BeginDocument(); }
    void WriteLine(const QString& line) override { text_.WriteLine(line); }
    void EndPage() override { text_.EndPage(); }

    // A printout can be printed again, so it is not synced to disk.
    void EndDocument() override {
        text_.EndDocument();
        // text_ ends first, so its closing form-feed line is already in bytes_ when they replace
        // the file.
        ReplaceFileWhole(path_, bytes_, SyncToDisk::No);
    }

private:
    QString path_;
    QByteArray bytes_;
    QBuffer buffer_;
    TextPageDevice text_;
};

}  // namespace

TextFileDestination::TextFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> TextFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<TextFileDevice>(path_);
}
