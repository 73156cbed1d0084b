/*
 * Places controls on screens from layout measures in twips, converting each one to pixels, and
 * gives each control its colours and spoken name. Each Add function creates a child owned by
 * parent, sets its object name and geometry, and then applies its own options. Whenever a
 * background is set, SetColours moves the text colours until they read on it.
 * SpeakAsShownUnlessDecorated names only controls whose text reads differently aloud.
 */
#include "base/ui/ScreenLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

#include "base/ui/Contrast.h"
#include "base/ui/SpokenNames.h"

namespace {

constexpr int kTwipsPerPixel = 15;

// Sets background for role in every colour group and, in each group, moves
// the text drawn on it as far as it needs to be readable there.
void SetColours(QWidget& widget, QPalette::ColorRole background, QPalette::ColorRole text,
                const QColor& colour) {
    QPalette palette = widget.palette();
    // Without a group this sets the background in every group; the text is then adjusted group by
    // group, because each group can hold a different text colour.
    palette.setColor(background, colour);
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, text, ReadableTextOn(palette.color(group, text), colour));
    }
    widget.setPalette(palette);
}

// A text with arrows or letter spacing gets its spoken form as its name;
// others are read as shown, whatever they change to later.
void SpeakAsShownUnlessDecorated(QWidget& widget, const QString& text) {
    const QString spoken = SpokenText(text);
    // A plain text keeps no fixed name, so a later change to the shown text is also what is read
    // aloud.
    if (spoken != text) {
        widget.setAccessibleName(spoken);
    }
}

}  // namespace

int TwipsToPixels(int twips) {
    // Rounds to the nearest pixel by adding half of 15 (7) before the integer division: 1000 twips
    // gives 1007 / 15 = 67 pixels, and 1120 twips gives 1127 / 15 = 75.
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
    // Each value is rounded on its own, not by corners: left 1000 and width 1120 give 67 and 75
    // pixels.
    return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                 TwipsToPixels(height));
}

QFont ScreenFont(double pointSize, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont DialogFont() {
    // 7.5 points, bold off by the default argument.
    return ScreenFont(7.5);
}

QColor SystemMenuColour() {
    // This reads the application palette, so after ApplyAppearance it is the desktop colour that
    // MakeReadable left.
    return QApplication::palette().color(QPalette::Window);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    SetColours(widget, QPalette::Window, QPalette::WindowText, colour);
    // Without autofill, the widget would not paint its Window colour and its parent's background
    // would show through.
    widget.setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& twips, const QString& text,
                 const LabelLook& look) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setWordWrap(true);
    // Top alignment makes wrapped text start at the top of its box, whatever the box's height.
    label->setAlignment(Qt::AlignTop | (look.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    if (look.bordered) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    if (look.background) {
        SetBackground(*label, *look.background);
    }
    if (look.font) {
        label->setFont(*look.font);
    }
    SpeakAsShownUnlessDecorated(*label, text);
    return label;
}

QPushButton* AddButton(QWidget& parent, const QString& name, const QRect& twips,
                       const QString& text, const std::optional<QFont>& font,
                       const QColor& background) {
    auto* button = new QPushButton(text, &parent);
    button->setObjectName(name);
    button->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    if (font) {
        button->setFont(*font);
    }
    SetColours(*button, QPalette::Button, QPalette::ButtonText, background);
    SpeakAsShownUnlessDecorated(*button, text);
    return button;
}

QComboBox* AddList(QWidget& parent, const QString& name, const QRect& twips,
                   const QStringList& entries) {
    auto* list = new QComboBox(&parent);
    list->setObjectName(name);
    list->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    list->setEditable(false);
    // No signal is sent as the first entry becomes current; the blocker releases the list when it
    // goes out of scope at the return.
    const QSignalBlocker blocker(list);
    list->addItems(entries);
    return list;
}

QLineEdit* AddResultBox(QWidget& parent, const QString& name, const QRect& twips, bool inTabOrder) {
    auto* box = new QLineEdit(&parent);
    box->setObjectName(name);
    box->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    box->setReadOnly(true);
    // ClickFocus keeps the box out of the Tab order but still lets a click put the focus there,
    // for example to select its text.
    box->setFocusPolicy(inTabOrder ? Qt::StrongFocus : Qt::ClickFocus);
    // The screen's colour inside tells it from the boxes that take typing.
    SetColours(*box, QPalette::Base, QPalette::Text, parent.palette().color(QPalette::Window));
    return box;
}

QString UnbrokenPath(const QString& path) {
    QString unbroken = path;
    // Puts kWordJoiner after every slash: "C:/BravStudentHistory" becomes "C:/", kWordJoiner,
    // "BravStudentHistory"; text without a slash is returned unchanged.
    return unbroken.replace(QLatin1Char('/'), QString(QLatin1Char('/')) + kWordJoiner);
}
