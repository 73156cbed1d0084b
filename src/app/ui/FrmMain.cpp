/*
 * Builds the main menu in two columns of controls placed in twips: the menu's own buttons and
 * advice on the left, and on the right the on-screen viewers, the history and the saved-file
 * panel. The constructor lays out the controls, connects each button to its handler through
 * Reporting, sets the tab chain and the focus, and then runs the main-menu load step on the
 * session. The handlers pass their work to the screens, dialogs and print destination held in the
 * shared context. Viewing records a printout instead of printing it, then opens it in a viewer
 * window. Each time the menu is made visible, the saved-file panel is refreshed from the globals
 * first.
 */
#include "app/ui/FrmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <iterator>
#include <utility>

#include "base/Dialogs.h"
#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ReportErrorHandler.h"
#include "base/ui/AppContext.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"
#include "base/ui/SpokenNames.h"
#include "decisions/ChangedDecisionFile.h"
#include "decisions/LoadTeamDecisions.h"
#include "printing/RecordingDestination.h"
#include "printing/ui/PrintoutViewer.h"
#include "reports/DecisionRecap.h"
#include "reports/PeriodReport.h"

namespace {

// The menu's own column stands where the system puts it: its labels 240 to
// 3735, its buttons inset to 480 to 3480. The added controls stand in a second
// column of the same width a margin to its right, their buttons inset the same
// way, beside the own controls that they go with; the screen keeps the
// system's height, and its title is centred over both columns.
constexpr int kMargin = 240;
constexpr int kColumnWidth = 3495;
constexpr int kButtonInset = 240;
constexpr int kButtonWidth = 3000;
constexpr int kButtonHeight = 375;
// Worked through: the added column starts at 240 + 3495 + 240 = 3975 twips and its buttons at 3975
// + 240 = 4215, and the screen is 3975 + 3495 + 240 = 7710 wide.
constexpr int kAddedColumnLeft = kMargin + kColumnWidth + kMargin;
constexpr int kAddedButtonLeft = kAddedColumnLeft + kButtonInset;
constexpr int kScreenWidth = kAddedColumnLeft + kColumnWidth + kMargin;
constexpr int kScreenHeight = 6060;
constexpr int kTitleWidth = 3495;
// (7710 − 3495) / 2 rounds down to 2107, so the title is centred to within a twip.
constexpr int kTitleLeft = (kScreenWidth - kTitleWidth) / 2;

// The saved file beside the own advice at the bottom (5040 to 5895): two lines
// of text above the folder and its button, whose bottom meets the advice's.
constexpr int kAdviceTop = 5040;
constexpr int kAdviceBottom = 5895;
constexpr int kSavedFileHeight = 420;
constexpr int kOpenFolderWidth = 1560;
// 3975 + 3495 − 1560 = 5910, so the Open Folder button ends flush with the column's right edge.
constexpr int kOpenFolderLeft = kAddedColumnLeft + kColumnWidth - kOpenFolderWidth;
constexpr int kFolderBoxHeight = 285;
constexpr int kBoxToButtonGap = 120;

// The caller passes the top of the own button this one stands beside (2400, 4080 or 4560), so each
// pair lines up in one row.
QRect AddedButtonBeside(int top) {
    return QRect(kAddedButtonLeft, top, kButtonWidth, kButtonHeight);
}

}  // namespace

FrmMain::FrmMain(AppContext& context)
    : ScreenWindow({.name = MainMenu::kScreen,
                    .caption = QStringLiteral("Bravantelle  Student Menu"),
                    .widthTwips = kScreenWidth,
                    .heightTwips = kScreenHeight,
                    .background = kScreenGrey}),
      context_(context) {
    // The Add calls set the button pointers that ConnectHandlers and SetTabOrder use, so they must
    // run first.
    AddOwnControls();
    AddOnScreenButtons();
    AddSavedFile();
    ConnectHandlers();
    SetTabOrder();
    enterDecisions_->setFocus();
    // Runs once the controls, handlers and focus are in place, on the session held in the shared
    // globals.
    RunMainMenuLoadStep(context_.globals.Session);
}

// The menu's own title, buttons and advice.
void FrmMain::AddOwnControls() {
    AddLabel(*this, MainMenu::kTitle, QRect(kTitleLeft, 120, kTitleWidth, 600),
             QStringLiteral("BRAVANTELLE 4th Edition - STUDENT MENU"),
             {.background = kYellow, .bordered = true, .centred = true, .font = BoldFont96()});
    enterDecisions_ = AddMenuButton(MainMenu::kEnterDecisions, QRect(480, 1440, 3000, 372),
                                    QStringLiteral("Enter Decisions"));
    correctDecisions_ = AddButton(*this, MainMenu::kCorrectDecisions, QRect(480, 1920, 3000, 375),
                                  QStringLiteral("Correct Decision(s) Already Made"), BoldFont78(),
                                  SystemMenuColour());
    printDecisions_ = AddMenuButton(MainMenu::kPrintDecisions, QRect(480, 2400, 3000, 375),
                                    QStringLiteral("Print Your Decisions"));
    AddLabel(*this, MainMenu::kResultsAdvice, QRect(240, 2880, 3495, 1095),
             QStringLiteral("After receiving your results back from the instructor in a file "
                            "named DATA#.IP where # is your team number,  I is the Industry "
                            "designation and P is the period number, you may print your team's "
                            "Report, using the button below."),
             {.background = kCream, .bordered = true, .centred = true});
    printReport_ = AddMenuButton(MainMenu::kPrintReport, QRect(480, 4080, 3000, 375),
                                 QStringLiteral("Print the Period's Report"));
    exit_ = AddMenuButton(MainMenu::kExit, QRect(480, 4560, 3000, 375), QStringLiteral("Exit"));
    AddLabel(*this, MainMenu::kLocationAdvice, QRect(240, 5040, 3495, 855), MenuLocationAdvice(),
             {.background = kCream, .bordered = true, .centred = true});
}

