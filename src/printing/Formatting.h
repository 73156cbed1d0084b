#pragma once

#include <QAnyStringView>
#include <QString>

// The formatting operations of the printouts.

// Character pictures ("@@@@", "@@@@@@@@@%"): the text right-aligned in the "@"
// positions, other picture characters kept at their places counted from the
// right, a longer text printed whole. "####" and "###,###,###": the whole
// value, halves away from zero, empty for 0. "0.0": one decimal place.
QString FormatPicture(double value, QAnyStringView picture);
QString FormatPicture(const QString& text, QAnyStringView picture);
// No picture: PlainNumberText.
QString FormatPicture(double value);

// Currency with no decimal places in the user's regional style: $1,234,567, ($1,234).
QString CurrencyText(double value);

// value × 100 with exactly decimals places and a percent sign: 12.34%.
QString PercentText(double value, int decimals);

// value × 10^places rounded to a whole number, halves to the even neighbour,
// and divided back.
double RoundHalfEven(double value, int places);

// The largest whole number not above value.
double FloorWhole(double value);
