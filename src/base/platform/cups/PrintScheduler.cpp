/*
 * Tells whether a CUPS scheduler answers, without going through Qt. ConfiguredScheduler loads the
 * CUPS library at run time only to learn its server and port. Connect opens a non-blocking socket
 * there, and PrintSchedulerReachable waits on it with one shared deadline for the connection, then
 * for any reply to a minimal HTTP request. "Nothing there" is reported as false; a scheduler that
 * accepts but stays silent raises failure 68 through NoAnswer.
 */
#include "base/platform/PrintSystem.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

#include <dlfcn.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/Failure.h"

namespace {

struct SchedulerAddress {
    QByteArray server;  // a host name, or the path of a local socket
    int port = 0;
};

// Where the CUPS library would connect: CUPS_SERVER, client.conf or the
// local default. Empty when the library is not installed.
std::optional<SchedulerAddress> ConfiguredScheduler() {
    using ServerFunction = const char* (*)();
    using PortFunction = int (*)();
    // Loading at run time means that a machine without the CUPS library still runs the program and
    // simply has no print system.
    void* library = dlopen("libcups.so.2", RTLD_LAZY);
    if (library == nullptr) {
        return std::nullopt;
    }
    const auto server = reinterpret_cast<ServerFunction>(dlsym(library, "cupsServer"));
    const auto port = reinterpret_cast<PortFunction>(dlsym(library, "ippPort"));
    std::optional<SchedulerAddress> address;
    if (server != nullptr && port != nullptr && server() != nullptr) {
        // The server text is copied into a QByteArray before dlclose, since the library's string
        // may go away with it.
        address = SchedulerAddress{QByteArray(server()), port()};
    }
    dlclose(library);
    return address;
}

// Closes its descriptor on every return and throw; -1 owns nothing.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int Get() const { return fd_; }

private:
    int fd_;
};

bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd entry{fd, events, 0};
    for (;;) {
        // The deadline's remaining time is the poll timeout, so a retry after EINTR still ends at
        // the same moment. A timeout or any other error gives false.
        const int ready = ::poll(&entry, 1, static_cast<int>(deadline.remainingTime()));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

Failure NoAnswer(const SchedulerAddress& address, const QString& what) {
    // A local socket is named by its path alone; a host is named with its port as host:port.
    const QString where =
        address.server.startsWith('/')
            ? QString::fromLocal8Bit(address.server)
            : QStringLiteral("%1:%2").arg(QString::fromLocal8Bit(address.server)).arg(address.port);
    return Failure(
        FailureNumber::DeviceUnavailable,
        QStringLiteral("Device unavailable: the print system at %1 %2").arg(where, what));
}

// A connected socket, or -1 when nothing listens there.
int Connect(const SchedulerAddress& address) {
    addrinfo* found = nullptr;
    sockaddr_un local{};
    const sockaddr* target = nullptr;
    socklen_t targetSize = 0;
    int family = AF_UNIX;
    if (address.server.startsWith('/')) {
        local.sun_family = AF_UNIX;
        // At most one byte less than sun_path is copied, so the zeroed struct always keeps a
        // terminating NUL.
        std::strncpy(local.sun_path, address.server.constData(), sizeof local.sun_path - 1);
        target = reinterpret_cast<const sockaddr*>(&local);
        targetSize = sizeof local;
    } else {
        addrinfo hints{};
        hints.ai_socktype = SOCK_STREAM;
        const QByteArray port = QByteArray::number(address.port);
        if (::getaddrinfo(address.server.constData(), port.constData(), &hints, &found) != 0 ||
            found == nullptr) {
            return -1;
        }
        target = found->ai_addr;
        targetSize = found->ai_addrlen;
        family = found->ai_family;
    }
    // Non-blocking, so connect returns EINPROGRESS at once instead of waiting, and the wait is
    // left to poll and the deadline.
    int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // An immediate refusal, such as nothing listening, fails here and gives -1 instead of an
    // exception.
    const bool connecting = fd >= 0 && (::connect(fd, target, targetSize) == 0 ||
                                        errno == EINPROGRESS || errno == EAGAIN);
    if (found != nullptr) {
        ::freeaddrinfo(found);
    }
    if (!connecting) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

}  // namespace

bool PrintSchedulerReachable(std::chrono::milliseconds wait) {
    const std::optional<SchedulerAddress> address = ConfiguredScheduler();
    if (!address) {
        return false;
    }
    // One deadline covers both waits, so the whole check takes at most wait.
    const QDeadlineTimer deadline(wait);
    const Socket socket(Connect(*address));
    if (socket.Get() < 0) {
        return false;
    }
    if (!WaitFor(socket.Get(), POLLOUT, deadline)) {
        throw NoAnswer(*address, QStringLiteral("did not take the connection within %1 seconds")
                                     .arg(wait.count() / 1000.0));
    }
    int error = 0;
    socklen_t size = sizeof error;
    // A connection refused while it was pending shows up as SO_ERROR and counts as nothing
    // listening, not as silence.
    if (::getsockopt(socket.Get(), SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0) {
        return false;
    }
    static const char kRequest[] =
        "HEAD / HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n";
    // MSG_NOSIGNAL keeps a peer that has already closed from raising SIGPIPE; the send then fails
    // and gives false.
    if (::send(socket.Get(), kRequest, sizeof kRequest - 1, MSG_NOSIGNAL) < 0) {
        return false;
    }
    char reply[16];
    if (!WaitFor(socket.Get(), POLLIN, deadline)) {
        throw NoAnswer(
            *address,
            QStringLiteral("did not answer within %1 seconds").arg(wait.count() / 1000.0));
    }
    // Any reply bytes count as an answer and are not parsed; 0 means the peer closed without
    // answering.
    if (::recv(socket.Get(), reply, sizeof reply, 0) <= 0) {
        throw NoAnswer(*address, QStringLiteral("closed the connection without answering"));
    }
    return true;
}