// Beside each printout's button, one that shows it on screen; beside Exit, the
// last of the own buttons, the history of every period's results.
void FrmMain::AddOnScreenButtons() {
    viewDecisions_ = AddMenuButton(MainMenu::kViewDecisions, AddedButtonBeside(2400),
                                   QStringLiteral("View on Screen"));
    viewDecisions_->setAccessibleName(QStringLiteral("View Your Decisions on Screen"));
    viewReport_ = AddMenuButton(MainMenu::kViewReport, AddedButtonBeside(4080),
                                QStringLiteral("View on Screen"));
    viewReport_->setAccessibleName(QStringLiteral("View the Period's Report on Screen"));
    history_ = AddMenuButton(MainMenu::kHistory, AddedButtonBeside(4560),
                             QStringLiteral("History and Standings"));
}

// Which decision file was saved and where, with the folder's button, beside
// the advice on where the files are.
void FrmMain::AddSavedFile() {
    lblSavedFile_ = AddLabel(*this, MainMenu::kSavedFile,
                             QRect(kAddedColumnLeft, kAdviceTop, kColumnWidth, kSavedFileHeight),
                             QString(), {.background = kCream, .bordered = true});
    // The button's bottom meets the advice's: 5895 − 375 = 5520. The folder box is centred on the
    // button at (375 − 285) / 2 = 45 lower, so at 5565. It is 5910 − 120 − 3975 = 1815 wide, which
    // stops it 120 twips short of the button.
    const int buttonTop = kAdviceBottom - kButtonHeight;
    txtSavedFolder_ =
        AddResultBox(*this, MainMenu::kSavedFolder,
                     QRect(kAddedColumnLeft, buttonTop + (kButtonHeight - kFolderBoxHeight) / 2,
                           kOpenFolderLeft - kBoxToButtonGap - kAddedColumnLeft, kFolderBoxHeight),
                     true);
    openFolder_ = AddMenuButton(MainMenu::kOpenFolder,
                                QRect(kOpenFolderLeft, buttonTop, kOpenFolderWidth, kButtonHeight),
                                QStringLiteral("Open Folder"));
}

// A button of the menu: bold 9.6 on the desktop's menu colour.
QPushButton* FrmMain::AddMenuButton(const QString& name, const QRect& twips, const QString& text) {
    return AddButton(*this, name, twips, text, BoldFont96(), SystemMenuColour());
}

void FrmMain::ConnectHandlers() {
    // Each button is paired with its member handler, so one loop does every connect. A new button
    // needs an entry here and one in SetTabOrder.
    const std::pair<QPushButton*, void (FrmMain::*)()> handlers[] = {
        {enterDecisions_, &FrmMain::OnEnterDecisions},
        {correctDecisions_, &FrmMain::OnCorrectDecisions},
        {printDecisions_, &FrmMain::OnPrintDecisions},
        {printReport_, &FrmMain::OnPrintReport},
        {exit_, &FrmMain::OnExit},
        {viewDecisions_, &FrmMain::OnViewDecisions},
        {viewReport_, &FrmMain::OnViewReport},
        {history_, &FrmMain::OnShowHistory},
        {openFolder_, &FrmMain::OnOpenFolder},
    };
    for (const auto& [button, handler] : handlers) {
        connect(button, &QPushButton::clicked, this, Reporting(this, handler));
    }
}

