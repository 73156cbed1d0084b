/*
 * Catches only Failure and turns it into a number and description; any other exception passes
 * through.
 */
#include "support/RaisedFailure.h"

#include "base/Failure.h"

RaisedFailure FailureRaisedBy(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return {failure.Number(), failure.Description()};
    }
    return {};
}

std::int16_t FailureNumberOf(const std::function<void()>& action) {
    return FailureRaisedBy(action).number;
}
