#pragma once

#include <QString>

// Whole values of the decision boxes, kept as doubles so that a value beyond
// 16 bits compares as what it is instead of overflowing; only values that
// fit are converted with TextToWhole when stored.

// TextToReal of text rounded to a whole number, halves to the even neighbour.
double RoundedValue(const QString& text);

// True when the rounded value of text is within -32768..32767.
bool FitsWhole16(const QString& text);

// True when text rounds to 0, as TextToWhole would give it.
bool RoundsToZero(const QString& text);
