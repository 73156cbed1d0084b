#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include "app/ui/LineChart.h"
#include "reports/Standings.h"

// How the history window shows the standings.

// The colour of a company's line and legend entry, different for each of
// the twelve companies.
QColor CompanyColour(std::int16_t company);

// "Sales (000 $)", the measure's name with its unit.
QString MeasureTitle(Measure measure);

// A value as the window shows it, in the user's regional style: digits
// grouped, per-share figures with two decimals.
QString ShownValue(double value, Measure measure);

// The chart of one measure across the periods: a line per company, the
// team's standing out; each point's text names the measure, the company, the
// period and the value.
LineChartData HistoryChartData(const TeamHistory& history, Measure measure);
