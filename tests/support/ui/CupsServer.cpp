/*
 * Points this process's CUPS client at a chosen scheduler for a scope, builds a scheduler that
 * never answers, asks lpstat whether a scheduler answers, and finds the PDFs written by the test
 * run's queue. WaitForNewCupsPdf compares against a list of names taken before printing, so a test
 * calls CupsPdfFiles first.
 */
#include "support/ui/CupsServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"
#include "support/platform/CupsClient.h"
#include "support/ui/PrintedPdf.h"

// wasSet_ tells an unset variable from one set to an empty value, so the destructor restores
// exactly what was there.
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

// Member order matters here: the folder exists before the path is built in it, and the socket
// listens before server_ points the CUPS client at it.
SilentPrintScheduler::SilentPrintScheduler()
    : path_(QFile::encodeName(folder_.filePath(QStringLiteral("silent.sock")))), listening_(path_) {
    if (!listening_.Failure().isEmpty()) {
        // A socket that cannot listen fails the test, but the object is still completed and the
        // client still points at the path.
        ADD_FAILURE() << listening_.Failure().toStdString();
    }
    server_.emplace(path_);
}

SilentPrintScheduler::~SilentPrintScheduler() {
    // Puts CUPS_SERVER back and makes the library forget the silent socket before the socket and
    // its folder are destroyed.
    server_.reset();
}

bool CupsSchedulerAnswers(const QByteArray& socket) {
    QProcess lpstat;
    // Only the child's environment changes, so this process's own CUPS client keeps its server.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), QString::fromLocal8Bit(socket));
    lpstat.setProcessEnvironment(environment);
    lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
    // Waits at most ten seconds; a timeout, a failure or output without the running message gives
    // false.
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
    // Polls every 250 ms for up to a minute; a name must be new and read as a complete PDF, so a
    // file still being written is passed over until a later pass.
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
