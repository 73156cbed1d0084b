/*
 * Finds and opens the team's files, accepting a name that differs from the one on disk only in
 * letter case. ResolveTeamFile tries the exact path first, then scans the folder's list of files.
 * TeamFileExists and OpenTeamFileForReading build on it, and when nothing resolves, the opener
 * raises the folder's failure before the file's.
 */
#include "base/TeamFiles.h"

#include <QDir>
#include <QFileInfo>

#include "base/Failure.h"
#include "base/SystemErrors.h"
#include "base/platform/Platform.h"

namespace {

// Why path names no ordinary file, its folder having been found.
Failure MissingFileFailure(const QString& path) {
    const FileKind kind = KindOf(path);
    if (kind == FileKind::Nothing) {
        return Failure(FailureNumber::FileNotFound,
                       QStringLiteral("File not found: %1").arg(QDir::toNativeSeparators(path)));
    }
    return NotAnOrdinaryFile(path, kind);
}

}  // namespace

QString ResolveTeamFile(const QString& path) {
    if (IsOrdinaryFile(path)) {
        return path;
    }
    const QFileInfo exact(path);
    const QDir folder = exact.dir();
    // Hidden entries are listed too, so a case variant of a dot-file is still found; the first
    // listed name that matches and is an ordinary file wins.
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

std::unique_ptr<QFile> OpenTeamFileForReading(const QString& path) {
    const QString resolved = ResolveTeamFile(path);
    if (resolved.isEmpty()) {
        // Raises 76 or 70 for a missing or unsearchable folder, so 53 is left only for a folder
        // that is there.
        CheckFolderReachable(QFileInfo(path).path());
        throw MissingFileFailure(path);
    }
    return OpenOrdinaryFileForReading(resolved);
}
