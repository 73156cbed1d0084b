/*
 * Tests the student main menu through the shared screen fixture: reaching it from the
 * configuration screen, the load step that sets the incident letters, and what each button does
 * with company 3's decision file when it is missing, damaged or stored. The menu's layout in twips
 * and the box and button for the team's folder are checked too. StoredDecisions writes a decision
 * file under a name and then clears that name in memory, so a button that reads the file proves it
 * by bringing the name back. Parameterised suites repeat the same checks for each button that
 * reads the decision file.
 */
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "base/SessionState.h"
#include "decisions/DecisionFile.h"
#include "printing/MemoryDestination.h"
#include "printing/ui/PrintoutViewer.h"
#include "reports/DecisionRecap.h"
#include "support/ui/ScreenFixture.h"
#include "support/ui/ScreenLayoutCheck.h"
#include "support/ui/ViewedPages.h"

namespace {

class MainMenuTest : public ScreenFixture {
protected:
    // Industry B, period 2, company 3 in the shared folder, on the menu.
    void StartToMenuAsCompany3() {
        // The folder must exist before it is chosen as the location.
        ASSERT_TRUE(QDir().mkpath(context_.locations.sharedFolder));
        StartToConfiguration();
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kIndustry, QStringLiteral("B"));
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kCompany, QStringLiteral("3"));
        StartToMenuFromConfiguration(QStringLiteral("2"));
    }

    void StartToMenuFromConfiguration(const QString& period) {
        // Period and location are chosen after industry and company, and Continue comes last.
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod, period);
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation,
               context_.locations.sharedFolder);
        Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));
    }

    // Named from StartToMenuAsCompany3's choices: team 3, industry B, period 2.
    QString Team3File() const { return context_.locations.sharedFolder + "Team3.B2"; }

    // On the menu as company 3 with Team3.B2 holding bytes; presses button.
    void PressWithTeam3File(const QByteArray& bytes, const QString& button) {
        UseStandInDecisionScreen();
        StartToMenuAsCompany3();
        QFile file(Team3File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        // Answers the message the written bytes are expected to raise, before the click raises it.
        dialogs_.AnswerMessage(MessageAnswer::Ok);
        Click(ScreenId::Main, button);
    }
};

// name becomes the test name's suffix; period and letters are Latin-1 text.
struct IncidentRow {
    const char* name;
    const char* period;
    const char* letters;
};

class MenuLoadStep : public ScreenFixture, public testing::WithParamInterface<IncidentRow> {};

TEST_P(MenuLoadStep, SetsTheIncidentLettersOnlyForPeriodOne) {
    // Set beforehand so the test also shows that loading the menu clears it.
    Session().CorrectingDecisions = true;
    StartToMenu(QString::fromLatin1(GetParam().period), context_.locations.sharedFolder);
    EXPECT_EQ(Session().IncidentLetters, QString::fromLatin1(GetParam().letters));
    EXPECT_FALSE(Session().CorrectingDecisions);
}

INSTANTIATE_TEST_SUITE_P(Periods, MenuLoadStep,
                         testing::Values(IncidentRow{"PeriodOne", "1", "ABCDEFGHIJKLMN"},
                                         IncidentRow{"PeriodTwo", "2", ""}),
                         [](const testing::TestParamInfo<IncidentRow>& info) {
                             return info.param.name;
                         });

TEST_F(MainMenuTest, LoadStepRunsAgainOnlyAfterAnUnload) {
    StartToMenu(QStringLiteral("2"), context_.locations.sharedFolder);
    // Hiding and showing keeps the form loaded, so its load step does not run again and the change
    // to period 1 has no effect. After Unload, Show loads it anew and the load step reads period
    // 1.
    Session().Period = 1;
    screens_.Hide(ScreenId::Main);
    screens_.Show(ScreenId::Main);
    EXPECT_EQ(Session().IncidentLetters, QString());
    screens_.Unload(ScreenId::Main);
    screens_.Show(ScreenId::Main);
    EXPECT_EQ(Session().IncidentLetters, QStringLiteral("ABCDEFGHIJKLMN"));
}

