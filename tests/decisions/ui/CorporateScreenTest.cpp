/*
 * Tests the corporate decision screen through the shared fixture. Each test first calls
 * EnterDecisions with a period, then finds widgets by object name and drives them with typed text,
 * choices, clicks, or key and focus events sent straight to a widget. The shared kQuestions table
 * feeds both the layout test and the entry-length test. Other tests check colours and fonts,
 * name-box character filtering, tab order per period and incident, incident maximums, the defaults
 * button, the verify total, refusal on Next and selection on focus.
 */
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include "base/ui/ScreenWindow.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

using CorporateScreenTest = DecisionScreenFixture;

// Rows of the decision boxes, from the top: label text, box index, longest entry.
struct QuestionRow {
    // Layout-table y shared by a question's label and its box; each row sits 360 below the one
    // before, so 1200 is followed by 1560.
    int top;
    const char* label;
    // Decision box index, which differs from the row: question 10 uses box 14 and questions 11 to
    // 14 use boxes 10 to 13.
    int box;
    // Most characters the box keeps; with 4, typing "1234567" leaves "1234".
    int longest;
};

// Labels are found by row position through Question(row), while boxes are found by the box field,
// so reordering rows moves labels but not boxes.
const QuestionRow kQuestions[] = {
    {1200, " 1. Bank Loan ($000's)", 1, 6},
    {1560, " 2. Stock sold/Redeemed ($000's)", 2, 6},
    {1920, " 3. Bonds Issued ($000's)", 3, 6},
    {2280, " 4. Dividends  Declared (in even $000's; NO DECIMAL)", 4, 4},
    {2640, " 5. Investment Type (1 = CD; 2 = Corp Note)", 5, 1},
    {3000, " 6. Investment Amount  ($000's)", 6, 6},
    {3360, " 7. Advertise for sale, our SBU#", 7, 1},
    {3720, " 8. Advertise that we want to buy a SBU #", 8, 1},
    {4080, " 9. Sell an SBU to Co#", 9, 2},
    {4440, "10. We are selling to this comany Our SBU #", 14, 1},
    {4800, "11. The Agreed on Selling Price  ($000's)", 10, 5},
    {5160, "12. Buy Venture # (5 - 12)", 11, 2},
    {5520, "13. Market Research  ($0 to $31[000])", 12, 2},
    {5880, "14. Incident Response - Check Manual for Maximum AMT", 13, 3},
};

TEST_F(CorporateScreenTest, LaysOutItsControlsAsTheLayoutTableSays) {
    EnterDecisions(1);
    QWidget* screen = screens_.Loaded(ScreenId::Decision1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->windowTitle(), QStringLiteral("Corporate Decisions "));
    // Minimum equal to maximum fixes the window at this size.
    EXPECT_EQ(screen->size(), PxSize(5952, 8232));
    EXPECT_EQ(screen->minimumSize(), screen->maximumSize());

    // Entries with nullptr text are the input boxes rather than captions.
    const LayoutRow controls[] = {
        {CorporateScreen::kTitle, QRect(120, 120, 5775, 255), "CORPORATE DECISIONS"},
        {CorporateScreen::kCompanyLabel, QRect(120, 480, 4335, 255),
         "Company Number ----------------------------------------------------------------->"},
        {CorporateScreen::kCompany, QRect(4560, 480, 1335, 315), nullptr},
        {CorporateScreen::kCompanyNameLabel, QRect(120, 840, 2895, 255),
         "Company Name ------------------------------------>"},
        {CorporateScreen::kCompanyName, QRect(3120, 840, 2775, 285), nullptr},
        {CorporateScreen::kIncidentAdvice, QRect(120, 6240, 2900, 492),
         "  You must enter the correct incident here in order to energize the entry box"},
        {CorporateScreen::kIncident, QRect(3000, 6240, 612, 288), nullptr},
        {CorporateScreen::kMaxValueLabel, QRect(3720, 6240, 612, 440), "Max Value>>"},
        {CorporateScreen::kMaxIncident, QRect(4560, 6240, 612, 372), "0"},
        {CorporateScreen::kDefaults, QRect(120, 6960, 2055, 375), "Click for Default Values"},
        {CorporateScreen::kVerify, QRect(2280, 6960, 2175, 375), "Click for Verification Total >>"},
        {CorporateScreen::kVerifyTotal, QRect(4560, 6960, 1335, 285), nullptr},
        {CorporateScreen::kBack, QRect(120, 7440, 2775, 375), "STOP and return to Menu"},
        {CorporateScreen::kNext, QRect(3000, 7440, 2775, 375), "NEXT (Enter SBU Decisions)"},
    };
    ExpectLayout(*screen, controls);
    // Every question label spans x 120 to 4455 and every box spans x 4560 to 5895, both at the
    // row's top.
    for (std::size_t row = 0; row < std::size(kQuestions); ++row) {
        const QuestionRow& q = kQuestions[row];
        auto* label =
            Find<QLabel>(ScreenId::Decision1, CorporateScreen::Question(static_cast<int>(row)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(q.label));
        // Streaming the label names the failing row in the test output.
        EXPECT_EQ(label->geometry(), PxRect(QRect(120, q.top, 4335, 255))) << q.label;
        QLineEdit* box = Box(ScreenId::Decision1, CorporateScreen::Decision(q.box));
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->geometry(), PxRect(QRect(4560, q.top, 1335, 285))) << q.box;
    }
}

