#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include "base/ui/Appearance.h"
#include "support/PrivateMounts.h"

int main(int argc, char** argv) {
    MakeMountsPrivate();
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ApplyAppearance(app);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
