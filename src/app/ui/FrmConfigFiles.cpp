/*
 * The configuration screen is where the user chooses the industry, the period, the company and the
 * place of the team's files before the main screen. Each list writes its choice into the session
 * as soon as it is activated. Load runs the first three handlers once, so the session starts at
 * the first entry of each list, and the location is left unchosen. showEvent sets the lists back
 * from the session each time the screen is shown. Picking the browse entry swaps this screen for
 * the browse screen. Continue checks that a location is chosen, creates the history folder when it
 * is chosen and missing, and shows the main screen.
 */
#include "app/ui/FrmConfigFiles.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStringList>

#include "base/Dialogs.h"
#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ReportErrorHandler.h"
#include "base/platform/Platform.h"
#include "base/ui/AppContext.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"
#include "base/ui/SpokenNames.h"

namespace {

// Leaving out O gives 25 letters.
QStringList IndustryLetters() {
    QStringList letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'O') {
            letters.append(QString(QLatin1Char(letter)));
        }
    }
    return letters;
}

// A last below 1 gives an empty list.
QStringList OneTo(int last) {
    QStringList numbers;
    for (int number = 1; number <= last; ++number) {
        numbers.append(QString::number(number));
    }
    return numbers;
}

// Shows text as the list's choice without running its handler; a value that
// the list does not offer (a later period that a results file brought) is
// added at its end.
void ShowChoice(QComboBox& list, const QString& text) {
    // findText matches exactly and with case. The second findText therefore finds an entry that
    // was just added, so the index is never -1. For example, a period "14" missing from a list of
    // 1 to 12 is appended and then selected.
    if (list.findText(text) < 0) {
        list.addItem(text);
    }
    list.setCurrentIndex(list.findText(text));
}

void ConnectClick(QComboBox* list, FrmConfigFiles* screen, void (FrmConfigFiles::*handler)()) {
    // Only the user's choice fires activated, and the handler runs through Reporting.
    QObject::connect(list, &QComboBox::activated, screen, Reporting(screen, handler));
}

}  // namespace

FrmConfigFiles::FrmConfigFiles(AppContext& context)
    : ScreenWindow({.name = ConfigurationScreen::kScreen,
                    .caption = QStringLiteral("Set Your Configuration for this session"),
                    .widthTwips = 5700,
                    .heightTwips = 4740,
                    .background = kScreenGrey}),
      context_(context) {
    AddLabel(*this, ConfigurationScreen::kHeading, QRect(1080, 240, 3615, 615),
             QStringLiteral("    ENTER INFORMATION FOR THIS SESSION"),
             {.background = kPink, .bordered = true, .centred = true, .font = BoldFont96()});
    // The row tops 1080, 1560 and 2040 put the three rows 480 twips apart.
    cboIndustry_ = AddSessionList(
        {ConfigurationScreen::kIndustryLabel, QStringLiteral(" Enter Industry (A,B,C...) >>"),
         ConfigurationScreen::kIndustry, 1080},
        IndustryLetters(), &FrmConfigFiles::OnIndustryClick);
    cboPeriod_ =
        AddSessionList({ConfigurationScreen::kPeriodLabel, QStringLiteral(" Enter Period # >>>"),
                        ConfigurationScreen::kPeriod, 1560},
                       OneTo(kLastPeriod), &FrmConfigFiles::OnPeriodClick);
    cboNC_ =
        AddSessionList({ConfigurationScreen::kCompanyLabel, QStringLiteral("Company Number >>>"),
                        ConfigurationScreen::kCompany, 2040},
                       OneTo(kLastCompany), &FrmConfigFiles::OnCompanyClick);
    AddLocationList();
    AddButtons();
    SetTabOrder();
    Load();
    cboIndustry_->setFocus();
}

