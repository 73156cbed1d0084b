#pragma once

#include <QIODevice>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "base/Value.h"

enum class TextInNumberField { ReadsAsZero, IsTypeMismatch };

// How one kind of file is read.
struct ItemRules {
    // Reading stops after this many bytes, as if the file ended there: no file
    // of the kind is nearly as long, and nothing is read without end.
    qint64 byteLimit;
    TextInNumberField textInNumberField;
};

// Reads the items of a sequential text file one after the other: items are
// separated by commas or line ends, blanks in front of an item are skipped and
// a text in double quotes is taken without them. Bytes are Windows-1252.
// Memory stays bounded whatever the file holds: an item longer than
// kMaxItemLength keeps only its first kMaxItemLength characters.
class ItemReader {
public:
    static constexpr qsizetype kMaxItemLength = 4096;

    // path only names the file in failure descriptions.
    ItemReader(QIODevice& device, const QString& path, const ItemRules& rules);

    // A number: leading blanks and line ends skipped, up to a blank, comma or
    // line end. A text that is not a number gives 0, or failure 13 (type
    // mismatch) naming the line when the rules say so.
    double ReadNumber();
    // ToInteger16 of a number; failure 6 outside -32768..32767, naming the line.
    std::int16_t ReadInteger16();
    // A text: up to the next comma or line end, or between double quotes; a
    // quoted text that reaches the end of the file is failure 62.
    QString ReadText();
    // A text field whose content is kept as a number when it reads as one.
    Value ReadValue();

    // The line (from 1, counted by line feeds) on which the last item read began.
    qint64 ItemLine() const { return itemLine_; }

private:
    static constexpr int kEnd = -1;

    int Peek() {
        return bufferAt_ < bufferSize_ ? static_cast<unsigned char>(buffer_[bufferAt_]) : Refill();
    }
    int Take() {
        const int c = Peek();
        if (c != kEnd) {
            ++bufferAt_;
        }
        return c;
    }
    // Peek when the buffer is used up: reads the next block of the device.
    int Refill();
    // Takes characters up to the first for which isEnd is true or the end of
    // the device, keeping the first room of them in out; returns how many it kept.
    template <typename IsEnd>
    std::size_t TakeUntil(IsEnd isEnd, char* out, std::size_t room);
    void SkipBlanks();
    void SkipLineEnd();
    void SkipToSeparator();
    // Counts the line feeds taken since the last count; the line of the next byte.
    qint64 CountLines();
    [[noreturn]] void RaisePastEnd() const;
    // A number beyond a double, or beyond the 16 bits of its field, is failure 6.
    double FiniteFieldValue(double value) const;
    [[noreturn]] void RaiseFieldOverflow() const;
    QString ReadTextField(bool* quoted);

    QIODevice& device_;
    QString path_;  // as the system writes it, for the failures' descriptions
    ItemRules rules_;
    char buffer_[8192];
    qint64 bufferSize_ = 0;
    qint64 bufferAt_ = 0;
    qint64 bytesRead_ = 0;
    qint64 lineFeeds_ = 0;  // in the bytes before countedTo_
    qint64 countedTo_ = 0;  // in buffer_
    qint64 itemLine_ = 0;
};
