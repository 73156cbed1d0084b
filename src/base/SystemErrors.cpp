/*
 * Turns system error codes and known conditions into Failure objects that carry a failure number
 * and a description naming the path in native separators. Every maker except NotAnOrdinaryFile
 * goes through Naming, so those descriptions read "condition: path", or just the condition when
 * the path is empty.
 */
#include "base/SystemErrors.h"

#include <QDir>

namespace {

Failure Naming(std::int16_t number, const QString& condition, const QString& path) {
    // An empty path gives "Path not found" alone, not "Path not found: ".
    return Failure(number, path.isEmpty() ? condition
                                          : QStringLiteral("%1: %2").arg(
                                                condition, QDir::toNativeSeparators(path)));
}

}  // namespace

std::int16_t FailureNumberForSystemError(int errorCode) {
    // The number comes from the same meaning that FailureFromSystemError uses, so a given code
    // yields one number either way.
    return MeaningOfSystemError(errorCode).number;
}

Failure FailureFromSystemError(int errorCode, const QString& path) {
    const SystemErrorMeaning meaning = MeaningOfSystemError(errorCode);
    return Naming(meaning.number, meaning.condition, path);
}

Failure FailureFromLastError(const QString& path) {
    return FailureFromSystemError(LastErrorCode(), path);
}

Failure PathNotFound(const QString& folder) {
    return Naming(FailureNumber::PathNotFound, QStringLiteral("Path not found"), folder);
}

Failure PermissionDenied(const QString& path) {
    return Naming(FailureNumber::PermissionDenied, QStringLiteral("Permission denied"), path);
}

Failure DiskNotReady(const QString& path) {
    return Naming(FailureNumber::DiskNotReady, QStringLiteral("Disk not ready"), path);
}

Failure DeviceIoError(const QString& path) {
    return Naming(FailureNumber::DeviceIoError, QStringLiteral("Device I/O error"), path);
}

Failure NotAnOrdinaryFile(const QString& path, FileKind kind) {
    // Kinds Nothing, OrdinaryFile and Other keep the general wording; every description reads
    // "Path/File access error: path is what", for example "... is a pipe".
    const char* what = "not an ordinary file";
    switch (kind) {
        case FileKind::Folder:
            what = "a folder";
            break;
        case FileKind::Pipe:
            what = "a pipe";
            break;
        case FileKind::Device:
            what = "a device";
            break;
        case FileKind::LinkToNothing:
            what = "a link that leads nowhere";
            break;
        case FileKind::Nothing:
        case FileKind::OrdinaryFile:
        case FileKind::Other:
            break;
    }
    return Failure(FailureNumber::PathFileAccessError,
                   QStringLiteral("Path/File access error: %1 is %2")
                       .arg(QDir::toNativeSeparators(path), QLatin1String(what)));
}
