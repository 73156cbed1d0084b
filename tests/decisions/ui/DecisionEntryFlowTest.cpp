/*
 * Drives the corporate and SBU decision screens through a fixture that types key by key and clicks
 * buttons. It then checks the screens, the shared decision record in globals_, the menu labels and
 * the bytes of the team's decision file. Each queued dialog answer goes to the next message box
 * that appears, so every test queues its answers, in order, before the click that raises the
 * boxes. The failure tests remove, fill, mount read-only or block the target folder, then check
 * that the SBU entries stay on screen for another try and that any earlier file stays whole.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "app/ui/FrmMain.h"
#include "base/NumberText.h"
#include "decisions/ChangedDecisionFile.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/MountedFolder.h"

namespace {

// Adds to the shared decision fixture only the check of what the menu shows after a save.
class DecisionEntry : public DecisionScreenFixture {
protected:
    // The menu names the saved file, when it changed and its folder.
    void ExpectMenuSays(const QString& file, const QString& folder) {
        // Both controls belong to the main menu, which stays loaded while the decision screens
        // come and go.
        auto* label = Find<QLabel>(ScreenId::Main, MainMenu::kSavedFile);
        auto* box = Find<QLineEdit>(ScreenId::Main, MainMenu::kSavedFolder);
        ASSERT_TRUE(label != nullptr && box != nullptr);
        // The expected text is built from the saved file's real modification time through
        // OnDayAtTimeText, so the check holds whatever time the save ran.
        EXPECT_EQ(label->text(), QStringLiteral("Your decisions were saved as ") +
                                     QFileInfo(file).fileName() + QLatin1Char(' ') +
                                     OnDayAtTimeText(QFileInfo(file).lastModified()) +
                                     QStringLiteral(" in this folder:"));
        // The folder box shows platform separators, so the forward slashes of a Qt path become
        // backslashes on Windows.
        EXPECT_EQ(box->text(), QDir::toNativeSeparators(folder));
    }
};

// The file for industry A, period 2, company 1: the corporate example, SBU 1
// as kSbu1 with its plant in location 4, SBUs 2 to 4 without decisions.
QByteArray ExpectedFile(const char* name) {
    // The first line holds the industry letter.
    QByteArray bytes = "A\r\n";
    // " 2 " padded with blanks to 14 columns, then " 1 ": the period and the company on one line.
    bytes += QByteArray(" 2 ").leftJustified(14, ' ') + " 1 \r\n";
    // The fourteen corporate items, in record order, as kCorporate types them.
    for (const char* value :
         {"100", "0", "0", "10", "1", "50", "0", "0", "0", "0", "0", "31", "2", "0"}) {
        bytes += NumberLine(value);
    }
    // SBU 1's fourteen rows as kSbu1 types them, then the plant location 4 as a fifteenth line.
    for (const char* value :
         {"500", "125", "65", "65", "0", "200", "3", "-2", "2.5", "10", "1", "0", "0", "1", "4"}) {
        bytes += NumberLine(value);
    }
    // SBUs 2 to 4 are 15 zero lines each, 3 × 15 = 45.
    for (int line = 0; line < 45; ++line) {
        bytes += NumberLine("0");
    }
    // The name closes the file in double quotes: 2 header lines + 14 + 15 + 45 + 1 = 77 lines in
    // all.
    return bytes + '"' + name + "\"\r\n";
}

TEST_F(DecisionEntry, EnterDecisionsOpensBlankWithTheMenuStillVisible) {
    // Enter Decisions opens the corporate screen on top of the menu rather than in its place.
    EnterDecisions(2);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    for (int i = 1; i <= 14; ++i) {
        // The trailing << i names the failing box when one of the fourteen is not blank.
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(i)), QString()) << i;
    }
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName), QString());
    EXPECT_EQ(Find<QComboBox>(ScreenId::Decision1, CorporateScreen::kCompany)->currentText(),
              QStringLiteral("1"));
    // Box 13 stays disabled because no incident has been chosen yet.
    EXPECT_FALSE(Box(ScreenId::Decision1, CorporateScreen::Decision(13))->isEnabled());
    EXPECT_EQ(Find<QLabel>(ScreenId::Decision1, CorporateScreen::kMaxIncident)->text(),
              QStringLiteral("0"));
}

TEST_F(DecisionEntry, NextSaveWritesTheDecisionFileAndReturnsToTheMenu) {
    // Choosing the incident first is what lets NEXT pass its check.
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    TypeCorporate(kCorporate);
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Alpha"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    // SettleUnloads lets the pending unload finish, so that Loaded then returns nullptr.
    SettleUnloads();
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision1), nullptr);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    // Item 1 of company 1 now holds kCorporate's first text, 100.
    EXPECT_EQ(globals_->Decisions.CorpDecisions(1, 1), 100);
    EXPECT_EQ(globals_->Decisions.CompanyNames(1), QStringLiteral("Alpha"));

    TypeSbu(1, kSbu1);
    Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("4"));
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();

    // No earlier file exists, so the save asks nothing and shows no error.
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision2), nullptr);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(ReadAll(DecisionFilePath()), ExpectedFile("Alpha"));
    // historyFolder ends in a separator, as DecisionFilePath's plain concatenation shows;
    // chopped(1) drops it because the menu shows the folder without one.
    ExpectMenuSays(DecisionFilePath(), context_.locations.historyFolder.chopped(1));
}

TEST_F(DecisionEntry, BlankNameIsSavedAsTheCompanyNumber) {
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    TypeCorporate(kCorporate);
    // Three blanks count as no name, and the file gets "Company 1" in its place.
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("   "));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    TypeSbu(1, kSbu1);
    Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("4"));
    Click(ScreenId::Decision2, SbuScreen::kSave);
    EXPECT_EQ(ReadAll(DecisionFilePath()), ExpectedFile("Company 1"));
}

TEST_F(DecisionEntry, CorrectingShowsTheStoredValuesAndSavesAgain) {
    StartAtMenu(2);
    // The period 2 file is written before Correct Decisions, which reads it into the screens.
    QFile file(context_.locations.historyFolder + QStringLiteral("Team1.A2"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray stored = ExpectedFile("Alpha");
    // Item 6 is stored as .5 in place of 50, so the screen must show the stored value, 0.5, and
    // not kCorporate's text; typing 50 below brings the bytes back to ExpectedFile.
    stored.replace("\r\n 50 \r\n", "\r\n .5 \r\n");
    file.write(stored);
    file.close();

    Click(ScreenId::Main, MainMenu::kCorrectDecisions);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    // Unlike Enter Decisions, Correct Decisions hides the menu.
    EXPECT_FALSE(screens_.IsVisible(ScreenId::Main));
    const QStringList shown{"100", "0", "0", "10", "1",  "0.5", "0",
                            "0",   "0", "0", "0",  "31", "2",   "0"};
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(i)), shown[i - 1]) << i;
    }
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName), QStringLiteral("Alpha"));
    EXPECT_FALSE(Box(ScreenId::Decision1, CorporateScreen::Decision(13))->isEnabled());

    // The Ok answers the refusal the next click raises: the incident choice does not come back
    // from the file.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].text, QStringLiteral("Incident Order must be selected!"));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));

    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("C"));
    // Restores item 6 to 50, so the saved bytes match ExpectedFile exactly.
    Type(ScreenId::Decision1, CorporateScreen::Decision(6), QStringLiteral("50"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, 1)), kSbu1[k - 1]) << k;
        // Column 3 is SBU 3, whose fifteen lines in the file are all zeros.
        EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, 3)), QStringLiteral("0")) << k;
    }
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QStringLiteral("4"));

    // Drops the incident message so that the save's messages are judged on their own.
    dialogs_.ClearRecord();
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_TRUE(dialogs_.Messages().empty()) << "the run read the file it replaces";
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(ReadAll(DecisionFilePath()), ExpectedFile("Alpha"));
    ExpectMenuSays(DecisionFilePath(), context_.locations.historyFolder.chopped(1));
}

TEST_F(DecisionEntry, StopLeavesTheRecordAsItWas) {
    // Values set before entering show that BACK copies nothing from the screen into the record.
    globals_->Decisions.CorpDecisions(1, 1) = 42;
    globals_->Decisions.CompanyNames(1) = QStringLiteral("Before");
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    TypeCorporate(kCorporate);
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("After"));
    Click(ScreenId::Decision1, CorporateScreen::kBack);
    SettleUnloads();
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision1), nullptr);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_EQ(globals_->Decisions.CorpDecisions(1, 1), 42);
    // Item 12 was typed as 31, yet the record keeps its 0.
    EXPECT_EQ(globals_->Decisions.CorpDecisions(12, 1), 0);
    EXPECT_EQ(globals_->Decisions.CompanyNames(1), QStringLiteral("Before"));
    EXPECT_FALSE(QFile::exists(DecisionFilePath()));
}

// Each test reaches the SBU screen with the same entries, breaks the target folder or file, then
// checks the messages, the kept entries and what lies on disk.
class FailedSave : public DecisionScreenFixture {
protected:
    // Through NEXT to the SBU screen with SBU 1 typed in.
    void ReachSbuScreen() {
        EnterDecisions(2);
        Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
        TypeCorporate(kCorporate);
        Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Alpha"));
        Click(ScreenId::Decision1, CorporateScreen::kNext);
        TypeSbu(1, kSbu1);
        Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("4"));
    }

    // The earlier file is one that this run has not read: Save asks first.
    void AnswerReplaceEarlierFile() { dialogs_.AnswerMessage(MessageAnswer::Yes); }

    void ExpectEntriesKept() {
        // A failed save leaves the SBU screen loaded, with SBU 1's column and the location
        // unchanged.
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
        for (int k = 1; k <= 14; ++k) {
            EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, 1)), kSbu1[k - 1]) << k;
        }
        EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QStringLiteral("4"));
    }
};

TEST_F(FailedSave, MissingFolderIsReportedAndTheEntriesStayForAnotherTry) {
    ReachSbuScreen();
    // The folder disappears after the screens are reached, so only the save meets it.
    ASSERT_TRUE(QDir(context_.locations.historyFolder).removeRecursively());
    // Ok acknowledges the error report, and No answers the YesNo question that follows it.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::No);
    Click(ScreenId::Decision2, SbuScreen::kSave);

    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    // Only the first line of the error text is fixed; the rest is not checked.
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 76\r\n")));
    EXPECT_EQ(dialogs_.Messages()[1].buttons, MessageButtons::YesNo);
    // Enter or Esc keeps the entries: No is the default and the Esc answer.
    EXPECT_EQ(dialogs_.Messages()[1].defaultAnswer, MessageAnswer::No);
    ExpectEntriesKept();

    // With the folder back, a second press of Save succeeds; there is no earlier file, so it
    // raises no question.
    ASSERT_TRUE(QDir().mkpath(context_.locations.historyFolder));
    dialogs_.ClearRecord();
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision2), nullptr);
    EXPECT_EQ(ReadAll(DecisionFilePath()), ExpectedFile("Alpha"));
}

// Yes to the same question abandons the entries: the screen unloads, the menu shows, and no file
// is written.
TEST_F(FailedSave, AnsweringYesReturnsToTheMenuWithoutAFile) {
    ReachSbuScreen();
    ASSERT_TRUE(QDir(context_.locations.historyFolder).removeRecursively());
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision2), nullptr);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_FALSE(QFile::exists(DecisionFilePath()));
}

TEST_F(FailedSave, FullDiskKeepsTheEarlierFileWhole) {
    // A 64 KiB tmpfs; when it cannot be mounted, the test is skipped with the reason that Why
    // gives.
    MountedFolder disk = MountedFolder::Tmpfs(64 * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Why().toStdString();
    }
    ReachSbuScreen();
    // Set after ReachSbuScreen, which starts at the menu with the history folder, so that Save
    // writes to the small disk.
    Session().FileLocation = disk.Location();
    const QByteArray earlier = "earlier decisions\r\n";
    {
        // The inner scope closes the file, so its bytes are written before Fill takes the
        // remaining space.
        QFile file(disk.PathOf(QStringLiteral("Team1.A2")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    ASSERT_TRUE(disk.Fill());
    // Three answers in order: Yes to replace the earlier file, Ok for the error, No to stay on the
    // screen.
    AnswerReplaceEarlierFile();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::No);
    Click(ScreenId::Decision2, SbuScreen::kSave);

    // Exactly the replace question, the error report and the stay-or-leave question.
    ASSERT_EQ(dialogs_.Messages().size(), 3u);
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Replace the decision file?"));
    EXPECT_TRUE(dialogs_.Messages()[1].text.startsWith(QStringLiteral("Error Number: 61\r\n")));
    ExpectEntriesKept();
    EXPECT_EQ(ReadAll(disk.PathOf(QStringLiteral("Team1.A2"))), earlier);
    // QDir::Hidden is included so that a dot-named temporary file would also show up in the list.
    QStringList left = QDir(disk.Location()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    // Only the earlier file and the filler may remain.
    EXPECT_EQ(left, (QStringList{QStringLiteral("Team1.A2"), QStringLiteral("filler")}))
        << "no temporary file is left behind";
}

TEST_F(FailedSave, ReadOnlyFolderKeepsTheEarlierFileWhole) {
    const QByteArray earlier = "earlier decisions\r\n";
    // The read-only mount is created already holding the earlier file.
    MountedFolder folder = MountedFolder::ReadOnly({{QStringLiteral("Team1.A2"), earlier}});
    if (!folder.IsMounted()) {
        GTEST_SKIP() << folder.Why().toStdString();
    }
    ReachSbuScreen();
    Session().FileLocation = folder.Location();
    AnswerReplaceEarlierFile();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::No);
    Click(ScreenId::Decision2, SbuScreen::kSave);

    ASSERT_EQ(dialogs_.Messages().size(), 3u);
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Replace the decision file?"));
    EXPECT_TRUE(dialogs_.Messages()[1].text.startsWith(QStringLiteral("Error Number: 70\r\n")));
    ExpectEntriesKept();
    EXPECT_EQ(ReadAll(folder.PathOf(QStringLiteral("Team1.A2"))), earlier);
    // The read-only folder must still hold only the earlier file.
    EXPECT_EQ(QDir(folder.Location()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Team1.A2")});
}

TEST_F(FailedSave, FileThatCannotBeReplacedIsReported) {
    ReachSbuScreen();
    // A folder holds the decision file's name.
    ASSERT_TRUE(QDir().mkpath(DecisionFilePath()));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::No);
    Click(ScreenId::Decision2, SbuScreen::kSave);

    // Two messages, with no replace question before them: the error report and the stay-or-leave
    // question.
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 75\r\n")));
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Unknown Error"));
    ExpectEntriesKept();
    // The directory survives the failed save.
    EXPECT_TRUE(QFileInfo(DecisionFilePath()).isDir());
    // No file, hidden or not, is left in the history folder.
    EXPECT_EQ(QDir(context_.locations.historyFolder).entryList(QDir::Files | QDir::Hidden),
              QStringList());
}

}  // namespace
