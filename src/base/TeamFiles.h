#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// The file layer under the team's files: existence tests, opening for reading
// and saving, each failure raised as a Failure with the number the error
// routine knows.

// The path of the ordinary file named path; when that exact name is missing,
// a file of the same folder whose name differs only in letter case (the
// instructor may write DATA3.B2). Empty when neither exists.
QString ResolveTeamFile(const QString& path);

// True when ResolveTeamFile finds an ordinary file; the file is not opened.
bool TeamFileExists(const QString& path);

// Opens the team file for reading: 76 when its folder is missing, 53 when the
// file is, the mapped system error otherwise.
std::unique_ptr<QFile> OpenTeamFileForReading(const QString& path);

// Replaces the file at path with bytes through a temporary file in the same
// folder, so that a failure leaves any earlier file whole.
void SaveFileWhole(const QString& path, const QByteArray& bytes);
