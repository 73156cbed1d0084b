#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit character set of the files that the instructor's program reads.

// True when every character of text has a byte in the set.
bool FitsWindows1252(const QString& text);
// Characters without a byte in the set become '?'.
QByteArray EncodeWindows1252(const QString& text);
// Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which the set leaves undefined, read as
// the control characters of the same number.
QString DecodeWindows1252(const QByteArray& bytes);
