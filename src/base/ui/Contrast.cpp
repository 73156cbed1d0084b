#include "base/ui/Contrast.h"

#include <QPalette>

#include <algorithm>
#include <cmath>

namespace {

double Linear(double channel) {
    return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const QColor& colour) {
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
           0.0722 * Linear(colour.blueF());
}

// A colour of whole 8-bit channels, as the screen shows it.
QColor Mix(const QColor& from, const QColor& to, double share) {
    const auto channel = [share](int a, int b) { return qRound(a + (b - a) * share); };
    return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                  channel(from.blue(), to.blue()));
}

// The end of the grey scale that stands out more against fixed.
QColor FarEnd(const QColor& fixed) {
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, fixed) >= ContrastRatio(white, fixed) ? black : white;
}

// moving, mixed towards FarEnd(fixed) in small steps until it contrasts enough
// with fixed; the far end always does (no colour is within 4.5:1 of both).
QColor MovedUntilReadable(const QColor& moving, const QColor& fixed) {
    if (ContrastRatio(moving, fixed) >= kMinimumTextContrast) {
        return moving;
    }
    const QColor end = FarEnd(fixed);
    constexpr int kSteps = 50;
    for (int step = 1; step < kSteps; ++step) {
        const QColor mixed = Mix(moving, end, static_cast<double>(step) / kSteps);
        if (ContrastRatio(mixed, fixed) >= kMinimumTextContrast) {
            return mixed;
        }
    }
    return end;
}

}  // namespace

double ContrastRatio(const QColor& first, const QColor& second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextOn(const QColor& text, const QColor& background) {
    return MovedUntilReadable(text, background);
}

QColor ReadableBackgroundUnder(const QColor& background, const QColor& text) {
    return MovedUntilReadable(background, text);
}

void MakeReadable(QPalette& palette) {
    struct Pair {
        QPalette::ColorRole text;
        QPalette::ColorRole background;
    };
    constexpr Pair kTextPairs[] = {{QPalette::WindowText, QPalette::Window},
                                   {QPalette::Text, QPalette::Base},
                                   {QPalette::ButtonText, QPalette::Button},
                                   {QPalette::ToolTipText, QPalette::ToolTipBase},
                                   {QPalette::PlaceholderText, QPalette::Base}};
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const Pair& pair : kTextPairs) {
            palette.setColor(group, pair.text,
                             ReadableTextOn(palette.color(group, pair.text),
                                            palette.color(group, pair.background)));
        }
        // A selection keeps the text colour it is known by and darkens or
        // lightens its highlight instead.
        palette.setColor(group, QPalette::Highlight,
                         ReadableBackgroundUnder(palette.color(group, QPalette::Highlight),
                                                 palette.color(group, QPalette::HighlightedText)));
    }
}
