#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

#include "base/Dialogs.h"

struct SeenDecisionFiles;

// When a file was changed or saved, in the regional settings' short forms:
// "on 3/14/26 at 10:42 AM".
QString OnDayAtTimeText(const QDateTime& when);

// The question that Save asks before it replaces the decision file at path,
// when that file holds what the run has neither read nor written there: a
// teammate's save from another session, or one from an earlier run. It names
// the file and when it was last changed; No, which keeps the file, is the
// default. None when no file would be replaced or the run has seen it as it is.
std::optional<MessageBox> ReplaceChangedFileQuestion(const SeenDecisionFiles& seen,
                                                     const QString& path);
