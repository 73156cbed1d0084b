#pragma once

#include <QRect>

#include "base/ui/ScreenWindow.h"

struct AppContext;
class QLabel;
class QLineEdit;
class QPushButton;
class RecordingDestination;

// The main menu's controls by name, for the screen and its tests.
namespace MainMenu {
inline const QString kScreen = QStringLiteral("frmMain");
inline const QString kTitle = QStringLiteral("Label1");
inline const QString kEnterDecisions = QStringLiteral("Command1");
inline const QString kCorrectDecisions = QStringLiteral("Command5");
inline const QString kPrintDecisions = QStringLiteral("cmdPrintDecisions");
inline const QString kResultsAdvice = QStringLiteral("Label3");
inline const QString kPrintReport = QStringLiteral("Command3");
inline const QString kExit = QStringLiteral("Command4");
inline const QString kLocationAdvice = QStringLiteral("Label4");
// Added in a column beside the menu's own controls.
inline const QString kViewDecisions = QStringLiteral("cmdViewDecisions");
inline const QString kViewReport = QStringLiteral("cmdViewReport");
inline const QString kHistory = QStringLiteral("cmdHistory");
// Which decision file was saved, when, and the folder it is in, with a
// button that opens the folder.
inline const QString kSavedFile = QStringLiteral("lblSavedFile");
inline const QString kSavedFolder = QStringLiteral("txtSavedFolder");
inline const QString kOpenFolder = QStringLiteral("cmdOpenFolder");
}  // namespace MainMenu

// The main menu, "Bravantelle  Student Menu": decisions, the decision recap,
// the period report and Exit in its own column; beside them, the printouts
// on screen, the history and standings, and where the decision file was saved.
class FrmMain : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmMain(AppContext& context);

    // Shown, or brought to the front when already shown: says the last save
    // afresh, as a decision screen may just have saved.
    void setVisible(bool visible) override;

private:
    void AddOwnControls();
    void AddOnScreenButtons();
    void AddSavedFile();
    QPushButton* AddMenuButton(const QString& name, const QRect& twips, const QString& text);
    void ConnectHandlers();
    void SetTabOrder();

    void OnEnterDecisions();
    void OnCorrectDecisions();
    void OnPrintDecisions();
    void OnPrintReport();
    void OnExit();
    void OnViewDecisions();
    void OnViewReport();
    void OnShowHistory();
    void OnOpenFolder();

    // The decision file saved last in the run and its folder, or before any
    // save the folder of the team's files.
    void ShowSavedFile();

    // Opens a window over the menu showing the recorded printout.
    void ShowViewer(const RecordingDestination& recording);

    AppContext& context_;
    QPushButton* enterDecisions_ = nullptr;
    QPushButton* correctDecisions_ = nullptr;
    QPushButton* printDecisions_ = nullptr;
    QPushButton* printReport_ = nullptr;
    QPushButton* exit_ = nullptr;
    QPushButton* viewDecisions_ = nullptr;
    QPushButton* viewReport_ = nullptr;
    QPushButton* history_ = nullptr;
    QPushButton* openFolder_ = nullptr;
    QLabel* lblSavedFile_ = nullptr;
    QLineEdit* txtSavedFolder_ = nullptr;
};
