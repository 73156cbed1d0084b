#pragma once

#include <QLineEdit>

#include <functional>

class QFocusEvent;

// A decision entry box: typing is limited to maxLength characters, and on
// receiving the focus the selection is stretched over the text's length from
// where it starts, so that with the caret at the start typing replaces it all.
class DecisionBox : public QLineEdit {
    Q_OBJECT

public:
    DecisionBox(const QString& name, const QRect& twips, int maxLength, QWidget* parent);

    // Text put in by the program: the caret goes to the start, as on a new box.
    void SetText(const QString& text);

protected:
    void focusInEvent(QFocusEvent* event) override;
};

// Stretches the selection of box over its text's length from where it starts.
void SelectTextLengthFromStart(QLineEdit& box, int start);

// Where the selection of box starts: the caret when nothing is selected.
int SelectionStartOf(const QLineEdit& box);

// Places box in twips and limits typing to maxLength characters and to the
// texts that accepts allows (any text when it is empty).
void PlaceBox(QLineEdit& box, const QString& name, const QRect& twips, int maxLength,
              std::function<bool(const QString&)> accepts = nullptr);
