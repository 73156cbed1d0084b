#include "support/TestEnvironment.h"

#include <QDir>

#include "support/PrivateMounts.h"

QString TestCupsFolder() {
    return QStringLiteral(BRAV_TEST_CUPS_FOLDER);
}

void IsolateFromTheMachine() {
    MakeMountsPrivate();
    qputenv("CUPS_SERVER", "/nonexistent/brav4student-no-cups.sock");
    qputenv("CUPS_SERVERROOT", QFile::encodeName(TestCupsFolder() + QStringLiteral("/conf")));
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    QDir().mkpath(QStringLiteral(BRAV_TEST_HOME));
    qputenv("HOME", BRAV_TEST_HOME);
}