TEST_F(MainMenuTest, EnterDecisionsShowsTheCorporateScreenAndTheMenuStays) {
    UseStandInDecisionScreen();
    StartToMenu(QStringLiteral("1"), context_.locations.sharedFolder);
    Session().CorrectingDecisions = true;
    Click(ScreenId::Main, MainMenu::kEnterDecisions);
    // Enter Decisions clears the correcting flag and, unlike Correct, leaves the menu visible.
    EXPECT_FALSE(Session().CorrectingDecisions);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
}

// Both buttons that need the decision file say so when it is missing.
class MissingDecisionFile : public MainMenuTest, public testing::WithParamInterface<QString> {};

TEST_P(MissingDecisionFile, ShowsTheMessageAndTheMenuStays) {
    UseStandInDecisionScreen();
    StartToMenuAsCompany3();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Main, GetParam());

    // The message's text and title are compared exactly, word for word.
    const MessageBox expected{
        QStringLiteral("Decision file ") + Team3File() + QStringLiteral(" does not exit !"),
        QStringLiteral("File does not exit"), MessageIcon::Error, MessageButtons::Ok};
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{expected});
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision1), nullptr);
    EXPECT_FALSE(Session().CorrectingDecisions);
    EXPECT_EQ(destination_.OpenCount(), 0);
    EXPECT_TRUE(ViewersOver(*screens_.Loaded(ScreenId::Main)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, MissingDecisionFile,
                         testing::Values(MainMenu::kCorrectDecisions, MainMenu::kPrintDecisions,
                                         MainMenu::kViewDecisions),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// A damaged decision file is reported through the error routine; the menu
// stays and nothing goes further.
class DamagedDecisionFile : public MainMenuTest, public testing::WithParamInterface<QString> {};

TEST_P(DamagedDecisionFile, IsReportedAndTheMenuStays) {
    // A one-line file, far shorter than a decision file.
    PressWithTeam3File("3\r\n", GetParam());

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    // The damage is reported by another message than the one for a missing file.
    EXPECT_NE(dialogs_.Messages()[0].title, QStringLiteral("File does not exit"));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision1), nullptr);
    EXPECT_FALSE(Session().CorrectingDecisions);
    EXPECT_EQ(destination_.OpenCount(), 0);
    EXPECT_TRUE(ViewersOver(*screens_.Loaded(ScreenId::Main)).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Buttons, DamagedDecisionFile,
                         testing::Values(MainMenu::kCorrectDecisions, MainMenu::kPrintDecisions,
                                         MainMenu::kViewDecisions),
                         [](const testing::TestParamInfo<QString>& info) {
                             return info.param.toStdString();
                         });

// A decision file that ends early names itself, not the instructor's version.
TEST_P(DamagedDecisionFile, ThatEndsEarlyShowsItsOwnDescription) {
    // Three lines, then the file ends. The message names this file's own path in native separators
    // and the 77 lines it lacked.
    PressWithTeam3File("B\r\n 2             3 \r\n 1500 \r\n", GetParam());

    const MessageBox expected{QStringLiteral("Error Number: 62\r\nInput past end of file: the "
                                             "decision file ") +
                                  QDir::toNativeSeparators(Team3File()) +
                                  QStringLiteral(" ends before its 77 lines are read"),
                              QStringLiteral("Error"), MessageIcon::Error, MessageButtons::Ok};
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{expected});
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(destination_.OpenCount(), 0);
}

class StoredDecisions : public MainMenuTest {
protected:
    void SetUp() override {
        UseStandInDecisionScreen();
        StartToMenuAsCompany3();
        // The name is written into the file and then cleared in memory, so "Alpha" can only come
        // back by reading the file.
        globals_->Decisions.CompanyNames(3) = QStringLiteral("Alpha");
        WriteDecisionFile(*globals_, 3);
        globals_->Decisions.CompanyNames(3) = QString();
    }
};

