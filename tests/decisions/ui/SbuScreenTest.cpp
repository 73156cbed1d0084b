/*
 * Drives the SBU decision screen through the decision-screen fixture. Each test reaches the screen
 * from the corporate screen, or in correcting mode opens it straight from the record, and then
 * checks its layout, entry lengths, tab order, defaults, verification totals and saving. kGrid
 * holds the fourteen question labels and the longest entry that each box in a row keeps, indexed
 * by question number minus one, and both the layout test and the typing test read it. Boxes are
 * addressed as Box(question, SBU) with both counted from 1, while Question() counts from 0, so
 * Question(14) is the fifteenth question, the location.
 */
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

// Adds two things to the decision-screen fixture: a way onto the SBU screen for a given period,
// and a reader for its verification totals.
class SbuScreenTest : public DecisionScreenFixture {
protected:
    // Through the corporate screen to the SBU screen in period.
    void OpenSbuScreen(int period) {
        EnterDecisions(period);
        // Incident A and a zero in each of the fourteen corporate boxes are enough for Next to
        // open the SBU screen, as the assertion below checks.
        Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("A"));
        TypeCorporate({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
        Click(ScreenId::Decision1, CorporateScreen::kNext);
        SettleUnloads();
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    }

    // Text of SBU s's verification total; it is empty when no total has been written for s, as
    // after a check that stopped before reaching it.
    QString Total(int s) { return Text(ScreenId::Decision2, SbuScreen::VerifyTotal(s)); }
};

// One question row: longest is how many characters each of its four boxes keeps, and label is the
// question text as the screen must show it.
struct GridRow {
    int longest;
    const char* label;
};

// Row k-1 describes question k; for example, Expansion (question 6) keeps 5 characters and each
// export-area question keeps 1.
const GridRow kGrid[] = {
    {3, " 1. Price/Unit ($470 to $800)"},
    {3, " 2. Marketing  ($000's) Period 0 values are the minimums"},
    {3, " 3. Operations Tech  ($000's) Minimums are Per 0 values "},
    {3, " 4. New Product Res ($000's) Minimums are Per 0 values"},
    {3, " 5. Quality programs  ($000's)"},
    {5, " 6. Expansion (units) May not exceed 10,000 per period"},
    {2, " 7. Adjust Salespersons (+ or -) Only enter the period hired"},
    {2, " 8. Adjust Servicepersons(+ or -) Only add the period hired"},
    {3, " 9. Human Res Dev. % of payroll (0 to 5%; decimal ok.)"},
    {2, "10. % Marketing Budget for export Area 1 (maximum 99%)"},
    {1, "11. First Export Area (0-5) and 0-6 if in SBU #4"},
    {2, "12 % Marketing Budget for export Area 2 (maximum 99%)"},
    {1, "13. Second Export Area (0-5)and 0-6 if in SBU #4"},
    {1, "14. Forward Exchange Contract (No=0, Yes=1)"},
};

TEST_F(SbuScreenTest, LaysOutTheGridAndControlsAsTheLayoutTableSays) {
    OpenSbuScreen(1);
    QWidget* screen = screens_.Loaded(ScreenId::Decision2);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("SBU Decisions"));
    EXPECT_EQ(screen->size(), PxSize(7188, 7032));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(screen->minimumSize(), screen->maximumSize());
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
    for (int k = 1; k <= 14; ++k) {
        auto* label = Find<QLabel>(ScreenId::Decision2, SbuScreen::Question(k - 1));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(kGrid[k - 1].label));
        // Rows step down by 360 starting from 360, so question 14 sits at 5040 and question 15,
        // checked below, sits at 5400.
        EXPECT_EQ(label->geometry(), PxRect(QRect(120, 360 * k, 4095, 255))) << k;
        EXPECT_EQ(label->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0xC0)) << k;
        for (int s = 1; s <= 4; ++s) {
            QLineEdit* box = Box(ScreenId::Decision2, SbuScreen::Box(k, s));
            ASSERT_NE(box, nullptr);
            // Columns step right by 720 starting from 4320, so SBU 4's boxes start at 6480, under
            // the SBU 4 heading.
            EXPECT_EQ(box->geometry(), PxRect(QRect(4320 + 720 * (s - 1), 360 * k, 615, 285))) << k;
            EXPECT_EQ(box->text(), QStringLiteral("0")) << k << "," << s;
        }
    }
    // Controls outside the grid, each with its expected rectangle and text; the location and the
    // totals start empty.
    const LayoutRow controls[] = {
        {SbuScreen::kTitle, QRect(120, 0, 3135, 255), "Use Tab key to move cursor"},
        {SbuScreen::ColumnHeading(1), QRect(4320, 0, 615, 255), "SBU 1"},
        {SbuScreen::ColumnHeading(4), QRect(6480, 0, 615, 255), "SBU 4"},
        {SbuScreen::Question(14), QRect(120, 5400, 4095, 255),
         "15. SBU #1 Location (US=0, or 1 to 6: See pg 12)"},
        {SbuScreen::kLocation, QRect(4320, 5400, 615, 285), ""},
        {SbuScreen::kLocationAdvice, QRect(120, 5640, 4095, 255),
         " If changed, ALWAYS enter the location EACH period"},
        {SbuScreen::kDefaults, QRect(120, 6000, 2055, 375), "Click for Default Decisions"},
        {SbuScreen::kVerify, QRect(2280, 6000, 1935, 375), "Click Verification Total>>"},
        {SbuScreen::VerifyTotal(1), QRect(4320, 6000, 615, 285), ""},
        {SbuScreen::VerifyTotal(4), QRect(6480, 6000, 615, 285), ""},
        {SbuScreen::kSave, QRect(4560, 6480, 2535, 375), "Save Decisions - Return to Menu"},
    };
    ExpectLayout(*screen, controls);
    // Totals only show results: read-only, yet enabled so that they keep the
    // normal text colour.
    QLineEdit* total = Box(ScreenId::Decision2, SbuScreen::VerifyTotal(2));
    EXPECT_TRUE(total->isReadOnly());
    EXPECT_TRUE(total->isEnabled());
    // Defaults is the default button, and focus starts in SBU 1's price box.
    EXPECT_TRUE(Find<QPushButton>(ScreenId::Decision2, SbuScreen::kDefaults)->isDefault());
    EXPECT_EQ(screen->focusWidget()->objectName(), SbuScreen::Box(Sbu::Price, 1));
}

