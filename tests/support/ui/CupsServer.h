#pragma once

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

#include "support/platform/CupsClient.h"

// Points this process's CUPS client at the scheduler listening on socket for
// the lifetime of the object, and back where it pointed before. The CUPS
// library keeps the server that it first talked to, so it is told to forget it
// both times.
class ScopedCupsServer {
public:
    explicit ScopedCupsServer(const QByteArray& socket);
    ~ScopedCupsServer();

    ScopedCupsServer(const ScopedCupsServer&) = delete;
    ScopedCupsServer& operator=(const ScopedCupsServer&) = delete;

private:
    bool wasSet_;
    QByteArray previous_;
};

// The socket of the test run's own scheduler (scripts/private-cups), which
// has the queues "PDF", the default, and "Refusing", which takes no jobs.
QByteArray TestCupsSocket();

// A print scheduler that takes every connection and never answers: a socket
// in a temporary folder that listens and is never read. This process's CUPS
// client points at it while the object lives.
class SilentPrintScheduler {
public:
    SilentPrintScheduler();
    ~SilentPrintScheduler();

    SilentPrintScheduler(const SilentPrintScheduler&) = delete;
    SilentPrintScheduler& operator=(const SilentPrintScheduler&) = delete;

    const QByteArray& Socket() const { return path_; }

private:
    QTemporaryDir folder_;
    QByteArray path_;
    SilentSocket listening_;
    std::optional<ScopedCupsServer> server_;
};

// True when the scheduler at socket answers.
bool CupsSchedulerAnswers(const QByteArray& socket);

// The folder where the test run's PDF queue writes each job as a PDF file.
QDir CupsPdfOutputFolder();
QStringList CupsPdfFiles();
// The first complete PDF in that folder that is not in before, or empty after
// a minute.
QString WaitForNewCupsPdf(const QStringList& before);
