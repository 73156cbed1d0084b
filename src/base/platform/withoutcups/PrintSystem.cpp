#include "base/platform/PrintSystem.h"

// Qt's print support asks the system's spooler itself, which answers at once
// or fails, and QPainter::end() reports a job that it refuses.

bool PrintSchedulerReachable(std::chrono::milliseconds) {
    return true;
}

std::optional<QString> LastPrintJobRefusal() {
    return std::nullopt;
}
