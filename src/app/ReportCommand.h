#pragma once

#include "app/CommandLine.h"

// brav4student report --folder DIR --industry B --period 2 --company 3
//                     [--output FILE] [--copies N]
// Runs the menu's Print the Period's Report with the print prompt answered
// Yes. The company name of the heading comes from the team's decision file
// when there is one.
Command ReportCommand();
