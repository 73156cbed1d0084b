#pragma once

#include <algorithm>

#include "base/SessionState.h"

// The records have room for companies 1 to 13 (index 0 is declared but never used).
inline constexpr int kLastRecordCompany = 13;

// The companies 1..n that the industry-wide loops go through: CompanyCount, but
// never past the records' room, so that a count that a damaged results file
// left behind prints or sets what is there instead of failing.
inline int CompaniesInRecords(const SessionState& session) {
    return std::clamp(static_cast<int>(session.CompanyCount), 0, kLastRecordCompany);
}