TEST_F(SbuScreenTest, TypingStopsAtTheLongestEntry) {
    OpenSbuScreen(2);
    for (int k = 1; k <= 14; ++k) {
        for (int s = 1; s <= 4; ++s) {
            // Six digits go into every box, and each box keeps only its row's longest: Expansion
            // keeps 12345 and question 11 keeps 1.
            Type(ScreenId::Decision2, SbuScreen::Box(k, s), QStringLiteral("123456"));
            EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, s)),
                      QStringLiteral("123456").left(kGrid[k - 1].longest))
                << k << "," << s;
        }
    }
    // The location takes one character, so of 12 only the 1 stays.
    Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("12"));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QStringLiteral("1"));
}

TEST_F(SbuScreenTest, TabGoesDownSbu1ThenTheLocationThenTheOtherColumns) {
    for (int period : {1, 2}) {
        OpenSbuScreen(period);
        QWidget* screen = screens_.Loaded(ScreenId::Decision2);
        QStringList expected;
        // Expected order: down SBU 1's fourteen boxes, then the location, then down SBUs 2 to 4 in
        // turn.
        for (int s = 1; s <= 4; ++s) {
            for (int k = 1; k <= 14; ++k) {
                expected << SbuScreen::Box(k, s);
            }
            if (s == 1) {
                expected << SbuScreen::kLocation;
            }
        }
        // Defaults is reachable by Tab only in period 1.
        if (period == 1) {
            expected << SbuScreen::kDefaults;
        }
        expected << SbuScreen::kVerify << SbuScreen::kSave;

        QStringList order;
        // Walks the focus chain once and keeps only widgets that Tab could land on. The
        // verification totals are enabled and visible, so their absence from the expected list
        // means they take no tab focus.
        for (QWidget* w = screen->nextInFocusChain(); w != screen; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(screen)) {
                order << w->objectName();
            }
        }
        // The chain is circular and starts just after the screen itself, so the list is rotated to
        // begin at SBU 1's price box before it is compared.
        const qsizetype first = order.indexOf(SbuScreen::Box(Sbu::Price, 1));
        ASSERT_GE(first, 0);
        EXPECT_EQ(order.mid(first) + order.mid(0, first), expected) << "period " << period;
        // Unloading and settling here makes the next period open a fresh screen.
        screens_.UnloadAll();
        SettleUnloads();
    }
}

TEST_F(SbuScreenTest, DefaultsSaveWithTheirTotals) {
    OpenSbuScreen(1);
    // A 9 typed into SBU 4's marketing box before Defaults shows that Defaults leaves column 4
    // alone.
    Type(ScreenId::Decision2, SbuScreen::Box(2, 4), QStringLiteral("9"));
    Click(ScreenId::Decision2, SbuScreen::kDefaults);
    // Defaults for the first six questions of SBUs 1 to 3; every later question stays 0.
    const char* columns[][6] = {{"500", "125", "65", "65", "0", "200"},
                                {"500", "125", "90", "90", "0", "300"},
                                {"500", "125", "105", "105", "0", "400"}};
    for (int s = 1; s <= 3; ++s) {
        for (int k = 1; k <= 14; ++k) {
            EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, s)),
                      QString::fromLatin1(k <= 6 ? columns[s - 1][k - 1] : "0"))
                << k << "," << s;
        }
    }
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(2, 4)), QStringLiteral("9"));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QStringLiteral("0"));

    // Verification sums each column: 500+125+65+65+0+200 gives 955 for SBU 1, SBUs 2 and 3 give
    // 1105 and 1235 the same way, and SBU 4 totals 0 with its box showing 0 again.
    Click(ScreenId::Decision2, SbuScreen::kVerify);
    EXPECT_TRUE(dialogs_.Messages().empty());
    const char* totals[] = {"955", "1105", "1235", "0"};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(Total(s), QString::fromLatin1(totals[s - 1])) << s;
    }
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(2, 4)), QStringLiteral("0"));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision2));

    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_EQ(screens_.Loaded(ScreenId::Decision2), nullptr);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    // The saved record holds SBU 3's Expansion default of 400 under SbuDecisions(6, 3, 1).
    EXPECT_EQ(globals_->Decisions.SbuDecisions(6, 3, 1), 400);
}

