#pragma once

#include "base/ui/ScreenWindow.h"

struct AppContext;
class QPushButton;
class RecordingDestination;

// The main menu: decisions, the decision recap, the period report, Exit and
// the history and standings; beside each printout's button, one that shows it
// on screen.
class FrmMain : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmMain(AppContext& context);

private:
    void OnEnterDecisions();
    void OnCorrectDecisions();
    void OnPrintDecisions();
    void OnPrintReport();
    void OnViewDecisions();
    void OnViewReport();
    void OnShowHistory();

    QPushButton* AddViewButton(const QString& name, int top, const QString& accessibleName);
    // Opens a window over the menu showing the recorded printout.
    void ShowViewer(const RecordingDestination& recording);

    AppContext& context_;
};
