#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

// A file as the run saw it: when it was last changed, its size and a digest
// of its bytes. Two saves within the file system's time resolution (two
// seconds on a memory stick) are still told apart by their bytes, and a file
// saved again with the same bytes counts as unchanged.
struct FileStamp {
    QDateTime modified;
    qint64 size = 0;
    QByteArray digest;  // empty when the bytes could not be read
};

// The stamp of bytes just read from or written to a file.
FileStamp StampOfBytes(QByteArrayView bytes, const QDateTime& modified, qint64 size);

// The ordinary file of exactly that name (a link followed), read for its
// digest; none when the name holds no ordinary file.
std::optional<FileStamp> StampOfFile(const QString& path);

// True when both stamps show the same content, or both no file: by the digest
// when both have one, else by size and change time.
bool SameContent(const std::optional<FileStamp>& before, const std::optional<FileStamp>& now);