TEST_F(SbuScreenTest, SavingBlankSaysAtLeastOneSbuMustHaveDecisions) {
    OpenSbuScreen(2);
    // The fake dialogs are told to answer Ok before the click that raises the message.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision2, SbuScreen::kSave);
    // With nothing entered for any SBU, the save stops with exactly one error and the screen stays
    // open.
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0],
              (MessageBox{QStringLiteral("Atleast One SBU must have decisions"),
                          QStringLiteral("Brav4Student"), MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision2));
}

TEST_F(SbuScreenTest, FailureAtSbu3ShowsAndStoresSbus1And2Only) {
    OpenSbuScreen(2);
    // A value already in the record for SBU 3's price, to show that a failed check leaves it
    // untouched.
    globals_->Decisions.SbuDecisions(1, 3, 1) = 555;
    TypeSbu(1, {"500", "125"});
    TypeSbu(2, {"600", "1.5"});
    TypeSbu(3, {"900"});
    Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("2"));
    // A total written by hand into SBU 4's box, which the check must never reach.
    Box(ScreenId::Decision2, SbuScreen::VerifyTotal(4))->setText(QStringLiteral("7"));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    // SBU 3's price of 900 lies outside 470 to 800, so checking stops at SBU 3.
    Click(ScreenId::Decision2, SbuScreen::kSave);

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].text,
              QStringLiteral("Price/Unit must be a number between 470 and 800 for SBU 3"));
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Error"));
    // SBU 1's total includes the location: 500 + 125 + 2 = 627. SBU 2's total is 600 + 1.5 =
    // 601.5, and SBU 3 gets no total.
    EXPECT_EQ(Total(1), QStringLiteral("627"));
    EXPECT_EQ(Total(2), QStringLiteral("601.5"));
    EXPECT_EQ(Total(3), QString());
    EXPECT_EQ(Total(4), QStringLiteral("7"));
    // Only SBUs 1 and 2 and the location reach the record. The typed 1.5 is stored as 2 even
    // though the total shows 601.5, and SBU 3's price keeps the 555.
    EXPECT_EQ(globals_->Decisions.SbuDecisions(1, 1, 1), 500);
    EXPECT_EQ(globals_->Decisions.SbuDecisions(15, 1, 1), 2);
    EXPECT_EQ(globals_->Decisions.SbuDecisions(2, 2, 1), 2);
    EXPECT_EQ(globals_->Decisions.SbuDecisions(1, 3, 1), 555);
    // The rejected 900 stays on screen so the user can correct it.
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(1, 3)), QStringLiteral("900"));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision2));
}

TEST_F(SbuScreenTest, LocationKeepsItsTextSelectedFromTheCaret) {
    OpenSbuScreen(1);
    QLineEdit* location = Box(ScreenId::Decision2, SbuScreen::kLocation);
    ASSERT_NE(location, nullptr);
    // Only the 4 fits, and nothing is left selected after typing.
    QTest::keyClicks(location, QStringLiteral("45"));
    EXPECT_EQ(location->text(), QStringLiteral("4"));
    EXPECT_EQ(location->selectedText(), QString());

    // After Defaults the location's 0 is selected, so typing 3 replaces it instead of being
    // refused by the one-character limit.
    Click(ScreenId::Decision2, SbuScreen::kDefaults);
    EXPECT_EQ(location->selectedText(), QStringLiteral("0"));
    QTest::keyClicks(location, QStringLiteral("3"));
    EXPECT_EQ(location->text(), QStringLiteral("3"));
}

TEST_F(SbuScreenTest, CorrectingFillsTheGridFromTheRecord) {
    StartAtMenu(2);
    // Record values for a decimal entry, a price in SBU 4 and the location, which should appear
    // when the screen opens in correcting mode.
    globals_->Decisions.SbuDecisions(9, 2, 1) = 0.5;
    globals_->Decisions.SbuDecisions(1, 4, 1) = 650;
    globals_->Decisions.SbuDecisions(15, 1, 1) = 6;
    Session().CorrectingDecisions = true;
    screens_.Show(ScreenId::Decision2);
    // Each box shows its record value as text, and a value never set shows 0; below, Defaults is
    // hidden while correcting.
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(9, 2)), QStringLiteral("0.5"));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(1, 4)), QStringLiteral("650"));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(1, 1)), QStringLiteral("0"));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QStringLiteral("6"));
    EXPECT_FALSE(Find<QPushButton>(ScreenId::Decision2, SbuScreen::kDefaults)
                     ->isVisibleTo(screens_.Loaded(ScreenId::Decision2)));
}

}  // namespace
