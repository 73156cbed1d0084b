/*
 * Tests the corporate screen's Last Period's Decisions button. Period 1's file is written with
 * WriteDecisionFile from a separate GlobalVariables, then period 2 is entered. The button must
 * fill the corporate boxes and the name while leaving the shared record, the session, the incident
 * choice and box 13 alone. A missing or short file shows one message and keeps what was typed.
 * Tooltips and accessible descriptions name each box's last-period value, in bold when the entry
 * differs, and a whole period 2 saved after the button is read back and compared with period 1's
 * record plus four changes.
 */
#include <QComboBox>
#include <QDir>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "decisions/DecisionFile.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/ResultsFileWriter.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

// Period 1's decisions of company 1 of industry A: corporate boxes 1 to 14 by
// record index, SBU columns by row 1 to 14, SBU 1's plant location and the name.
const QStringList kCorpOne{"1500", "-200", "300", "40", "1",  "250", "0",
                           "3",    "0",    "0",   "0",  "31", "2",   "0"};
// One list per SBU screen slot, rows 1 to 14; SBU 4 is all zeros.
const QStringList kSbuOne[] = {
    {"500", "125", "65", "65", "0", "200", "3", "-2", "2.5", "10", "1", "0", "0", "1"},
    {"520", "130", "90", "90", "5", "300", "1", "0", "1", "0", "0", "0", "0", "0"},
    {"610", "140", "105", "105", "0", "400", "0", "1", "0.5", "20", "2", "5", "3", "1"},
    {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"},
};
// Kept apart from the rows because only SBU 1's plant location is set.
const char* const kLocationOne = "4";
const char* const kNameOne = "Alpha Works";

// Every test enters period 2 or later, so it can find a period 1 file when SavePeriodOne has
// written it.
class LastPeriod : public DecisionScreenFixture {
protected:
    // Saves period 1's decisions in the team's folder, as Team1.A1.
    void SavePeriodOne() {
        // The folder is created first, so that the write has somewhere to go.
        ASSERT_TRUE(QDir().mkpath(context_.locations.historyFolder));
        periodOne_->Session.Industry = QStringLiteral("A");
        periodOne_->Session.Period = 1;
        periodOne_->Session.CompanyNo = 1;
        // These session fields give the written file its name, Team1.A1, and its folder.
        periodOne_->Session.FileLocation = context_.locations.historyFolder;
        DecisionRecord& record = periodOne_->Decisions;
        for (int i = 1; i <= Corp::Count; ++i) {
            // The same texts the screen shows are parsed here, so later checks can compare box
            // text with these lists.
            record.CorpDecisions(i, 1) = TextToReal(kCorpOne[i - 1]);
        }
        for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
            // Rows stop before PlantLocation; the location is set once below, for SBU 1.
            for (int k = 1; k < Sbu::PlantLocation; ++k) {
                record.SbuDecisions(k, s, 1) = TextToReal(kSbuOne[s - 1][k - 1]);
            }
        }
        record.SbuDecisions(Sbu::PlantLocation, 1, 1) = TextToReal(kLocationOne);
        record.CompanyNames(1) = QString::fromLatin1(kNameOne);
        WriteDecisionFile(*periodOne_, 1);
    }

    QPushButton* LastPeriodButton() {
        return Find<QPushButton>(ScreenId::Decision1, CorporateScreen::kLastPeriod);
    }

    QString TeamFile(const char* name) const {
        return context_.locations.historyFolder + QString::fromLatin1(name);
    }

    // A separate GlobalVariables, so writing period 1 leaves globals_ as the screens see it; the
    // last test reuses it as the expected record.
    std::unique_ptr<GlobalVariables> periodOne_ = std::make_unique<GlobalVariables>();
};

