#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/SystemErrors.h"
#include "base/platform/Platform.h"

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

FileKind KindOfMode(mode_t mode) {
    if (S_ISREG(mode)) {
        return FileKind::OrdinaryFile;
    }
    if (S_ISDIR(mode)) {
        return FileKind::Folder;
    }
    if (S_ISFIFO(mode)) {
        return FileKind::Pipe;
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return FileKind::Device;
    }
    return FileKind::Other;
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
            throw FailureFromSystemError(errno, target);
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

FileKind KindOf(const QString& path) {
    struct stat link {};
    if (::lstat(Encoded(path).constData(), &link) != 0) {
        if (errno == ENOENT) {
            return FileKind::Nothing;
        }
        throw FailureFromSystemError(errno, path);
    }
    struct stat status {};
    if (::stat(Encoded(path).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ELOOP) {
            return FileKind::LinkToNothing;
        }
        throw FailureFromSystemError(errno, path);
    }
    return KindOfMode(status.st_mode);
}

bool IsOrdinaryFile(const QString& path) {
    struct stat status {};
    return ::stat(Encoded(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

void CheckFolderReachable(const QString& folder) {
    struct stat status {};
    if (::stat(Encoded(folder).constData(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) {
            throw PathNotFound(folder);
        }
        throw FailureFromSystemError(errno, folder);
    }
    if (!S_ISDIR(status.st_mode)) {
        throw PathNotFound(folder);
    }
    if (::access(Encoded(folder).constData(), X_OK) != 0) {
        throw FailureFromSystemError(errno, folder);
    }
}

void CheckWritable(const QString& path) {
    if (::access(Encoded(path).constData(), W_OK) != 0) {
        throw FailureFromSystemError(errno, path);
    }
}

std::unique_ptr<QFile> OpenOrdinaryFileForReading(const QString& path) {
    // O_NONBLOCK: a pipe put in the file's place since it was found opens at
    // once instead of waiting for a writer, and is refused below.
    const int fd = ::open(Encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        throw FailureFromSystemError(errno, path);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        throw FailureFromSystemError(error, path);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw NotAnOrdinaryFile(path, KindOfMode(status.st_mode));
    }
    auto file = std::make_unique<QFile>();
    // Readers keep their own buffer; a second one in the file costs memory.
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw DeviceIoError(path);
    }
    return file;
}

namespace {

// Fills a new file beside target and renames it over target.
void ReplaceWith(const QString& target, SyncToDisk sync, const QString& shownPath,
                 const std::function<void(NewFileBeside& file)>& fill) {
    const QByteArray targetName = Encoded(target);
    struct stat earlier {};
    const bool replacing = ::stat(targetName.constData(), &earlier) == 0;

    NewFileBeside file(target);
    fill(file);
    // The new file takes the earlier one's permissions, as writing into it would.
    if (replacing && ::fchmod(file.Descriptor(), earlier.st_mode & 07777) != 0) {
        throw FailureFromSystemError(errno, shownPath);
    }
    if (sync == SyncToDisk::Yes && ::fsync(file.Descriptor()) != 0) {
        throw FailureFromSystemError(errno, shownPath);
    }
    errno = 0;
    if (!file.CloseAndRename(targetName)) {
        throw FailureFromLastError(shownPath);
    }
}

}  // namespace

void ReplaceWithNewFile(const QString& target, QByteArrayView bytes, SyncToDisk sync,
                        const QString& shownPath) {
    ReplaceWith(target, sync, shownPath,
                [&](NewFileBeside& file) { WriteAll(file.Descriptor(), bytes, shownPath); });
}

// The writer opens the new file by its name and writes into the same file,
// which stays open here for the permissions, the sync and the rename.
void ReplaceWithNewFile(const QString& target,
                        const std::function<void(const QString& newFile)>& write, SyncToDisk sync,
                        const QString& shownPath) {
    ReplaceWith(target, sync, shownPath, [&](NewFileBeside& file) { write(file.Path()); });
}

void MakeFolder(const QString& folder) {
    if (::mkdir(Encoded(folder).constData(), 0777) != 0) {
        throw FailureFromSystemError(errno, folder);
    }
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(Encoded(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}
