#include "support/TestEnvironment.h"

#include <QDir>

#ifdef Q_OS_LINUX
#include "support/platform/PrivateMounts.h"
#endif

QString TestCupsFolder() {
    return QStringLiteral(BRAV_TEST_CUPS_FOLDER);
}

void IsolateFromTheMachine() {
#ifdef Q_OS_LINUX
    MakeMountsPrivate();
#endif
    qputenv("CUPS_SERVER", "/nonexistent/brav4student-no-cups.sock");
    qputenv("CUPS_SERVERROOT", QFile::encodeName(TestCupsFolder() + QStringLiteral("/conf")));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
#ifdef Q_OS_WIN
    // Wine keeps Qt's variables from the environment that ctest sets: the
    // platform and the fonts of the run are set here instead.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_FONTDIR", BRAV_TEST_FONTS);
#endif
    QDir().mkpath(QStringLiteral(BRAV_TEST_HOME));
    qputenv("HOME", BRAV_TEST_HOME);
}
