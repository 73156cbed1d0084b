#pragma once

#include "base/ui/ScreenWindow.h"

struct AppContext;

// The title screen's controls by name, for the screen and its tests.
namespace TitleScreen {
inline const QString kScreen = QStringLiteral("frmTitle");
inline const QString kTitle = QStringLiteral("Label4");
inline const QString kEdition = QStringLiteral("Label3");
inline const QString kRelease = QStringLiteral("lblRelease");
inline const QString kRevised = QStringLiteral("Label5");
inline const QString kContinue = QStringLiteral("Command1");
}  // namespace TitleScreen

// The title screen, "Bravantelle Simulation"; Continue leads to the
// configuration screen.
class FrmTitle : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmTitle(AppContext& context);

private:
    void OnContinue();

    AppContext& context_;
};
