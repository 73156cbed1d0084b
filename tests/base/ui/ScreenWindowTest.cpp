/*
 * Checks the window properties the program's screens share: caption, size in twips, a fixed or
 * resizable frame, no close, minimise or maximise buttons, refusing to close, coming back from
 * minimised, and tab order. SetUp starts the program to the main menu and shows the title,
 * configuration and browse screens, so that each row's screen can be looked up by its id. One more
 * fixture test checks that Enter on the configuration screen acts as its Continue button.
 */
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ui/FrmBrowse.h"
#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmTitle.h"
#include "support/ui/ScreenFixture.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

// Each screen: its client size in twips, whether the user may resize it, the
// controls that take the focus in tab order, and the first of them.
struct WindowRow {
    // The screen's object name, which also becomes the generated test's name.
    QString name;
    ScreenId id;
    const char* caption;
    int widthTwips;
    int heightTwips;
    bool resizable;
    // The controls in focus order; the first must hold the focus when the screen opens.
    QStringList tabOrder;
};

class ScreenWindows : public ScreenFixture, public testing::WithParamInterface<WindowRow> {
protected:
    // Each screen is shown once so that Loaded can find it later; the main menu row relies on
    // StartToMenu having loaded that screen.
    void SetUp() override {
        StartToMenu(QStringLiteral("1"), context_.locations.sharedFolder);
        screens_.Show(ScreenId::Title);
        screens_.Show(ScreenId::ConfigFiles);
        screens_.Show(ScreenId::Browse);
    }

    // Gives null for a screen that was never loaded.
    QWidget* Screen() { return screens_.Loaded(GetParam().id); }

    // The focus chain from the first focus, as far as it leads before it
    // comes round again.
    static QStringList FocusChain(QWidget& screen) {
        // Walks nextInFocusChain from the focus widget, skipping widgets that are disabled or take
        // no Tab focus, and stops on coming back to the first. The first name is recorded whatever
        // its policy, so the result also checks which control holds the focus at the start.
        QStringList names;
        // With no focus widget the loop never runs and the chain is empty.
        QWidget* first = screen.focusWidget();
        for (QWidget* w = first; w != nullptr;) {
            names << w->objectName();
            do {
                w = w->nextInFocusChain();
            } while (w != first && !(w->focusPolicy() & Qt::TabFocus && w->isEnabled()));
            if (w == first) {
                break;
            }
        }
        return names;
    }
};

TEST_P(ScreenWindows, HaveTheirCaptionAndSize) {
    const WindowRow& row = GetParam();
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(Screen()->objectName(), row.name);
    EXPECT_EQ(Screen()->windowTitle(), QString::fromLatin1(row.caption));
    // PxSize turns the row's twips into pixels, so the client size must match the table exactly.
    EXPECT_EQ(Screen()->size(), PxSize(row.widthTwips, row.heightTwips));
    // A fixed window has equal minimum and maximum sizes; a resizable one must not.
    EXPECT_EQ(Screen()->minimumSize() == Screen()->maximumSize(), !row.resizable);
}

TEST_P(ScreenWindows, OfferNoCloseMinimiseOrMaximise) {
    const Qt::WindowFlags flags = Screen()->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
}

TEST_P(ScreenWindows, ComeBackFromMinimisedWhenShown) {
    ASSERT_NE(Screen(), nullptr);
    Screen()->setWindowState(Qt::WindowMinimized);
    // Showing a minimised screen again must restore it, not just leave it visible in the minimised
    // state.
    screens_.Show(GetParam().id);
    EXPECT_FALSE(Screen()->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(Screen()->isVisible());
}

TEST_P(ScreenWindows, RefuseToCloseByRequestOrEsc) {
    ASSERT_NE(Screen(), nullptr);
    // close() returns false when the close event is ignored. Esc must then neither close the
    // screen nor show a message.
    EXPECT_FALSE(Screen()->close());
    QTest::keyClick(Screen(), Qt::Key_Escape);
    EXPECT_TRUE(Screen()->isVisible());
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_P(ScreenWindows, FocusStartsOnTheFirstControlAndFollowsTheTabOrder) {
    ASSERT_NE(Screen(), nullptr);
    EXPECT_EQ(FocusChain(*Screen()), GetParam().tabOrder);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenWindows,
    testing::Values(WindowRow{TitleScreen::kScreen,
                              ScreenId::Title,
                              "Bravantelle Simulation",
                              4848,
                              6120,
                              false,
                              {TitleScreen::kContinue}},
                    WindowRow{ConfigurationScreen::kScreen,
                              ScreenId::ConfigFiles,
                              "Set Your Configuration for this session",
                              5700,
                              4740,
                              false,
                              {ConfigurationScreen::kIndustry, ConfigurationScreen::kPeriod,
                               ConfigurationScreen::kCompany, ConfigurationScreen::kLocation,
                               ConfigurationScreen::kContinue, ConfigurationScreen::kExit}},
                    WindowRow{BrowseScreen::kScreen,
                              ScreenId::Browse,
                              "Browse for the folder where you have Skarvane Files",
                              4428,
                              4740,
                              true,
                              {BrowseScreen::kDrives, BrowseScreen::kFolders, BrowseScreen::kChoose,
                               BrowseScreen::kCancel}},
                    WindowRow{MainMenu::kScreen,
                              ScreenId::Main,
                              "Bravantelle  Student Menu",
                              7710,
                              6060,
                              false,
                              {MainMenu::kEnterDecisions, MainMenu::kPrintReport, MainMenu::kExit,
                               MainMenu::kCorrectDecisions, MainMenu::kPrintDecisions,
                               MainMenu::kViewDecisions, MainMenu::kViewReport, MainMenu::kHistory,
                               MainMenu::kSavedFolder, MainMenu::kOpenFolder}}),
    [](const testing::TestParamInfo<WindowRow>& info) { return info.param.name.toStdString(); });

// Return in the industry box must press Continue. With no file location picked yet, that shows
// exactly one message, answered Ok beforehand so the call can return.
TEST_F(ScreenFixture, EnterOnTheConfigurationScreenPressesContinue) {
    StartToConfiguration();
    auto* industry = Find<QComboBox>(ScreenId::ConfigFiles, ConfigurationScreen::kIndustry);
    ASSERT_NE(industry, nullptr);
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    QTest::keyClick(industry, Qt::Key_Return);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].text,
              QStringLiteral("Pick the location of your files before continuing"));
}

}  // namespace
