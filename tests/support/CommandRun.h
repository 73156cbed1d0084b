#pragma once

#include <QString>
#include <QStringList>

#include "app/CommandLine.h"

struct CommandResult {
    int status;
    QString out;
    QString err;
};

// Runs a command line (without the program's name) as the program does, with
// destinationFor making the printout's destination, and keeps what it wrote
// on standard output and error.
CommandResult RunCapturing(const QStringList& arguments, DestinationFactory destinationFor);
