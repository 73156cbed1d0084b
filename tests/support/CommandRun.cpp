/*
 * Runs a command with its output and error streams written into strings, then returns both strings
 * with the exit status.
 */
#include "support/CommandRun.h"

#include <QTextStream>

CommandResult RunCapturing(const QStringList& arguments, DestinationFactory destinationFor) {
    QString out;
    QString err;
    QTextStream outStream(&out);
    QTextStream errStream(&err);
    CommandStreams streams{outStream, errStream};
    const int status = RunCommand(arguments, streams, destinationFor);
    // QTextStream buffers its writes, so both streams are flushed before the strings are copied
    // out.
    outStream.flush();
    errStream.flush();
    return {status, out, err};
}