// A label in bold 7.8 and, beside it at the same top, the list that it names,
// whose choice runs onClick.
QComboBox* FrmConfigFiles::AddSessionList(const SessionRow& row, const QStringList& entries,
                                          void (FrmConfigFiles::*onClick)()) {
    QLabel* label = AddLabel(*this, row.labelName, QRect(480, row.top, 2415, 315), row.labelText,
                             {.background = kCream, .bordered = true, .font = BoldFont78()});
    // The list starts at 3120 twips, just right of the label, which ends at 2895.
    QComboBox* list = AddList(*this, row.listName, QRect(3120, row.top, 975, 315), entries);
    TieLabel(*label, *list);
    ConnectClick(list, this, onClick);
    return list;
}

// The places of the team's files, with the advice below them.
void FrmConfigFiles::AddLocationList() {
    QLabel* location =
        AddLabel(*this, ConfigurationScreen::kLocationLabel, QRect(480, 2640, 2895, 500),
                 LocationListHint(), {.background = kCream, .bordered = true});
    const FixedLocations& locations = context_.locations;
    // The browse entry is matched by its text in OnLocationClick and OnContinue, so its place in
    // this order does not matter to them.
    cboStudentDecisions_ =
        AddList(*this, ConfigurationScreen::kLocation, QRect(3480, 2760, 1695, 315),
                {locations.historyFolder, locations.removableFolder, kBrowseForFiles,
                 locations.sharedFolder});
    // The paths are longer than the list is wide: its drop-down shows them whole,
    // with a little room after the longest.
    cboStudentDecisions_->view()->setMinimumWidth(
        cboStudentDecisions_->view()->sizeHintForColumn(0) + TwipsToPixels(300));
    TieLabel(*location, *cboStudentDecisions_);
    QLabel* locationAdvice =
        AddLabel(*this, ConfigurationScreen::kLocationAdvice, QRect(480, 3360, 3015, 735),
                 QStringLiteral("If you receive an ERROR message \"File not found,\" or \"Bad "
                                "File Name,\" check the file location you entered above."),
                 {.background = kPink, .bordered = true, .centred = true});
    cboStudentDecisions_->setAccessibleDescription(SpokenText(locationAdvice->text()));
    ConnectClick(cboStudentDecisions_, this, &FrmConfigFiles::OnLocationClick);
}

void FrmConfigFiles::AddButtons() {
    exitButton_ = AddButton(*this, ConfigurationScreen::kExit, QRect(480, 4200, 1215, 375),
                            QStringLiteral("Exit Program"), std::nullopt, SystemMenuColour());
    continueButton_ =
        AddButton(*this, ConfigurationScreen::kContinue, QRect(2760, 4200, 2535, 375),
                  QStringLiteral("C O N T I N U E"), BoldFont96(), SystemMenuColour());
    // As the default button, Continue answers Enter anywhere on the screen.
    continueButton_->setDefault(true);
    connect(continueButton_, &QPushButton::clicked, this,
            Reporting(this, &FrmConfigFiles::OnContinue));
    connect(exitButton_, &QPushButton::clicked, this,
            Reporting([this] { context_.screens.ExitProgram(); }));
}

void FrmConfigFiles::SetTabOrder() {
    setTabOrder(cboIndustry_, cboPeriod_);
    setTabOrder(cboPeriod_, cboNC_);
    setTabOrder(cboNC_, cboStudentDecisions_);
    setTabOrder(cboStudentDecisions_, continueButton_);
    setTabOrder(continueButton_, exitButton_);
}

// Choosing from the program runs the same handlers as the user's choice; the
// location stays unchosen.
void FrmConfigFiles::Load() {
    // setCurrentIndex does not fire activated, so each handler is called directly to copy the
    // first entry into the session.
    cboIndustry_->setCurrentIndex(0);
    OnIndustryClick();
    cboPeriod_->setCurrentIndex(0);
    OnPeriodClick();
    cboNC_->setCurrentIndex(0);
    OnCompanyClick();
    // The blocker keeps the index change from counting as a choice, and -1 leaves the list blank.
    // OnContinue then refuses to go on until the user picks a location.
    const QSignalBlocker blocker(cboStudentDecisions_);
    cboStudentDecisions_->setCurrentIndex(-1);
}

