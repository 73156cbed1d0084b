/*
 * Entry point of the tests without screens: isolates the process before the application exists,
 * fixes the default locale to US English, then runs every registered test.
 */
#include <QCoreApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    IsolateFromTheMachine();
    QCoreApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
