#pragma once

#include <QString>
#include <QValidator>

#include <functional>

class QLineEdit;

// Limits what the user types into box: at most maxLength characters, and only
// text that refusal finds nothing against. A text that the program puts in
// through PutText is kept whole however long it is; the limit then counts from
// what the user does to it: deleting is always allowed, and typing or pasting
// keeps as much of the new part as leaves the text within maxLength.
class TypedTextValidator : public QValidator {
public:
    // Why text is refused, in words for the user; empty when it is accepted.
    using Refusal = std::function<QString(const QString&)>;

    TypedTextValidator(int maxLength, Refusal refusal, QLineEdit& box);

    State validate(QString& input, int& position) const override;

    // Called with the reason each time the user's text is refused.
    void OnRefusal(std::function<void(const QString&)> listener) {
        listener_ = std::move(listener);
    }

    // Puts text in the box as the program's own.
    void PutText(const QString& text);

private:
    QLineEdit& box_;
    int maxLength_;
    Refusal refusal_;
    std::function<void(const QString&)> listener_;
    QString shown_;  // the box's text before the edit being validated
    bool putting_ = false;
};
