/*
 * Tests ValidateSbuDecisions on a grid of 14 boxes for each of four SBUs plus the plant location.
 * It also tests StoreSbuDecisions, which copies a result into a DecisionRecord for one company.
 * Refusal rows expect a single Ok error box and fix the order of checks; pass rows expect every
 * box stored as a whole number except box 9. Totals per SBU sum the typed values and, for SBU 1,
 * the location. A price below one switches an SBU off, and a refusal keeps the SBUs already
 * validated so storing writes only those.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/NumberText.h"
#include "decisions/ValidateSbuDecisions.h"

namespace {

// k is the box number, 1 to 14, and s the SBU, 1 to 4, as passed to entries.boxes(k, s).
struct Edit {
    int k;
    int s;
    const char* text;
};
using Edits = std::vector<Edit>;

// The period-1 defaults: SBUs 1 to 3 priced 500, SBU 4 without decisions,
// the plant in the US.
SbuEntries DefaultEntries() {
    // SBU 4 gets 0 in every box, so its price below one leaves it switched off.
    SbuEntries entries;
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= 14; ++k) {
            entries.boxes(k, s) = s <= 3 ? SbuDefaultText(k, s) : QStringLiteral("0");
        }
    }
    entries.location = kDefaultLocationText;
    return entries;
}

// SBU 4 with decisions as well: priced 600, everything else 0.
const Edits kVentureOn{{1, 4, "600"}};

// Edits are applied in order over the defaults, so a later edit to the same box wins; the location
// defaults to 0.
SbuValidation Validate(const Edits& edits, const char* location = "0") {
    SbuEntries entries = DefaultEntries();
    for (const Edit& edit : edits) {
        entries.boxes(edit.k, edit.s) = QString::fromLatin1(edit.text);
    }
    entries.location = QString::fromLatin1(location);
    return ValidateSbuDecisions(entries);
}

// Appends more after edits, so rows built on kVentureOn keep SBU 4's price of 600.
Edits With(Edits edits, const Edits& more) {
    edits.insert(edits.end(), more.begin(), more.end());
    return edits;
}

struct RefusalRow {
    const char* name;
    Edits edits;
    const char* location;
    const char* text;
    const char* title;
};

// Messages name the SBU. Export areas allow 0 to 5 for SBUs 1 to 3 but 0 to 6 for SBU 4. The
// 16-bit bounds -32768 to 32767 are reported for marketing, expansion and export budget, while 9e9
// as a price gets the price range message instead.
class SbuRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(SbuRefusals, ShowOneErrorBox) {
    const RefusalRow& row = GetParam();
    const SbuValidation result = Validate(row.edits, row.location);
    ASSERT_FALSE(result.Passed());
    EXPECT_EQ(result.failure->text, QString::fromLatin1(row.text));
    EXPECT_EQ(result.failure->title, QString::fromLatin1(row.title));
    EXPECT_EQ(result.failure->icon, MessageIcon::Error);
    EXPECT_EQ(result.failure->buttons, MessageButtons::Ok);
}

// Title of every refusal row except the no-decisions one, which uses the program name.
const char* const kError = "Error";

// Prices are first checked as numbers across SBUs, so text in SBU 4's price wins over SBU 1's 900.
// Then the SBUs go in turn, each checking its price range before its other boxes, which follow box
// order. Location checks come after the boxes' own: a blank box 14 beats a blank location, and
// export area 6 beats location 9. Prices of 0, 0.4 and -0.5 all count as no price, giving the
// no-decisions refusal.
INSTANTIATE_TEST_SUITE_P(
    Rules, SbuRefusals,
    testing::Values(
        RefusalRow{
            "PriceBlankSbu3", {{1, 3, ""}}, "0", "Price/Unit must be a number for SBU 3", kError},
        RefusalRow{"PriceTextBeforeOtherSbus",
                   {{1, 4, "x"}, {1, 1, "900"}},
                   "0",
                   "Price/Unit must be a number for SBU 4",
                   kError},
        RefusalRow{"AllPricesZero",
                   {{1, 1, "0"}, {1, 2, "0.4"}, {1, 3, "-0.5"}},
                   "0",
                   "Atleast One SBU must have decisions",
                   "Brav4Student"},
        RefusalRow{"Price469",
                   {{1, 1, "469"}},
                   "0",
                   "Price/Unit must be a number between 470 and 800 for SBU 1",
                   kError},
        RefusalRow{"Price801",
                   {{1, 2, "801"}},
                   "0",
                   "Price/Unit must be a number between 470 and 800 for SBU 2",
                   kError},
        RefusalRow{"PriceBeyond16Bits",
                   {{1, 3, "9e9"}},
                   "0",
                   "Price/Unit must be a number between 470 and 800 for SBU 3",
                   kError},
        RefusalRow{"MarketingBlankSbu2", {{2, 2, ""}}, "0", "Marketing must be a number", kError},
        RefusalRow{"OperationsTechnology",
                   {{3, 1, "a"}},
                   "0",
                   "Operation Technology must be a number for SBU 1",
                   kError},
        RefusalRow{"NewProductResearch",
                   {{4, 2, "a"}},
                   "0",
                   "New Product Research must be a number for SBU 2",
                   kError},
        RefusalRow{"QualityPrograms",
                   {{5, 3, "a"}},
                   "0",
                   "Quality Programs must be a number for SBU 3",
                   kError},
        RefusalRow{"Expansion", {{6, 1, ""}}, "0", "Expansion must be a number for SBU 1", kError},
        RefusalRow{"Salespersons",
                   {{7, 1, "+"}},
                   "0",
                   "Adjust Sales Force must be a number for SBU 1",
                   kError},
        RefusalRow{"ServicePersons",
                   {{8, 1, "-"}},
                   "0",
                   "Adjust Service Team must be a number for SBU 1",
                   kError},
        RefusalRow{"HumanResources",
                   {{9, 1, "."}},
                   "0",
                   "Human Resources Dev must be a number for SBU 1",
                   kError},
        RefusalRow{"ExportShare1",
                   {{10, 1, ""}},
                   "0",
                   "Marketing Budget for Export Area 1 must be a number for SBU 1",
                   kError},
        RefusalRow{"ExportArea1",
                   {{11, 1, ""}},
                   "0",
                   "First Export Area  must be a number for SBU 1",
                   kError},
        RefusalRow{"ExportShare2",
                   {{12, 1, ""}},
                   "0",
                   "Marketing Budget for Export Area 2 must be a number for SBU 1",
                   kError},
        RefusalRow{"ExportArea2",
                   {{13, 1, ""}},
                   "0",
                   "Second Export Area 2 must be a number for SBU 1",
                   kError},
        RefusalRow{"ExchangeContract",
                   {{14, 4, ""}, {1, 4, "600"}},
                   "0",
                   "Forward Exchange Contract must be a number 0 or 1 for SBU 4",
                   kError},
        RefusalRow{"NumbersInBoxOrder",
                   {{14, 1, ""}, {3, 1, ""}},
                   "0",
                   "Operation Technology must be a number for SBU 1",
                   kError},
        RefusalRow{"PriceBeforeNumbers",
                   {{3, 1, ""}, {1, 1, "900"}},
                   "0",
                   "Price/Unit must be a number between 470 and 800 for SBU 1",
                   kError},
        RefusalRow{
            "LocationBlank", {}, "", "Location of SBU Plant must be a number for SBU 1", kError},
        RefusalRow{"LocationAfterBoxes",
                   {{14, 1, ""}},
                   "",
                   "Forward Exchange Contract must be a number 0 or 1 for SBU 1",
                   kError},
        RefusalRow{"ExportArea6InSbu1",
                   {{11, 1, "6"}},
                   "0",
                   "First Export Area (11) must be a number between 0 and 5 for SBU 1",
                   kError},
        RefusalRow{"ExportArea7InSbu4", With(kVentureOn, {{11, 4, "7"}}), "0",
                   "First Export Area (11) must be a number between 0 and 6 for SBU 4", kError},
        RefusalRow{"ExportAreaBelowZero",
                   {{11, 2, "-1"}},
                   "0",
                   "First Export Area (11) must be a number between 0 and 5 for SBU 2",
                   kError},
        RefusalRow{"SecondExportArea6InSbu3",
                   {{13, 3, "6"}},
                   "0",
                   "Second Export Area (13) must be a number between 0 and 5 for SBU 3",
                   kError},
        RefusalRow{"SecondExportArea7InSbu4", With(kVentureOn, {{13, 4, "7"}}), "0",
                   "Second Export Area (13) must be a number between 0 and 6 for SBU 4", kError},
        RefusalRow{"ExportAreasBeforeLocation",
                   {{11, 1, "6"}},
                   "9",
                   "First Export Area (11) must be a number between 0 and 5 for SBU 1",
                   kError},
        RefusalRow{"Contract2",
                   {{14, 1, "2"}},
                   "0",
                   "Exchange Contract (14) must be 0 or 1 for SBU 1",
                   kError},
        RefusalRow{"Expansion10001",
                   {{6, 1, "10001"}},
                   "0",
                   "Expansion (6) must be equal to or less then 10000 units for SBU 1",
                   kError},
        RefusalRow{"Expansion40000",
                   {{6, 2, "40000"}},
                   "0",
                   "Expansion (6) must be equal to or less then 10000 units for SBU 2",
                   kError},
        RefusalRow{"ExpansionBeforeSalespersons",
                   {{6, 1, "10001"}, {7, 1, "8"}},
                   "0",
                   "Expansion (6) must be equal to or less then 10000 units for SBU 1",
                   kError},
        RefusalRow{"Salespersons8",
                   {{7, 1, "8"}},
                   "0",
                   "Salespersons hired/fired must be a number between -7 and +7  for SBU 1",
                   kError},
        RefusalRow{"SalespersonsMinus8",
                   {{7, 1, "-8"}},
                   "0",
                   "Salespersons hired/fired must be a number between -7 and +7  for SBU 1",
                   kError},
        RefusalRow{"SalespersonsAboveSevenByAFraction",
                   {{7, 1, "7.1"}},
                   "0",
                   "Salespersons hired/fired must be a number between -7 and +7  for SBU 1",
                   kError},
        RefusalRow{"ServicePersons8",
                   {{8, 3, "8"}},
                   "0",
                   "AdjustServiceTeam must be a number between -7 and +7 for SBU 3",
                   kError},
        RefusalRow{"ServicePersonsMinus8",
                   {{8, 3, "-8"}},
                   "0",
                   "AdjustServiceTeam must be a number between -7 and +7 for SBU 3",
                   kError},
        RefusalRow{"HumanResources5.5",
                   {{9, 1, "5.5"}},
                   "0",
                   "Human Res Dev % (9) must be a number between 0 and 5  for SBU 1",
                   kError},
        RefusalRow{"HumanResourcesBelowZero",
                   {{9, 2, "-1"}},
                   "0",
                   "Human Res Dev % (9) must be a number between 0 and 5  for SBU 2",
                   kError},
        RefusalRow{
            "Location7", {}, "7", "Location of SBU 1 (15) must be a number from 0 to 6", kError},
        RefusalRow{"MarketingBeyond16Bits",
                   {{2, 2, "1e9"}},
                   "0",
                   "Marketing (2) must be a number between -32768 and 32767 for SBU 2",
                   kError},
        RefusalRow{"ExpansionBelow16Bits",
                   {{6, 1, "-1e9"}},
                   "0",
                   "Expansion (6) must be a number between -32768 and 32767 for SBU 1",
                   kError},
        RefusalRow{"ExportShareBeyond16Bits",
                   {{12, 3, "4e4"}},
                   "0",
                   "Marketing Budget for Export Area 2 (12) must be a number between -32768 and "
                   "32767 for SBU 3",
                   kError}),
    [](const testing::TestParamInfo<RefusalRow>& info) {
        // Test names allow only letters, digits and underscores, so the dot in HumanResources5.5
        // becomes an underscore.
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '.', '_');
        return name;
    });

struct PassRow {
    const char* name;
    Edits edits;
    const char* location;
};

class SbuPasses : public testing::TestWithParam<PassRow> {};

// Box 9 is stored with its fraction and every other box as a whole number; every SBU has a stored
// result and a total once validation passes.
TEST_P(SbuPasses, StoreEveryBoxAsItsWholeValue) {
    const PassRow& row = GetParam();
    const SbuValidation result = Validate(row.edits, row.location);
    ASSERT_TRUE(result.Passed()) << result.failure->text.toStdString();
    for (int s = 1; s <= 4; ++s) {
        ASSERT_TRUE(result.stored[s].has_value()) << "SBU " << s;
        ASSERT_TRUE(result.totals[s].has_value()) << "SBU " << s;
        for (int k = 1; k <= 14; ++k) {
            const QString& text = result.boxes(k, s);
            const double expected = k == 9 ? TextToReal(text) : TextToWhole(text);
            EXPECT_EQ(result.stored[s]->cells[k], expected) << "k " << k << " SBU " << s;
        }
    }
}

// 469.5 rounds up to 470 and passes. Expansion may be negative but is capped at 10000. Export
// budget boxes 10 and 12 are not range-checked, so 99 and -50 pass. SBU 4 accepts export area 6
// with kVentureOn pricing it.
INSTANTIATE_TEST_SUITE_P(
    Rules, SbuPasses,
    testing::Values(PassRow{"Defaults", {}, "0"}, PassRow{"Price470", {{1, 1, "470"}}, "0"},
                    PassRow{"Price800", {{1, 2, "800"}}, "0"},
                    PassRow{"PriceRoundingTo470", {{1, 3, "469.5"}}, "0"},
                    PassRow{"ExportArea6InSbu4", With(kVentureOn, {{11, 4, "6"}, {13, 4, "6"}}),
                            "0"},
                    PassRow{"ExportArea5", {{11, 1, "5"}, {13, 2, "5"}}, "0"},
                    PassRow{"Contract1", {{14, 1, "1"}}, "0"},
                    PassRow{"Expansion10000", {{6, 1, "10000"}}, "0"},
                    PassRow{"ExpansionNegative", {{6, 1, "-100"}}, "0"},
                    PassRow{"Salespersons7", {{7, 1, "7"}, {7, 2, "-7"}}, "0"},
                    PassRow{"ServicePersons7", {{8, 1, "7"}, {8, 2, "-7"}}, "0"},
                    PassRow{"SalespersonsRoundingToMinus7", {{7, 1, "-7.4"}}, "0"},
                    PassRow{"HumanResources2_5", {{9, 1, "2.5"}, {9, 2, "5"}}, "0"},
                    PassRow{"Location6", {}, "6"},
                    PassRow{"BudgetSharesUnchecked", {{10, 1, "99"}, {12, 1, "-50"}}, "0"},
                    PassRow{"MarketingHalves", {{2, 1, "1.5"}, {2, 2, "2.5"}}, "0"}),
    [](const testing::TestParamInfo<PassRow>& info) { return info.param.name; });

// With defaults, SBU 1 totals 500 + 125 + 65 + 65 + 0 + 200 = 955, SBU 2 500 + 125 + 90 + 90 + 300
// = 1105, and SBU 3 500 + 125 + 105 + 105 + 400 = 1235. SBU 4 is switched off and totals 0. SBU
// 1's stored result carries the location, SBU 2's does not.
TEST(SbuValidation, DefaultsTotal955And1105And1235And0) {
    const SbuValidation result = Validate({});
    ASSERT_TRUE(result.Passed());
    const double totals[] = {0, 955, 1105, 1235, 0};
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(result.totals[s], totals[s]) << "SBU " << s;
        EXPECT_EQ(result.boxes(1, s), s <= 3 ? QStringLiteral("500") : QStringLiteral("0"));
    }
    EXPECT_TRUE(result.stored[1]->withLocation);
    EXPECT_FALSE(result.stored[2]->withLocation);
}

// Rows are boxes 1 to 6 and columns SBUs 1 to 3; boxes 7 to 14 default to 0.
TEST(SbuValidation, DefaultTextsFollowThePeriodOneTable) {
    const char* rows[][3] = {{"500", "500", "500"}, {"125", "125", "125"}, {"65", "90", "105"},
                             {"65", "90", "105"},   {"0", "0", "0"},       {"200", "300", "400"}};
    for (int s = 1; s <= 3; ++s) {
        for (int k = 1; k <= 14; ++k) {
            const char* expected = k <= 6 ? rows[k - 1][s - 1] : "0";
            EXPECT_EQ(SbuDefaultText(k, s), QString::fromLatin1(expected)) << k << "," << s;
        }
    }
    EXPECT_EQ(kDefaultLocationText, QStringLiteral("0"));
}

// Location 3 lands in cell 15 of SBU 1 and adds 3 to its total: 958.
TEST(SbuValidation, Sbu1TotalHoldsTheLocation) {
    const SbuValidation result = Validate({}, "3");
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(result.totals[1], 955 + 3);
    EXPECT_EQ(result.stored[1]->cells[15], 3);
}

// Stored cells round 1.5 and 2.5 both to 2, halves going to the even neighbour, while totals use
// the typed 1.5 and 2.5 in place of the default 125.
TEST(SbuValidation, MarketingHalvesStoredEvenAndTotalledAsTyped) {
    const SbuValidation result = Validate({{2, 1, "1.5"}, {2, 2, "2.5"}});
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(result.stored[1]->cells[2], 2);
    EXPECT_EQ(result.stored[2]->cells[2], 2);
    EXPECT_EQ(result.totals[1], 955 - 125 + 1.5);
    EXPECT_EQ(result.totals[2], 1105 - 125 + 2.5);
}

// Box 9 is stored and totalled as 2.5, unrounded.
TEST(SbuValidation, HumanResourcesKeepsItsFraction) {
    const SbuValidation result = Validate({{9, 1, "2.5"}});
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(result.stored[1]->cells[9], 2.5);
    EXPECT_EQ(result.totals[1], 955 + 2.5);
}

class SbuTurnedOff : public testing::TestWithParam<const char*> {};

// SBU 2's other boxes hold a non-number, 99 salespersons and 2.5, yet validation passes. Once the
// price is below one, every box of that SBU reads 0, is stored as 0 and totals 0, and the SBU does
// not carry the location.
TEST_P(SbuTurnedOff, ByAPriceBelowOne) {
    const SbuValidation result =
        Validate({{1, 2, GetParam()}, {3, 2, "bad"}, {7, 2, "99"}, {9, 2, "2.5"}});
    ASSERT_TRUE(result.Passed()) << result.failure->text.toStdString();
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(result.boxes(k, 2), QStringLiteral("0")) << "k " << k;
        EXPECT_EQ(result.stored[2]->cells[k], 0) << "k " << k;
    }
    EXPECT_EQ(result.totals[2], 0);
    EXPECT_FALSE(result.stored[2]->withLocation);
}

// Rows are named by index, as the prices hold characters that test names cannot.
INSTANTIATE_TEST_SUITE_P(Prices, SbuTurnedOff, testing::Values(".4", "-5", "0", "-9e9"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return "Row" + std::to_string(info.index);
                         });

// SBU 1 switched off with the location blank still passes. Storing with 3 as the company then
// leaves the record's earlier location 5 in place, while writing 0 as SBU 1's price and 500 for
// SBU 2.
TEST(SbuValidation, LocationIgnoredWithoutSbu1Decisions) {
    DecisionRecord record;
    record.SbuDecisions(15, 1, 3) = 5;
    const SbuValidation result = Validate({{1, 1, "0"}}, "");
    ASSERT_TRUE(result.Passed()) << result.failure->text.toStdString();
    StoreSbuDecisions(result, record, 3);
    EXPECT_EQ(record.SbuDecisions(15, 1, 3), 5);
    EXPECT_EQ(record.SbuDecisions(1, 1, 3), 0);
    EXPECT_EQ(record.SbuDecisions(1, 2, 3), 500);
}

// The record starts at 77 everywhere so cells that storing leaves alone can be told apart.
TEST(SbuValidation, FailureAtSbu3KeepsSbus1And2Stored) {
    auto record = std::make_unique<DecisionRecord>();
    for (int s = 1; s <= 4; ++s) {
        for (int k = 1; k <= 15; ++k) {
            record->SbuDecisions(k, s, 3) = 77;
        }
    }
    // SBU 3's price of 900 is refused after SBUs 1 and 2 passed, so their totals exist: 955 + 2
    // with location 2, and 1105 - 3 with box 7 at -3. SBU 3's text stays 900.
    const SbuValidation result = Validate({{1, 3, "900"}, {7, 2, "-3"}}, "2");
    ASSERT_FALSE(result.Passed());
    EXPECT_EQ(result.failure->text,
              QStringLiteral("Price/Unit must be a number between 470 and 800 for SBU 3"));
    EXPECT_EQ(result.totals[1], 955 + 2);
    EXPECT_EQ(result.totals[2], 1105 - 3);
    EXPECT_FALSE(result.totals[3].has_value());
    EXPECT_FALSE(result.totals[4].has_value());
    EXPECT_EQ(result.boxes(1, 3), QStringLiteral("900"));

    // Storing writes SBUs 1 and 2 and SBU 1's location, but leaves SBUs 3 and 4 and SBU 2's cell
    // 15 at 77.
    StoreSbuDecisions(result, *record, 3);
    for (int k = 1; k <= 14; ++k) {
        EXPECT_EQ(record->SbuDecisions(k, 1, 3), TextToWhole(SbuDefaultText(k, 1))) << k;
        EXPECT_EQ(record->SbuDecisions(k, 3, 3), 77) << k;
        EXPECT_EQ(record->SbuDecisions(k, 4, 3), 77) << k;
    }
    EXPECT_EQ(record->SbuDecisions(7, 2, 3), -3);
    EXPECT_EQ(record->SbuDecisions(15, 1, 3), 2);
    EXPECT_EQ(record->SbuDecisions(15, 2, 3), 77);
}

// Expansion 10001 in SBU 1 is refused before any SBU completes, so no SBU has a stored result or
// total.
TEST(SbuValidation, FailureBeforeAnySbuStoresNothing) {
    const SbuValidation result = Validate({{6, 1, "10001"}});
    ASSERT_FALSE(result.Passed());
    for (int s = 1; s <= 4; ++s) {
        EXPECT_FALSE(result.stored[s].has_value());
        EXPECT_FALSE(result.totals[s].has_value());
    }
}

}  // namespace
