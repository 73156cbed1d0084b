#include "printing/TextFileDestination.h"

#include <QBuffer>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/SystemErrors.h"
#include "printing/TextPageDevice.h"

namespace {

// Closes the descriptor when the write ends, however it ends.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int Get() const { return fd_; }

    // Closes now, so that a failure the close reports is seen.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Writes bytes over the file at path, in place: an earlier printout's blocks
// are reused, where a new file renamed over it would make the file system
// flush the new one and free the old one's blocks on every run. A printout can
// be printed again, so it is not synced to disk either.
void WriteInPlace(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    Descriptor file(::open(name.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        throw FailureFromErrno(errno, path);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        throw FailureFromErrno(errno, path);
    }
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        errno = 0;
        const ssize_t written = ::write(file.Get(), at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            throw FailureFromLastError(path);
        }
        at += written;
        left -= written;
    }
    if (status.st_size > bytes.size() && ::ftruncate(file.Get(), bytes.size()) != 0) {
        throw FailureFromErrno(errno, path);
    }
    if (!file.Close()) {
        throw FailureFromErrno(errno, path);
    }
}

// A folder that is missing or cannot be written to fails before the printout
// is laid out, as a file opened there would.
void CheckFolderWritable(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0    ? QStringLiteral(".")
                           : slash == 0 ? QStringLiteral("/")
                                        : path.left(slash);
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0) {
        throw FailureFromErrno(errno, path);
    }
}

class TextFileDevice : public PageDevice {
public:
    // The printout is laid out in memory and reaches the file only when the
    // document ends.
    explicit TextFileDevice(const QString& path) : path_(path), buffer_(&bytes_), text_(buffer_) {
        CheckFolderWritable(path_);
        buffer_.open(QIODevice::WriteOnly);
    }

    ~TextFileDevice() override {
        if (!delivered_) {
            QFile::remove(path_);
        }
    }

    void SetFont(const QString& name, double size) override { text_.SetFont(name, size); }
    void BeginDocument() override { text_.BeginDocument(); }
    void WriteLine(const QString& line) override { text_.WriteLine(line); }
    void EndPage() override { text_.EndPage(); }

    void EndDocument() override {
        text_.EndDocument();
        WriteInPlace(path_, bytes_);
        delivered_ = true;
    }

private:
    QString path_;
    QByteArray bytes_;
    QBuffer buffer_;
    TextPageDevice text_;
    bool delivered_ = false;
};

}  // namespace

TextFileDestination::TextFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> TextFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<TextFileDevice>(path_);
}
