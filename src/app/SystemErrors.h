#pragma once

#include <QString>

#include "app/Failure.h"

// The operating system's error codes, mapped onto the failure numbers that the
// error routine knows.
std::int16_t FailureNumberForErrno(int errorCode);

// A Failure for errorCode, whose description names the condition and the file.
Failure FailureFromErrno(int errorCode, const QString& path);
