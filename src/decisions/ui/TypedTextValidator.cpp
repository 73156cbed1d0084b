#include "decisions/ui/TypedTextValidator.h"

#include <utility>

TypedTextValidator::TypedTextValidator(int maxLength, std::function<bool(const QString&)> accepts,
                                       QObject* parent)
    : QValidator(parent), maxLength_(maxLength), accepts_(std::move(accepts)) {}

QValidator::State TypedTextValidator::validate(QString& input, int& /*position*/) const {
    if (input.size() > maxLength_ || (accepts_ && !accepts_(input))) {
        return Invalid;
    }
    return Acceptable;
}
