#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

#include "base/ui/Appearance.h"
#include "base/ui/Contrast.h"
#include "support/ui/ScreenFixture.h"

namespace {

// Every screen loaded and shown at once, the menu reached in period 1, so that
// the walks below also cover controls that later screens add.
class EveryScreen : public ScreenFixture {
protected:
    std::vector<QWidget*> ShowEveryScreen() {
        StartToMenu(QStringLiteral("1"), context_.locations.sharedFolder);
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
        std::vector<QWidget*> controls;
        for (QWidget* control : screen.findChildren<QWidget*>()) {
            if (control->isVisibleTo(&screen)) {
                controls.push_back(control);
            }
        }
        return controls;
    }

    static std::string Where(const QWidget& screen, const QWidget& control) {
        return (screen.objectName() + QLatin1Char('/') + control.objectName()).toStdString();
    }
};

// A text colour and the colour it is drawn on.
struct ShownColours {
    const char* what;
    QColor text;
    QColor background;
};

// What fills the area behind widget: the nearest widget up the tree that
// paints its own background, or the window.
QColor BackgroundBehind(const QWidget& widget, QPalette::ColorGroup group) {
    const QWidget* painter = &widget;
    while (!painter->autoFillBackground() && !painter->isWindow()) {
        painter = painter->parentWidget();
    }
    return painter->palette().color(group, painter->backgroundRole());
}

// The texts that control draws, as the Fusion style colours them; a selection
// counts, as the decision boxes select their text on focus.
std::vector<ShownColours> TextColours(const QWidget& control) {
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

// The desktop's own colours, under which the program starts.
enum class Desktop { AsTested, Dark };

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

class EveryScreenUnder : public EveryScreen, public testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override {
        if (GetParam() == Desktop::Dark) {
            QApplication::setPalette(DarkDesktopPalette());
            ApplyAppearance(*qApp);
        }
    }
    void TearDown() override { QApplication::setPalette(before_); }

private:
    QPalette before_ = QApplication::palette();
};

TEST_P(EveryScreenUnder, ShowsEveryTextWithEnoughContrast) {
    int texts = 0;
    for (QWidget* screen : ShowEveryScreen()) {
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

INSTANTIATE_TEST_SUITE_P(Desktops, EveryScreenUnder,
                         testing::Values(Desktop::AsTested, Desktop::Dark),
                         [](const testing::TestParamInfo<Desktop>& info) {
                             return info.param == Desktop::Dark ? "Dark" : "AsTested";
                         });

}  // namespace
