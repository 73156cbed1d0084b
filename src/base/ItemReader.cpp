#include "base/ItemReader.h"

#include "base/Failure.h"
#include "base/NumberText.h"
#include "base/SystemErrors.h"
#include "base/Windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <string_view>

namespace {

bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

// A number field's text must be a decimal number as a whole; anything else
// reads as 0. A value beyond the range of a double is an overflow.
double FiniteFieldValue(double value) {
    if (!std::isfinite(value)) {
        RaiseOverflow();
    }
    return value;
}

}  // namespace

ItemReader::ItemReader(QIODevice& device, const QString& path) : device_(device), path_(path) {}

int ItemReader::Refill() {
    errno = 0;
    bufferSize_ = device_.read(buffer_, sizeof buffer_);
    bufferAt_ = 0;
    if (bufferSize_ < 0) {
        const int error = LastErrorCode();
        bufferSize_ = 0;
        throw FailureFromErrno(error, path_);
    }
    if (bufferSize_ == 0) {
        return kEnd;
    }
    return static_cast<unsigned char>(buffer_[bufferAt_]);
}

void ItemReader::SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') {
        Take();
    }
}

void ItemReader::SkipLineEnd() {
    if (Peek() == '\r') {
        Take();
        if (Peek() == '\n') {
            Take();
        }
    } else if (Peek() == '\n') {
        Take();
    }
}

// After a field: a comma directly after it (blanks allowed) or a line end
// belongs to the field.
void ItemReader::SkipToSeparator() {
    SkipBlanks();
    if (Peek() == ',') {
        Take();
    } else {
        SkipLineEnd();
    }
}

void ItemReader::RaisePastEnd() const {
    throw Failure(FailureNumber::InputPastEndOfFile,
                  QStringLiteral("Input past end of file: %1").arg(path_));
}

template <typename IsEnd>
std::size_t ItemReader::TakeUntil(IsEnd isEnd, char* out, std::size_t room) {
    std::size_t kept = 0;
    while (bufferAt_ < bufferSize_ || Refill() != kEnd) {
        const char* const begin = buffer_ + bufferAt_;
        const char* const end = buffer_ + bufferSize_;
        const char* const stop = std::find_if(
            begin, end, [&isEnd](char c) { return isEnd(static_cast<unsigned char>(c)); });
        const std::size_t count = std::min(static_cast<std::size_t>(stop - begin), room - kept);
        std::copy_n(begin, count, out + kept);
        kept += count;
        bufferAt_ += stop - begin;
        if (stop != end) {
            break;
        }
    }
    return kept;
}

double ItemReader::ReadNumber() {
    TakeUntil([](int c) { return c != ' ' && c != '\t' && !IsLineEnd(c); }, nullptr, 0);
    if (Peek() == kEnd) {
        RaisePastEnd();
    }
    char text[kMaxItemLength];
    const std::size_t size = TakeUntil(
        [](int c) { return c == ' ' || c == '\t' || c == ',' || IsLineEnd(c); }, text, sizeof text);
    SkipToSeparator();
    return FiniteFieldValue(Latin1ToReal(std::string_view(text, size)));
}

std::int16_t ItemReader::ReadInteger16() {
    return ToInteger16(ReadNumber());
}

QString ItemReader::ReadTextField(bool* quoted) {
    SkipBlanks();
    if (Peek() == kEnd) {
        RaisePastEnd();
    }
    QByteArray text;
    *quoted = Peek() == '"';
    if (*quoted) {
        Take();
        for (int c = Take(); c != kEnd && c != '"'; c = Take()) {
            if (text.size() < kMaxItemLength) {
                text.append(static_cast<char>(c));
            }
        }
        // The rest of the line up to a comma belongs to the field.
        for (int c = Peek(); c != kEnd && c != ',' && !IsLineEnd(c); c = Peek()) {
            Take();
        }
        if (Peek() == ',') {
            Take();
        } else {
            SkipLineEnd();
        }
    } else {
        for (int c = Peek(); c != kEnd && c != ',' && !IsLineEnd(c); c = Peek()) {
            if (text.size() < kMaxItemLength) {
                text.append(static_cast<char>(c));
            }
            Take();
        }
        if (Peek() == ',') {
            Take();
        } else {
            SkipLineEnd();
        }
    }
    return DecodeWindows1252(text);
}

QString ItemReader::ReadText() {
    bool quoted = false;
    return ReadTextField(&quoted);
}

Value ItemReader::ReadValue() {
    bool quoted = false;
    const QString text = ReadTextField(&quoted);
    if (!quoted && IsNumericText(text)) {
        return Value(FiniteFieldValue(TextToReal(text)));
    }
    return Value(text);
}
