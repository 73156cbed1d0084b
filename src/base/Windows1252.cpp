/*
 * Converts between QString and the Windows-1252 single-byte set, one character per byte in both
 * directions. ByteFor is the single encoding step that FitsWindows1252 and EncodeWindows1252
 * share. Decoding reads the same table the other way round, so every byte decodes, and the five
 * undefined bytes come back unchanged when encoded again.
 */
#include "base/Windows1252.h"

#include <array>

namespace {

// Bytes 0x80..0x9F; 0 marks the five bytes that the set leaves undefined.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

int ByteFor(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return unit;
    }
    // A code in 0x80..0x9F whose slot is undefined keeps its own byte, matching DecodeWindows1252;
    // one whose slot is taken falls through to the search.
    if (unit < 0xA0 && kHighControlRange[unit - 0x80] == 0) {
        return unit;
    }
    // A match at index i gives byte 0x80 + i: index 3 gives 0x83; no match returns -1.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i) {
        if (kHighControlRange[i] != 0 && kHighControlRange[i] == unit) {
            return static_cast<int>(0x80 + i);
        }
    }
    return -1;
}

}  // namespace

bool FitsWindows1252(const QString& text) {
    for (const QChar c : text) {
        if (ByteFor(c.unicode()) < 0) {
            return false;
        }
    }
    return true;
}

QByteArray EncodeWindows1252(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const int byte = ByteFor(c.unicode());
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

QString DecodeWindows1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (const char b : bytes) {
        const auto byte = static_cast<unsigned char>(b);
        if (byte >= 0x80 && byte < 0xA0 && kHighControlRange[byte - 0x80] != 0) {
            text.append(QChar(kHighControlRange[byte - 0x80]));
        } else {
            text.append(QChar(byte));
        }
    }
    return text;
}
