#pragma once

#include <QValidator>

#include <functional>

// Limits what the user may type into a box: at most maxLength characters, and
// only text that accepts allows. Unlike QLineEdit's own maximum length it
// leaves longer texts that the program puts in the box as they are.
class TypedTextValidator : public QValidator {
public:
    TypedTextValidator(int maxLength, std::function<bool(const QString&)> accepts, QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    int maxLength_;
    std::function<bool(const QString&)> accepts_;
};
