#include "decisions/ui/TypedTextValidator.h"

#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

TypedTextValidator::TypedTextValidator(int maxLength, Refusal refusal, QLineEdit& box)
    : QValidator(&box), box_(box), maxLength_(maxLength), refusal_(std::move(refusal)) {
    connect(&box, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

void TypedTextValidator::PutText(const QString& text) {
    const QScopedValueRollback<bool> putting(putting_, true);
    box_.setText(text);
}

QValidator::State TypedTextValidator::validate(QString& input, int& position) const {
    if (putting_) {
        return Acceptable;
    }
    if (refusal_) {
        const QString why = refusal_(input);
        if (!why.isEmpty()) {
            if (listener_) {
                listener_(why);
            }
            return Invalid;
        }
    }
    if (input.size() <= maxLength_) {
        return Acceptable;
    }
    // The edit put the new part before the caret; what follows the caret and
    // what the text starts with are as they were.
    const qsizetype after = input.size() - position;
    const qsizetype limit = std::min<qsizetype>(position, shown_.size() - after);
    qsizetype before = 0;
    while (before < limit && input[before] == shown_[before]) {
        ++before;
    }
    const qsizetype inserted = position - before;
    const qsizetype room = maxLength_ - (before + after);
    if (inserted == 0) {
        return Acceptable;  // only deleted from a text that the program put in
    }
    if (room <= 0) {
        // Nothing of it fits: the text stays as it was. Given back rather than
        // refused, as a box left holding a refused text (an undo can bring
        // back a long one) would let every later edit through.
        input = shown_;
        position = static_cast<int>(before);
        return Acceptable;
    }
    input.remove(before + room, inserted - room);
    position = static_cast<int>(before + room);
    return Acceptable;
}
