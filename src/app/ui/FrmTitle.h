#pragma once

#include "base/ui/ScreenWindow.h"

struct AppContext;

// The title screen; Continue leads to the configuration screen.
class FrmTitle : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmTitle(AppContext& context);

private:
    void OnContinue();

    AppContext& context_;
};
