/*
 * Checks the contrast helpers against known ratios and checks their effect on colours.
 * ContrastRatio is compared with reference values taken in either order. ReadableTextOn must reach
 * kMinimumTextContrast, leave already readable text alone and stop short of 7:1. MakeReadable must
 * do the same for each text and background pair of a palette in its active, inactive and disabled
 * groups.
 */
#include <QPalette>

#include <gtest/gtest.h>

#include "base/ui/Contrast.h"

namespace {

// Ratios as the accessibility guideline's own examples and common checkers
// give them.
TEST(Contrast, RatioFollowsRelativeLuminance) {
    const struct {
        QColor first;
        QColor second;
        double ratio;
    } rows[] = {
        {Qt::black, Qt::white, 21.0},
        {Qt::white, Qt::black, 21.0},
        {QColor(0x77, 0x77, 0x77), Qt::white, 4.48},
        {QColor(0x76, 0x76, 0x76), Qt::white, 4.54},
        {Qt::red, Qt::white, 4.00},
        {Qt::blue, Qt::white, 8.59},
        {QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF), 1.62},
        {QColor(0x12, 0x34, 0x56), QColor(0x12, 0x34, 0x56), 1.00},
    };
    // The 0.005 tolerance matches the two decimals the reference ratios are given to; black and
    // white both ways give 21, so order does not matter.
    for (const auto& row : rows) {
        EXPECT_NEAR(ContrastRatio(row.first, row.second), row.ratio, 0.005)
            << row.first.name().toStdString() << " on " << row.second.name().toStdString();
    }
}

TEST(Contrast, TextIsMovedOnlyAsFarAsItNeedsToBeReadable) {
    const struct {
        QColor text;
        QColor background;
        bool changes;
    } rows[] = {
        {Qt::black, QColor(0xFF, 0xFF, 0xC0), false},
        {QColor(0x40, 0x40, 0x40), QColor(0xE0, 0xE0, 0xE0), false},
        {Qt::white, QColor(0xFF, 0xFF, 0xC0), true},                 // a dark theme's text on cream
        {QColor(0xBE, 0xBE, 0xBE), QColor(0xEF, 0xEF, 0xEF), true},  // disabled grey on grey
        {QColor(0x60, 0x60, 0x60), QColor(0x35, 0x35, 0x35), true},  // dark grey on dark
        {QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80), true},
    };
    // Grey on the identical grey must change, in whichever direction, since equal colours give a
    // ratio of 1.
    for (const auto& row : rows) {
        const QColor readable = ReadableTextOn(row.text, row.background);
        const std::string where =
            row.text.name().toStdString() + " on " + row.background.name().toStdString();
        EXPECT_GE(ContrastRatio(readable, row.background), kMinimumTextContrast) << where;
        // Any change counts, so text that already passes must come back identical.
        EXPECT_EQ(readable != row.text, row.changes) << where;
        if (row.changes) {
            // Not pushed to the far end when less will do.
            EXPECT_LT(ContrastRatio(readable, row.background), 7.0) << where;
        }
    }
}

TEST(Contrast, APaletteGetsEveryTextReadableAndKeepsWhatAlreadyWas) {
    QPalette palette;
    // Active and inactive share a light theme whose highlight MakeReadable is expected to darken
    // under its white text.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
        palette.setColor(group, QPalette::WindowText, Qt::black);
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
        palette.setColor(group, QPalette::ButtonText, Qt::black);
        palette.setColor(group, QPalette::Highlight, QColor(0x30, 0x8C, 0xC6));
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    // Disabled texts are #BEBEBE on #EFEFEF, a 1.62 ratio per the first test, so all three must be
    // moved.
    palette.setColor(QPalette::Disabled, QPalette::Window, QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEF, 0xEF, 0xEF));
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0xEF, 0xEF, 0xEF));
    for (const QPalette::ColorRole text :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, text, QColor(0xBE, 0xBE, 0xBE));
    }
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x91, 0x91, 0x91));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, Qt::white);

    // A copy, so the original stays available for the lightness comparison below.
    QPalette readable = palette;
    MakeReadable(readable);

    const struct {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    } pairs[] = {{QPalette::WindowText, QPalette::Window},
                 {QPalette::Text, QPalette::Base},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::HighlightedText, QPalette::Highlight}};
    // Each group, disabled included, must reach the minimum for all four pairs.
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const auto& pair : pairs) {
            EXPECT_GE(ContrastRatio(readable.color(group, pair.text),
                                    readable.color(group, pair.background)),
                      kMinimumTextContrast)
                << group << "/" << pair.text;
        }
    }
    // Black on white already passes, so those colours must be left exactly as they were.
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::Text), QColor(Qt::black));
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    // The selection keeps its white text on a darker blue.
    EXPECT_EQ(readable.color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));
    EXPECT_LT(readable.color(QPalette::Active, QPalette::Highlight).lightness(),
              palette.color(QPalette::Active, QPalette::Highlight).lightness());
    // Disabled texts stay lighter than the enabled ones, so they still look disabled.
    EXPECT_GT(readable.color(QPalette::Disabled, QPalette::Text).lightness(),
              readable.color(QPalette::Active, QPalette::Text).lightness());
}

}  // namespace
