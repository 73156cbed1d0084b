#pragma once

#include "base/ui/ScreenWindow.h"

struct AppContext;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordingDestination;

// Below the menu's own controls: which decision file was saved, when, and the
// folder it is in, with a button that opens the folder.
inline const QString kSavedFileLabelName = QStringLiteral("lblSavedFile");
inline const QString kSavedFolderBoxName = QStringLiteral("txtSavedFolder");
inline const QString kOpenFolderButtonName = QStringLiteral("cmdOpenFolder");

// The main menu: decisions, the decision recap, the period report, Exit and
// the history and standings; beside each printout's button, one that shows it
// on screen; below them, where the decision file was saved.
class FrmMain : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmMain(AppContext& context);

    // Shown, or brought to the front when already shown: says the last save
    // afresh, as a decision screen may just have saved.
    void setVisible(bool visible) override;

private:
    void OnEnterDecisions();
    void OnCorrectDecisions();
    void OnPrintDecisions();
    void OnPrintReport();
    void OnViewDecisions();
    void OnViewReport();
    void OnShowHistory();
    void OnOpenFolder();

    // The decision file saved last in the run and its folder, or before any
    // save the folder of the team's files.
    void ShowSavedFile();

    QPushButton* AddViewButton(const QString& name, int top, const QString& accessibleName);
    // Opens a window over the menu showing the recorded printout.
    void ShowViewer(const RecordingDestination& recording);

    AppContext& context_;
    QLabel* lblSavedFile_ = nullptr;
    QLineEdit* txtSavedFolder_ = nullptr;
};
