#include "base/TeamFiles.h"

#include <QDir>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "base/SystemErrors.h"

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// Why path names no ordinary file, its folder having been found.
Failure MissingFileFailure(const QString& path) {
    struct stat link {};
    if (::lstat(Encoded(path).constData(), &link) != 0) {
        return errno == ENOENT
                   ? Failure(
                         FailureNumber::FileNotFound,
                         QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path)))
                   : FailureFromErrno(errno, path);
    }
    struct stat status {};
    return NotAnOrdinaryFile(path,
                             ::stat(Encoded(path).constData(), &status) == 0 ? status.st_mode : 0);
}

// An ordinary file, or a link to one: a pipe or a device is no team file.
bool IsOrdinaryFile(const QString& path) {
    struct stat status {};
    return ::stat(Encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

QString ResolveTeamFile(const QString& path) {
    if (IsOrdinaryFile(path)) {
        return path;
    }
    const QFileInfo exact(path);
    const QDir folder = exact.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.compare(exact.fileName(), Qt::CaseInsensitive) == 0 &&
            IsOrdinaryFile(folder.filePath(name))) {
            return folder.filePath(name);
        }
    }
    return QString();
}

bool TeamFileExists(const QString& path) {
    return !ResolveTeamFile(path).isEmpty();
}

void CheckFolder(const QString& folder) {
    struct stat status {};
    if (::stat(Encoded(folder).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw PathNotFound(folder);
        }
        throw FailureFromErrno(errno, folder);
    }
    if (!S_ISDIR(status.st_mode)) {
        throw PathNotFound(folder);
    }
    if (::access(Encoded(folder).constData(), X_OK) != 0) {
        throw FailureFromErrno(errno, folder);
    }
}

std::unique_ptr<QFile> OpenTeamFileForReading(const QString& path) {
    const QString resolved = ResolveTeamFile(path);
    if (resolved.isEmpty()) {
        CheckFolder(QFileInfo(path).path());
        throw MissingFileFailure(path);
    }
    // O_NONBLOCK: a pipe put in the file's place since it was found opens at
    // once instead of waiting for a writer, and is refused below.
    const int fd = ::open(Encoded(resolved).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FailureFromErrno(errno, resolved);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        throw FailureFromErrno(error, resolved);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw NotAnOrdinaryFile(resolved, status.st_mode);
    }
    auto file = std::make_unique<QFile>();
    // Readers keep their own buffer; a second one in the file costs memory.
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw FailureFromErrno(EIO, resolved);
    }
    return file;
}
