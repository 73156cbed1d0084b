#include "printing/TextPageDevice.h"

#include <cerrno>

#include "app/SystemErrors.h"

namespace {

// Appends text as UTF-8; printouts are mostly ASCII, which needs no encoder.
void AppendUtf8(QByteArray& bytes, const QString& text) {
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            bytes.resize(start);
            bytes.append(text.toUtf8());
            return;
        }
        *out++ = static_cast<char>(c.unicode());
    }
}

}  // namespace

TextPageDevice::TextPageDevice(QIODevice& output) : output_(output) {}

void TextPageDevice::Write(QByteArrayView bytes) {
    errno = 0;
    if (output_.write(bytes.data(), bytes.size()) != bytes.size()) {
        throw FailureFromErrno(errno != 0 ? errno : EIO, QString());
    }
}

void TextPageDevice::BeginDocument() {
    pageHasLines_ = false;
}

void TextPageDevice::WriteLine(const QString& line) {
    lineBytes_.resize(0);
    AppendUtf8(lineBytes_, line);
    lineBytes_.append('\n');
    Write(lineBytes_);
    pageHasLines_ = true;
}

void TextPageDevice::EndPage() {
    Write(kFormFeedLine);
    pageHasLines_ = false;
}

void TextPageDevice::EndDocument() {
    if (pageHasLines_) {
        Write(kFormFeedLine);
    }
    pageHasLines_ = false;
}
