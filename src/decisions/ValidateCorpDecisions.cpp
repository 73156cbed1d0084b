/*
 * Validates the fourteen corporate decision texts and, when they pass, turns them into the numbers
 * that the screen stores. ValidateCorpDecisions copies the entries and hands the copy to
 * FirstFailure, which applies the rules in the screen's order and may rewrite some boxes to plain
 * number text. Only on a pass does it sum the values and convert each one to single precision.
 * CorpScreenItem maps a record index to the number shown on screen, for the error messages.
 */
#include "decisions/ValidateCorpDecisions.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/ErrorMessages.h"
#include "base/NumberText.h"
#include "decisions/InRange.h"
#include "decisions/IncidentMaxima.h"
#include "decisions/WholeValues.h"

namespace {

// One box that is always rewritten and, when validValues is set, checked against low..high; with
// validValues null the range fields are not read.
struct BoxRange {
    int index;
    double low;
    double high;
    const char* validValues;
};

// Boxes 5 to 9 are rewritten to their plain text; 6 has no range.
constexpr std::array<BoxRange, 5> kRewrittenBoxes{{
    {Corp::InvestmentType, 0, 2, "Valid values are 0, 1, 2"},
    {Corp::InvestmentAmount, 0, 0, nullptr},
    {Corp::SbuAdvertisedForSale, 0, 4, "Valid values are 0, 1, 2, 3, 4"},
    {Corp::SbuTypeWanted, 0, 4, "Valid values are between 0 to  4"},
    {Corp::SellToCompany, 0, 12, "Valid values are between 0 to  12"},
}};

MessageBox ErrorMessage(const QString& text, const QString& title) {
    return MessageBox{text, title, MessageIcon::Error, MessageButtons::Ok};
}

MessageBox IllegalValue(int index, const QString& validValues) {
    return ErrorMessage(QStringLiteral("Illegal value for Decision ") +
                            QString::number(CorpScreenItem(index)) + kLineBreak + validValues,
                        kProgramTitle);
}

// The first rule that the boxes break, rewriting boxes 5 to 9 on the way.
std::optional<MessageBox> FirstFailure(CorpBoxes& boxes, const QString& incident,
                                       std::int16_t maxIncidentResponse) {
    for (int i = 1; i <= Corp::Count; ++i) {
        // Every box must be numeric text before any other rule runs, so the later conversions
        // never see a blank.
        if (!IsNumericText(boxes[i])) {
            return ErrorMessage(
                QStringLiteral(
                    "All 14 Corporate Decision must be valid numbers. DO NOT LEAVE ANY BLANK"),
                QStringLiteral("Corporate Decision not a number"));
        }
    }
    // Single precision cannot hold such a value: it would be stored as infinity.
    for (int i = 1; i <= Corp::Count; ++i) {
        if (std::isinf(TextToSingle(boxes[i]))) {
            return IllegalValue(i, QStringLiteral("The value is too large to be stored"));
        }
    }
    // Checked before the rewriting loop, so with no incident chosen no box text changes.
    if (incident.isEmpty()) {
        return ErrorMessage(QStringLiteral("Incident Order must be selected!"),
                            QStringLiteral("Incident order missing"));
    }
    // Each box is rewritten before its own check, so a failure leaves it and every earlier box in
    // the list rewritten, and the later ones as typed.
    for (const BoxRange& box : kRewrittenBoxes) {
        boxes[box.index] = PlainNumberText(TextToReal(boxes[box.index]));
        if (box.validValues != nullptr &&
            !InRange(TextToReal(boxes[box.index]), box.low, box.high)) {
            return IllegalValue(box.index, QString::fromLatin1(box.validValues));
        }
    }
    auto value = [&boxes](int index) { return TextToReal(boxes[index]); };
    if (!InRange(value(Corp::SbuBeingSold), 0, 4)) {
        return IllegalValue(Corp::SbuBeingSold, QStringLiteral("Valid values are 0, 1, 2, 3, 4"));
    }
    // Zero means no venture; any other value must lie in 5..12, so 3 fails and 7 passes.
    const double venture = value(Corp::VentureBought);
    if (venture != 0 && !InRange(venture, 5, 12)) {
        return IllegalValue(Corp::VentureBought,
                            QStringLiteral("Valid values are 0 or number between 5 and 12"));
    }
    if (!InRange(value(Corp::MarketResearchBudget), 0, 31)) {
        return IllegalValue(Corp::MarketResearchBudget,
                            QStringLiteral("Valid values are between 0 and 31"));
    }
    // When IncidentHasNoRange holds for the chosen entry the response is not bounded; otherwise it
    // must lie from 1 to the session's maximum.
    if (!IncidentHasNoRange(incident) &&
        !InRange(value(Corp::IncidentResponse), 1, maxIncidentResponse)) {
        return IllegalValue(Corp::IncidentResponse,
                            QStringLiteral("Valid values are between 1 and ") +
                                QString::number(maxIncidentResponse));
    }
    // The three sale boxes go together: either all are above zero or all round to zero. With
    // company 3, SBU 0 and price 0 neither holds and the sale message is shown; a value such as
    // 0.4 is above zero and also rounds to zero.
    const int sale[] = {Corp::SellToCompany, Corp::SbuBeingSold, Corp::SellingPrice};
    const bool saleComplete = std::all_of(std::begin(sale), std::end(sale),
                                          [&value](int index) { return value(index) > 0; });
    const bool noSale = std::all_of(std::begin(sale), std::end(sale),
                                    [&boxes](int index) { return RoundsToZero(boxes[index]); });
    if (!saleComplete && !noSale) {
        return ErrorMessage(QStringLiteral("Since you have decided to sell an SBU, items 9, 10, "
                                           "and 11 must be completed.") +
                                kLineBreak + QStringLiteral("This is not an acceptable condition"),
                            kProgramTitle);
    }
    return std::nullopt;
}

}  // namespace

// SbuBeingSold is shown as 10, the four boxes listed with SellingPrice are shown one above their
// index, and every other index is shown as itself.
int CorpScreenItem(int index) {
    switch (index) {
        case Corp::SbuBeingSold:
            return 10;
        case Corp::SellingPrice:
        case Corp::VentureBought:
        case Corp::MarketResearchBudget:
        case Corp::IncidentResponse:
            return index + 1;
        default:
            return index;
    }
}

// Works on a copy of the boxes, so result.boxes carries any rewriting back to the caller; total
// and values stay zero when a rule fails.
CorpValidation ValidateCorpDecisions(const CorpEntries& entries, std::int16_t maxIncidentResponse) {
    CorpValidation result;
    result.boxes = entries.boxes;
    result.failure = FirstFailure(result.boxes, entries.incident, maxIncidentResponse);
    if (result.failure) {
        return result;
    }
    for (int i = 1; i <= Corp::Count; ++i) {
        // total adds the full double values, while values keeps each box through TextToSingle, the
        // precision that is stored.
        result.total += TextToReal(result.boxes[i]);
        result.values[i] = TextToSingle(result.boxes[i]);
    }
    return result;
}

// Every box defaults to 0 except the market research budget, which starts at 31.
CorpBoxes CorpDefaultTexts() {
    CorpBoxes boxes;
    for (int i = 1; i <= Corp::Count; ++i) {
        boxes[i] = QStringLiteral("0");
    }
    boxes[Corp::MarketResearchBudget] = QStringLiteral("31");
    return boxes;
}
