#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmTitle.h"
#include "base/GlobalVariables.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/RealisticIndustry.h"
#include "support/ResultsFileWriter.h"

namespace {

// A student who uses no mouse: every key goes to whatever has the focus, and
// the focus only moves by the keys pressed.
class KeyboardOnly : public DecisionScreenFixture {
protected:
    // Waits until screen id is the active window, as the window system makes
    // it after a show.
    void ExpectActive(ScreenId id) {
        QWidget* screen = screens_.Loaded(id);
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen)) << screen->objectName().toStdString();
    }

    void ExpectFocusOn(const QString& control) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr) << "nothing has the focus, expected " << control.toStdString();
        EXPECT_EQ(focused->objectName(), control);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, key, modifiers);
        SettleUnloads();
    }

    void Tab(int times = 1) {
        for (int i = 0; i < times; ++i) {
            Press(Qt::Key_Tab);
        }
    }

    void Type(const QString& text) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, text);
    }

    // Types each text into the control that has the focus, Tab after each.
    void TypeAndTab(const QStringList& texts) {
        for (const QString& text : texts) {
            Type(text);
            Tab();
        }
    }
};

TEST_F(KeyboardOnly, AWholePeriodFromTheTitleToPrintingAndExit) {
    // The instructor's results for company 3 of industry B in period 3.
    ASSERT_TRUE(QDir().mkpath(context_.locations.historyFolder));
    WriteFileBytes(context_.locations.historyFolder + QStringLiteral("Data3.B3"),
                   ResultsFileWriter(*RealisticIndustry(), kRealisticCompany).Bytes());

    screens_.Show(ScreenId::Title);
    ExpectActive(ScreenId::Title);
    ExpectFocusOn(TitleScreen::kContinue);
    Press(Qt::Key_Space);

    ExpectActive(ScreenId::ConfigFiles);
    ExpectFocusOn(ConfigurationScreen::kIndustry);
    Type(QStringLiteral("B"));
    Tab();
    Type(QStringLiteral("3"));
    Tab();
    Type(QStringLiteral("3"));
    Tab();
    ExpectFocusOn(ConfigurationScreen::kLocation);
    Press(Qt::Key_Down);
    Tab();
    ExpectFocusOn(ConfigurationScreen::kContinue);
    Press(Qt::Key_Return);
    EXPECT_EQ(Session().Industry, QStringLiteral("B"));
    EXPECT_EQ(Session().Period, 3);
    EXPECT_EQ(Session().CompanyNo, 3);
    EXPECT_EQ(Session().FileLocation, context_.locations.historyFolder);

    ExpectActive(ScreenId::Main);
    ExpectFocusOn(MainMenu::kEnterDecisions);
    Press(Qt::Key_Return);

    ExpectActive(ScreenId::Decision1);
    ExpectFocusOn(CorporateScreen::kCompany);
    // Back round to the incident list, which opens box 13 (screen item 14).
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ExpectFocusOn(CorporateScreen::kIncident);
    Type(QStringLiteral("B"));
    Tab(2);
    ExpectFocusOn(CorporateScreen::kCompanyName);
    Type(QStringLiteral("Alpha Works"));
    Tab();
    // Screen items 1 to 14: boxes 1 to 9, 14, 10, 11, 12, 13.
    TypeAndTab({"100", "0", "0", "10", "1", "50", "0", "0", "0", "0", "0", "0", "31", "2"});
    ExpectFocusOn(CorporateScreen::kVerify);
    Press(Qt::Key_Space);
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kVerifyTotal), QStringLiteral("194"));
    Tab();
    ExpectFocusOn(CorporateScreen::kNext);
    Press(Qt::Key_Return);

    ExpectActive(ScreenId::Decision2);
    ExpectFocusOn(SbuScreen::Box(Sbu::Price, 1));
    TypeAndTab({"500", "125", "65", "65", "0", "200", "3", "-2", "2.5", "10", "1", "0", "0", "1"});
    ExpectFocusOn(SbuScreen::kLocation);
    Type(QStringLiteral("4"));
    // Round the columns of SBUs 2 to 4, which keep their zeros.
    Tab(1 + 3 * 14);
    ExpectFocusOn(SbuScreen::kVerify);
    Press(Qt::Key_Space);
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::VerifyTotal(1)), QStringLiteral("974.5"));
    Tab();
    ExpectFocusOn(SbuScreen::kSave);
    Press(Qt::Key_Return);
    EXPECT_TRUE(QFile::exists(context_.locations.historyFolder + QStringLiteral("Team3.B3")));
    EXPECT_EQ(globals_->Decisions.CompanyNames(3), QStringLiteral("Alpha Works"));
    EXPECT_EQ(globals_->Decisions.SbuDecisions(15, 1, 3), 4);

    ExpectActive(ScreenId::Main);
    ExpectFocusOn(MainMenu::kEnterDecisions);
    Tab(4);
    ExpectFocusOn(MainMenu::kPrintDecisions);
    Press(Qt::Key_Space);
    EXPECT_EQ(destination_.OpenCount(), 1);
    EXPECT_TRUE(destination_.Text().contains(QStringLiteral("Alpha Works")));

    // Past the two View on Screen buttons, History and Standings, the saved
    // file's folder and Open Folder, round to the report's.
    Tab(7);
    ExpectFocusOn(MainMenu::kPrintReport);
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Press(Qt::Key_Return);
    EXPECT_EQ(destination_.OpenCount(), 2);
    EXPECT_EQ(destination_.Text().count(QLatin1Char('\f')), 3 + 1) << "recap and report pages";

    Tab();
    ExpectFocusOn(MainMenu::kExit);
    Press(Qt::Key_Space);
    EXPECT_EQ(endRequests_, 1);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"));
}

}  // namespace
