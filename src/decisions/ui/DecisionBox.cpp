#include "decisions/ui/DecisionBox.h"

#include <QFocusEvent>

#include <algorithm>

void SelectTextLengthFromStart(QLineEdit& box, int start) {
    const int size = static_cast<int>(box.text().size());
    const int end = std::min(start + size, size);
    // Selected from the end back, so that the caret stays at the start, where
    // the next focus finds it.
    box.setSelection(end, start - end);
}

int SelectionStartOf(const QLineEdit& box) {
    return box.hasSelectedText() ? box.selectionStart() : box.cursorPosition();
}

DecisionBox::DecisionBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent)
    : TypedBox(name, twips, maxLength, parent) {}

void DecisionBox::focusInEvent(QFocusEvent* event) {
    // Taken before the line edit's own handling, which selects all on Tab.
    const int start = SelectionStartOf(*this);
    QLineEdit::focusInEvent(event);
    SelectTextLengthFromStart(*this, start);
}