TEST_F(CorporateScreenTest, WearsTheColoursAndFontsOfTheLayoutTable) {
    EnterDecisions(1);
    const struct {
        QString name;
        QPalette::ColorRole role;
        QColor colour;
    } rows[] = {
        {CorporateScreen::kScreen, QPalette::Window, QColor(0xE0, 0xE0, 0xE0)},
        {CorporateScreen::kTitle, QPalette::Window, QColor(0xFF, 0xC0, 0xC0)},
        {CorporateScreen::kCompanyLabel, QPalette::Window, QColor(0xFF, 0xFF, 0xC0)},
        {CorporateScreen::kCompanyNameLabel, QPalette::Window, QColor(0xFF, 0xFF, 0xC0)},
        {CorporateScreen::Question(9), QPalette::Window, QColor(0xFF, 0xFF, 0xC0)},
        {CorporateScreen::kDefaults, QPalette::Button, QColor(0xFF, 0xC0, 0x80)},
        {CorporateScreen::kVerify, QPalette::Button, QColor(0xFF, 0xE0, 0xC0)},
    };
    QWidget* screen = screens_.Loaded(ScreenId::Decision1);
    for (const auto& row : rows) {
        // The screen's own name is matched against the window itself, because findChild searches
        // only its children.
        QWidget* widget =
            row.name == screen->objectName() ? screen : screen->findChild<QWidget*>(row.name);
        ASSERT_NE(widget, nullptr) << row.name.toStdString();
        EXPECT_EQ(widget->palette().color(row.role), row.colour) << row.name.toStdString();
    }
    // Only the back and next buttons are checked for bold 7.8-point MS Sans Serif.
    for (const QString& name : {CorporateScreen::kBack, CorporateScreen::kNext}) {
        const QFont font = Find<QPushButton>(ScreenId::Decision1, name)->font();
        EXPECT_TRUE(font.bold()) << name.toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), 7.8) << name.toStdString();
        EXPECT_EQ(font.family(), QStringLiteral("MS Sans Serif")) << name.toStdString();
    }
    EXPECT_TRUE(Find<QPushButton>(ScreenId::Decision1, CorporateScreen::kDefaults)->isDefault());
}

TEST_F(CorporateScreenTest, TypingStopsAtTheLongestEntry) {
    // The incident is chosen first because box 13 is enabled only once an incident is set, as
    // IncidentSetsTheMaximumAndOpensBox13 shows.
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("H"));
    for (const QuestionRow& q : kQuestions) {
        Type(ScreenId::Decision1, CorporateScreen::Decision(q.box), QStringLiteral("1234567"));
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(q.box)),
                  QStringLiteral("1234567").left(q.longest))
            << q.box;
    }
    // The company name keeps 39 characters, so 45 typed leaves 39.
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QString(45, QLatin1Char('x')));
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName),
              QString(39, QLatin1Char('x')));
}

