#pragma once

#include "app/CommandLine.h"

// brav4student history --folder DIR --industry B --company 3 [--output FILE.csv]
// Writes the standings of every period whose results file is in DIR as CSV,
// to FILE or else to standard output. Each period left out is named on
// standard error with its failure number. Fails (1) only when no period could
// be read, with the error message of period 1.
Command HistoryCommand();
