#pragma once

#include <QString>
#include <QStringList>

// True when both paths name one existing file, however reached: through
// symbolic links, hard links or different spellings (the same volume and
// file index once every link is followed).
bool IsSameFile(const QString& first, const QString& second);

// Raises failure 75 (Path/File access error) when output is one of inputs, so
// that a printout is never written over a file it is printed from. Paths that
// do not exist are no file at all and pass.
void RefuseOutputOverInputs(const QString& output, const QStringList& inputs);
