#pragma once

#include <QString>

#include <chrono>
#include <optional>

// The print system under Qt's print support. Where that is CUPS (cups/), the
// scheduler is asked first whether it answers at all, since the print support
// waits for ever on one that takes the connection and never answers, and the
// answer to a finished job, which Qt drops, is read back. Where Qt talks to
// the system's spooler itself (Windows), there is nothing to ask first, and Qt
// reports a job the spooler refuses when the document ends.

inline constexpr std::chrono::seconds kPrintSchedulerWait{5};

// True when the print system can be asked for its printers; false when there
// is none (nothing listens where the CUPS settings point, or the CUPS library
// is not installed), so no printer can be installed either. Raises failure 68
// (Device unavailable) when a scheduler takes the connection and has not
// answered within wait.
bool PrintSchedulerReachable(std::chrono::milliseconds wait = kPrintSchedulerWait);

// Empty when the print system took the last job that this thread handed it,
// or nothing was handed over; otherwise its message, such as "Destination is
// not accepting jobs".
std::optional<QString> LastPrintJobRefusal();
