#pragma once

#include <QString>

#include "base/Failure.h"
#include "base/platform/Platform.h"

// The operating system's error codes (errno, or Win32 error codes on Windows),
// mapped onto the failure numbers that the error routine knows. The table of
// each system lies in its side of the platform layer.
std::int16_t FailureNumberForSystemError(int errorCode);

// A Failure for errorCode, whose description names the condition and the file.
Failure FailureFromSystemError(int errorCode, const QString& path);

// The Failure of the system call that just failed, or a device I/O error when
// it left no error code (Qt's file classes do not always).
Failure FailureFromLastError(const QString& path);

// Failures of the file layer's own checks, naming path.
Failure PathNotFound(const QString& folder);    // 76
Failure PermissionDenied(const QString& path);  // 70
Failure DiskNotReady(const QString& path);      // 71
Failure DeviceIoError(const QString& path);     // 57

// 75 for a name that holds something other than an ordinary file.
Failure NotAnOrdinaryFile(const QString& path, FileKind kind);
