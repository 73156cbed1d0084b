#pragma once

#include "base/ui/ScreenWindow.h"

struct AppContext;

// The main menu: decisions, the decision recap, the period report and Exit.
class FrmMain : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmMain(AppContext& context);

private:
    void OnEnterDecisions();
    void OnCorrectDecisions();
    void OnPrintDecisions();
    void OnPrintReport();

    AppContext& context_;
};
