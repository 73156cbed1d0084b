/*
 * Turns errno values into the program's failure numbers and fixed messages by a linear search of
 * one table. A code that is not in the table becomes a device I/O error that carries strerror's
 * own wording. LastErrorCode and SetLastErrorCode read and write errno directly.
 */
#include <cerrno>
#include <cstring>

#include "base/platform/Platform.h"

namespace {

struct ErrnoRow {
    int errorCode;
    std::int16_t number;
    const char* condition;
};

// One table: every errno the file layer can meet, and the failure it becomes.
constexpr ErrnoRow kErrnoTable[] = {
    {ENOENT, FailureNumber::FileNotFound, "File not found"},
    {ENOTDIR, FailureNumber::PathNotFound, "Path not found"},
    {ELOOP, FailureNumber::PathNotFound, "Path not found"},
    {EACCES, FailureNumber::PermissionDenied, "Permission denied"},
    {EPERM, FailureNumber::PermissionDenied, "Permission denied"},
    {EROFS, FailureNumber::PermissionDenied, "Permission denied: the disk is write-protected"},
    {ETXTBSY, FailureNumber::PermissionDenied, "Permission denied: the file is in use"},
    {EISDIR, FailureNumber::PathFileAccessError, "Path/File access error: the name is a folder"},
    {EEXIST, FailureNumber::FileAlreadyExists, "File already exists"},
    {ENOSPC, FailureNumber::DiskFull, "Disk full"},
    {EDQUOT, FailureNumber::DiskFull, "Disk full"},
    {EFBIG, FailureNumber::DiskFull, "Disk full: the file is too large"},
    {EIO, FailureNumber::DeviceIoError, "Device I/O error"},
    {ENOMEDIUM, FailureNumber::DiskNotReady, "Disk not ready"},
    {EMEDIUMTYPE, FailureNumber::DiskMediaError, "Disk media error"},
    {ENXIO, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ENODEV, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ESTALE, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {EHOSTDOWN, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ETIMEDOUT, FailureNumber::DeviceTimeout, "Device timeout"},
    {EBUSY, FailureNumber::FileAlreadyOpen, "File already open"},
    {EMFILE, FailureNumber::TooManyFiles, "Too many files"},
    {ENFILE, FailureNumber::TooManyFiles, "Too many files"},
    {ENAMETOOLONG, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {EINVAL, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {EBADF, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
};

}  // namespace

SystemErrorMeaning MeaningOfSystemError(int code) {
    // Several codes share one failure number, and the first row whose code matches wins.
    for (const ErrnoRow& row : kErrnoTable) {
        if (row.errorCode == code) {
            return {row.number, QString::fromLatin1(row.condition)};
        }
    }
    // For example, EAGAIN is not in the table, so it yields DeviceIoError with the text "Device
    // I/O error (" followed by strerror's wording and ")".
    return {FailureNumber::DeviceIoError,
            QStringLiteral("Device I/O error (%1)").arg(SystemMessage(code))};
}

int LastErrorCode() {
    // A zero errno means no call left a cause. EIO is given instead, so the failure still maps to
    // the table's Device I/O error row rather than to the unmapped text for zero.
    return errno != 0 ? errno : EIO;
}

void SetLastErrorCode(int code) {
    errno = code;
}

QString SystemMessage(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}
