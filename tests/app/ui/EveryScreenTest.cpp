/*
 * Shows every screen at once, either in period one or in period two after a period-one decision
 * file has been written, then checks the controls across all of them. Each screen must be a
 * parentless Qt::Window. Each control that takes input or shows a result must have a non-empty
 * spoken name, unique within its screen. Listed controls must have given names, descriptions and
 * labels. Tab must reach each control with a focus ring in the highlight colour. Every text must
 * meet kMinimumTextContrast, under both the tested palette and a dark desktop palette. Helpers
 * walk the accessibility tree, skipping invisible parts, and pick out the colours each kind of
 * widget draws its text with. Minimum counts catch a walk that silently reaches nothing.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "app/ui/FrmBrowse.h"
#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "base/GlobalVariables.h"
#include "base/ui/Appearance.h"
#include "base/ui/Contrast.h"
#include "decisions/DecisionFile.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/ui/ScreenFixture.h"

namespace {

// Period 1 shows the defaults buttons; a later period with last period's
// decision file shows the last period's button and what the boxes say of it.
enum class Period { One, TwoAfterOne };

// Gives the test-instance suffixes for the two periods.
std::string PeriodName(Period period) {
    return period == Period::One ? "PeriodOne" : "PeriodTwoAfterOne";
}

// Every screen loaded and shown at once, the menu reached in period, so that
// the walks below also cover controls that later screens add.
class EveryScreen : public ScreenFixture {
protected:
    // For period two, a period-one decision file is written first, for industry A and company 1
    // with one price decision of 500. StartToMenu is then given period "2" and the same shared
    // folder. Screens that Show returns as null are left out.
    std::vector<QWidget*> ShowEveryScreen(Period period = Period::One) {
        if (period == Period::TwoAfterOne) {
            EXPECT_TRUE(QDir().mkpath(context_.locations.sharedFolder));
            auto periodOne = std::make_unique<GlobalVariables>();
            periodOne->Session.Industry = QStringLiteral("A");
            periodOne->Session.Period = 1;
            periodOne->Session.CompanyNo = 1;
            periodOne->Session.FileLocation = context_.locations.sharedFolder;
            periodOne->Decisions.SbuDecisions(Sbu::Price, 1, 1) = 500;
            WriteDecisionFile(*periodOne, 1);
        }
        StartToMenu(period == Period::One ? QStringLiteral("1") : QStringLiteral("2"),
                    context_.locations.sharedFolder);
        std::vector<QWidget*> shown;
        for (const ScreenId id : kEveryScreen) {
            if (QWidget* screen = screens_.Show(id)) {
                shown.push_back(screen);
            }
        }
        return shown;
    }

    // The controls of screen that it shows.
    static std::vector<QWidget*> ShownControls(QWidget& screen) {
        // isVisibleTo checks visibility relative to screen, so a control counts as shown whenever
        // its screen would show it.
        std::vector<QWidget*> controls;
        for (QWidget* control : screen.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&screen)) {
                controls.push_back(control);
            }
        }
        return controls;
    }

    // Formats "screen/control" for failure messages.
    static std::string Where(const QWidget& screen, const QWidget& control) {
        return (screen.objectName() + QLatin1Char('/') + control.objectName()).toStdString();
    }
};

// A window of its own, not a dialog or tool window tied to another, is one
// that task bars list, so that a minimised screen can be found again.
TEST_F(EveryScreen, IsAWindowThatTheTaskBarLists) {
    for (QWidget* screen : ShowEveryScreen()) {
        EXPECT_EQ(screen->windowType(), Qt::Window) << screen->objectName().toStdString();
        EXPECT_EQ(screen->parentWidget(), nullptr) << screen->objectName().toStdString();
    }
}

// The roles of controls that take input or show a result.
bool TakesInputOrShowsAResult(QAccessible::Role role) {
    // Labels and other static text fall outside these roles, so they need no name of their own.
    switch (role) {
        case QAccessible::EditableText:
        case QAccessible::ComboBox:
        case QAccessible::List:
        case QAccessible::Tree:
        case QAccessible::Table:
        case QAccessible::PushButton:
        case QAccessible::CheckBox:
        case QAccessible::RadioButton:
        case QAccessible::SpinBox:
        case QAccessible::Slider:
            return true;
        default:
            return false;
    }
}

// What assistive technology says a control is: its name; but a list to choose
// from carries its chosen entry as its name on Linux and is said by the label
// tied to it.
QString SpokenLabel(QAccessibleInterface& node) {
    // Only the first label relation is used.
    if (node.role() == QAccessible::ComboBox) {
        const auto labels = node.relations(QAccessible::Label);
        if (!labels.isEmpty()) {
            return labels.first().first->text(QAccessible::Name);
        }
    }
    return node.text(QAccessible::Name);
}

// Visits node and everything below it that assistive technology is shown.
void WalkShown(QAccessibleInterface& node,
               const std::function<void(QAccessibleInterface&)>& visit) {
    // A node marked invisible is skipped along with its whole subtree. Null children are also
    // skipped.
    if (node.state().invisible) {
        return;
    }
    visit(node);
    for (int i = 0; i < node.childCount(); ++i) {
        if (QAccessibleInterface* child = node.child(i)) {
            WalkShown(*child, visit);
        }
    }
}

class EveryScreenIn : public EveryScreen, public testing::WithParamInterface<Period> {};

// Names are gathered separately for each screen, so two screens may repeat a name. The count of
// controls runs over all screens, and the check for more than 100 catches a walk that reached
// nothing.
TEST_P(EveryScreenIn, NamesEveryControlThatTakesInputOrShowsAResult) {
    int controls = 0;
    for (QWidget* screen : ShowEveryScreen(GetParam())) {
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(screen);
        ASSERT_NE(root, nullptr);
        std::set<QString> names;
        WalkShown(*root, [&](QAccessibleInterface& node) {
            if (!TakesInputOrShowsAResult(node.role())) {
                return;
            }
            ++controls;
            const QString name = SpokenLabel(node).trimmed();
            const std::string where =
                (screen->objectName() + QLatin1Char('/') + node.object()->objectName())
                    .toStdString();
            EXPECT_FALSE(name.isEmpty()) << where << " has no name";
            // Two controls said alike could not be told apart by ear.
            EXPECT_TRUE(names.insert(name).second)
                << where << " is named like another: " << name.toStdString();
        });
    }
    EXPECT_GT(controls, 100) << "the walk reached the screens' controls";
}

// An empty description means the control must have none. The label is compared with the object
// name of the widget related as Label.
struct SpokenRow {
    ScreenId screen;
    QString control;
    const char* name;
    const char* description;
    QString label;  // the label tied to the control; empty when none is
};

TEST_F(EveryScreen, SaysEachControlByTheLabelTextsItStandsBy) {
    namespace Corporate = CorporateScreen;
    // Question indexes are zero-based against the numbered texts: Question(0) labels box "1." and
    // Question(9) labels box "10.". SBU 2's price box is labelled by column heading 2 instead of a
    // question.
    const SpokenRow rows[] = {
        {ScreenId::ConfigFiles, ConfigurationScreen::kIndustry, "Enter Industry (A,B,C...)", "",
         ConfigurationScreen::kIndustryLabel},
        {ScreenId::ConfigFiles, ConfigurationScreen::kCompany, "Company Number", "",
         ConfigurationScreen::kCompanyLabel},
        {ScreenId::ConfigFiles, ConfigurationScreen::kContinue, "CONTINUE", "", {}},
        {ScreenId::Main, MainMenu::kCorrectDecisions, "Correct Decision(s) Already Made", "", {}},
        {ScreenId::Browse, BrowseScreen::kFolders, "Folders", "", {}},
        {ScreenId::Decision1, Corporate::kCompany, "Company Number", "", Corporate::kCompanyLabel},
        {ScreenId::Decision1, Corporate::kCompanyName, "Company Name",
         "Up to 39 characters; no double quote (\")", Corporate::kCompanyNameLabel},
        {ScreenId::Decision1, Corporate::Decision(Corp::BankLoan), "1. Bank Loan ($000's)", "",
         Corporate::Question(0)},
        {ScreenId::Decision1, Corporate::Decision(Corp::InvestmentType), "5. Investment Type",
         "(1 = CD; 2 = Corp Note)", Corporate::Question(4)},
        {ScreenId::Decision1, Corporate::Decision(Corp::SbuBeingSold),
         "10. We are selling to this comany Our SBU #", "", Corporate::Question(9)},
        {ScreenId::Decision1, Corporate::Decision(Corp::IncidentResponse), "14. Incident Response",
         "Check Manual for Maximum AMT, Max Value 0", Corporate::Question(13)},
        {ScreenId::Decision1, Corporate::kIncident,
         "You must enter the correct incident here in order to energize the entry box", "",
         Corporate::kIncidentAdvice},
        {ScreenId::Decision1, Corporate::kVerifyTotal, "Verification total", "", {}},
        {ScreenId::Decision1, Corporate::kVerify, "Click for Verification Total", "", {}},
        {ScreenId::Decision2, SbuScreen::Box(Sbu::Price, 1), "1. Price/Unit, SBU 1",
         "($470 to $800)", SbuScreen::Question(0)},
        {ScreenId::Decision2, SbuScreen::Box(Sbu::Price, 2), "1. Price/Unit, SBU 2",
         "($470 to $800)", SbuScreen::ColumnHeading(2)},
        {ScreenId::Decision2,
         SbuScreen::Box(Sbu::HumanResourceDevelopment, 4),
         "9. Human Res Dev. % of payroll, SBU 4",
         "(0 to 5%; decimal ok.)",
         {}},
        {ScreenId::Decision2, SbuScreen::kLocation, "15. SBU #1 Location",
         "(US=0, or 1 to 6: See pg 12), If changed, ALWAYS enter the location EACH period",
         SbuScreen::Question(14)},
        {ScreenId::Decision2, SbuScreen::VerifyTotal(1), "Verification total, SBU 1", "", {}},
        {ScreenId::Decision2, SbuScreen::kVerify, "Click Verification Total", "", {}},
    };
    ShowEveryScreen();
    for (const SpokenRow& row : rows) {
        const std::string control = row.control.toStdString();
        auto* widget = Find<QWidget>(row.screen, row.control);
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(widget);
        EXPECT_EQ(SpokenLabel(*node), QString::fromLatin1(row.name)) << control;
        EXPECT_EQ(node->text(QAccessible::Description), QString::fromLatin1(row.description))
            << control;
        if (row.label.isEmpty()) {
            continue;
        }
        QStringList labels;
        for (const auto& [label, relation] : node->relations(QAccessible::Label)) {
            labels << label->object()->objectName();
        }
        EXPECT_TRUE(labels.contains(row.label))
            << control << " is labelled by " << labels.join(QLatin1Char(',')).toStdString();
    }
}

// Before any incident is chosen, the response's description ends in "Max Value 0". Choosing
// incident "F" changes both that description and the maximum label to 10.
TEST_F(EveryScreen, TheIncidentResponseIsSaidWithItsMaximum) {
    ShowEveryScreen();
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("F"));
    auto* response =
        Find<QWidget>(ScreenId::Decision1, CorporateScreen::Decision(Corp::IncidentResponse));
    ASSERT_NE(response, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(response)->text(QAccessible::Description),
              QStringLiteral("Check Manual for Maximum AMT, Max Value 10"));
    auto* maximum = Find<QWidget>(ScreenId::Decision1, CorporateScreen::kMaxIncident);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(maximum)->text(QAccessible::Name),
              QStringLiteral("Max Value 10"));
}

// A text colour and the colour it is drawn on.
struct ShownColours {
    // The name of the text kind, used in failure messages.
    const char* what;
    QColor text;
    QColor background;
};

// What fills the area behind widget: the nearest widget up the tree that
// paints its own background, or the window.
QColor BackgroundBehind(const QWidget& widget, QPalette::ColorGroup group) {
    // Climbs parents until one fills its own background or is a window. The result is that
    // widget's background-role colour in the given group.
    const QWidget* painter = &widget;
    while (!painter->autoFillBackground() && !painter->isWindow()) {
        painter = painter->parentWidget();
    }
    return painter->palette().color(group, painter->backgroundRole());
}

// The texts that control draws, as the Fusion style colours them; a selection
// counts, as the decision boxes select their text on focus.
std::vector<ShownColours> TextColours(const QWidget& control) {
    // Disabled controls are checked against the Disabled colour group. A label with no text gives
    // no pairs. A combo box counts as a button. Line edits and item views give two pairs, normal
    // text and selected text. Any other widget gives none.
    const QPalette::ColorGroup group = control.isEnabled() ? QPalette::Active : QPalette::Disabled;
    const QPalette& p = control.palette();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (label->text().isEmpty()) {
            return {};
        }
        return {{"label", p.color(group, QPalette::WindowText), BackgroundBehind(control, group)}};
    }
    if (qobject_cast<const QAbstractButton*>(&control) ||
        qobject_cast<const QComboBox*>(&control)) {
        return {{"button", p.color(group, QPalette::ButtonText), p.color(group, QPalette::Button)}};
    }
    if (qobject_cast<const QLineEdit*>(&control) ||
        qobject_cast<const QAbstractItemView*>(&control)) {
        return {{"text", p.color(group, QPalette::Text), p.color(group, QPalette::Base)},
                {"selection", p.color(group, QPalette::HighlightedText),
                 p.color(group, QPalette::Highlight)}};
    }
    return {};
}

// The focus ring that stands around control, if one does.
const QFocusFrame* RingAround(const QWidget& control) {
    // Searches every focus frame in the control's window for a visible one that follows control.
    for (const QFocusFrame* ring : control.window()->findChildren<QFocusFrame*>()) {
        if (ring->widget() == &control && ring->isVisible()) {
            return ring;
        }
    }
    return nullptr;
}

// Goes round every screen's tab order with the Tab key and looks at the
// screen as drawn: a ring of the highlight colour stands just outside each
// control that gets the focus, and stands out from what is behind it.
TEST_P(EveryScreenIn, ShowsAFocusRingAroundEachControlThatTheTabKeyReaches) {
    // setFocus with TabFocusReason brings up the ring as Tab would. At each stop the ring must lie
    // inside its parent, so it is not cut off. The pixels two pixels left of the control's
    // vertical middle and two pixels above its horizontal middle must be the ring colour. The ring
    // must have a contrast of at least 3 against what is behind it. The walk ends when the focus
    // comes back to the first control, or after 500 stops. The stops are counted over all screens.
    int stops = 0;
    for (QWidget* screen : ShowEveryScreen(GetParam())) {
        screen->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(screen)) << screen->objectName().toStdString();
        QWidget* first = screen->focusWidget();
        ASSERT_NE(first, nullptr) << screen->objectName().toStdString();
        first->setFocus(Qt::TabFocusReason);
        QWidget* focused = first;
        do {
            ++stops;
            const QFocusFrame* ring = RingAround(*focused);
            ASSERT_NE(ring, nullptr) << Where(*screen, *focused);
            EXPECT_TRUE(ring->parentWidget()->rect().contains(ring->geometry()))
                << Where(*screen, *focused) << " has its ring cut";
            const QColor ringColour = ring->palette().color(QPalette::Active, QPalette::Highlight);
            // The screen is grabbed again at each stop, because the ring moves with the focus.
            const QImage drawn = screen->grab().toImage();
            const QPoint leftOfControl = focused->mapTo(screen, QPoint(-2, focused->height() / 2));
            const QPoint aboveControl = focused->mapTo(screen, QPoint(focused->width() / 2, -2));
            EXPECT_EQ(drawn.pixelColor(leftOfControl), ringColour) << Where(*screen, *focused);
            EXPECT_EQ(drawn.pixelColor(aboveControl), ringColour) << Where(*screen, *focused);
            EXPECT_GE(ContrastRatio(ringColour, BackgroundBehind(*ring, QPalette::Active)), 3.0)
                << Where(*screen, *focused);
            QTest::keyClick(focused, Qt::Key_Tab);
            focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
        } while (focused != first && stops < 500);
    }
    EXPECT_GE(stops, 97) << "the walk went round the screens' tab orders";
}

INSTANTIATE_TEST_SUITE_P(Periods, EveryScreenIn, testing::Values(Period::One, Period::TwoAfterOne),
                         [](const testing::TestParamInfo<Period>& info) {
                             return PeriodName(info.param);
                         });

// The desktop's own colours, under which the program starts.
enum class Desktop { AsTested, Dark };

// Active and Inactive get the same colours. In the Disabled group, backgrounds take the window
// colour and texts are grey.
QPalette DarkDesktopPalette() {
    QPalette dark;
    const QColor window(0x35, 0x35, 0x35);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        dark.setColor(group, QPalette::Window, window);
        dark.setColor(group, QPalette::WindowText, Qt::white);
        dark.setColor(group, QPalette::Base, QColor(0x23, 0x23, 0x23));
        dark.setColor(group, QPalette::Text, Qt::white);
        dark.setColor(group, QPalette::Button, window);
        dark.setColor(group, QPalette::ButtonText, Qt::white);
        dark.setColor(group, QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        dark.setColor(QPalette::Disabled, role, window);
    }
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, QColor(0x5F, 0x5F, 0x5F));
    }
    return dark;
}

class EveryScreenUnder : public EveryScreen,
                         public testing::WithParamInterface<std::tuple<Desktop, Period>> {
protected:
    // In the dark case, the program's own appearance is applied on top of the dark palette, as it
    // would be at start-up under such a desktop. AsTested leaves the palette alone.
    void SetUp() override {
        if (std::get<Desktop>(GetParam()) == Desktop::Dark) {
            QApplication::setPalette(DarkDesktopPalette());
            ApplyAppearance(*qApp);
        }
    }
    // before_ is captured when the fixture is built, before SetUp, so restoring it here keeps the
    // dark palette out of later tests.
    void TearDown() override { QApplication::setPalette(before_); }

private:
    QPalette before_ = QApplication::palette();
};

// Each text-and-background pair counts, over all screens. The check for more than 100 catches a
// walk that reached nothing.
TEST_P(EveryScreenUnder, ShowsEveryTextWithEnoughContrast) {
    int texts = 0;
    for (QWidget* screen : ShowEveryScreen(std::get<Period>(GetParam()))) {
        // Box 13 of the corporate screen is disabled until an incident is chosen.
        for (QWidget* control : ShownControls(*screen)) {
            for (const ShownColours& shown : TextColours(*control)) {
                ++texts;
                EXPECT_GE(ContrastRatio(shown.text, shown.background), kMinimumTextContrast)
                    << Where(*screen, *control) << " " << shown.what << ": "
                    << shown.text.name().toStdString() << " on "
                    << shown.background.name().toStdString();
            }
        }
    }
    EXPECT_GT(texts, 100) << "the walk reached the screens' controls";
}

// Four instances, one for each desktop and period, named like "DarkPeriodOne".
INSTANTIATE_TEST_SUITE_P(Desktops, EveryScreenUnder,
                         testing::Combine(testing::Values(Desktop::AsTested, Desktop::Dark),
                                          testing::Values(Period::One, Period::TwoAfterOne)),
                         [](const testing::TestParamInfo<std::tuple<Desktop, Period>>& info) {
                             return (std::get<Desktop>(info.param) == Desktop::Dark ? "Dark"
                                                                                    : "AsTested") +
                                    PeriodName(std::get<Period>(info.param));
                         });

}  // namespace
