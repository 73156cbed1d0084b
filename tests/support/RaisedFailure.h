#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// What an action raised: the failure's number and description; number 0,
// which no failure has, and no description when it raised none.
struct RaisedFailure {
    std::int16_t number = 0;
    QString description;
};

RaisedFailure FailureRaisedBy(const std::function<void()>& action);

// The number of the failure that action raises; 0 when it raises none.
std::int16_t FailureNumberOf(const std::function<void()>& action);