TEST_F(StoredDecisions, CorrectReadsTheFileOpensTheCorporateScreenAndHidesTheMenu) {
    Click(ScreenId::Main, MainMenu::kCorrectDecisions);
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(globals_->Decisions.CompanyNames(3), QStringLiteral("Alpha"));
    EXPECT_EQ(Session().CompanyNo, 3);
    EXPECT_TRUE(Session().CorrectingDecisions);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    EXPECT_FALSE(screens_.IsVisible(ScreenId::Main));
    // Correct hides the menu but keeps it loaded, unlike Report without a results file, which also
    // keeps it loaded but shows the configuration.
    EXPECT_NE(screens_.Loaded(ScreenId::Main), nullptr);
}

TEST_F(StoredDecisions, PrintReadsTheFileAndPrintsTheRecapWhileTheMenuStays) {
    Click(ScreenId::Main, MainMenu::kPrintDecisions);
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(globals_->Decisions.CompanyNames(3), QStringLiteral("Alpha"));
    EXPECT_EQ(destination_.OpenCount(), 1);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision1), nullptr);
}

// The recap on screen is the recap that prints, page for page, and nothing
// is printed.
TEST_F(StoredDecisions, ViewShowsTheRecapOnScreenAndPrintsNothing) {
    Click(ScreenId::Main, MainMenu::kViewDecisions);
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(destination_.OpenCount(), 0);
    const QList<PrintoutViewer*> viewers = ViewersOver(*screens_.Loaded(ScreenId::Main));
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_TRUE(viewers[0]->isVisible());
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Recap3.B2 - Brav4Student"));

    MemoryDestination text;
    PrintDecisionRecap(text, *globals_);
    const QStringList printed = QString::fromUtf8(text.Text()).split(QLatin1Char('\n'));
    QStringList viewed;
    for (const QStringList& page : ViewedPages(*viewers[0])) {
        // The printed text has each page's lines followed by a form-feed line and ends in a
        // newline. Splitting on '\n' therefore leaves a last empty entry, matched by the empty
        // string added after the loop.
        viewed << page << QStringLiteral("\f");
    }
    viewed << QString();
    EXPECT_EQ(viewed, printed);
}

// The menu's own controls keep their places, sizes and texts in the left
// column; the added ones stand in a right column of the same width, each
// beside the own control it goes with, the saved file beside the advice on
// where the files are; the title is centred over both.
TEST_F(MainMenuTest, AddedControlsStandInAColumnBesideTheMenusOwn) {
    StartToMenuAsCompany3();
    QWidget* screen = screens_.Loaded(ScreenId::Main);
    // Rectangles are x, y, width and height in twips. A null text leaves the caption unchecked.
    const LayoutRow menu[] = {
        {MainMenu::kTitle, {2107, 120, 3495, 600}, "BRAVANTELLE 4th Edition - STUDENT MENU"},
        {MainMenu::kEnterDecisions, {480, 1440, 3000, 372}, "Enter Decisions"},
        {MainMenu::kCorrectDecisions, {480, 1920, 3000, 375}, "Correct Decision(s) Already Made"},
        {MainMenu::kPrintDecisions, {480, 2400, 3000, 375}, "Print Your Decisions"},
        {MainMenu::kResultsAdvice, {240, 2880, 3495, 1095}, nullptr},
        {MainMenu::kPrintReport, {480, 4080, 3000, 375}, "Print the Period's Report"},
        {MainMenu::kExit, {480, 4560, 3000, 375}, "Exit"},
        {MainMenu::kLocationAdvice, {240, 5040, 3495, 855}, nullptr},
        {MainMenu::kViewDecisions, {4215, 2400, 3000, 375}, "View on Screen"},
        {MainMenu::kViewReport, {4215, 4080, 3000, 375}, "View on Screen"},
        {MainMenu::kHistory, {4215, 4560, 3000, 375}, "History and Standings"},
        {MainMenu::kSavedFile, {3975, 5040, 3495, 420}, "Your team's files are in this folder:"},
        {MainMenu::kSavedFolder, {3975, 5565, 1815, 285}, nullptr},
        {MainMenu::kOpenFolder, {5910, 5520, 1560, 375}, "Open Folder"},
    };
    ExpectLayout(*screen, menu);
    const QWidget* title = Find<QWidget>(ScreenId::Main, MainMenu::kTitle);
    ASSERT_NE(title, nullptr);
    // The title's centre must be within one pixel of the screen's centre.
    EXPECT_NEAR(title->geometry().center().x(), screen->width() / 2, 1);
}

