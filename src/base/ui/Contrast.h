#pragma once

#include <QColor>

class QPalette;

// The least contrast between a text and its background that the screens allow
// (the common accessibility guideline for normal-sized text).
inline constexpr double kMinimumTextContrast = 4.5;

// The contrast ratio of two colours, from 1 (the same) to 21 (black on white),
// by their relative luminance.
double ContrastRatio(const QColor& first, const QColor& second);

// text itself when it reads well enough on background; otherwise text moved
// towards black or white, whichever stands out more, until it does.
QColor ReadableTextOn(const QColor& text, const QColor& background);

// background itself when text reads well enough on it; otherwise background
// moved away from text until it does (for a highlight under a fixed text).
QColor ReadableBackgroundUnder(const QColor& background, const QColor& text);

// Makes every text colour of the palette readable on the background that it
// is drawn on, in each colour group (disabled controls and selections too).
void MakeReadable(QPalette& palette);
