#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

#include "base/BoundedArray.h"
#include "base/DecisionRecord.h"
#include "base/Dialogs.h"

// The texts of the SBU grid: (decision k = 1..14, SBU s = 1..4); index 0 unused.
using SbuBoxes = BoundedArray<QString, Sbu::Count - 1, Sbu::ScreenSlots>;

struct SbuEntries {
    SbuBoxes boxes;
    QString location;  // SBU 1's plant location
};

// What the check stores for one SBU: cells 1..14, and cell 15 when the
// location was stored with it (index 0 unused).
struct SbuColumnValues {
    std::array<double, Sbu::Count + 1> cells{};
    bool withLocation = false;
};

struct SbuValidation {
    // The one message box to show when a rule fails; empty when all pass.
    std::optional<MessageBox> failure;
    // The grid afterwards: the columns of SBUs without decisions read "0".
    SbuBoxes boxes;
    // The total shown for each SBU the check reached; the others keep theirs.
    std::array<std::optional<double>, Sbu::ScreenSlots + 1> totals{};
    // The SBUs that passed before any failure, with the values they store;
    // an SBU without decisions stores zeros.
    std::array<std::optional<SbuColumnValues>, Sbu::ScreenSlots + 1> stored{};

    bool Passed() const { return !failure.has_value(); }
};

// Checks, totals and stores the grid SBU by SBU, stopping at the first rule
// that fails.
SbuValidation ValidateSbuDecisions(const SbuEntries& entries);

// Puts the stored SBUs of a check into the record for company.
void StoreSbuDecisions(const SbuValidation& validation, DecisionRecord& record,
                       std::int16_t company);

// The texts that the defaults button puts in SBUs 1 to 3 (SBU 4 is left alone).
QString SbuDefaultText(int k, int s);
inline const QString kDefaultLocationText = QStringLiteral("0");
