#pragma once

#include <QString>

#include "base/Failure.h"

// The operating system's error codes, mapped onto the failure numbers that the
// error routine knows.
std::int16_t FailureNumberForErrno(int errorCode);

// A Failure for errorCode, whose description names the condition and the file.
Failure FailureFromErrno(int errorCode, const QString& path);

// The Failure of the system call that just failed, or a device I/O error when
// it left no error code (Qt's file classes do not always).
Failure FailureFromLastError(const QString& path);

// The code that FailureFromLastError uses: errno, or EIO when it is 0.
int LastErrorCode();

// 76 for a folder that does not exist, naming it.
Failure PathNotFound(const QString& folder);

// 75 for a name that holds something other than an ordinary file; mode is the
// st_mode of what it holds (0 for a link that leads nowhere).
Failure NotAnOrdinaryFile(const QString& path, unsigned mode);
