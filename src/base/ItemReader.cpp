/*
 * Reads items through a block buffer. Peek and Take serve bytes from buffer_, and Refill reads the
 * next block, never past the rules' byte limit in total. Lines are counted lazily: CountLines adds
 * the line feeds between countedTo_ and bufferAt_, and Refill counts the rest of a block before
 * replacing it. Each Read call skips what comes before its item, records the line the item begins
 * on, and takes the item and its separator before converting it. Failures name path_ and, for a
 * field, that line.
 */
#include "base/ItemReader.h"

#include <QDir>

#include "base/Failure.h"
#include "base/NumberText.h"
#include "base/SystemErrors.h"
#include "base/Windows1252.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

bool IsLineEnd(int c) {
    return c == '\r' || c == '\n';
}

}  // namespace

ItemReader::ItemReader(QIODevice& device, const QString& path, const ItemRules& rules)
    : device_(device), path_(QDir::toNativeSeparators(path)), rules_(rules) {}

int ItemReader::Refill() {
    // The line feeds left in the old block must be counted before it is overwritten; the count
    // then restarts at the new block's start.
    CountLines();
    countedTo_ = 0;
    // Room is the buffer size or what remains of byteLimit. With byteLimit 10000, reads take 8192
    // and then 1808 bytes, and after that the file ends without the device being read.
    const qint64 room = std::min<qint64>(sizeof buffer_, rules_.byteLimit - bytesRead_);
    // Cleared first, so that a failed read reports the code it set itself.
    SetLastErrorCode(0);
    bufferSize_ = room > 0 ? device_.read(buffer_, room) : 0;
    bufferAt_ = 0;
    if (bufferSize_ < 0) {
        const int error = LastErrorCode();
        bufferSize_ = 0;
        throw FailureFromSystemError(error, path_);
    }
    if (bufferSize_ == 0) {
        return kEnd;
    }
    bytesRead_ += bufferSize_;
    return static_cast<unsigned char>(buffer_[bufferAt_]);
}

qint64 ItemReader::CountLines() {
    lineFeeds_ += std::count(buffer_ + countedTo_, buffer_ + bufferAt_, '\n');
    countedTo_ = bufferAt_;
    return lineFeeds_ + 1;
}

void ItemReader::SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t') {
        Take();
    }
}

void ItemReader::SkipLineEnd() {
    // A CR LF pair, a lone CR or a lone LF each end one line.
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
    // Each pass searches the rest of the buffer, refilling it when used up. Bytes past room are
    // still taken but not kept, so a long item is cut short rather than split into two.
    while (bufferAt_ < bufferSize_ || Refill() != kEnd) {
        const char* const begin = buffer_ + bufferAt_;
        const char* const end = buffer_ + bufferSize_;
        const char* const stop = std::find_if(
            begin, end, [&isEnd](char c) { return isEnd(static_cast<unsigned char>(c)); });
        const std::size_t count = std::min(static_cast<std::size_t>(stop - begin), room - kept);
        std::copy_n(begin, count, out + kept);
        kept += count;
        // The read position moves past every byte taken, including those beyond room.
        bufferAt_ += stop - begin;
        if (stop != end) {
            break;
        }
    }
    return kept;
}

double ItemReader::ReadNumber() {
    // With no room, this call only skips the blanks and line ends in front of the number.
    TakeUntil([](int c) { return c != ' ' && c != '\t' && !IsLineEnd(c); }, nullptr, 0);
    if (Peek() == kEnd) {
        RaisePastEnd();
    }
    // Counted once the number's first byte is next, so a number that follows skipped line ends
    // reports its own line.
    itemLine_ = CountLines();
    char text[kMaxItemLength];
    const std::size_t size = TakeUntil(
        [](int c) { return c == ' ' || c == '\t' || c == ',' || IsLineEnd(c); }, text, sizeof text);
    SkipToSeparator();
    const std::string_view field(text, size);
    // Under ReadsAsZero this check is skipped and Latin1ToReal gives 0, so a field "abc" reads as
    // 0.
    if (rules_.textInNumberField == TextInNumberField::IsTypeMismatch && !IsNumericLatin1(field)) {
        throw Failure(FailureNumber::TypeMismatch,
                      QStringLiteral("Type mismatch: line %1 of %2 holds text where a number "
                                     "belongs")
                          .arg(itemLine_)
                          .arg(path_));
    }
    // A field such as 1E999 converts to infinity and becomes failure 6, naming this line.
    return FiniteFieldValue(Latin1ToReal(field));
}

std::int16_t ItemReader::ReadInteger16() {
    const double value = ReadNumber();
    try {
        return ToInteger16(value);
    } catch (const Failure&) {
        RaiseFieldOverflow();
    }
}

double ItemReader::FiniteFieldValue(double value) const {
    if (!std::isfinite(value)) {
        RaiseFieldOverflow();
    }
    return value;
}

void ItemReader::RaiseFieldOverflow() const {
    throw Failure(FailureNumber::Overflow,
                  QStringLiteral("Overflow: line %1 of %2 holds a number beyond what its field "
                                 "can hold")
                      .arg(itemLine_)
                      .arg(path_));
}

QString ItemReader::ReadTextField(bool* quoted) {
    SkipBlanks();
    if (Peek() == kEnd) {
        RaisePastEnd();
    }
    itemLine_ = CountLines();
    QByteArray text;
    *quoted = Peek() == '"';
    // A quoted text runs to the closing quote, across commas and line ends. Characters past
    // kMaxItemLength are taken but dropped.
    if (*quoted) {
        Take();
        int c = Take();
        for (; c != kEnd && c != '"'; c = Take()) {
            if (text.size() < kMaxItemLength) {
                text.append(static_cast<char>(c));
            }
        }
        // No closing quote before the end is failure 62.
        if (c == kEnd) {
            RaisePastEnd();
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
        // Blanks in front were skipped, but blanks at the end stay in the text.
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
    // A quoted "12" stays text, while an unquoted 12 becomes the number 12. The check is made on
    // the decoded text.
    if (!quoted && IsNumericText(text)) {
        return Value(FiniteFieldValue(TextToReal(text)));
    }
    return Value(text);
}
