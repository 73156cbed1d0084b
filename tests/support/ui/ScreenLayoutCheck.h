#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <span>

// Screens are laid out in twips, 15 to the pixel, rounded to the nearest.
int Px(int twips);
QSize PxSize(int widthTwips, int heightTwips);
QRect PxRect(const QRect& twips);

// A control of a screen's layout table: its object name, its place in twips
// and its text (null where the table gives none, as for empty boxes).
struct LayoutRow {
    QString name;
    QRect twips;
    const char* text;
};

// Fails the test for each control that the screen lacks, that stands
// elsewhere or whose label, button or box shows another text.
void ExpectLayout(const QWidget& screen, std::span<const LayoutRow> rows);
