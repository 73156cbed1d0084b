#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "base/DecisionRecord.h"
#include "base/Dialogs.h"

// The texts of the corporate decision boxes by record index 1..14 (0 unused).
using CorpBoxes = std::array<QString, Corp::Count + 1>;

struct CorpEntries {
    CorpBoxes boxes;
    QString incident;  // the chosen entry of the incident list: empty or "A".."N"
};

struct CorpValidation {
    // The one message box to show when a rule fails; empty when all pass.
    std::optional<MessageBox> failure;
    // The boxes' texts afterwards: boxes 5 to 9 may have been rewritten even
    // when a rule fails.
    CorpBoxes boxes;
    // When all pass: the plain sum of the typed values and the values that
    // NEXT stores, single precision held as doubles (index 0 unused).
    double total = 0;
    std::array<double, Corp::Count + 1> values{};

    bool Passed() const { return !failure.has_value(); }
};

// The number that the screen shows beside box index (rows 10 to 14 are not in
// index order).
int CorpScreenItem(int index);

// Checks the corporate boxes in the screen's order of rules and stops at the
// first that fails; maxIncidentResponse is the session's current maximum.
CorpValidation ValidateCorpDecisions(const CorpEntries& entries, std::int16_t maxIncidentResponse);

// The texts that the defaults button puts in the boxes.
CorpBoxes CorpDefaultTexts();