TEST_F(LastPeriod, ButtonTakesTheDefaultsPlaceAndLookFromPeriodTwo) {
    // Period 1 shows the defaults button, while later periods, 2 and 12 here, show Last Period's
    // instead.
    for (const int period : {1, 2, 12}) {
        EnterDecisions(period);
        QWidget* screen = screens_.Loaded(ScreenId::Decision1);
        QPushButton* button = LastPeriodButton();
        auto* defaults = Find<QPushButton>(ScreenId::Decision1, CorporateScreen::kDefaults);
        ASSERT_NE(button, nullptr);
        // isVisibleTo judges visibility relative to the screen, not to whether the window itself
        // is shown.
        EXPECT_EQ(button->isVisibleTo(screen), period != 1) << period;
        EXPECT_EQ(defaults->isVisibleTo(screen), period == 1) << period;
        EXPECT_EQ(button->text(), QStringLiteral("Last Period's Decisions"));
        EXPECT_EQ(button->geometry(), PxRect(QRect(120, 6960, 2055, 375)));
        EXPECT_EQ(button->palette().color(QPalette::Button), QColor(0xFF, 0xC0, 0x80));
        // The button takes the defaults button's font.
        EXPECT_EQ(button->font(), defaults->font());
        // Enter in a box never replaces the entries.
        EXPECT_FALSE(button->isDefault());
        // Unloading all the screens lets the next period open fresh ones.
        screens_.UnloadAll();
        SettleUnloads();
    }
}

TEST_F(LastPeriod, FillsTheBoxesAndNameAndLeavesTheResponseTheRecordAndTheSession) {
    SavePeriodOne();
    EnterDecisions(2);
    // Choosing the incident and typing box 13 before the click checks that the button keeps both.
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("C"));
    Type(ScreenId::Decision1, CorporateScreen::Decision(13), QStringLiteral("3"));
    // The 999 must give way to period 1's 1500.
    Type(ScreenId::Decision1, CorporateScreen::Decision(1), QStringLiteral("999"));
    // A copy taken before the click, to check afterwards that the session is unchanged.
    const SessionState before = Session();
    Click(ScreenId::Decision1, CorporateScreen::kLastPeriod);

    EXPECT_TRUE(dialogs_.Messages().empty());
    for (int i = 1; i <= Corp::Count; ++i) {
        // Box 13 keeps the typed "3"; every other box shows kCorpOne's text.
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(i)),
                  i == 13 ? "3" : kCorpOne[i - 1])
            << i;
    }
    EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName),
              QString::fromLatin1(kNameOne));
    EXPECT_EQ(Find<QComboBox>(ScreenId::Decision1, CorporateScreen::kIncident)->currentText(),
              QStringLiteral("C"));
    for (int i = 1; i <= Corp::Count; ++i) {
        // The record stays all zeros: the button fills only the screen.
        EXPECT_EQ(globals_->Decisions.CorpDecisions(i, 1), 0) << i;
    }
    EXPECT_EQ(globals_->Decisions.SbuDecisions(Sbu::Price, 1, 1), 0);
    EXPECT_EQ(globals_->Decisions.CompanyNames(1), QString());
    EXPECT_EQ(Session().Period, before.Period);
    EXPECT_EQ(Session().CompanyNo, before.CompanyNo);
    EXPECT_EQ(Session().Industry, before.Industry);
    // The value expected after choosing C, which the button does not change.
    EXPECT_EQ(Session().MaxIncidentResponse, 6);
}

// The entries typed before the button is pressed, which a failure keeps.
class LastPeriodFailure : public LastPeriod {
protected:
    void TypeSomeEntries() {
        // One filled box and a name, so a failure visibly keeps what was typed.
        Type(ScreenId::Decision1, CorporateScreen::Decision(1), QStringLiteral("999"));
        Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Beta"));
    }

    void ExpectEntriesKept() {
        EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));
        // A failure must not send the user back to the configuration screen.
        EXPECT_FALSE(screens_.IsVisible(ScreenId::ConfigFiles));
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(1)), QStringLiteral("999"));
        for (int i = 2; i <= Corp::Count; ++i) {
            EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::Decision(i)), QString()) << i;
        }
        EXPECT_EQ(Text(ScreenId::Decision1, CorporateScreen::kCompanyName), QStringLiteral("Beta"));
    }
};

TEST_F(LastPeriodFailure, MissingFileIsNamedAndNothingChanges) {
    // In period 3 the button looks for Team1.A2, which no step of this test writes.
    EnterDecisions(3);
    TypeSomeEntries();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision1, CorporateScreen::kLastPeriod);
    const MessageBox expected{
        QStringLiteral("Last period's decision file ") +
            QDir::toNativeSeparators(TeamFile("Team1.A2")) + QStringLiteral(" was not found."),
        QStringLiteral("Last Period's Decisions"), MessageIcon::Error, MessageButtons::Ok};
    // Exactly this one message box: the native-separator path, the title, the error icon and the
    // Ok button.
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{expected});
    ExpectEntriesKept();
}

