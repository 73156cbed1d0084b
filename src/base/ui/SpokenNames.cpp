/*
 * Turns screen texts into the names that assistive technology reads, and attaches those names to
 * controls, either from a tied label or given directly.
 */
#include "base/ui/SpokenNames.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>

#include "base/ui/ScreenLayout.h"

namespace {

bool IsDecoration(QChar c) {
    return c == QLatin1Char('-') || c == QLatin1Char('>') || c.isSpace();
}

}  // namespace

QString SpokenText(const QString& shown) {
    QString text = QString(shown).remove(kWordJoiner).simplified();
    qsizetype start = 0;
    qsizetype end = text.size();
    // For "--> Name:", the leading dashes, the arrow and the blank are trimmed, leaving "Name:"; a
    // text made only of decoration becomes empty.
    while (start < end && IsDecoration(text[start])) {
        ++start;
    }
    while (end > start && IsDecoration(text[end - 1])) {
        --end;
    }
    text = text.mid(start, end - start);
    const QStringList words = text.split(QLatin1Char(' '));
    // It takes more than two one-letter words, so "a b" stays spaced while "x y z" becomes "xyz".
    const bool letterSpaced =
        words.size() > 2 && std::all_of(words.begin(), words.end(),
                                        [](const QString& word) { return word.size() == 1; });
    return letterSpaced ? words.join(QString()) : text;
}

void TieLabel(QLabel& label, QWidget& control) {
    label.setBuddy(&control);
    control.setAccessibleName(SpokenText(label.text()));
}

void SetSpokenName(QWidget& control, const QString& name, const QString& description) {
    control.setAccessibleName(name);
    // An empty description leaves any description set earlier in place.
    if (!description.isEmpty()) {
        control.setAccessibleDescription(description);
    }
}
