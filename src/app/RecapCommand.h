#pragma once

#include <QString>
#include <QStringList>

#include "app/CommandLine.h"

// brav4student recap --folder DIR --industry B --period 2 --company 3 [--output FILE]
// Prints the recap of the team's decisions from its decision file.
int RunRecapCommand(const QStringList& arguments, CommandStreams& streams,
                    DestinationFactory destinationFor);

// The arguments that follow the command's name, for the usage lines.
QString RecapCommandUsage();
