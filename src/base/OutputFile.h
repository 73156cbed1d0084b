#pragma once

#include <QByteArrayView>
#include <QString>

#include <functional>

#include "base/platform/Platform.h"

// Every file the program writes (the decision file, text and PDF printouts)
// goes through here, so that no run can cost a file: a name that holds
// anything but an ordinary file is refused and left alone, and a file is only
// ever replaced whole.

// Refuses an output path before anything is written: 76 when its folder is
// missing, 70 when the folder cannot be searched or written or the file is
// write-protected, 75 when the name is a folder, a device, a pipe or a link to
// one of them or to nothing. A pipe is never opened, so nothing waits for a
// reader. Returns the file that the output replaces: path, with links followed.
QString CheckOutputPath(const QString& path);

// Writes bytes into a new file of its own beside the file at path and renames
// it over that one, so that the name holds either the earlier file or the whole
// new one, however the run ends, and two runs never mix their bytes. A failure
// removes the new file only. SyncToDisk::Yes syncs the new file before the
// rename, for a file that cannot be made again; a printout can be printed again.
//
// Not QSaveFile, which does the same in outline: its commit always syncs, which
// a printout need not wait for; given a device or a pipe it would put a file in
// its place; and its failures carry no number for the error routine.
void ReplaceFileWhole(const QString& path, QByteArrayView bytes, SyncToDisk sync);

// The same for a writer that opens a file by its name: write fills the new
// file, whose path it receives, and raises a Failure when it cannot.
void ReplaceFileWhole(const QString& path, const std::function<void(const QString& newFile)>& write,
                      SyncToDisk sync);

// The name chosen in a save dialog, ending in ".suffix" (in any case): what
// is saved keeps its type, and a slip of the hand can never name a team file
// such as Data3.B2, which would otherwise be replaced.
QString WithSuffix(const QString& path, const QString& suffix);
