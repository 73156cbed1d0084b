#pragma once

#include <QStringList>

#include "base/Navigator.h"

// Stands in for the screens: records each screen change by its name.
class RecordingNavigator : public Navigator {
public:
    void ShowMainMenu() override { calls << QStringLiteral("ShowMainMenu"); }
    void HideMainMenu() override { calls << QStringLiteral("HideMainMenu"); }
    void ShowConfigFiles() override { calls << QStringLiteral("ShowConfigFiles"); }

    QStringList calls;
};