// Typed as key presses carrying text, which QTest cannot make for characters
// beyond ASCII.
void TypeCharacters(QWidget& box, const QString& text) {
    // Each character goes in a separate press carrying it as text, and no release is sent.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box, &press);
    }
}

TEST_F(CorporateScreenTest, NameBoxRefusesWhatTheFileCannotHoldAndSaysWhy) {
    EnterDecisions(2);
    QLineEdit* name = Box(ScreenId::Decision1, CorporateScreen::kCompanyName);
    ASSERT_NE(name, nullptr);
    // Letters and spaces go in without a tooltip.
    TypeCharacters(*name, QStringLiteral("A B"));
    EXPECT_FALSE(QToolTip::isVisible());
    // A double quote is refused, and the tooltip names it.
    TypeCharacters(*name, QStringLiteral("\""));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("double quote")))
        << QToolTip::text().toStdString();
    // The Cyrillic letter is dropped while the spaces, é, € and C are kept, giving "A B" followed
    // by two spaces and "é€C".
    TypeCharacters(*name, QStringLiteral(" \u0416 \u00e9\u20acC"));
    EXPECT_EQ(name->text(), QStringLiteral("A B  \u00e9\u20acC"));
    // The tooltip is global, so it is hidden here and does not carry into later tests.
    QToolTip::hideText();
}

// The widgets that Tab visits from the first, in order: enabled, shown, taking Tab.
QStringList TabOrder(QWidget& screen) {
    QStringList names;
    // Qt's focus chain is a ring, so the walk starts after the screen and stops when it comes back
    // to it.
    QWidget* widget = screen.nextInFocusChain();
    while (widget != &screen) {
        // Only widgets with the Tab bit in their focus policy, enabled and shown within the screen
        // are counted, so a disabled box 13 is left out.
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(&screen)) {
            names.append(widget->objectName());
        }
        widget = widget->nextInFocusChain();
    }
    return names;
}

struct TabRow {
    const char* name;
    // Period passed to EnterDecisions.
    int period;
    // Incident letter to choose; an empty string means none is chosen.
    const char* incident;
    QStringList order;
};

class CorporateTabOrder : public DecisionScreenFixture,
                          public testing::WithParamInterface<TabRow> {};

TEST_P(CorporateTabOrder, SkipsDisabledAndHiddenControls) {
    const TabRow& row = GetParam();
    EnterDecisions(row.period);
    // An empty incident skips Choose, which leaves box 13 disabled.
    if (row.incident[0] != '\0') {
        Choose(ScreenId::Decision1, CorporateScreen::kIncident, QString::fromLatin1(row.incident));
    }
    QWidget* screen = screens_.Loaded(ScreenId::Decision1);
    ASSERT_NE(screen, nullptr);
    QStringList order = TabOrder(*screen);
    // The chain is a ring: start it at the first focus.
    const qsizetype first = order.indexOf(CorporateScreen::kCompany);
    ASSERT_GE(first, 0);
    order = order.mid(first) + order.mid(0, first);
    EXPECT_EQ(order, row.order);
    // The company box must also hold the screen's focus after entry.
    EXPECT_EQ(screen->focusWidget()->objectName(), CorporateScreen::kCompany);
}

// The defaults button in period 1 and the last period's button after it take
// the same place in the order.
QStringList CorpTabOrder(bool withBox13, const QString& defaultsPlace) {
    QStringList order{CorporateScreen::kCompany, CorporateScreen::kCompanyName};
    // Question order, not box order.
    for (int box : {1, 2, 3, 4, 5, 6, 7, 8, 9, 14, 10, 11, 12, 13}) {
        if (box != 13 || withBox13) {
            order.append(CorporateScreen::Decision(box));
        }
    }
    order << CorporateScreen::kVerify << CorporateScreen::kNext << CorporateScreen::kBack
          << defaultsPlace;
    return order << CorporateScreen::kVerifyTotal << CorporateScreen::kIncident;
}

