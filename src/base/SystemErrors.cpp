#include "base/SystemErrors.h"

#include <QDir>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

struct ErrnoRow {
    int errorCode;
    std::int16_t number;
    const char* description;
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

const ErrnoRow* FindRow(int errorCode) {
    for (const ErrnoRow& row : kErrnoTable) {
        if (row.errorCode == errorCode) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace

std::int16_t FailureNumberForErrno(int errorCode) {
    const ErrnoRow* row = FindRow(errorCode);
    return row ? row->number : FailureNumber::DeviceIoError;
}

Failure FailureFromErrno(int errorCode, const QString& path) {
    const ErrnoRow* row = FindRow(errorCode);
    const QString condition = row ? QString::fromLatin1(row->description)
                                  : QStringLiteral("Device I/O error (%1)")
                                        .arg(QString::fromLocal8Bit(std::strerror(errorCode)));
    const QString description =
        path.isEmpty() ? condition
                       : QStringLiteral("%1: %2").arg(condition, QDir::toNativeSeparators(path));
    return Failure(FailureNumberForErrno(errorCode), description);
}

int LastErrorCode() {
    return errno != 0 ? errno : EIO;
}

Failure FailureFromLastError(const QString& path) {
    return FailureFromErrno(LastErrorCode(), path);
}

Failure PathNotFound(const QString& folder) {
    return Failure(FailureNumber::PathNotFound,
                   QStringLiteral("Path not found: %1").arg(QDir::toNativeSeparators(folder)));
}

Failure NotAnOrdinaryFile(const QString& path, unsigned mode) {
    const char* what = "not an ordinary file";
    if (S_ISDIR(mode)) {
        what = "a folder";
    } else if (S_ISFIFO(mode)) {
        what = "a pipe";
    } else if (S_ISCHR(mode) || S_ISBLK(mode)) {
        what = "a device";
    } else if (mode == 0) {
        what = "a link that leads nowhere";
    }
    return Failure(FailureNumber::PathFileAccessError,
                   QStringLiteral("Path/File access error: %1 is %2")
                       .arg(QDir::toNativeSeparators(path), QLatin1String(what)));
}
