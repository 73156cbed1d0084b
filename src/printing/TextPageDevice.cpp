/*
 * Turns lines into plain-text bytes on a QIODevice. Each line becomes UTF-8 plus a line feed, and
 * each page end adds the form-feed line. pageHasLines_ lets EndDocument close only a page that
 * holds lines. A write that falls short throws.
 */
#include "printing/TextPageDevice.h"

#include "base/SystemErrors.h"

namespace {

// Appends text as UTF-8; printouts are mostly ASCII, which needs no encoder.
void AppendUtf8(QByteArray& bytes, const QString& text) {
    // ORing all UTF-16 units shows whether any is 0x80 or more. If none is, each unit becomes one
    // byte by a plain cast.
    const char16_t* const in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    char16_t seen = 0;
    for (qsizetype at = 0; at < size; ++at) {
        seen |= in[at];
    }
    if (seen >= 0x80) {
        bytes.append(text.toUtf8());
        return;
    }
    const qsizetype start = bytes.size();
    bytes.resize(start + size);
    char* const out = bytes.data() + start;
    for (qsizetype at = 0; at < size; ++at) {
        out[at] = static_cast<char>(in[at]);
    }
}

}  // namespace

TextPageDevice::TextPageDevice(QIODevice& output) : output_(output) {}

void TextPageDevice::Write(QByteArrayView bytes) {
    SetLastErrorCode(0);
    if (output_.write(bytes.data(), bytes.size()) != bytes.size()) {
        throw FailureFromLastError(QString());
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
