#include "base/ui/ScreenLayout.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
constexpr int kTwipsPerPixel = 15;
}

int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

QRect TwipsRect(int left, int top, int width, int height) {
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
    return ScreenFont(7.5);
}

QColor SystemMenuColour() {
    return QApplication::palette().color(QPalette::Window);
}

void SetBackground(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

QLabel* AddLabel(QWidget& parent, const QString& name, const QRect& twips, const QString& text,
                 const LabelLook& look) {
    auto* label = new QLabel(text, &parent);
    label->setObjectName(name);
    label->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    label->setWordWrap(true);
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
    QPalette palette = button->palette();
    palette.setColor(QPalette::Button, background);
    button->setPalette(palette);
    return button;
}

QComboBox* AddList(QWidget& parent, const QString& name, const QRect& twips,
                   const QStringList& entries) {
    auto* list = new QComboBox(&parent);
    list->setObjectName(name);
    list->setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    list->setEditable(false);
    const QSignalBlocker blocker(list);
    list->addItems(entries);
    return list;
}