// Period 1 shows the defaults button and period 2 shows the last-period button in its place, so
// that button's name is the only difference between the first two rows.
INSTANTIATE_TEST_SUITE_P(Screens, CorporateTabOrder,
                         testing::Values(TabRow{"PeriodOneNoIncident", 1, "",
                                                CorpTabOrder(false, CorporateScreen::kDefaults)},
                                         TabRow{"PeriodTwoNoIncident", 2, "",
                                                CorpTabOrder(false, CorporateScreen::kLastPeriod)},
                                         TabRow{"PeriodTwoIncidentChosen", 2, "F",
                                                CorpTabOrder(true, CorporateScreen::kLastPeriod)}),
                         [](const testing::TestParamInfo<TabRow>& info) {
                             return info.param.name;
                         });

TEST_F(CorporateScreenTest, IncidentSetsTheMaximumAndOpensBox13) {
    EnterDecisions(2);
    const struct {
        const char* entry;
        int maximum;
    } rows[] = {{"H", 127}, {"A", 0}, {"N", 63}, {"", 0}, {"F", 10}};
    for (const auto& row : rows) {
        Choose(ScreenId::Decision1, CorporateScreen::kIncident, QString::fromLatin1(row.entry));
        EXPECT_EQ(Session().MaxIncidentResponse, row.maximum) << row.entry;
        EXPECT_EQ(Find<QLabel>(ScreenId::Decision1, CorporateScreen::kMaxIncident)->text(),
                  QString::number(row.maximum));
        // Box 13 is enabled exactly when the entry is non-empty.
        EXPECT_EQ(Box(ScreenId::Decision1, CorporateScreen::Decision(13))->isEnabled(),
                  row.entry[0] != '\0')
            << row.entry;
    }
}

TEST_F(CorporateScreenTest, DefaultsFillTheBoxesAndTheIndustrysResearchBudget) {
    EnterDecisions(1);
    // Three companies means defaults write columns 1 to 3. The 5 stored for company 2 in row 13
    // shows that defaults overwrite it with 0.
    Session().CompanyCount = 3;
    globals_->Decisions.CorpDecisions(13, 2) = 5;
    auto* defaults = Find<QPushButton>(ScreenId::Decision1, CorporateScreen::kDefaults);
    ASSERT_TRUE(defaults->isVisibleTo(screens_.Loaded(ScreenId::Decision1)));
    // A name typed before defaults must survive them.
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Alpha"));
    Click(ScreenId::Decision1, CorporateScreen::kDefaults);
    for (int i = 1; i <= 14; ++i) {
        // Only box 12, the market research budget, gets the 31 that is its upper bound. Every
        // other box gets 0.
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(i)), i == 12 ? "31" : "0")
            << i;
    }
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName), QStringLiteral("Alpha"));
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(globals_->Decisions.CorpDecisions(12, c), 31) << c;
        EXPECT_EQ(globals_->Decisions.CorpDecisions(13, c), 0) << c;
    }
    // The answer is queued before the click. Defaults do not choose an incident, so Next still
    // gives exactly one error.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0],
              (MessageBox{QStringLiteral("Incident Order must be selected!"),
                          QStringLiteral("Incident order missing"), MessageIcon::Error,
                          MessageButtons::Ok}));
}

