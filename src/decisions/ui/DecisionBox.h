#pragma once

#include "decisions/ui/TypedBox.h"

class QFocusEvent;

// A decision entry box: typing is limited to maxLength characters, and on
// receiving the focus the selection is stretched over the text's length from
// where it starts, so that with the caret at the start typing replaces it all.
class DecisionBox : public TypedBox {
    Q_OBJECT

public:
    DecisionBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Stretches the selection of box over its text's length from where it starts.
void SelectTextLengthFromStart(QLineEdit& box, int start);

// Where the selection of box starts: the caret when nothing is selected.
int SelectionStartOf(const QLineEdit& box);
