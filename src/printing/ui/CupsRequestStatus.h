#pragma once

#include <QString>

#include <optional>

// Qt's print engine hands a finished job to CUPS and drops the answer. The
// CUPS library keeps the status of the last request made by this thread; this
// reads it back. Empty when that request succeeded or the library is not
// loaded (nothing was sent through it); otherwise the scheduler's message,
// such as "Destination is not accepting jobs".
std::optional<QString> LastCupsRequestRefusal();
