/*
 * Makes and compares FileStamps: a file's change time, its size and a SHA-256 digest of its first
 * 64 KiB. SameContent decides by size first, then by digest when both have one, then by change
 * time.
 */
#include "base/FileStamp.h"

#include <QCryptographicHash>
#include <QFileInfo>

#include <algorithm>
#include <memory>

#include "base/Failure.h"
#include "base/TeamFiles.h"

namespace {

// Team files are a few kilobytes; a longer file is told by its size as well.
constexpr qint64 kStampedBytes = 64 * 1024;

// Only the first kStampedBytes are hashed. Two files of equal size whose first 64 KiB match count
// as the same content.
QByteArray Digest(QByteArrayView bytes) {
    return QCryptographicHash::hash(bytes.first(std::min<qint64>(bytes.size(), kStampedBytes)),
                                    QCryptographicHash::Sha256);
}

}  // namespace

FileStamp StampOfBytes(QByteArrayView bytes, const QDateTime& modified, qint64 size) {
    return {modified, size, Digest(bytes)};
}

std::optional<FileStamp> StampOfFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) {
        return std::nullopt;
    }
    FileStamp stamp{info.lastModified(), info.size(), {}};
    try {
        const std::unique_ptr<QFile> file = OpenTeamFileForReading(path);
        // A failure to open or read leaves the digest empty instead of failing, so that
        // SameContent falls back to the change time.
        stamp.digest = Digest(file->read(kStampedBytes));
    } catch (const Failure&) {
        // Unreadable: its size and change time still tell a change.
    }
    return stamp;
}

bool SameContent(const std::optional<FileStamp>& before, const std::optional<FileStamp>& now) {
    if (!before || !now) {
        // Both missing counts as unchanged; a file that appeared or vanished is a change.
        return !before && !now;
    }
    if (before->size != now->size) {
        return false;
    }
    if (!before->digest.isEmpty() && !now->digest.isEmpty()) {
        return before->digest == now->digest;
    }
    // Reached when either digest is empty: an unreadable file of the same size and change time
    // counts as unchanged.
    return before->modified == now->modified;
}