TEST_F(LastPeriodFailure, DamagedFileGoesThroughTheErrorRoutineAndNothingChanges) {
    EnterDecisions(2);
    // A header and a single number line, far short of the file's 77 lines.
    WriteFileBytes(TeamFile("Team1.A1"), "A\r\n 1             1 \r\n 1500 \r\n");
    TypeSomeEntries();
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Decision1, CorporateScreen::kLastPeriod);
    const MessageBox expected{
        QStringLiteral("Error Number: 62\r\nInput past end of file: the decision file ") +
            QDir::toNativeSeparators(TeamFile("Team1.A1")) +
            QStringLiteral(" ends before its 77 lines are read"),
        QStringLiteral("Error"), MessageIcon::Error, MessageButtons::Ok};
    // The error text carries the number line, the error's name and the file's path.
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{expected});
    ExpectEntriesKept();
}

// What a box says of last period, and whether its text shows in bold.
struct Said {
    // Tooltip and accessible description are compared separately because their formats differ.
    QString toolTip;
    QString description;
    bool bold;
};

Said SaidBy(const QLineEdit& box) {
    return {box.toolTip(), box.accessibleDescription(), box.font().bold()};
}

// ASSERT_NE returns early when the box is missing, before SaidBy dereferences it.
void ExpectSaid(const QLineEdit* box, const QString& toolTip, const QString& description,
                bool bold) {
    ASSERT_NE(box, nullptr);
    const Said said = SaidBy(*box);
    // The box's object name marks which box failed.
    EXPECT_EQ(said.toolTip, toolTip) << box->objectName().toStdString();
    EXPECT_EQ(said.description, description) << box->objectName().toStdString();
    EXPECT_EQ(said.bold, bold) << box->objectName().toStdString();
}

TEST_F(LastPeriod, EveryBoxSaysLastPeriodsDecisionAndWhatDiffersIsBold) {
    SavePeriodOne();
    EnterDecisions(2);
    const QString nameRule = QStringLiteral("Up to 39 characters; no double quote (\")");
    // Opened blank: the empty boxes hold nothing yet.
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(1)), "Last period: 1500",
               "Last period: 1500", false);
    // The description puts the box's own rule first and adds the last period's value after a
    // comma; the tooltip holds only that value.
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(5)), "Last period: 1",
               "(1 = CD; 2 = Corp Note), Last period: 1", false);
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(13)), "Last period: 2",
               "Check Manual for Maximum AMT, Max Value 0, Last period: 2", false);
    // For the name, the tooltip joins the rule and the last value with a line break, and the
    // description joins them with a comma.
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::kCompanyName),
               nameRule + "\nLast period: Alpha Works", nameRule + ", Last period: Alpha Works",
               false);

    // 1500.0 equals 1500 in value, so the box is not marked as changed.
    Type(ScreenId::Decision1, CorporateScreen::Decision(1), QStringLiteral("1500.0"));
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(1)), "Last period: 1500",
               "Last period: 1500", false);
    // 1600 differs from 1500, so both texts gain "(changed)" and the entry turns bold.
    Type(ScreenId::Decision1, CorporateScreen::Decision(1), QStringLiteral("1600"));
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(1)),
               "Last period: 1500 (changed)", "Last period: 1500 (changed)", true);
    // F raises box 13's Max Value from 0 to 10, while the last-period part stays the same.
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("F"));
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(13)), "Last period: 2",
               "Check Manual for Maximum AMT, Max Value 10, Last period: 2", false);

    // Typed by hand, so the SBU screen opens with its zeros.
    TypeCorporate(kCorpOne);
    // Typed after TypeCorporate, which put kCorpOne's 2 in box 13.
    Type(ScreenId::Decision1, CorporateScreen::Decision(13), QStringLiteral("4"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    // The SBU screen opens with 0 against last period's 500, so the box is marked as changed.
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::Box(1, 1)), "Last period: 500 (changed)",
               "($470 to $800), Last period: 500 (changed)", true);
    // Row 9 of SBU 3, last 0.5, also differs from the 0 shown.
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::Box(9, 3)), "Last period: 0.5 (changed)",
               "(0 to 5%; decimal ok.), Last period: 0.5 (changed)", true);
    // SBU 4 was all zeros, so its 0 matches and stays plain.
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::Box(1, 4)), "Last period: 0",
               "($470 to $800), Last period: 0", false);
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::kLocation), "Last period: 4",
               "(US=0, or 1 to 6: See pg 12), If changed, ALWAYS enter the location EACH "
               "period, Last period: 4",
               false);
    // Typing last period's 500 clears the mark and the bold.
    Type(ScreenId::Decision2, SbuScreen::Box(1, 1), QStringLiteral("500"));
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::Box(1, 1)), "Last period: 500",
               "($470 to $800), Last period: 500", false);
}

