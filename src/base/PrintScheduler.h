#pragma once

#include <chrono>

// The print scheduler (CUPS) that Qt's print support talks to, asked first
// whether it answers at all: the print support waits for ever on a scheduler
// that takes the connection and never answers.
//
// True when the scheduler answers; false when there is none (nothing listens
// where the CUPS settings point, or print support is not installed), so no
// printer can be installed either. Raises failure 68 (Device unavailable) when
// it takes the connection and has not answered within wait.
inline constexpr std::chrono::seconds kPrintSchedulerWait{5};

bool PrintSchedulerReachable(std::chrono::milliseconds wait = kPrintSchedulerWait);