// The menu's own order first, then the added controls from the top.
void FrmMain::SetTabOrder() {
    QWidget* const order[] = {enterDecisions_, printReport_,   exit_,       correctDecisions_,
                              printDecisions_, viewDecisions_, viewReport_, history_,
                              txtSavedFolder_, openFolder_};
    // Chains neighbours pairwise starting from index 1: ten controls give nine setTabOrder calls,
    // each placing order[i] right after order[i − 1].
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void FrmMain::OnEnterDecisions() {
    // Cleared before the decision screen opens, so a true left by an earlier correction does not
    // carry into fresh entry.
    context_.globals.Session.CorrectingDecisions = false;
    context_.screens.Show(ScreenId::Decision1);
}

void FrmMain::OnCorrectDecisions() {
    // If the team's decisions cannot be loaded, the flag stays as it was and the menu stays up.
    if (!LoadTeamDecisions(context_.globals, context_.dialogs, context_.screens)) {
        return;
    }
    context_.globals.Session.CorrectingDecisions = true;
    // The menu only steps aside when there is a decision screen to go to.
    if (context_.screens.Show(ScreenId::Decision1) != nullptr) {
        context_.screens.Hide(ScreenId::Main);
    }
}

void FrmMain::OnExit() {
    context_.screens.ExitProgram();
}

void FrmMain::OnPrintDecisions() {
    // The boolean result is not used here. The viewing handler uses it to decide whether to open a
    // viewer.
    PrintDecisions(context_.globals, context_.dialogs, context_.screens, context_.printDestination);
}

void FrmMain::OnPrintReport() {
    // Only a Failure is caught. Its number is kept and its description is extended with the advice
    // to return to the configuration screen.
    try {
        PrintReport(context_.globals, context_.dialogs, context_.screens,
                    context_.printDestination);
    } catch (const Failure& failure) {
        ReportFailure(context_.dialogs, context_.screens,
                      Failure(failure.Number(),
                              failure.Description() + kLineBreak +
                                  QStringLiteral("You are being returned to the configuration "
                                                 "screen to check the location of your data "
                                                 "files.")));
        // The menu is unloaded before the configuration screen is shown, so the run carries on
        // from configuration without the menu.
        context_.screens.Unload(ScreenId::Main);
        context_.screens.Show(ScreenId::ConfigFiles);
    }
}

void FrmMain::OnViewDecisions() {
    // Collects the printout in memory. The viewer opens only when PrintDecisions returns true.
    RecordingDestination recording;
    if (PrintDecisions(context_.globals, context_.dialogs, context_.screens, recording)) {
        ShowViewer(recording);
    }
}

void FrmMain::OnViewReport() {
    RecordingDestination recording;
    // Lays the report out for the screen rather than for paper, into the recording.
    if (LayOutReportForScreen(context_.globals, context_.dialogs, context_.screens, recording)) {
        ShowViewer(recording);
    }
}

void FrmMain::ShowViewer(const RecordingDestination& recording) {
    // Parented to the menu, so Qt deletes the viewer along with it. It receives the recorded
    // printout, the document's name and the session's file location.
    auto* viewer = new PrintoutViewer({recording.Printout(), recording.Setup().documentName,
                                       context_.globals.Session.FileLocation},
                                      context_.dialogs, context_.printDestination, this);
    viewer->show();
    // raise and activateWindow bring the new window in front of the menu and give it the keyboard.
    viewer->raise();
    viewer->activateWindow();
}

// Read afresh each time: results files may have come in since.
void FrmMain::OnShowHistory() {
    context_.screens.Unload(ScreenId::History);
    context_.screens.Show(ScreenId::History);
}

void FrmMain::setVisible(bool visible) {
    if (visible) {
        // Refreshed before the base class shows the window, so the panel appears with the latest
        // save already in it.
        ShowSavedFile();
    }
    ScreenWindow::setVisible(visible);
}

void FrmMain::ShowSavedFile() {
    const SeenDecisionFiles& seen = context_.globals.DecisionFilesSeen;
    QString folder;
    // Before any save in the run, the panel shows the team's folder from the session, with
    // redundant separators and dots removed.
    if (seen.lastSaved.isEmpty()) {
        lblSavedFile_->setText(QStringLiteral("Your team's files are in this folder:"));
        folder = QDir::cleanPath(context_.globals.Session.FileLocation);
    } else {
        const QFileInfo saved(seen.lastSaved);
        // After a save, the panel shows the file's name and when it was saved, and the folder
        // comes from the saved path.
        lblSavedFile_->setText(QStringLiteral("Your decisions were saved as ") + saved.fileName() +
                               QLatin1Char(' ') + OnDayAtTimeText(seen.lastSavedAt) +
                               QStringLiteral(" in this folder:"));
        folder = saved.path();
    }
    // Shown with the platform's separators. Putting the cursor at 0 keeps the start of a long path
    // in view, and the tooltip holds the whole path.
    txtSavedFolder_->setText(QDir::toNativeSeparators(folder));
    txtSavedFolder_->setCursorPosition(0);
    txtSavedFolder_->setToolTip(txtSavedFolder_->text());
    TieLabel(*lblSavedFile_, *txtSavedFolder_);
}

void FrmMain::OnOpenFolder() {
    const QString folder = txtSavedFolder_->text();
    QString trouble;
    // Only the first problem is reported: a missing folder is caught before any file manager is
    // asked to open it.
    if (!QFileInfo(folder).isDir()) {
        trouble = QStringLiteral("The folder ") + folder + QStringLiteral(" was not found.");
    } else if (!context_.dialogs.OpenFolder(QDir::fromNativeSeparators(folder))) {
        trouble = QStringLiteral("The desktop has no file manager that opens the folder ") +
                  folder + QLatin1Char('.');
    }
    if (!trouble.isEmpty()) {
        context_.dialogs.ShowMessage(
            {trouble, QStringLiteral("Open Folder"), MessageIcon::Error, MessageButtons::Ok});
    }
}
