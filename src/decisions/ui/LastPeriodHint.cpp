/*
 * Keeps a box's tool tip, accessible description and boldness in step with last period's decision.
 * The hint is a child of the box and reruns Update on every text change; each setter stores its
 * value, then calls Update. Last period's value is held either as a number or as text, never both.
 */
#include "decisions/ui/LastPeriodHint.h"

#include <QLineEdit>
#include <QStringList>

#include "base/NumberText.h"

LastPeriodHint::LastPeriodHint(QLineEdit& box, const QString& ownToolTip,
                               const QString& ownDescription)
    : QObject(&box), box_(box), ownToolTip_(ownToolTip), ownDescription_(ownDescription) {
    connect(&box_, &QLineEdit::textChanged, this, &LastPeriodHint::Update);
    Update();
}

void LastPeriodHint::SetOwnDescription(const QString& description) {
    ownDescription_ = description;
    Update();
}

void LastPeriodHint::SetLastNumber(double value) {
    lastNumber_ = value;
    lastText_.reset();
    Update();
}

void LastPeriodHint::SetLastText(const QString& text) {
    lastText_ = text;
    lastNumber_.reset();
    Update();
}

bool LastPeriodHint::Differs() const {
    const QString text = box_.text();
    if (text.trimmed().isEmpty()) {
        return false;
    }
    // Against a numeric last value, non-numeric text counts as changed; with no last value of
    // either kind, nothing differs.
    if (lastNumber_) {
        // 1500.0 is the same decision as 1500.
        return !IsNumericText(text) || TextToReal(text) != *lastNumber_;
    }
    return lastText_ && text != *lastText_;
}

void LastPeriodHint::Update() {
    QStringList toolTip;
    QStringList description;
    if (!ownToolTip_.isEmpty()) {
        toolTip << ownToolTip_;
    }
    if (!ownDescription_.isEmpty()) {
        description << ownDescription_;
    }
    const bool differs = Differs();
    if (lastNumber_ || lastText_) {
        QString last = QStringLiteral("Last period: ") +
                       (lastNumber_ ? PlainNumberText(*lastNumber_) : *lastText_);
        if (differs) {
            last += QStringLiteral(" (changed)");
        }
        toolTip << last;
        description << last;
    }
    box_.setToolTip(toolTip.join(QLatin1Char('\n')));
    box_.setAccessibleDescription(description.join(QStringLiteral(", ")));
    // The font is replaced only when its boldness must flip, not on every keystroke.
    if (box_.font().bold() != differs) {
        QFont font = box_.font();
        font.setBold(differs);
        box_.setFont(font);
    }
}
