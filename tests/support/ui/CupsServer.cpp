#include "support/ui/CupsServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "support/ui/PrintedPdf.h"

namespace {

void ForgetCupsServer() {
    using SetServerFunction = void (*)(const char*);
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

}  // namespace

ScopedCupsServer::ScopedCupsServer(const QByteArray& socket)
    : wasSet_(qEnvironmentVariableIsSet("CUPS_SERVER")), previous_(qgetenv("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", socket);
    ForgetCupsServer();
}

ScopedCupsServer::~ScopedCupsServer() {
    if (wasSet_) {
        qputenv("CUPS_SERVER", previous_);
    } else {
        qunsetenv("CUPS_SERVER");
    }
    ForgetCupsServer();
}

SilentPrintScheduler::SilentPrintScheduler()
    : path_(QFile::encodeName(folder_.filePath(QStringLiteral("silent.sock")))) {
    listening_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.constData(), sizeof address.sun_path - 1);
    if (listening_ < 0 ||
        ::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 16) != 0) {
        ADD_FAILURE() << "cannot listen at " << path_.constData() << ": " << std::strerror(errno);
    }
    server_.emplace(path_);
}

SilentPrintScheduler::~SilentPrintScheduler() {
    server_.reset();
    if (listening_ >= 0) {
        ::close(listening_);
    }
}

bool CupsSchedulerAnswers(const QByteArray& socket) {
    QProcess lpstat;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(socket));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    return lpstat.waitForFinished(10000) && lpstat.exitCode() == 0 &&
           lpstat.readAllStandardOutput().contains("scheduler is running");
}

QByteArray TestCupsSocket() {
    // In a deep build folder, cups.sock links to the socket (scripts/private-cups).
    const QFileInfo socket(TestCupsFolder() + QStringLiteral("/cups.sock"));
    return QFile::encodeName(socket.isSymLink() ? socket.symLinkTarget() : socket.filePath());
}

QDir CupsPdfOutputFolder() {
    return QDir(TestCupsFolder() + QStringLiteral("/output"));
}

QStringList CupsPdfFiles() {
    return CupsPdfOutputFolder().entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

QString WaitForNewCupsPdf(const QStringList& before) {
    const QDeadlineTimer deadline(60000);
    while (!deadline.hasExpired()) {
        for (const QString& name : CupsPdfFiles()) {
            const QString path = CupsPdfOutputFolder().filePath(name);
            if (!before.contains(name) && IsCompletePdf(path)) {
                return path;
            }
        }
        QThread::msleep(250);
    }
    return QString();
}
