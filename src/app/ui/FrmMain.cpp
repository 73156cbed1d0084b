#include "app/ui/FrmMain.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

FrmMain::FrmMain(AppContext& context)
    : ScreenWindow({.name = MainMenu::kScreen,
                    .caption = QStringLiteral("Bravantelle  Student Menu"),
                    .widthTwips = 5640,
                    .heightTwips = 7530,
                    .background = kScreenGrey}),
      context_(context) {
    AddLabel(*this, MainMenu::kTitle, QRect(240, 120, 3495, 600),
             QStringLiteral("BRAVANTELLE 4th Edition - STUDENT MENU"),
             {.background = kYellow, .bordered = true, .centred = true, .font = BoldFont96()});
    QPushButton* enterDecisions =
        AddButton(*this, MainMenu::kEnterDecisions, QRect(480, 1440, 3000, 372),
                  QStringLiteral("Enter Decisions"), BoldFont96(), SystemMenuColour());
    QPushButton* correctDecisions = AddButton(
        *this, MainMenu::kCorrectDecisions, QRect(480, 1920, 3000, 375),
        QStringLiteral("Correct Decision(s) Already Made"), BoldFont78(), SystemMenuColour());
    QPushButton* printDecisions =
        AddButton(*this, MainMenu::kPrintDecisions, QRect(480, 2400, 3000, 375),
                  QStringLiteral("Print Your Decisions"), BoldFont96(), SystemMenuColour());
    AddLabel(*this, MainMenu::kResultsAdvice, QRect(240, 2880, 3495, 1095),
             QStringLiteral("After receiving your results back from the instructor in a file "
                            "named DATA#.IP where # is your team number,  I is the Industry "
                            "designation and P is the period number, you may print your team's "
                            "Report, using the button below."),
             {.background = kCream, .bordered = true, .centred = true});
    QPushButton* printReport =
        AddButton(*this, MainMenu::kPrintReport, QRect(480, 4080, 3000, 375),
                  QStringLiteral("Print the Period's Report"), BoldFont96(), SystemMenuColour());
    QPushButton* exitButton = AddButton(*this, MainMenu::kExit, QRect(480, 4560, 3000, 375),
                                        QStringLiteral("Exit"), BoldFont96(), SystemMenuColour());
    AddLabel(*this, MainMenu::kLocationAdvice, QRect(240, 5040, 3495, 855), MenuLocationAdvice(),
             {.background = kCream, .bordered = true, .centred = true});
    // Added below the form's own controls, which keep their places.
    QPushButton* history =
        AddButton(*this, MainMenu::kHistory, QRect(480, 6000, 3000, 375),
                  QStringLiteral("History and Standings"), BoldFont96(), SystemMenuColour());

    lblSavedFile_ = AddLabel(*this, MainMenu::kSavedFile, QRect(240, 6480, 5160, 480), QString(),
                             {.background = kCream, .bordered = true});
    txtSavedFolder_ =
        AddResultBox(*this, MainMenu::kSavedFolder, QRect(240, 7035, 3240, 285), true);
    QPushButton* openFolder =
        AddButton(*this, MainMenu::kOpenFolder, QRect(3600, 6990, 1800, 375),
                  QStringLiteral("Open Folder"), BoldFont96(), SystemMenuColour());

    QPushButton* viewDecisions = AddViewButton(MainMenu::kViewDecisions, 2400,
                                               QStringLiteral("View Your Decisions on Screen"));
    QPushButton* viewReport = AddViewButton(MainMenu::kViewReport, 4080,
                                            QStringLiteral("View the Period's Report on Screen"));

    connect(enterDecisions, &QPushButton::clicked, this,
            Reporting(this, &FrmMain::OnEnterDecisions));
    connect(correctDecisions, &QPushButton::clicked, this,
            Reporting(this, &FrmMain::OnCorrectDecisions));
    connect(printDecisions, &QPushButton::clicked, this,
            Reporting(this, &FrmMain::OnPrintDecisions));
    connect(printReport, &QPushButton::clicked, this, Reporting(this, &FrmMain::OnPrintReport));
    connect(exitButton, &QPushButton::clicked, this,
            Reporting([this] { context_.screens.ExitProgram(); }));
    connect(viewDecisions, &QPushButton::clicked, this, Reporting(this, &FrmMain::OnViewDecisions));
    connect(viewReport, &QPushButton::clicked, this, Reporting(this, &FrmMain::OnViewReport));
    connect(history, &QPushButton::clicked, this, Reporting(this, &FrmMain::OnShowHistory));
    connect(openFolder, &QPushButton::clicked, this, Reporting(this, &FrmMain::OnOpenFolder));

    setTabOrder(enterDecisions, printReport);
    setTabOrder(printReport, exitButton);
    setTabOrder(exitButton, correctDecisions);
    setTabOrder(correctDecisions, printDecisions);
    setTabOrder(printDecisions, viewDecisions);
    setTabOrder(viewDecisions, viewReport);
    setTabOrder(viewReport, history);
    setTabOrder(history, txtSavedFolder_);
    setTabOrder(txtSavedFolder_, openFolder);
    enterDecisions->setFocus();

    RunMainMenuLoadStep(context_.globals.Session);
}

