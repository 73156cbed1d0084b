/*
 * Checks an output path before anything is written, then passes the file to replace (with links
 * followed) to ReplaceWithNewFile, together with the path as the caller gave it.
 */
#include "base/OutputFile.h"

#include <QFileInfo>

#include "base/SystemErrors.h"

namespace {

// The folder part of path as the user wrote it: "." for a bare name.
QString FolderOf(const QString& path) {
    return QFileInfo(path).path();
}

}  // namespace

QString CheckOutputPath(const QString& path) {
    CheckFolderReachable(FolderOf(path));
    const FileKind kind = KindOf(path);
    if (kind == FileKind::Nothing) {
        CheckWritable(FolderOf(path));
        return path;
    }
    if (kind != FileKind::OrdinaryFile) {
        throw NotAnOrdinaryFile(path, kind);
    }
    // A link is followed so that the new file replaces its target, not the link; the target's
    // folder is checked because the new file is made there.
    const QString target =
        QFileInfo(path).isSymbolicLink() ? QFileInfo(path).canonicalFilePath() : path;
    CheckWritable(target);
    CheckWritable(FolderOf(target));
    return target;
}

void ReplaceFileWhole(const QString& path, QByteArrayView bytes, SyncToDisk sync) {
    ReplaceWithNewFile(CheckOutputPath(path), bytes, sync, path);
}

void ReplaceFileWhole(const QString& path, const std::function<void(const QString& newFile)>& write,
                      SyncToDisk sync) {
    ReplaceWithNewFile(CheckOutputPath(path), write, sync, path);
}

QString WithSuffix(const QString& path, const QString& suffix) {
    const QString ending = QLatin1Char('.') + suffix;
    // Case is ignored, so "Recap.TXT" with suffix "txt" stays as it is, and "Recap" becomes
    // "Recap.txt".
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}
