#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

// The text forms of numbers shared by the screens, the files and the printouts.
// A value beyond what a double holds (an infinity or not a number, the result
// of a computation that overflowed) has no text: each form raises failure 6
// (Overflow) for it, so no screen, file or printout shows "Inf" or "NaN".

// value, or failure 6 (Overflow) when it is infinite or not a number.
double FiniteValue(double value);

// Shortest decimal form with at most 15 significant digits: 14, 0.5, -2.25.
QString PlainNumberText(double value);

// PlainNumberText with a sign position in front and no zero before the point:
// " 14", " .5", "-.5".
QString SignedNumberText(double value);

// SignedNumberText followed by one blank: the text of a number item.
QString PrintedNumberText(double value);

// The same texts written into a caller's buffer, for printing without a QString.
using NumberChars = std::array<char, 32>;  // a sign, 15 digits, a point, an exponent, a blank
std::string_view PlainNumberChars(double value, NumberChars& buffer);
std::string_view PrintedNumberChars(double value, NumberChars& buffer);

// value rounded to 1 to 15 significant digits, halves away from zero: the
// value that QString::number(value, 'g', digits) reads back as.
double RoundToSignificantDigits(double value, int digits);

// Rounded half to even into a 16-bit integer; failure 6 (Overflow) outside its range.
std::int16_t ToInteger16(double value);

// True for an optional sign, digits with at most one point and an optional
// exponent, with blanks around it allowed.
bool IsNumericText(const QString& text);

// The value of a numeric text; 0 for a text that is not numeric.
double TextToReal(const QString& text);

// IsNumericText and TextToReal of Latin-1 bytes, without building a QString.
bool IsNumericLatin1(std::string_view text);
double Latin1ToReal(std::string_view text);

// ToInteger16(TextToReal(text)).
std::int16_t TextToWhole(const QString& text);

// TextToReal rounded to single precision and held as a double.
double TextToSingle(const QString& text);

// A double rounded to single precision (IEEE 754 binary32) and held as a double.
double ToSingle(double value);
