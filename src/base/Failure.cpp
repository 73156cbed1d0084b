/*
 * Throws the two arithmetic Failures whose descriptions name no file or line.
 */
#include "base/Failure.h"

void RaiseOverflow() {
    throw Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
}

void RaiseSubscriptOutOfRange() {
    throw Failure(FailureNumber::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}