// The screen is shown again after the session has run on: a results file sets
// the industry and period, a decision file the period and company.
void FrmConfigFiles::showEvent(QShowEvent* event) {
    const SessionState& session = context_.globals.Session;
    // The session may hold values that the lists lack, and ShowChoice adds those values.
    ShowChoice(*cboIndustry_, session.Industry);
    ShowChoice(*cboPeriod_, QString::number(session.Period));
    ShowChoice(*cboNC_, QString::number(session.CompanyNo));
    // The lists are updated before the base show runs.
    ScreenWindow::showEvent(event);
}

void FrmConfigFiles::OnIndustryClick() {
    context_.globals.Session.Industry = cboIndustry_->currentText();
}

void FrmConfigFiles::OnPeriodClick() {
    context_.globals.Session.Period = cboPeriod_->currentText().toShort();
}

void FrmConfigFiles::OnCompanyClick() {
    context_.globals.Session.CompanyNo = cboNC_->currentText().toShort();
}

void FrmConfigFiles::OnLocationClick() {
    const QString chosen = cboStudentDecisions_->currentText();
    // The tooltip shows the whole path, which is wider than the closed list.
    cboStudentDecisions_->setToolTip(chosen);
    if (chosen != kBrowseForFiles) {
        context_.globals.Session.FileLocation = chosen;
        return;
    }
    // The flag tells the browse screen that its choice should replace the file location.
    context_.screens.Hide(ScreenId::ConfigFiles);
    context_.globals.Session.BrowseForDecisions = true;
    context_.screens.Show(ScreenId::Browse);
}

void FrmConfigFiles::OnContinue() {
    const QString chosen = cboStudentDecisions_->currentText();
    // Both the session's location and the list's text must be non-blank. Right after Load, the
    // blank list stops the screen here even if the session already holds a location.
    if (context_.globals.Session.FileLocation.trimmed().isEmpty() || chosen.trimmed().isEmpty()) {
        context_.dialogs.ShowMessage(
            {QStringLiteral("Pick the location of your files before continuing"), kProgramTitle,
             MessageIcon::Error, MessageButtons::Ok});
        return;
    }
    try {
        // Only the history folder is created here. Any other chosen place is used as it is.
        if (chosen == context_.locations.historyFolder) {
            MakeHistoryFolder(chosen);
        }
    } catch (const Failure& failure) {
        // A failure other than FileNotFound is reported and keeps this screen up. FileNotFound
        // warns the user and then carries on to the main screen whatever the answer.
        if (failure.Number() != FailureNumber::FileNotFound) {
            ReportFailure(context_.dialogs, context_.screens, failure);
            return;
        }
        AskToContinueWithoutFile(chosen);
    }
    // The main screen is shown before this one is hidden.
    context_.screens.Show(ScreenId::Main);
    context_.screens.Hide(ScreenId::ConfigFiles);
}

void FrmConfigFiles::MakeHistoryFolder(const QString& folder) {
    // If the folder already exists, no message is shown.
    if (QFileInfo(folder).isDir()) {
        return;
    }
    MakeFolder(folder);
    // The message appears only after MakeFolder has returned without throwing.
    context_.dialogs.ShowMessage({folder + QStringLiteral(" Directory has been created"),
                                  QStringLiteral("A new Directory has been created"),
                                  MessageIcon::Error, MessageButtons::Ok});
}

// The answer changes nothing: the user is only warned before going on.
void FrmConfigFiles::AskToContinueWithoutFile(const QString& location) {
    const QStringList lines{QStringLiteral("File: ") + location, QStringLiteral(" Cannot be found"),
                            QStringLiteral("This will prohibit some major functions. "),
                            QStringLiteral("Continue ?")};
    context_.dialogs.ShowMessage({lines.join(kLineBreak), QStringLiteral("ERROR"),
                                  MessageIcon::Error, MessageButtons::YesNo});
}
