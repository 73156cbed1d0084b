#pragma once

#include <QIODevice>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "base/Value.h"

// Reads the items of a sequential text file one after the other: items are
// separated by commas or line ends, blanks in front of an item are skipped and
// a text in double quotes is taken without them. Bytes are Windows-1252.
// Memory stays bounded whatever the file holds: an item longer than
// kMaxItemLength keeps only its first kMaxItemLength characters.
class ItemReader {
public:
    static constexpr qsizetype kMaxItemLength = 4096;

    // path only names the file in failure descriptions.
    ItemReader(QIODevice& device, const QString& path);

    // A number: leading blanks and line ends skipped, up to a blank, comma or
    // line end; a text that is not a number gives 0.
    double ReadNumber();
    // ToInteger16 of a number; failure 6 outside -32768..32767.
    std::int16_t ReadInteger16();
    // A text: up to the next comma or line end, or between double quotes.
    QString ReadText();
    // A text field whose content is kept as a number when it reads as one.
    Value ReadValue();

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
    [[noreturn]] void RaisePastEnd() const;
    QString ReadTextField(bool* quoted);

    QIODevice& device_;
    QString path_;
    char buffer_[8192];
    qint64 bufferSize_ = 0;
    qint64 bufferAt_ = 0;
};
