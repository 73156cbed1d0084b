#pragma once

#include "base/Workbook.h"
#include "reports/Standings.h"

// The history as a workbook: a "Standings" sheet with the CSV's columns
// (StandingsCsv.h) under a header row with a filter, then a sheet for each
// measure with the periods down and the companies across, charted as lines,
// the team's line wide and its points marked. A period left out stays a row
// of empty cells, so that the lines break there.
Workbook StandingsWorkbook(const TeamHistory& history);
