#pragma once

#include <QByteArray>
#include <QString>

// Makes this process's CUPS library forget the scheduler it first talked to,
// so that it reads CUPS_SERVER again.
void ForgetCupsServer();

// A local socket at path that takes every connection and never reads from it.
class SilentSocket {
public:
    explicit SilentSocket(const QByteArray& path);
    ~SilentSocket();
    SilentSocket(const SilentSocket&) = delete;
    SilentSocket& operator=(const SilentSocket&) = delete;

    // Empty when it listens; why not otherwise.
    const QString& Failure() const { return failure_; }

private:
    int fd_ = -1;
    QString failure_;
};
