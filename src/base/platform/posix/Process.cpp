/*
 * Gives the process layer its POSIX form: argv becomes a list without the program name, the
 * program's own path is read from /proc/self/exe, and execv replaces this process.
 */
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "base/platform/Platform.h"

void ReportFileFaultsAsFailures() {
    // Past a file-size limit a write then fails with EFBIG (a full disk).
    std::signal(SIGXFSZ, SIG_IGN);
}

QStringList ProgramArgumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int at = 1; at < argc; ++at) {
        arguments << QString::fromLocal8Bit(argv[at]);
    }
    return arguments;
}

QString ProgramFileName(const QString& name) {
    return name;
}

QString OwnProgramPath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        errno = error.value();
        return QString();
    }
    return QFile::decodeName(self.c_str());
}

std::optional<int> RunInstead(const QString& path, char** argv) {
    ::execv(QFile::encodeName(path).constData(), argv);
    // execv returns only when it fails, leaving errno set, so nullopt tells the caller that
    // nothing ran.
    return std::nullopt;
}
