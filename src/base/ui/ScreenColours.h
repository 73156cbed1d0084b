#pragma once

#include <QColor>

// The colours that the screens' layouts name.
inline const QColor kScreenGrey(0xE0, 0xE0, 0xE0);
inline const QColor kCream(0xFF, 0xFF, 0xC0);
inline const QColor kPink(0xFF, 0xC0, 0xC0);
inline const QColor kYellow(0xFF, 0xFF, 0x80);
inline const QColor kOrange(0xFF, 0xC0, 0x80);
inline const QColor kPeach(0xFF, 0xE0, 0xC0);
