/*
 * Ignores SIGXFSZ for the whole process, so oversized writes fail instead.
 */
#include "base/FileSizeLimit.h"

#include <csignal>

void KeepRunningAtFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}
