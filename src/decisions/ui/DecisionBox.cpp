#include "decisions/ui/DecisionBox.h"

#include <QFocusEvent>

#include <algorithm>
#include <utility>

#include "base/ui/ScreenLayout.h"
#include "decisions/ui/TypedTextValidator.h"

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

void PlaceBox(QLineEdit& box, const QString& name, const QRect& twips, int maxLength,
              std::function<bool(const QString&)> accepts) {
    box.setObjectName(name);
    box.setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    box.setValidator(new TypedTextValidator(maxLength, std::move(accepts), &box));
}

DecisionBox::DecisionBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent)
    : QLineEdit(parent) {
    PlaceBox(*this, name, twips, maxLength);
}

void DecisionBox::SetText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void DecisionBox::focusInEvent(QFocusEvent* event) {
    // Taken before the line edit's own handling, which selects all on Tab.
    const int start = SelectionStartOf(*this);
    QLineEdit::focusInEvent(event);
    SelectTextLengthFromStart(*this, start);
}