TEST_F(LastPeriod, WithoutLastPeriodsFileTheBoxesSayOnlyTheirOwn) {
    EnterDecisions(2);
    // With no period 1 file, the tooltip is empty and the description holds only the box's own
    // rule.
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(1)), "", "", false);
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::Decision(5)), "",
               "(1 = CD; 2 = Corp Note)", false);
    const QString nameRule = QStringLiteral("Up to 39 characters; no double quote (\")");
    ExpectSaid(Box(ScreenId::Decision1, CorporateScreen::kCompanyName), nameRule, nameRule, false);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    TypeCorporate(kCorpOne);
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    ExpectSaid(Box(ScreenId::Decision2, SbuScreen::Box(1, 1)), "", "($470 to $800)", false);
    // The missing file raises no message while the screens open.
    EXPECT_TRUE(dialogs_.Messages().empty());
}

// A team in period 2 presses one button, changes three values, answers the
// new incident and saves: the file read back equals period 1's but for those.
TEST_F(LastPeriod, AWholePeriodTwoStartsFromPeriodOnesFile) {
    SavePeriodOne();
    EnterDecisions(2);
    // The click comes before the incident is chosen, and the choice still sticks afterwards.
    Click(ScreenId::Decision1, CorporateScreen::kLastPeriod);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("C"));
    Type(ScreenId::Decision1, CorporateScreen::Decision(13), QStringLiteral("5"));
    // Corp::BondsIssued names the record index of the corporate item whose value changes.
    Type(ScreenId::Decision1, CorporateScreen::Decision(Corp::BondsIssued), QStringLiteral("350"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    SettleUnloads();

    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    // After the button, NEXT opens the SBU screen with period 1's values, where hand-typed entries
    // left zeros.
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(k, s)), kSbuOne[s - 1][k - 1])
                << k << s;
        }
    }
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::kLocation), QString::fromLatin1(kLocationOne));
    Type(ScreenId::Decision2, SbuScreen::Box(Sbu::Price, 1), QStringLiteral("510"));
    Type(ScreenId::Decision2, SbuScreen::Box(Sbu::HumanResourceDevelopment, 3),
         QStringLiteral("1.5"));
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    // On failure, the streamed text of the first message tells why.
    ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages()[0].text.toStdString();
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));

    // A fresh GlobalVariables with the session copied, so ReadDecisionFile reads period 2's file.
    auto saved = std::make_unique<GlobalVariables>();
    saved->Session = Session();
    // Passed by reference; the read sets it to the file's company.
    std::int16_t company = 1;
    ReadDecisionFile(*saved, company);
    EXPECT_EQ(saved->Session.Period, 2);
    EXPECT_EQ(company, 1);

    // Period 1's record, plus the four changes, is the expected file content.
    DecisionRecord& expected = periodOne_->Decisions;
    expected.CorpDecisions(Corp::BondsIssued, 1) = 350;
    // IncidentResponse is the item typed as box 13.
    expected.CorpDecisions(Corp::IncidentResponse, 1) = 5;
    expected.SbuDecisions(Sbu::Price, 1, 1) = 510;
    expected.SbuDecisions(Sbu::HumanResourceDevelopment, 3, 1) = 1.5;
    for (int i = 1; i <= Corp::Count; ++i) {
        EXPECT_EQ(saved->Decisions.CorpDecisions(i, 1), expected.CorpDecisions(i, 1)) << i;
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        // Up to Sbu::Count, so the plant location row is compared too.
        for (int k = 1; k <= Sbu::Count; ++k) {
            EXPECT_EQ(saved->Decisions.SbuDecisions(k, s, 1), expected.SbuDecisions(k, s, 1))
                << "row " << k << " of SBU " << s;
        }
    }
    // The name comes through unchanged from period 1.
    EXPECT_EQ(saved->Decisions.CompanyNames(1), expected.CompanyNames(1));
}

}  // namespace
