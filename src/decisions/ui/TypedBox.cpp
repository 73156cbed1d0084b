/*
 * A line edit placed by twips whose typed input passes through a TypedTextValidator; refusals are
 * shown as a tool tip just below the box.
 */
#include "decisions/ui/TypedBox.h"

#include <QToolTip>

#include <utility>

#include "base/ui/ScreenLayout.h"

TypedBox::TypedBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent,
                   TypedTextValidator::Refusal refusal)
    : QLineEdit(parent), validator_(new TypedTextValidator(maxLength, std::move(refusal), *this)) {
    setObjectName(name);
    setGeometry(TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    setValidator(validator_);
    validator_->OnRefusal([this](const QString& why) {
        QToolTip::showText(mapToGlobal(QPoint(0, height())), why, this);
    });
}

// PutText skips the length and refusal checks.
void TypedBox::SetText(const QString& text) {
    validator_->PutText(text);
    setCursorPosition(0);
}
