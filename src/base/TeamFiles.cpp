#include "base/TeamFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

#include "base/Failure.h"
#include "base/SystemErrors.h"

QString ResolveTeamFile(const QString& path) {
    const QFileInfo exact(path);
    if (exact.isFile()) {
        return path;
    }
    const QDir folder = exact.dir();
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (name.compare(exact.fileName(), Qt::CaseInsensitive) == 0) {
            return folder.filePath(name);
        }
    }
    return QString();
}

bool TeamFileExists(const QString& path) {
    return !ResolveTeamFile(path).isEmpty();
}

std::unique_ptr<QFile> OpenTeamFileForReading(const QString& path) {
    const QString resolved = ResolveTeamFile(path);
    if (resolved.isEmpty()) {
        const QFileInfo info(path);
        if (!QFileInfo(info.path()).isDir()) {
            throw Failure(
                FailureNumber::PathNotFound,
                QStringLiteral("Path not found: %1").arg(QDir::toNativeSeparators(info.path())));
        }
        if (info.exists()) {
            throw Failure(FailureNumber::PathFileAccessError,
                          QStringLiteral("Path/File access error: %1 is not a file")
                              .arg(QDir::toNativeSeparators(path)));
        }
        throw Failure(FailureNumber::FileNotFound,
                      QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path)));
    }
    auto file = std::make_unique<QFile>(resolved);
    errno = 0;
    // Readers keep their own buffer; a second one in the file costs memory.
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        throw FailureFromLastError(resolved);
    }
    return file;
}

void SaveFileWhole(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    if (!QFileInfo(info.path()).isDir()) {
        throw Failure(
            FailureNumber::PathNotFound,
            QStringLiteral("Path not found: %1").arg(QDir::toNativeSeparators(info.path())));
    }
    if (info.isDir()) {
        throw Failure(FailureNumber::PathFileAccessError,
                      QStringLiteral("Path/File access error: %1 is a folder")
                          .arg(QDir::toNativeSeparators(path)));
    }
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        throw FailureFromLastError(path);
    }
    // QSaveFile::commit() does not see a failure of the buffered data's last
    // write (a full disk gave an empty file in place of the old one): write
    // and flush here, where the failure shows.
    errno = 0;
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const int error = LastErrorCode();
        file.cancelWriting();
        throw FailureFromErrno(error, path);
    }
    errno = 0;
    if (!file.commit()) {
        throw FailureFromLastError(path);
    }
}
