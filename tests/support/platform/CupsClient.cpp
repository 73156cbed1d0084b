/*
 * Resets the CUPS library's choice of server through a run-time lookup, and opens a Unix socket
 * that listens but is never read from.
 */
#include "support/platform/CupsClient.h"

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

void ForgetCupsServer() {
    using SetServerFunction = void (*)(const char*);
    // Opened at run time, so on a machine without the library there is nothing to reset and the
    // call returns.
    void* library = dlopen("libcups.so.2", RTLD_NOW);
    if (library == nullptr) {
        return;
    }
    if (const auto setServer =
            reinterpret_cast<SetServerFunction>(dlsym(library, "cupsSetServer"))) {
        setServer(nullptr);
    }
    dlclose(library);
}

SilentSocket::SilentSocket(const QByteArray& path)
    : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Copying at most one byte less than sun_path keeps the zero of the value-initialised address
    // as the terminator; a longer path is cut short.
    std::strncpy(address.sun_path, path.constData(), sizeof address.sun_path - 1);
    // Whichever step fails, its errno reason is kept; a descriptor that was opened stays open
    // until the destructor closes it.
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd_, 16) != 0) {
        failure_ =
            QStringLiteral("cannot listen at %1: %2")
                .arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
    }
}

SilentSocket::~SilentSocket() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}
