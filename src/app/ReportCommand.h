#pragma once

#include <QString>
#include <QStringList>

#include "app/CommandLine.h"

// brav4student report --folder DIR --industry B --period 2 --company 3
//                     [--copies N] [--output FILE]
// Prints the period report as the menu's Print the Period's Report does when
// the print prompt is answered Yes: the team's decision file first when there
// is one (for the company name), then the results file. A results file that
// ends early gives its notice on standard error and still prints.
int RunReportCommand(const QStringList& arguments, CommandStreams& streams,
                     DestinationFactory destinationFor);

// The arguments that follow the command's name, for the usage lines.
QString ReportCommandUsage();
