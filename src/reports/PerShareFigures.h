#pragma once

#include <QString>

#include "base/ResultsRecord.h"
#include "printing/Figure.h"

// The share count that per-share figures divide by. A company without one is
// taken to have 800,000 shares; the substitute is written into the record, so
// later sections and copies see it too.
double SharesOutstanding(ResultsRecord& results, int company);

// The same rule for a share count held outside the record.
double SharesOutstanding(double stored);

// An amount in thousands of dollars (profit after taxes, dividends paid) per
// share in dollars, as the industry 10-K shows it: held in single precision
// before and after rounding to cents, halves to even.
double PerShareDollars(ResultsRecord& results, int company, CompanyItem amount);

// The same for an amount and a share count held outside the record; shares is
// the count after the rule above.
double PerShareDollars(double amount, double shares);

// A per-share figure with at most seven significant digits, so that a rounded
// 0.12 does not print the further digits of its nearest double.
Figure PerShareFigure(double dollars);
QString PerShareText(double dollars);
