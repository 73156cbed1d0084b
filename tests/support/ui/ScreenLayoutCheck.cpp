/*
 * Converts layout tables given in twips into pixel geometry and checks a screen's controls against
 * them row by row, reporting each mismatch without stopping at the first.
 */
#include "support/ui/ScreenLayoutCheck.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

// Adding 7, just under half of 15, before the truncating division rounds non-negative values to
// the nearest pixel: 22 twips gives 29/15 = 1, 23 gives 30/15 = 2.
int Px(int twips) {
    return (twips + 7) / 15;
}

QSize PxSize(int widthTwips, int heightTwips) {
    return QSize(Px(widthTwips), Px(heightTwips));
}

QRect PxRect(const QRect& twips) {
    return QRect(Px(twips.x()), Px(twips.y()), Px(twips.width()), Px(twips.height()));
}

void ExpectLayout(const QWidget& screen, std::span<const LayoutRow> rows) {
    for (const LayoutRow& row : rows) {
        const auto* control = screen.findChild<QWidget*>(row.name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << row.name.toStdString();
            continue;
        }
        EXPECT_EQ(control->geometry(), PxRect(row.twips)) << row.name.toStdString();
        if (row.text == nullptr) {
            continue;
        }
        const QString expected = QString::fromLatin1(row.text);
        // Only labels, push buttons and line edits have their text compared; a row that gives text
        // for any other kind of control fails.
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            EXPECT_EQ(label->text(), expected) << row.name.toStdString();
        } else if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_EQ(button->text(), expected) << row.name.toStdString();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(control)) {
            EXPECT_EQ(box->text(), expected) << row.name.toStdString();
        } else {
            ADD_FAILURE() << row.name.toStdString() << " shows no text";
        }
    }
}