void FrmMain::OnEnterDecisions() {
    context_.globals.Session.CorrectingDecisions = false;
    context_.screens.Show(ScreenId::Decision1);
}

void FrmMain::OnCorrectDecisions() {
    if (!LoadTeamDecisions(context_.globals, context_.dialogs, context_.screens)) {
        return;
    }
    context_.globals.Session.CorrectingDecisions = true;
    // The menu only steps aside when there is a decision screen to go to.
    if (context_.screens.Show(ScreenId::Decision1) != nullptr) {
        context_.screens.Hide(ScreenId::Main);
    }
}

void FrmMain::OnPrintDecisions() {
    PrintDecisions(context_.globals, context_.dialogs, context_.screens, context_.printDestination);
}

void FrmMain::OnPrintReport() {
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
        context_.screens.Unload(ScreenId::Main);
        context_.screens.Show(ScreenId::ConfigFiles);
    }
}

// Beside the print button at top, the same height.
QPushButton* FrmMain::AddViewButton(const QString& name, int top, const QString& accessibleName) {
    QPushButton* button =
        AddButton(*this, name, QRect(3600, top, 1800, 375), QStringLiteral("View on Screen"),
                  BoldFont96(), SystemMenuColour());
    button->setAccessibleName(accessibleName);
    return button;
}

void FrmMain::OnViewDecisions() {
    RecordingDestination recording;
    if (PrintDecisions(context_.globals, context_.dialogs, context_.screens, recording)) {
        ShowViewer(recording);
    }
}

void FrmMain::OnViewReport() {
    RecordingDestination recording;
    if (LayOutReportForScreen(context_.globals, context_.dialogs, context_.screens, recording)) {
        ShowViewer(recording);
    }
}

void FrmMain::ShowViewer(const RecordingDestination& recording) {
    auto* viewer = new PrintoutViewer({recording.Printout(), recording.Setup().documentName,
                                       context_.globals.Session.FileLocation},
                                      context_.dialogs, context_.printDestination, this);
    viewer->show();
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
        ShowSavedFile();
    }
    ScreenWindow::setVisible(visible);
}

void FrmMain::ShowSavedFile() {
    const SeenDecisionFiles& seen = context_.globals.DecisionFilesSeen;
    QString folder;
    if (seen.lastSaved.isEmpty()) {
        lblSavedFile_->setText(QStringLiteral("Your team's files are in this folder:"));
        folder = QDir::cleanPath(context_.globals.Session.FileLocation);
    } else {
        const QFileInfo saved(seen.lastSaved);
        lblSavedFile_->setText(QStringLiteral("Your decisions were saved as ") + saved.fileName() +
                               QLatin1Char(' ') + OnDayAtTimeText(seen.lastSavedAt) +
                               QStringLiteral(" in this folder:"));
        folder = saved.path();
    }
    txtSavedFolder_->setText(QDir::toNativeSeparators(folder));
    txtSavedFolder_->setCursorPosition(0);
    txtSavedFolder_->setToolTip(txtSavedFolder_->text());
    TieLabel(*lblSavedFile_, *txtSavedFolder_);
}

void FrmMain::OnOpenFolder() {
    const QString folder = txtSavedFolder_->text();
    QString trouble;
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
