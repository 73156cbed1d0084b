#pragma once

#include <gtest/gtest.h>

// What the tests have on Linux alone: mounts in a namespace of their own, a
// second user, a file-size limit, pipes, device nodes and links, and the run's
// own CUPS scheduler (support/platform/, built on Linux only). A test that
// needs one is built on Linux; elsewhere it is this stand-in, skipped with
// what it needs:
//
//   #ifdef Q_OS_LINUX
//   TEST(Suite, Name) { ... }
//   #else
//   SKIPPED_WITHOUT_LINUX(Suite_Name, "a second user")
//   #endif
#define SKIPPED_WITHOUT_LINUX(name, needs)                                     \
    TEST(NeedsLinux, name) {                                                   \
        GTEST_SKIP() << "needs " needs ", which the tests have on Linux only"; \
    }

// A test that reads what it wrote back with a Linux program (poppler's
// pdftotext and pdfinfo, Python's openpyxl) starts with this: elsewhere it is
// skipped, saying which reader it needs.
#ifdef __linux__
#define READS_BACK_ON_LINUX(reader)
#else
#define READS_BACK_ON_LINUX(reader)                         \
    GTEST_SKIP() << "reads the file back with " << (reader) \
                 << ", which the tests have on Linux only"
#endif