TEST_F(CorporateScreenTest, VerifyShowsTheTotalAndRewritesBoxesFiveToNine) {
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    // Entries fill boxes 1 to 14 in box order. The total 194 is 100 + 10 + 1 + 50 + 31 + 2, with
    // "050.0" counted as 50.
    TypeCorporate({"100", "0", "0", "10", "1", "050.0", "0", "0", "00", "0", "0", "31", "2", "0"});
    Click(ScreenId::Decision1, CorporateScreen::kVerify);
    EXPECT_TRUE(dialogs_.Messages().empty());
    // The total box is read-only, so only verify writes it.
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kVerifyTotal), QStringLiteral("194"));
    EXPECT_TRUE(Box(ScreenId::Decision1, CorporateScreen::kVerifyTotal)->isReadOnly());
    // Verify rewrites box 6's "050.0" as "50" and box 9's "00" as "0".
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(6)), QStringLiteral("50"));
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(9)), QStringLiteral("0"));
    // Verify leaves company 1's stored decision 1 at 0.
    EXPECT_EQ(globals_->Decisions.CorpDecisions(1, 1), 0);
}

TEST_F(CorporateScreenTest, RefusalShowsOneBoxAndKeepsTheEntries) {
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("H"));
    // Incident H sets a maximum of 127, and box 13 is given 128, one over it.
    TypeCorporate({"100", "0", "0", "10", "1", "50", "0", "0", "0", "0", "0", "31", "128", "0"});
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    // Box 13 is reported as Decision 14, its question number. The range starts at 1.
    EXPECT_EQ(
        dialogs_.Messages()[0].text,
        QStringLiteral("Illegal value for Decision 14\r\nValid values are between 1 and 127"));
    // After the refusal the screen stays open, the entry is kept, and no total is shown.
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(13)), QStringLiteral("128"));
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kVerifyTotal), QString());
}

// Sent straight to the widget, so the test controls the focus reason without moving real
// application focus.
void SendFocusIn(QWidget& widget, Qt::FocusReason reason) {
    QFocusEvent event(QEvent::FocusIn, reason);
    QCoreApplication::sendEvent(&widget, &event);
}

void SendFocusOut(QWidget& widget) {
    // The reason is fixed because the focus-out reason is not under test.
    QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(&widget, &event);
}

TEST_F(CorporateScreenTest, FocusSelectsFromTheCaretOverTheTextsLength) {
    EnterDecisions(2);
    QLineEdit* box = Box(ScreenId::Decision1, CorporateScreen::Decision(1));
    Type(ScreenId::Decision1, CorporateScreen::Decision(1), QStringLiteral("1234"));
    const struct {
        int caret;
        Qt::FocusReason reason;
        const char* selected;
    } rows[] = {{0, Qt::TabFocusReason, "1234"},
                {0, Qt::MouseFocusReason, "1234"},
                {2, Qt::TabFocusReason, "34"},
                {4, Qt::BacktabFocusReason, ""}};
    for (const auto& row : rows) {
        SendFocusOut(*box);
        box->setCursorPosition(row.caret);
        SendFocusIn(*box, row.reason);
        EXPECT_EQ(box->selectedText(), QString::fromLatin1(row.selected)) << row.caret;
        // The caret stays where the selection starts, for the next focus.
        SendFocusOut(*box);
        // Leaving focus keeps the caret at the start of the selection, not at its end.
        EXPECT_EQ(box->cursorPosition(), row.caret);
    }
    // The last row left the caret at 4, so "9" is appended, giving "12349". Focusing again
    // afterwards must not change the text.
    QTest::keyClicks(box, QStringLiteral("9"));
    SendFocusIn(*box, Qt::TabFocusReason);
    EXPECT_EQ(box->text(), QStringLiteral("12349"));
}

TEST_F(CorporateScreenTest, FilledBoxesAreWhollySelectedOnTheirFirstFocus) {
    EnterDecisions(1);
    // Defaults put "31" in box 12 before it has ever had focus.
    Click(ScreenId::Decision1, CorporateScreen::kDefaults);
    QLineEdit* box = Box(ScreenId::Decision1, CorporateScreen::Decision(12));
    // A box filled by defaults is wholly selected on its first focus.
    SendFocusIn(*box, Qt::MouseFocusReason);
    EXPECT_EQ(box->selectedText(), QStringLiteral("31"));
    // The whole selection means a typed key replaces "31" instead of adding to it.
    QTest::keyClicks(box, QStringLiteral("7"));
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

}  // namespace
