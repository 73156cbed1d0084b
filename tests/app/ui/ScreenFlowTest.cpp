/*
 * Drives the title, configuration and main menu screens through ScreenFixture and checks what each
 * step leaves in Session(). The fixture supplies screens_, dialogs_, context_ with its fixed
 * locations, endRequests_ and step helpers such as StartToConfiguration, StartToMenu, Choose and
 * Click. A test reaches the configuration screen, chooses from its four lists and presses Continue
 * or Exit. Where a click raises a message, the test queues the answer on dialogs_ before the click
 * and compares the recorded messages afterwards. Parameterised suites run one test body over
 * location rows, the two answers to a warning and the two exit buttons.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTextLayout>
#include <QTextOption>

#include <gtest/gtest.h>

#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "base/ui/FixedLocations.h"
#include "base/ui/ScreenLayout.h"
#include "support/ui/ScreenFixture.h"

namespace {

using ScreenFlow = ScreenFixture;

// Whole text of the error raised by Continue when no location has been chosen;
// ContinueWithoutALocationIsRefused compares it in full.
const QString kPickLocation = QStringLiteral("Pick the location of your files before continuing");

// Showing the title loads nothing else. The configuration screen stays unloaded, and the session
// keeps an empty industry and a zero period.
TEST_F(ScreenFlow, StartShowsOnlyTheTitleScreen) {
    screens_.Show(ScreenId::Title);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Title));
    EXPECT_EQ(screens_.Loaded(ScreenId::ConfigFiles), nullptr);
    EXPECT_EQ(Session().Industry, QString());
    EXPECT_EQ(Session().Period, 0);
}

// Continuing from the title unloads the title and shows the configuration screen. Each list shows
// its first entry, except the location list, which shows nothing. The session holds the same
// picks, with an empty file location.
TEST_F(ScreenFlow, ContinueLoadsTheConfigurationWithTheFirstEntriesChosen) {
    StartToConfiguration();
    EXPECT_EQ(screens_.Loaded(ScreenId::Title), nullptr);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    // Each row pairs a list's name constant with the text that list must show; the streamed name
    // tells which list failed.
    const struct {
        const QString& list;
        const char* shown;
    } lists[] = {{ConfigurationScreen::kIndustry, "A"},
                 {ConfigurationScreen::kPeriod, "1"},
                 {ConfigurationScreen::kCompany, "1"},
                 {ConfigurationScreen::kLocation, ""}};
    for (const auto& row : lists) {
        auto* list = Find<QComboBox>(ScreenId::ConfigFiles, row.list);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentText(), QString::fromLatin1(row.shown)) << row.list.toStdString();
    }
    EXPECT_EQ(Session().Industry, QStringLiteral("A"));
    EXPECT_EQ(Session().Period, 1);
    EXPECT_EQ(Session().CompanyNo, 1);
    EXPECT_EQ(Session().FileLocation, QString());
}

// The industry list runs A to Z without O, which is 25 letters; the period and company lists both
// run 1 to 12. The location list holds the fixture's three fixed locations, with the browse entry
// third. No list accepts typed text.
TEST_F(ScreenFlow, ListsHoldTheirEntriesInOrder) {
    StartToConfiguration();
    QStringList letters;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (letter != 'O') {
            letters << QString(QLatin1Char(letter));
        }
    }
    QStringList numbers;
    for (int n = 1; n <= 12; ++n) {
        numbers << QString::number(n);
    }
    // The expected location entries come from the fixture's own FixedLocations, so they follow
    // whatever paths the fixture set up.
    const FixedLocations& fixed = context_.locations;
    const struct {
        const QString& list;
        QStringList entries;
    } lists[] = {
        {ConfigurationScreen::kIndustry, letters},
        {ConfigurationScreen::kPeriod, numbers},
        {ConfigurationScreen::kCompany, numbers},
        {ConfigurationScreen::kLocation,
         {fixed.historyFolder, fixed.removableFolder, QStringLiteral("BROWSE For Files"),
          fixed.sharedFolder}},
    };
    for (const auto& row : lists) {
        auto* list = Find<QComboBox>(ScreenId::ConfigFiles, row.list);
        ASSERT_NE(list, nullptr);
        QStringList entries;
        // Every entry is read back by index, so the comparison covers order and count, not only
        // membership.
        for (int i = 0; i < list->count(); ++i) {
            entries << list->itemText(i);
        }
        EXPECT_EQ(entries, row.entries) << row.list.toStdString();
        EXPECT_FALSE(list->isEditable()) << row.list.toStdString();
    }
}

// The lines that text makes in label's box, wrapped at words as the label
// wraps it, without word joiners.
QStringList WrappedLines(const QLabel& label, const QString& text) {
    QTextLayout layout(text, label.font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // Each line is given the label's content width before the next line is created, so the text
    // breaks where the label's box would break it.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label.contentsRect().width());
        // Word joiners are dropped and edge blanks trimmed, so a line can be compared with plain
        // path text.
        lines << text.mid(line.textStart(), line.textLength()).remove(kWordJoiner).trimmed();
    }
    layout.endLayout();
    return lines;
}

// The hints name the places of this system's location list: on Windows the
// drives A: and C:; elsewhere the removable media under /media, the shared
// folder and the history folder in the home folder (the configuration hint
// has room for the first and the last only).
struct LocationHints {
    // Full text of the configuration screen's location label once the word joiners are removed.
    QString configuration;
    QString history;  // kept whole on its line
    // Expected tail of the menu's advice text, after "Are your files in ".
    QString menuPlaces;
    // Expected result of SystemFixedLocations() on this platform.
    FixedLocations fixed;
};

// On Windows every expected path is a constant. Elsewhere the history folder follows
// QDir::homePath(). The removable folder is taken from SystemFixedLocations() itself because it
// depends on the machine, and the test checks only how it starts.
LocationHints ExpectedHints() {
#ifdef Q_OS_WIN
    return {
        QStringLiteral(" Enter your file location: A:   C:/BravStudentHistory or Browse for it>"),
        QStringLiteral("C:/BravStudentHistory"), QStringLiteral("A: or C:/BravStudentHistory?"),
        FixedLocations{QStringLiteral("C:\\BravStudentHistory\\"), QStringLiteral("A:\\"),
                       QStringLiteral("K:\\")}};
#else
    return {QStringLiteral(
                " Enter your file location: /media   ~/BravStudentHistory or Browse for it>"),
            QStringLiteral("~/BravStudentHistory"),
            QStringLiteral("/media, /mnt or ~/BravStudentHistory?"),
            FixedLocations{QDir::homePath() + QStringLiteral("/BravStudentHistory/"),
                           SystemFixedLocations().removableFolder, QStringLiteral("/mnt/")}};
#endif
}

// Reaches the menu with period 1 and the history folder, then checks three things. Both hint
// labels must hold their expected texts. The history path must stay whole on one wrapped line of
// the configuration label. SystemFixedLocations() must give this platform's expected folders.
TEST_F(ScreenFlow, HintsNameThePlacesOfTheLocationList) {
    const LocationHints expected = ExpectedHints();
    StartToMenu(QStringLiteral("1"), context_.locations.historyFolder);
    auto* configurationHint =
        Find<QLabel>(ScreenId::ConfigFiles, ConfigurationScreen::kLocationLabel);
    auto* menuHint = Find<QLabel>(ScreenId::Main, MainMenu::kLocationAdvice);
    ASSERT_NE(configurationHint, nullptr);
    ASSERT_NE(menuHint, nullptr);
    EXPECT_EQ(QString(configurationHint->text()).remove(kWordJoiner), expected.configuration);
    const QStringList shownLines = WrappedLines(*configurationHint, configurationHint->text());
    // The wrapped lines are joined with '|', so the history path is found only if no line break
    // falls inside it.
    EXPECT_TRUE(shownLines.join(QLatin1Char('|')).contains(expected.history))
        << shownLines.join('|').toStdString();
#ifndef Q_OS_WIN
    // Wrapped in its box, the plain text would split the path after "~/".
    const QStringList plainLines =
        WrappedLines(*configurationHint, QString(configurationHint->text()).remove(kWordJoiner));
    // This counter-check shows that the word joiners are what keep the path on one line.
    EXPECT_FALSE(plainLines.join(QLatin1Char('|')).contains(expected.history))
        << plainLines.join('|').toStdString();
#endif
    EXPECT_EQ(QString(menuHint->text()).remove(kWordJoiner),
              QStringLiteral("If you get an Error 52, 53, or \"File not found,\" check your file "
                             "location on the \"Configuration\" screen. Are your files in ") +
                  expected.menuPlaces);

    // Here the real platform folders, not the fixture's, are compared with the expected table.
    const FixedLocations system = SystemFixedLocations();
    EXPECT_EQ(system.historyFolder, expected.fixed.historyFolder);
    EXPECT_EQ(system.removableFolder, expected.fixed.removableFolder);
    EXPECT_EQ(system.sharedFolder, expected.fixed.sharedFolder);
#ifndef Q_OS_WIN
    // The removable folder depends on the machine, so only its start is checked.
    EXPECT_TRUE(system.removableFolder.startsWith(QStringLiteral("/media/")) ||
                system.removableFolder.startsWith(QStringLiteral("/run/media/")))
        << system.removableFolder.toStdString();
#endif
}

// Each Choose updates the session at once, before Continue is pressed. Letters and paths go in as
// text, and periods and company numbers as integers.
TEST_F(ScreenFlow, ChoicesTakeEffectAtOnce) {
    StartToConfiguration();
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kIndustry, QStringLiteral("Z"));
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod, QStringLiteral("10"));
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kCompany, QStringLiteral("12"));
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, context_.locations.sharedFolder);
    EXPECT_EQ(Session().Industry, QStringLiteral("Z"));
    EXPECT_EQ(Session().Period, 10);
    EXPECT_EQ(Session().CompanyNo, 12);
    EXPECT_EQ(Session().FileLocation, context_.locations.sharedFolder);
}

// With no location chosen, Continue shows one error with only an OK button. The configuration
// screen stays visible and the main menu is never loaded.
TEST_F(ScreenFlow, ContinueWithoutALocationIsRefused) {
    StartToConfiguration();
    // The message appears during the click, so its answer must be queued first.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0], (MessageBox{kPickLocation, QStringLiteral("Brav4Student"),
                                                  MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_EQ(screens_.Loaded(ScreenId::Main), nullptr);
}

// Each fixed location opens the menu; only the history folder is made, and
// only when it is missing.
struct LocationRow {
    const char* name;
    // Pointer to the FixedLocations member under test. One row type covers all three folders, and
    // the final check can single out the history folder by comparing pointers.
    QString FixedLocations::*entry;
    // Whether the test makes the folder before the screens start.
    bool folderThereBefore;
    // Whether the folder-created message is expected; this also decides whether an answer is
    // queued for it.
    bool createdMessage;
};

class LocationChoice : public ScreenFixture, public testing::WithParamInterface<LocationRow> {};

// Every fixed location reaches the menu and becomes the session's file location. The configuration
// screen is hidden but stays loaded. Only a missing history folder raises the created message.
TEST_P(LocationChoice, OpensTheMenu) {
    const LocationRow& row = GetParam();
    const QString location = context_.locations.*row.entry;
    if (row.folderThereBefore) {
        // mkpath also makes any missing parent folders.
        ASSERT_TRUE(QDir().mkpath(location));
    }
    StartToConfiguration();
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, location);
    if (row.createdMessage) {
        dialogs_.AnswerMessage(MessageAnswer::Ok);
    }
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);

    std::vector<MessageBox> expected;
    if (row.createdMessage) {
        expected.push_back({location + QStringLiteral(" Directory has been created"),
                            QStringLiteral("A new Directory has been created"), MessageIcon::Error,
                            MessageButtons::Ok});
    }
    EXPECT_EQ(dialogs_.Messages(), expected);
    EXPECT_EQ(Session().FileLocation, location);
    EXPECT_TRUE(location.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_FALSE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_NE(screens_.Loaded(ScreenId::ConfigFiles), nullptr);
    // A folder must exist afterwards when it existed before or is the history folder.
    // RemovableUnreachable was not made and is not the history folder, so it must still be absent.
    // HistoryFolderMissing is made by Continue, so it must be a folder now.
    EXPECT_EQ(QFileInfo(location).isDir(),
              row.folderThereBefore || row.entry == &FixedLocations::historyFolder);
}

// The last argument names each instance after its row, so a failure reads as
// Locations/LocationChoice.OpensTheMenu/HistoryFolderMissing.
INSTANTIATE_TEST_SUITE_P(
    Locations, LocationChoice,
    testing::Values(
        LocationRow{"HistoryFolderMissing", &FixedLocations::historyFolder, false, true},
        LocationRow{"HistoryFolderThere", &FixedLocations::historyFolder, true, false},
        LocationRow{"RemovableUnreachable", &FixedLocations::removableFolder, false, false},
        LocationRow{"SharedUnreachable", &FixedLocations::sharedFolder, false, false}),
    [](const testing::TestParamInfo<LocationRow>& info) { return info.param.name; });

// An ordinary file stands where a folder of the history path would need to be, so the folder
// cannot be made. The single error must start with "Error Number: 76" on its own line, the
// configuration screen stays and the menu is not loaded.
TEST_F(ScreenFlow, HistoryFolderThatCannotBeMadeIsReportedAndTheScreenStays) {
    // A path through an ordinary file: no folder can be made there.
    const QString blocker = Home() + QStringLiteral("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The fixture's locations are changed before StartToConfiguration, so the location list built
    // from them holds this path for Choose to pick.
    context_.locations.historyFolder = blocker + QStringLiteral("/BravStudentHistory/");
    StartToConfiguration();
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, context_.locations.historyFolder);
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    const MessageBox& shown = dialogs_.Messages()[0];
    EXPECT_EQ(shown.icon, MessageIcon::Error);
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Error Number: 76\r\n")))
        << shown.text.toStdString();
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_EQ(screens_.Loaded(ScreenId::Main), nullptr);
}

// A missing folder above the history folder is failure 53: the user is warned
// with a question whose answer changes nothing, and the menu opens.
class MissingParentFolder : public ScreenFixture,
                            public testing::WithParamInterface<MessageAnswer> {};

TEST_P(MissingParentFolder, WarnsThenOpensTheMenu) {
    // The test does not make the parent folder gone.
    context_.locations.historyFolder = Home() + QStringLiteral("gone/BravStudentHistory/");
    StartToConfiguration();
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, context_.locations.historyFolder);
    dialogs_.AnswerMessage(GetParam());
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);

    // The four parts are joined with CR LF, so the whole text, including the blank after
    // "functions.", must match exactly.
    const QString text = QStringList{QStringLiteral("File: ") + context_.locations.historyFolder,
                                     QStringLiteral(" Cannot be found"),
                                     QStringLiteral("This will prohibit some major functions. "),
                                     QStringLiteral("Continue ?")}
                             .join(QStringLiteral("\r\n"));
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0], (MessageBox{text, QStringLiteral("ERROR"), MessageIcon::Error,
                                                  MessageButtons::YesNo}));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_FALSE(screens_.IsVisible(ScreenId::ConfigFiles));
}

INSTANTIATE_TEST_SUITE_P(Answers, MissingParentFolder,
                         testing::Values(MessageAnswer::Yes, MessageAnswer::No),
                         [](const testing::TestParamInfo<MessageAnswer>& info) {
                             // A gtest instance name may hold only letters, digits and
                             // underscores, so each answer is mapped to a word.
                             return info.param == MessageAnswer::Yes ? "Yes" : "No";
                         });

// Exit unloads every screen and ends the program, from either screen.
struct ExitRow {
    const char* name;
    ScreenId screen;
    QString button;
};

class ExitProgram : public ScreenFixture, public testing::WithParamInterface<ExitRow> {};

// Reaches the menu, shows the configuration screen again when the row names it, and presses that
// screen's Exit. After SettleUnloads() no screen may be loaded, exactly one end request must have
// been made and no message may have appeared.
TEST_P(ExitProgram, UnloadsEveryScreenAndEnds) {
    StartToMenu(QStringLiteral("1"), context_.locations.sharedFolder);
    if (GetParam().screen == ScreenId::ConfigFiles) {
        screens_.Show(ScreenId::ConfigFiles);
    }
    Click(GetParam().screen, GetParam().button);
    SettleUnloads();
    // All six screen ids are checked, including screens this test never shows itself.
    for (ScreenId id : {ScreenId::Title, ScreenId::ConfigFiles, ScreenId::Browse, ScreenId::Main,
                        ScreenId::Decision1, ScreenId::Decision2}) {
        EXPECT_EQ(screens_.Loaded(id), nullptr) << static_cast<int>(id);
    }
    EXPECT_EQ(endRequests_, 1);
    EXPECT_TRUE(dialogs_.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ExitProgram,
    testing::Values(ExitRow{"Configuration", ScreenId::ConfigFiles, ConfigurationScreen::kExit},
                    ExitRow{"Menu", ScreenId::Main, MainMenu::kExit}),
    [](const testing::TestParamInfo<ExitRow>& info) { return info.param.name; });

// Returning to the configuration screen from the menu shows the choices made on the way in, here
// period 3 and the removable folder. The session keeps period 3.
TEST_F(ScreenFlow, ConfigurationComesBackWithTheLastChoices) {
    StartToMenu(QStringLiteral("3"), context_.locations.removableFolder);
    screens_.Show(ScreenId::ConfigFiles);
    auto* period = Find<QComboBox>(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod);
    auto* location = Find<QComboBox>(ScreenId::ConfigFiles, ConfigurationScreen::kLocation);
    ASSERT_NE(period, nullptr);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(period->currentText(), QStringLiteral("3"));
    EXPECT_EQ(location->currentText(), context_.locations.removableFolder);
    EXPECT_EQ(Session().Period, 3);
}

}  // namespace
