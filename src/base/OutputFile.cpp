#include "base/OutputFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/Failure.h"
#include "base/SystemErrors.h"
#include "base/TeamFiles.h"

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

// The folder part of path as the user wrote it: "." for a bare name.
QString FolderOf(const QString& path) {
    return QFileInfo(path).path();
}

void CheckWritable(const QString& path) {
    if (::access(Encoded(path).constData(), W_OK) != 0) {
        throw FailureFromErrno(errno, path);
    }
}

// A file of its own beside the one it replaces, removed unless renamed over it.
class NewFileBeside {
public:
    explicit NewFileBeside(const QString& target) {
        const QFileInfo info(target);
        // Hidden, so that a run killed half-way leaves nothing that looks like
        // a team file or a printout.
        const QString stem =
            info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
        constexpr int kTries = 16;
        for (int attempt = 0; attempt < kTries && fd_ < 0; ++attempt) {
            name_ = Encoded(stem + QString::number(QRandomGenerator::system()->generate64(), 36));
            fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) {
                break;
            }
        }
        if (fd_ < 0) {
            throw FailureFromErrno(errno, target);
        }
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;
    ~NewFileBeside() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        if (!renamed_) {
            ::unlink(name_.constData());
        }
    }

    int Descriptor() const { return fd_; }
    QString Path() const { return QFile::decodeName(name_); }

    // Closes the file, so that a failure the close reports is seen, and renames
    // it over target; errno tells why when it returns false.
    bool CloseAndRename(const QByteArray& target) {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 || ::rename(name_.constData(), target.constData()) != 0) {
            return false;
        }
        renamed_ = true;
        return true;
    }

private:
    QByteArray name_;
    int fd_ = -1;
    bool renamed_ = false;
};

void WriteAll(int fd, QByteArrayView bytes, const QString& path) {
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        errno = 0;
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw FailureFromLastError(path);
        }
        at += written;
        left -= written;
    }
}

}  // namespace

QString CheckOutputPath(const QString& path) {
    CheckFolder(FolderOf(path));
    struct stat link {};
    if (::lstat(Encoded(path).constData(), &link) != 0) {
        if (errno != ENOENT) {
            throw FailureFromErrno(errno, path);
        }
        CheckWritable(FolderOf(path));
        return path;
    }
    struct stat status {};
    if (::stat(Encoded(path).constData(), &status) != 0) {
        if (errno == ENOENT) {
            throw NotAnOrdinaryFile(path, 0);
        }
        throw FailureFromErrno(errno, path);
    }
    if (!S_ISREG(status.st_mode)) {
        throw NotAnOrdinaryFile(path, status.st_mode);
    }
    const QString target = S_ISLNK(link.st_mode) ? QFileInfo(path).canonicalFilePath() : path;
    CheckWritable(target);
    CheckWritable(FolderOf(target));
    return target;
}

namespace {

// Fills a new file beside the one at path and renames it over that one.
void ReplaceWith(const QString& path, SyncToDisk sync,
                 const std::function<void(NewFileBeside& file)>& fill) {
    const QString target = CheckOutputPath(path);
    const QByteArray targetName = Encoded(target);
    struct stat earlier {};
    const bool replacing = ::stat(targetName.constData(), &earlier) == 0;

    NewFileBeside file(target);
    fill(file);
    // The new file takes the earlier one's permissions, as writing into it would.
    if (replacing && ::fchmod(file.Descriptor(), earlier.st_mode & 07777) != 0) {
        throw FailureFromErrno(errno, path);
    }
    if (sync == SyncToDisk::Yes && ::fsync(file.Descriptor()) != 0) {
        throw FailureFromErrno(errno, path);
    }
    errno = 0;
    if (!file.CloseAndRename(targetName)) {
        throw FailureFromLastError(path);
    }
}

}  // namespace

void ReplaceFileWhole(const QString& path, QByteArrayView bytes, SyncToDisk sync) {
    ReplaceWith(path, sync, [&](NewFileBeside& file) { WriteAll(file.Descriptor(), bytes, path); });
}

// The writer opens the new file by its name and writes into the same file,
// which stays open here for the permissions, the sync and the rename.
void ReplaceFileWhole(const QString& path, const std::function<void(const QString& newFile)>& write,
                      SyncToDisk sync) {
    ReplaceWith(path, sync, [&](NewFileBeside& file) { write(file.Path()); });
}

QString WithSuffix(const QString& path, const QString& suffix) {
    const QString ending = QLatin1Char('.') + suffix;
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}
