/*
 * Entry point of the screen tests: isolates the process, builds a ScreenApplication, fixes the
 * locale to US English and applies the program's appearance before any test runs.
 */
#include <QLocale>

#include <gtest/gtest.h>

#include "base/ui/Appearance.h"
#include "base/ui/ScreenApplication.h"
#include "support/TestEnvironment.h"

int main(int argc, char** argv) {
    IsolateFromTheMachine();
    ScreenApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ApplyAppearance(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
