/*
 * Drives the browse-for-folder screen through ScreenFixture. Choosing "BROWSE For Files" in the
 * configuration screen's location list hides that screen and opens FrmBrowse. The helpers find
 * controls by object name, open a folder by activating its folder-list entry (matched on the path
 * held in Qt::UserRole), and read the label that shows the location. The tests cover the opening
 * state and layout, how a chosen folder becomes Session().FileLocation with a closing native
 * separator, the listing of subfolders and files, the error for a folder removed after it was
 * listed, use by keys alone, and Cancel. SettleUnloads runs after Choose or Cancel, before the
 * tests check that the screen is unloaded.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ui/FrmBrowse.h"
#include "app/ui/FrmConfigFiles.h"
#include "support/ui/ScreenFixture.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

// The location-list entry that opens the browse screen. The list still shows this entry after a
// folder has been chosen.
const QString kBrowse = QStringLiteral("BROWSE For Files");

class BrowseScreenTest : public ScreenFixture {
protected:
    // StartToConfiguration must come first, so that the configuration screen exists when its
    // location list is set.
    void OpenBrowse() {
        StartToConfiguration();
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, kBrowse);
    }

    // The tests compare this with nullptr before using it.
    FrmBrowse* Browse() { return screens_.LoadedAs<FrmBrowse>(ScreenId::Browse); }

    // Double-clicks the folder's entry in the folder list.
    void OpenFromFolderList(const QString& folder) {
        // Entries are matched on their Qt::UserRole path, not on their shown text, which is only
        // the folder's name (for example "Teams"). The helper emits itemActivated as a
        // double-click would.
        auto* list = Find<QListWidget>(ScreenId::Browse, BrowseScreen::kFolders);
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->count(); ++i) {
            if (list->item(i)->data(Qt::UserRole).toString() == folder) {
                emit list->itemActivated(list->item(i));
                return;
            }
        }
        // ASSERT and FAIL in a void helper end only the helper, not the test that called it. The
        // caller's later checks then show the effect.
        FAIL() << "folder not listed: " << folder.toStdString();
    }

    // The root of the drive or file system that holds folder.
    static QString RootOf(const QString& folder) {
        // cdUp fails once there is no parent left, so the loop leaves dir at the root, for example
        // "/" or "C:/".
        QDir dir(folder);
        while (dir.cdUp()) {
        }
        return dir.absolutePath();
    }

    // Empty when the label is not found.
    QString ShownLocation() {
        auto* label = Find<QLabel>(ScreenId::Browse, BrowseScreen::kFolderPath);
        return label ? label->text() : QString();
    }

    // Collects the trimmed text of each entry. A null list gives an empty list, so a missing list
    // shows up as a mismatch rather than a crash.
    static QStringList Entries(const QListWidget* list) {
        QStringList entries;
        for (int i = 0; list && i < list->count(); ++i) {
            entries << list->item(i)->text().trimmed();
        }
        return entries;
    }
};

// The fresh screen sets BrowseForDecisions, leaves the location empty, and starts at the process's
// current folder. Its file list can neither be selected nor reached with Tab.
TEST_F(BrowseScreenTest, ChoosingBrowseHidesTheConfigurationAndOpensIt) {
    OpenBrowse();
    EXPECT_TRUE(Session().BrowseForDecisions);
    EXPECT_FALSE(screens_.IsVisible(ScreenId::ConfigFiles));
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Browse));
    EXPECT_EQ(Session().FileLocation, QString());
    EXPECT_EQ(ShownLocation(), QString());
    EXPECT_EQ(Browse()->CurrentFolder(), QDir::currentPath());
    auto* drives = Find<QComboBox>(ScreenId::Browse, BrowseScreen::kDrives);
    ASSERT_NE(drives, nullptr);
    EXPECT_GT(drives->count(), 0);
    auto* files = Find<QListWidget>(ScreenId::Browse, BrowseScreen::kFiles);
    ASSERT_NE(files, nullptr);
    EXPECT_EQ(files->selectionMode(), QAbstractItemView::NoSelection);
    EXPECT_FALSE(files->focusPolicy() & Qt::TabFocus);
    // The system's own text, its spelling included.
    const LayoutRow buttons[] = {
        {BrowseScreen::kCancel, {120, 4080, 975, 375}, "Cancel"},
        {BrowseScreen::kChoose, {1680, 4080, 2655, 375}, "Choose the Highted Folder"},
    };
    ExpectLayout(*Browse(), buttons);
}

// The chosen folder becomes the file location with a closing separator ("/",
// or "\" on Windows); the root has one already.
struct PathRow {
    // The folder is given relative to Home(). Home() plus expectedInHome is the expected location
    // before separators are made native.
    const char* name;
    const char* folderInHome;  // null: the root
    const char* expectedInHome;
};

class BrowsePathRule : public BrowseScreenTest, public testing::WithParamInterface<PathRow> {};

// In the Root row, folder and expected are both the root of the current folder's drive, because a
// root already ends in a separator. In the "Teams" row, the expected location gains a closing "/",
// and toNativeSeparators then turns that into "\" on Windows.
TEST_P(BrowsePathRule, ChooseSetsTheLocationAndContinueAcceptsIt) {
    const PathRow& row = GetParam();
    // The folder list starts at the current folder, on its drive.
    QString folder = RootOf(QDir::currentPath());
    QString expected = folder;
    if (row.folderInHome != nullptr) {
        folder = Home() + QString::fromLatin1(row.folderInHome);
        expected = Home() + QString::fromLatin1(row.expectedInHome);
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    OpenBrowse();
    ASSERT_NE(Browse(), nullptr);
    // The folder list starts with the chain of folders down from the root.
    if (row.folderInHome != nullptr) {
        // Opening the parent first puts the target in the folder list as a subfolder.
        // QFileInfo::path drops the last part, so Home()+"Teams/B" gives Home()+"Teams".
        Browse()->OpenFolder(QFileInfo(folder).path());
    }
    OpenFromFolderList(folder);
    expected = QDir::toNativeSeparators(expected);
    EXPECT_EQ(ShownLocation(), expected);

    // Choose stores the location, unloads the browse screen and shows the configuration screen
    // again, with kBrowse still chosen. CONTINUE then accepts the location with no message and
    // shows Main.
    Click(ScreenId::Browse, BrowseScreen::kChoose);
    SettleUnloads();
    EXPECT_EQ(Session().FileLocation, expected);
    EXPECT_EQ(screens_.Loaded(ScreenId::Browse), nullptr);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    auto* location = Find<QComboBox>(ScreenId::ConfigFiles, ConfigurationScreen::kLocation);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->currentText(), kBrowse);

    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
}

INSTANTIATE_TEST_SUITE_P(Folders, BrowsePathRule,
                         testing::Values(PathRow{"Root", nullptr, nullptr},
                                         PathRow{"Folder", "Teams", "Teams/"},
                                         PathRow{"NestedFolder", "Teams/B", "Teams/B/"}),
                         [](const testing::TestParamInfo<PathRow>& info) {
                             return info.param.name;
                         });

// Creates Teams with one subfolder, Period2, and two empty files. It then opens Home() so that
// Teams appears in the folder list.
TEST_F(BrowseScreenTest, OpeningAFolderListsItsSubfoldersAndFiles) {
    const QString teams = Home() + QStringLiteral("Teams");
    ASSERT_TRUE(QDir().mkpath(teams + QStringLiteral("/Period2")));
    for (const char* name : {"Team3.B2", "DATA3.B2"}) {
        QFile file(teams + QLatin1Char('/') + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    OpenBrowse();
    ASSERT_NE(Browse(), nullptr);
    Browse()->OpenFolder(Home());
    OpenFromFolderList(teams);

    const QStringList folders =
        Entries(Find<QListWidget>(ScreenId::Browse, BrowseScreen::kFolders));
    // The folder list runs from the native root down to the opened folder and then lists its
    // subfolders. Teams is opened and Period2 is its only subfolder, so these two come last. The
    // files are expected in the order DATA3.B2, Team3.B2.
    ASSERT_GE(folders.size(), 2);
    EXPECT_EQ(folders.first(), QDir::toNativeSeparators(RootOf(Home())));
    EXPECT_EQ(folders.mid(folders.size() - 2),
              (QStringList{QStringLiteral("Teams"), QStringLiteral("Period2")}));
    EXPECT_EQ(Entries(Find<QListWidget>(ScreenId::Browse, BrowseScreen::kFiles)),
              (QStringList{QStringLiteral("DATA3.B2"), QStringLiteral("Team3.B2")}));
}

// The folder is listed first and removed afterwards, so activating its entry hits a folder that is
// gone. The error message names the folder with native separators, and the shown location stays as
// it was.
TEST_F(BrowseScreenTest, AFolderThatIsGoneGivesABrowseErrorAndKeepsTheCurrentFolder) {
    const QString gone = Home() + QStringLiteral("Gone");
    ASSERT_TRUE(QDir().mkpath(gone));
    OpenBrowse();
    ASSERT_NE(Browse(), nullptr);
    Browse()->OpenFolder(Home());
    const QString before = ShownLocation();
    ASSERT_TRUE(QDir(gone).removeRecursively());
    // The answer is queued before the activation, because the message box is raised during the
    // activation.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    OpenFromFolderList(gone);

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Browse Error"));
    EXPECT_EQ(dialogs_.Messages()[0].icon, MessageIcon::Error);
    EXPECT_TRUE(dialogs_.Messages()[0].text.contains(QDir::toNativeSeparators(gone)))
        << dialogs_.Messages()[0].text.toStdString();
    EXPECT_EQ(ShownLocation(), before);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Browse));
}

// With keys alone: into the folder list and out again, a folder opened with
// the arrow keys and Enter, then chosen; Tab leaves every list.
TEST_F(BrowseScreenTest, KeysAloneOpenAFolderAndChooseIt) {
    const QString teams = Home() + QStringLiteral("Teams");
    ASSERT_TRUE(QDir().mkpath(teams));
    OpenBrowse();
    ASSERT_NE(Browse(), nullptr);
    Browse()->OpenFolder(Home());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Browse()));
    // Each key goes to whatever widget has the focus at the moment of the press, so the keys
    // follow the focus.
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };
    // Focus starts on the drive list. Down and Return open the first subfolder, which shows
    // "Teams" with a separator, and Return leaves the focus in the folder list.
    ASSERT_EQ(focused(), BrowseScreen::kDrives);
    press(Qt::Key_Tab);
    ASSERT_EQ(focused(), BrowseScreen::kFolders);
    press(Qt::Key_Down);  // from the home folder to its first subfolder
    press(Qt::Key_Return);
    EXPECT_EQ(ShownLocation(), QDir::toNativeSeparators(teams + QLatin1Char('/')));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Browse)) << "Enter only opened the folder";
    EXPECT_EQ(focused(), BrowseScreen::kFolders);

    // The ring leaves out the file list, since that list has no Tab focus. Shift+Tab then steps
    // back to Choose, and Space presses it.
    const QStringList ring{BrowseScreen::kChoose, BrowseScreen::kCancel, BrowseScreen::kDrives,
                           BrowseScreen::kFolders};
    for (const QString& next : ring) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), next);
    }
    for (const QString& previous :
         QStringList{BrowseScreen::kDrives, BrowseScreen::kCancel, BrowseScreen::kChoose}) {
        press(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), previous);
    }
    press(Qt::Key_Space);
    SettleUnloads();
    EXPECT_EQ(Session().FileLocation, QDir::toNativeSeparators(teams + QLatin1Char('/')));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
}

// Cancel leaves the location as it was: still empty, so CONTINUE refuses,
// or the earlier choice.
class BrowseCancel : public BrowseScreenTest, public testing::WithParamInterface<bool> {};

// With the parameter true, the shared folder is chosen first. After Cancel, CONTINUE shows no
// message and opens Main. With it false, the location stays empty, so CONTINUE raises one message
// (answered Ok in advance) and Main stays hidden.
TEST_P(BrowseCancel, LeavesTheLocationUnchanged) {
    const bool chosenBefore = GetParam();
    StartToConfiguration();
    if (chosenBefore) {
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation,
               context_.locations.sharedFolder);
    }
    const QString before = Session().FileLocation;
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, kBrowse);
    ASSERT_NE(Browse(), nullptr);
    Browse()->OpenFolder(Home());
    Click(ScreenId::Browse, BrowseScreen::kCancel);
    SettleUnloads();

    EXPECT_EQ(Session().FileLocation, before);
    EXPECT_EQ(screens_.Loaded(ScreenId::Browse), nullptr);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    if (!chosenBefore) {
        dialogs_.AnswerMessage(MessageAnswer::Ok);
    }
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
    EXPECT_EQ(dialogs_.Messages().size(), chosenBefore ? 0u : 1u);
    EXPECT_EQ(screens_.IsVisible(ScreenId::Main), chosenBefore);
}

// The instances are named "ChosenBefore" and "NoneBefore".
INSTANTIATE_TEST_SUITE_P(Locations, BrowseCancel, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "ChosenBefore" : "NoneBefore";
                         });

}  // namespace
