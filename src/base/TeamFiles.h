#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The file layer under the team's files: existence tests and opening for
// reading, each failure raised as a Failure with the number the error routine
// knows. Only ordinary files are read: a pipe or a device could make the
// program wait for ever or read without end.

// The path of the ordinary file named path; when that exact name is missing,
// a file of the same folder whose name differs only in letter case (the
// instructor may write DATA3.B2). Empty when neither exists.
QString ResolveTeamFile(const QString& path);

// True when ResolveTeamFile finds an ordinary file; the file is not opened.
bool TeamFileExists(const QString& path);

// Opens the team file for reading: 76 when its folder is missing, 70 when the
// folder cannot be searched, 53 when the file is missing, 75 when the name
// holds anything but an ordinary file, the mapped system error otherwise. A
// pipe is opened without waiting for a writer and refused.
std::unique_ptr<QFile> OpenTeamFileForReading(const QString& path);
