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
    QDir().mkpath(QStringLiteral(BRAV_TEST_HOME));
    qputenv("HOME", BRAV_TEST_HOME);
}
