/*
 * Starts the screens program in place of this one and returns its exit status. That program is
 * looked for beside this program's own file, or else in its installed folder. When a step fails,
 * the reason from the system is printed on standard error and kExitFailure is returned.
 */
#include "app/ScreensProgram.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

#include "app/CommandLine.h"
#include "base/platform/Platform.h"

namespace {

// Beside this program in the build; in a folder of its own when installed.
QString ScreensProgramPath(const QString& folder) {
    const QString name = ProgramFileName(QLatin1String(kScreensProgramName));
    const QString beside = QDir(folder).filePath(name);
    const QString installed =
        QDir::cleanPath(QDir(folder).filePath(QStringLiteral(BRAV_SCREENS_FROM_BIN "/") + name));
    // The path beside the program is kept unless it is not executable and the installed one is;
    // when neither is executable, the path beside the program is returned, and the error then
    // names it.
    if (!QFileInfo(beside).isExecutable() && QFileInfo(installed).isExecutable()) {
        return installed;
    }
    return beside;
}

// Returns kExitFailure, so that each caller can return the result as it is.
int SayWhy(int errorCode, const char* what, const QString& program) {
    std::fprintf(stderr, "brav4student: %s %s: %s\n", what,
                 QDir::toNativeSeparators(program).toLocal8Bit().constData(),
                 SystemMessage(errorCode).toLocal8Bit().constData());
    return kExitFailure;
}

}  // namespace

int ExecScreensProgram(char** argv) {
    const QString self = OwnProgramPath();
    if (self.isEmpty()) {
        return SayWhy(LastErrorCode(), "cannot find its own folder to start",
                      QLatin1String(kScreensProgramName));
    }
    const QString screens = ScreensProgramPath(QFileInfo(self).path());
    // argv[0] stays, so the screens keep this program's name.
    if (const std::optional<int> status = RunInstead(screens, argv)) {
        return *status;
    }
    return SayWhy(LastErrorCode(), "cannot start the screens program", screens);
}
