/*
 * Sets the application's name and its version, taken from the build's BRAV4STUDENT_VERSION macro.
 */
#include "app/ProgramIdentity.h"

#include <QCoreApplication>

void SetProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("brav4student"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRAV4STUDENT_VERSION));
}
