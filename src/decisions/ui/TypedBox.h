#pragma once

#include <QLineEdit>

#include "decisions/ui/TypedTextValidator.h"

// A box placed in twips that limits what the user types to maxLength
// characters and to the texts that refusal allows, and says at the box why
// when it refuses one; texts that the program puts in are kept whole.
class TypedBox : public QLineEdit {
    Q_OBJECT

public:
    TypedBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent,
             TypedTextValidator::Refusal refusal = nullptr);

    // Text put in by the program: kept whole, the caret at the start as on a
    // new box.
    void SetText(const QString& text);

private:
    TypedTextValidator* validator_;
};
