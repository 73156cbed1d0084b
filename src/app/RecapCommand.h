#pragma once

#include "app/CommandLine.h"

// brav4student recap --folder DIR --industry B --period 2 --company 3 [--output FILE]
// Runs the menu's Print Your Decisions: the recap of the team's decision file.
Command RecapCommand();
