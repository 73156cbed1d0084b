#pragma once

#include <QAnyStringView>
#include <QString>

#include "printing/Figure.h"

// The formatting operations of the printouts. Those that turn a number into
// text give a Figure: the text, and the number as that text shows it.

// Character pictures ("@@@@", "@@@@@@@@@%"): the text right-aligned in the "@"
// positions, other picture characters kept at their places counted from the
// right, a longer text printed whole. "####" and "###,###,###": the whole
// value, halves away from zero, empty for 0. "0.0": one decimal place.
Figure FormatPicture(double value, QAnyStringView picture);
QString FormatPicture(const QString& text, QAnyStringView picture);
// A figure already formatted (a currency text) placed in a character picture.
Figure FormatPicture(const Figure& figure, QAnyStringView picture);
// No picture: PlainNumberText.
Figure FormatPicture(double value);

// Currency with no decimal places in the user's regional style: $1,234,567, ($1,234).
Figure CurrencyText(double value);

// value × 100 with exactly decimals places and a percent sign: 12.34%.
Figure PercentText(double value, int decimals);

// SignedNumberText as a figure: " 3", "-.5".
Figure SignedFigure(double value);

// SignedNumberText without its sign position: the digits of the magnitude, "3", ".5".
Figure DigitsFigure(double value);

// The number that figure's text shows: its value rounded as the text rounds
// it, a percentage as a fraction (12.5% is 0.125).
double ShownValue(const Figure& figure);

// value × 10^places rounded to a whole number, halves to the even neighbour,
// and divided back.
double RoundHalfEven(double value, int places);

// The largest whole number not above value.
double FloorWhole(double value);
