/*
 * Thin wrappers over the POSIX calls that make pipes, device nodes and hard links, each reporting
 * only success, plus two holders of descriptors that open without blocking and close when they go.
 */
#include "support/platform/SpecialFiles.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

QByteArray Encoded(const QString& path) {
    return QFile::encodeName(path);
}

}  // namespace

bool RunsAsRoot() {
    return ::geteuid() == 0;
}

bool MakePipe(const QString& path) {
    return ::mkfifo(Encoded(path).constData(), 0666) == 0;
}

bool MakeNullDevice(const QString& path) {
    // Major 1, minor 3 is the Linux number of /dev/null; making a character device is refused
    // without root.
    return ::mknod(Encoded(path).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
}

bool MakeHardLink(const QString& existing, const QString& link) {
    return ::link(Encoded(existing).constData(), Encoded(link).constData()) == 0;
}

// Opening a pipe for reading and writing does not wait for another end, and the three bytes then
// wait in the pipe for the program to read them.
LineWaitingAt::LineWaitingAt(const QString& path)
    : fd_(::open(Encoded(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC)),
      written_(fd_ >= 0 && ::write(fd_, "B\r\n", 3) == 3) {}

LineWaitingAt::~LineWaitingAt() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

PipeReader::PipeReader(const QString& path)
    : fd_(::open(Encoded(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

PipeReader::~PipeReader() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

// The read never blocks: an empty pipe gives no byte and counts as nothing received; a byte that
// is read is taken out of the pipe.
bool PipeReader::ReceivedAnything() {
    char byte = 0;
    return fd_ >= 0 && ::read(fd_, &byte, 1) > 0;
}
