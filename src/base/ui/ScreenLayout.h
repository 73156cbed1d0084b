#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Screen layouts are given in twips; 15 twips make one device-independent
// pixel, which Qt scales to the display.
int TwipsToPixels(int twips);
QRect TwipsRect(int left, int top, int width, int height);

// "MS Sans Serif" at pointSize, which the appearance maps to a stand-in font.
QFont ScreenFont(double pointSize, bool bold = false);
// The dialog font of controls that name none: 8-point "MS Sans Serif", whose
// bitmap glyphs are as narrow as the stand-in's at 7.5 points, so the labels'
// texts wrap as they were laid out.
QFont DialogFont();
inline QFont BoldFont96() {
    return ScreenFont(9.6, true);
}
inline QFont BoldFont78() {
    return ScreenFont(7.8, true);
}

// The desktop's menu-bar colour, which the screens' buttons wear.
QColor SystemMenuColour();

// Fills the widget with colour; its text keeps its colour where that reads
// well on colour, and is darkened or lightened where it does not.
void SetBackground(QWidget& widget, const QColor& colour);

struct LabelLook {
    std::optional<QColor> background;  // none: the screen's own colour shows
    bool bordered = false;
    bool centred = false;
    std::optional<QFont> font;
};

// A path in a screen text that wraps, kept whole on its line: a word joiner
// (shown as nothing) after each slash, where line breaking would split
// "~/BravStudentHistory" after "~/".
inline constexpr QChar kWordJoiner{0x2060};
QString UnbrokenPath(const QString& path);

// A word-wrapped label placed in twips, its text starting at the top.
QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& twips, const QString& text,
                 const LabelLook& look);

// A button of the background colour, its text readable on it.
QPushButton* AddButton(QWidget& parent, const QString& name, const QRect& twips,
                       const QString& text, const std::optional<QFont>& font,
                       const QColor& background);

// A drop-down list placed in twips that can only be chosen from, filled with
// entries without running its handler.
QComboBox* AddList(QWidget& parent, const QString& name, const QRect& twips,
                   const QStringList& entries = {});

// A box that shows a result: read-only, not disabled, so that its text keeps
// the normal text colour and can still be selected and read out; the parent's
// colour inside. It takes the focus from Tab only when inTabOrder.
QLineEdit* AddResultBox(QWidget& parent, const QString& name, const QRect& twips, bool inTabOrder);
