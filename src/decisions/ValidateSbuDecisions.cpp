/*
 * Validates the SBU decision grid, works out each SBU's verification total and the values it
 * stores, and writes those values into the decision record. ValidateSbuDecisions first requires
 * every slot's price to be numeric and at least one price to be non-zero. It then walks the SBUs
 * in order: a slot whose price rounds below 1 has its column cleared to "0", and any other goes
 * through FirstFailure and, if it passes, CheckedColumn. The walk stops at the first failure, so
 * SbuValidation holds totals and stored values only for the SBUs finished before it, and
 * StoreSbuDecisions copies just those into the record.
 */
#include "decisions/ValidateSbuDecisions.h"

#include <algorithm>

#include "base/NumberText.h"
#include "decisions/InRange.h"
#include "decisions/WholeValues.h"

namespace {

constexpr int kLowestPrice = 470;
constexpr int kHighestPrice = 800;
constexpr int kMostExpansion = 10000;
// Salespersons and service persons may change by at most this many either way.
constexpr int kMostStaffChange = 7;
constexpr int kMostHumanResourcePercent = 5;
constexpr int kLastLocation = 6;

// A decision row whose text must be numeric, and the start of the message that names it.
struct NumericRule {
    int k;
    const char* message;
};

// Checked after the price and marketing, in this order; the SBU number follows.
constexpr std::array<NumericRule, 12> kNumericRules{{
    {Sbu::OperationsTechnology, "Operation Technology must be a number for SBU "},
    {Sbu::NewProductResearch, "New Product Research must be a number for SBU "},
    {Sbu::QualityPrograms, "Quality Programs must be a number for SBU "},
    {Sbu::Expansion, "Expansion must be a number for SBU "},
    {Sbu::Salespersons, "Adjust Sales Force must be a number for SBU "},
    {Sbu::ServicePersons, "Adjust Service Team must be a number for SBU "},
    {Sbu::HumanResourceDevelopment, "Human Resources Dev must be a number for SBU "},
    {Sbu::ExportShare1, "Marketing Budget for Export Area 1 must be a number for SBU "},
    {Sbu::ExportArea1, "First Export Area  must be a number for SBU "},
    {Sbu::ExportShare2, "Marketing Budget for Export Area 2 must be a number for SBU "},
    {Sbu::ExportArea2, "Second Export Area 2 must be a number for SBU "},
    {Sbu::ForwardExchangeContract, "Forward Exchange Contract must be a number 0 or 1 for SBU "},
}};

// The order in which an SBU's total adds its boxes.
constexpr std::array<int, 14> kTotalOrder{Sbu::Price,
                                          Sbu::Marketing,
                                          Sbu::OperationsTechnology,
                                          Sbu::NewProductResearch,
                                          Sbu::QualityPrograms,
                                          Sbu::Expansion,
                                          Sbu::Salespersons,
                                          Sbu::HumanResourceDevelopment,
                                          Sbu::ExportShare1,
                                          Sbu::ExportArea1,
                                          Sbu::ExportShare2,
                                          Sbu::ExportArea2,
                                          Sbu::ForwardExchangeContract,
                                          Sbu::ServicePersons};

// Names for the refusal of whole values that the record's 16-bit cells
// cannot take (index 0 unused; 9 keeps fractions and is not converted).
constexpr std::array<const char*, Sbu::Count> kWholeValueNames{
    nullptr,
    "Price/Unit (1)",
    "Marketing (2)",
    "Operations Tech (3)",
    "New Product Res (4)",
    "Quality Programs (5)",
    "Expansion (6)",
    "Salespersons (7)",
    "Servicepersons (8)",
    nullptr,
    "Marketing Budget for Export Area 1 (10)",
    "First Export Area (11)",
    "Marketing Budget for Export Area 2 (12)",
    "Second Export Area (13)",
    "Exchange Contract (14)",
};

// Period-1 starting decisions of SBUs 1 to 3 for rows 1 to 6; later rows are 0.
constexpr std::array<std::array<const char*, 3>, 6> kDefaults{{
    {"500", "500", "500"},
    {"125", "125", "125"},
    {"65", "90", "105"},
    {"65", "90", "105"},
    {"0", "0", "0"},
    {"200", "300", "400"},
}};

MessageBox Error(const QString& text, const QString& title = QStringLiteral("Error")) {
    return MessageBox{text, title, MessageIcon::Error, MessageButtons::Ok};
}

// Appends the SBU number, so each message ends with it, as in "...for SBU 2".
MessageBox ErrorForSbu(const QString& text, int s) {
    return Error(text + QString::number(s));
}

// Steps after the price has shown that the SBU has decisions; the first
// rule that SBU s breaks.
std::optional<MessageBox> FirstFailure(const SbuBoxes& boxes, const QString& location, int s) {
    auto text = [&boxes, s](int k) -> const QString& { return boxes(k, s); };
    auto whole = [&text](int k) { return RoundedValue(text(k)); };
    auto value = [&text](int k) { return TextToReal(text(k)); };

    // The price is compared after rounding, so 469.4 counts as 469 and fails while 500.4 counts as
    // 500.
    if (!InRange(whole(Sbu::Price), kLowestPrice, kHighestPrice)) {
        return ErrorForSbu(
            QStringLiteral("Price/Unit must be a number between 470 and 800 for SBU "), s);
    }
    // Unlike the other rules, this message carries no SBU number.
    if (!IsNumericText(text(Sbu::Marketing))) {
        return Error(QStringLiteral("Marketing must be a number"));
    }
    for (const NumericRule& rule : kNumericRules) {
        if (!IsNumericText(text(rule.k))) {
            return ErrorForSbu(QString::fromLatin1(rule.message), s);
        }
    }
    // Only SBU 1 carries the plant location, so its text is checked for s = 1 and skipped for the
    // others.
    if (s == 1 && !IsNumericText(location)) {
        return Error(QStringLiteral("Location of SBU Plant must be a number for SBU 1"));
    }
    // The last screen slot may name export area 6; the others stop at 5.
    const int lastArea = s == Sbu::ScreenSlots ? 6 : 5;
    const QString areaRange =
        QStringLiteral("must be a number between 0 and %1 for SBU ").arg(lastArea);
    if (!InRange(whole(Sbu::ExportArea1), 0, lastArea)) {
        return ErrorForSbu(QStringLiteral("First Export Area (11) ") + areaRange, s);
    }
    if (!InRange(whole(Sbu::ExportArea2), 0, lastArea)) {
        return ErrorForSbu(QStringLiteral("Second Export Area (13) ") + areaRange, s);
    }
    if (!InRange(whole(Sbu::ForwardExchangeContract), 0, 1)) {
        return ErrorForSbu(QStringLiteral("Exchange Contract (14) must be 0 or 1 for SBU "), s);
    }
    if (whole(Sbu::Expansion) > kMostExpansion) {
        return ErrorForSbu(
            QStringLiteral("Expansion (6) must be equal to or less then 10000 units for SBU "), s);
    }
    // The upper bound uses the typed value and the lower bound the rounded one: 7.4 fails as above
    // 7, -7.4 rounds to -7 and passes, and -7.5 rounds to -8 and fails.
    if (value(Sbu::Salespersons) > kMostStaffChange ||
        whole(Sbu::Salespersons) < -kMostStaffChange) {
        return ErrorForSbu(
            QStringLiteral("Salespersons hired/fired must be a number between -7 and +7  for SBU "),
            s);
    }
    if (value(Sbu::ServicePersons) > kMostStaffChange ||
        whole(Sbu::ServicePersons) < -kMostStaffChange) {
        return ErrorForSbu(
            QStringLiteral("AdjustServiceTeam must be a number between -7 and +7 for SBU "), s);
    }
    // Same pattern: 5.2 fails, and -0.4 passes because it rounds to zero.
    if (value(Sbu::HumanResourceDevelopment) > kMostHumanResourcePercent ||
        whole(Sbu::HumanResourceDevelopment) < 0) {
        return ErrorForSbu(
            QStringLiteral("Human Res Dev % (9) must be a number between 0 and 5  for SBU "), s);
    }
    // The boxes without a range of their own must still fit the whole values stored.
    for (int k = 1; k < Sbu::PlantLocation; ++k) {
        // Rows without a name, index 0 and row 9, are skipped here.
        if (kWholeValueNames[k] != nullptr && !FitsWhole16(text(k))) {
            return ErrorForSbu(QString::fromLatin1(kWholeValueNames[k]) +
                                   QStringLiteral(" must be a number between -32768 and "
                                                  "32767 for SBU "),
                               s);
        }
    }
    // The location's range comes only after all of SBU 1's rows, although its numeric check came
    // before the export areas.
    if (s == 1 && !InRange(RoundedValue(location), 0, kLastLocation)) {
        return Error(QStringLiteral("Location of SBU 1 (15) must be a number from 0 to 6"));
    }
    return std::nullopt;
}

// Builds what SBU s stores and sets total to the sum shown for it. SBU 1's total starts with the
// location as a whole value, then every row adds its plain value in kTotalOrder, so a price of
// 500.4 adds 500.4 to the total while its stored cell takes TextToWhole's value.
SbuColumnValues CheckedColumn(const SbuBoxes& boxes, const QString& location, int s,
                              double& total) {
    SbuColumnValues column;
    total = 0;
    if (s == 1) {
        column.cells[Sbu::PlantLocation] = TextToWhole(location);
        // Only SBU 1 marks its location, which StoreSbuDecisions then writes to cell
        // PlantLocation.
        column.withLocation = true;
        total += column.cells[Sbu::PlantLocation];
    }
    for (int k : kTotalOrder) {
        total += TextToReal(boxes(k, s));
    }
    for (int k = 1; k < Sbu::PlantLocation; ++k) {
        // Human resource development keeps its fraction; every other row goes through TextToWhole,
        // whose 16-bit range FirstFailure has already checked.
        column.cells[k] =
            k == Sbu::HumanResourceDevelopment ? TextToReal(boxes(k, s)) : TextToWhole(boxes(k, s));
    }
    return column;
}

}  // namespace