class SavedFolder : public MainMenuTest {
protected:
    QString ShownFolder() {
        auto* box = Find<QLineEdit>(ScreenId::Main, MainMenu::kSavedFolder);
        // Empty when the box is missing, so the comparison fails rather than crashing.
        return box != nullptr ? box->text() : QString();
    }
};

TEST_F(SavedFolder, BeforeASaveIsTheTeamsFolderWhichTheButtonOpens) {
    StartToMenuAsCompany3();
    // chopped(1) drops the folder path's trailing separator.
    const QString folder = context_.locations.sharedFolder.chopped(1);
    EXPECT_EQ(ShownFolder(), QDir::toNativeSeparators(folder));
    auto* box = Find<QLineEdit>(ScreenId::Main, MainMenu::kSavedFolder);
    EXPECT_TRUE(box->isReadOnly());
    // The box's accessible name is the text of the label above it.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name),
              QStringLiteral("Your team's files are in this folder:"));
    Click(ScreenId::Main, MainMenu::kOpenFolder);
    EXPECT_EQ(dialogs_.OpenedFolders(), std::vector<QString>{folder});
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(SavedFolder, ThatIsMissingOrThatTheDesktopCannotOpenIsSaid) {
    StartToMenuAsCompany3();
    const QString folder = context_.locations.sharedFolder.chopped(1);
    // The first click finds the folder but the desktop refuses to open it. The folder is then
    // deleted, so the second click reports it missing without asking the desktop, and only one
    // opening is recorded.
    dialogs_.AnswerOpenFolder(false);
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Main, MainMenu::kOpenFolder);
    ASSERT_TRUE(QDir(folder).removeRecursively());
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Main, MainMenu::kOpenFolder);

    EXPECT_EQ(dialogs_.OpenedFolders(), std::vector<QString>{folder}) << "asked only once";
    const std::vector<MessageBox> expected{
        {QStringLiteral("The desktop has no file manager that opens the folder ") +
             QDir::toNativeSeparators(folder) + QLatin1Char('.'),
         QStringLiteral("Open Folder"), MessageIcon::Error, MessageButtons::Ok},
        {QStringLiteral("The folder ") + QDir::toNativeSeparators(folder) +
             QStringLiteral(" was not found."),
         QStringLiteral("Open Folder"), MessageIcon::Error, MessageButtons::Ok}};
    EXPECT_EQ(dialogs_.Messages(), expected);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
}

// No results file: the report run shows error 53 and sends the user to the
// configuration screen; the menu is hidden, not unloaded.
TEST_F(MainMenuTest, ReportWithoutAResultsFileReturnsToTheConfiguration) {
    StartToMenuAsCompany3();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    // No results file was written to the folder, so printing the report fails.
    Click(ScreenId::Main, MainMenu::kPrintReport);

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    const MessageBox& shown = dialogs_.Messages()[0];
    EXPECT_EQ(shown.title, QStringLiteral("Error"));
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Error Number: 53\r\n")));
    EXPECT_TRUE(
        shown.text.endsWith(QStringLiteral("\r\nMake sure the file is in the correct location.")));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_FALSE(screens_.IsVisible(ScreenId::Main));
    // The menu is hidden but stays loaded while the configuration screen shows.
    EXPECT_NE(screens_.Loaded(ScreenId::Main), nullptr);
}

}  // namespace
