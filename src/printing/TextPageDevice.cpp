#include "printing/TextPageDevice.h"

#include <cerrno>

#include "app/SystemErrors.h"

TextPageDevice::TextPageDevice(QIODevice& output) : output_(output) {}

void TextPageDevice::Write(const QByteArray& bytes) {
    errno = 0;
    if (output_.write(bytes) != bytes.size()) {
        throw FailureFromErrno(errno != 0 ? errno : EIO, QString());
    }
}

void TextPageDevice::BeginDocument() {
    pageHasLines_ = false;
}

void TextPageDevice::WriteLine(const QString& line) {
    Write(line.toUtf8() + '\n');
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