SbuValidation ValidateSbuDecisions(const SbuEntries& entries) {
    SbuValidation result;
    result.boxes = entries.boxes;
    SbuBoxes& boxes = result.boxes;
    // All prices are checked for numeric text before any SBU is cleared or totalled, so a blank
    // price in SBU 4 stops the check with no column changed.
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        if (!IsNumericText(boxes(Sbu::Price, s))) {
            result.failure = ErrorForSbu(QStringLiteral("Price/Unit must be a number for SBU "), s);
            return result;
        }
    }
    bool anyDecisions = false;
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        // A price that rounds to zero means the SBU has no decisions; 0.4 counts as none.
        anyDecisions = anyDecisions || !RoundsToZero(boxes(Sbu::Price, s));
    }
    if (!anyDecisions) {
        result.failure =
            Error(QStringLiteral("Atleast One SBU must have decisions"), kProgramTitle);
        return result;
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        // A rounded price below 1 clears the SBU's rows 1 to 14 in the grid, shows a total of 0
        // and stores an all-zero column without the location.
        if (RoundedValue(boxes(Sbu::Price, s)) < 1) {
            for (int k = 1; k < Sbu::PlantLocation; ++k) {
                boxes(k, s) = QStringLiteral("0");
            }
            result.totals[s] = 0;
            result.stored[s] = SbuColumnValues{};
            continue;
        }
        // On a failure the SBUs already done keep their totals and stored values; this one and the
        // later ones get none.
        result.failure = FirstFailure(boxes, entries.location, s);
        if (result.failure) {
            return result;
        }
        double total = 0;
        result.stored[s] = CheckedColumn(boxes, entries.location, s, total);
        result.totals[s] = total;
    }
    return result;
}

// Writes rows 1 to 14 of each SBU that has stored values, and the location only where withLocation
// is set, so SBU 1 without decisions leaves the record's location as it was. SBUs with no stored
// entry are left untouched.
void StoreSbuDecisions(const SbuValidation& validation, DecisionRecord& record,
                       std::int16_t company) {
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        if (!validation.stored[s]) {
            continue;
        }
        const SbuColumnValues& column = *validation.stored[s];
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            record.SbuDecisions(k, s, company) = column.cells[k];
        }
        if (column.withLocation) {
            record.SbuDecisions(Sbu::PlantLocation, s, company) = column.cells[Sbu::PlantLocation];
        }
    }
}

QString SbuDefaultText(int k, int s) {
    // Rows 1 to 6 of SBUs 1 to 3 come from kDefaults[k - 1][s - 1], so k = 3, s = 2 gives "90"; k
    // must be at least 1. Any other row or SBU gives "0".
    if (k <= static_cast<int>(kDefaults.size()) && s >= 1 && s <= 3) {
        return QString::fromLatin1(kDefaults[k - 1][s - 1]);
    }
    return QStringLiteral("0");
}
