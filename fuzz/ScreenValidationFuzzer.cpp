// Both decision screens' checks on arbitrary box texts: no text may crash
// them, a check that passes stores only finite values, and the record takes
// them without leaving its bounds.
#include <cmath>
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "base/GlobalVariables.h"
#include "decisions/ValidateCorpDecisions.h"
#include "decisions/ValidateSbuDecisions.h"

namespace {

constexpr int kCorpTexts = Corp::Count + 2;  // the boxes, the incident, its maximum
// One text for each box of items 1 to Sbu::Count - 1 in each screen slot, plus one text for the
// location.
constexpr int kSbuTexts = (Sbu::Count - 1) * Sbu::ScreenSlots + 1;

void RequireFinite(double value) {
    if (!std::isfinite(value)) {
        std::abort();
    }
}

void CheckCorporate(const QStringList& texts) {
    CorpEntries entries;
    for (int i = 1; i <= Corp::Count; ++i) {
        // The boxes are indexed from 1 while the texts are indexed from 0, so box i takes text i -
        // 1.
        entries.boxes[i] = texts[i - 1];
    }
    // Only the first character of the incident text is used.
    entries.incident = texts[Corp::Count].left(1);
    // The maximum comes from the length of the last text modulo 12, so it lies between 0 and 11.
    // For example, a 14-character text gives 2.
    const std::int16_t maximum = static_cast<std::int16_t>(texts[Corp::Count + 1].size() % 12);
    const CorpValidation result = ValidateCorpDecisions(entries, maximum);
    if (result.Passed()) {
        for (int i = 1; i <= Corp::Count; ++i) {
            RequireFinite(result.values[i]);
        }
    }
}

void CheckSbu(const QStringList& texts) {
    SbuEntries entries;
    int next = 0;
    for (int k = 1; k < Sbu::Count; ++k) {
        for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
            // next walks the texts item by item, slot by slot: boxes(1, 1) takes the first text,
            // and boxes(1, 2) takes the second.
            entries.boxes(k, s) = texts[next++];
        }
    }
    entries.location = texts[next];
    const SbuValidation result = ValidateSbuDecisions(entries);
    // Only entries that the check actually stored are required to be finite.
    for (const auto& stored : result.stored) {
        if (stored) {
            for (double value : stored->cells) {
                RequireFinite(value);
            }
        }
    }
    auto record = std::make_unique<DecisionRecord>();
    // Stores whatever the check produced into a fresh record, so any write outside its bounds
    // happens while fuzzing.
    StoreSbuDecisions(result, *record, 12);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureCoreApplication();
    // FuzzTexts pads with empty texts, so both slices have their full sizes however short the
    // input is.
    const QStringList texts = FuzzTexts(data, size, kCorpTexts + kSbuTexts);
    CheckCorporate(texts.mid(0, kCorpTexts));
    CheckSbu(texts.mid(kCorpTexts));
    return 0;
}
