/*
 * Tests ValidateCorpDecisions on the 14 corporate boxes plus the incident letter, whose response
 * limit comes from IncidentMaximum. Refusal rows each expect one Ok error box with exact text and
 * title, and together fix the order of checks: numbers, storable size, incident chosen, ranges by
 * screen item, then the sale rule. Pass rows expect each value stored in single precision and a
 * double total of the typed texts. Further tests pin the rewriting of boxes 5 to 9, the
 * index-to-screen-item map, the defaults and the incident table.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/NumberText.h"
#include "decisions/IncidentMaxima.h"
#include "decisions/ValidateCorpDecisions.h"

namespace {

using Edits = std::vector<std::pair<int, const char*>>;

const char* const kNotNumbers =
    "All 14 Corporate Decision must be valid numbers. DO NOT LEAVE ANY BLANK";
const char* const kSale =
    "Since you have decided to sell an SBU, items 9, 10, and 11 must be completed.\r\n"
    "This is not an acceptable condition";

// 100, 0, 0, 10, 1, 50, 0, 0, 0, 0, 0, 31, 2, 0 in boxes 1 to 14, incident B.
CorpEntries ValidEntries() {
    CorpEntries entries;
    const char* texts[] = {"100", "0", "0", "10", "1",  "50", "0",
                           "0",   "0", "0", "0",  "31", "2",  "0"};
    // boxes is indexed from 1, so texts[i - 1] fills box i.
    for (int i = 1; i <= Corp::Count; ++i) {
        entries.boxes[i] = QString::fromLatin1(texts[i - 1]);
    }
    entries.incident = QStringLiteral("B");
    return entries;
}

// Edits are applied in order over the valid entries; the incident's maximum is passed separately
// because the validator takes the limit as its own argument.
CorpValidation Validate(const Edits& edits, const char* incident = "B") {
    CorpEntries entries = ValidEntries();
    for (const auto& [index, text] : edits) {
        entries.boxes[index] = QString::fromLatin1(text);
    }
    entries.incident = QString::fromLatin1(incident);
    return ValidateCorpDecisions(entries, IncidentMaximum(entries.incident));
}

// Builds the two-line range message, e.g. item 5 with "Valid values are 0, 1, 2" gives "Illegal
// value for Decision 5", CR LF, then that text.
QString Illegal(int item, const char* validValues) {
    return QStringLiteral("Illegal value for Decision %1\r\n%2").arg(item).arg(validValues);
}

struct RefusalRow {
    const char* name;
    Edits edits;
    const char* incident;
    QString text;
    const char* title;
};

// Messages name screen items, not record indexes: index 14 shows as item 10, index 11 as 12, index
// 12 as 13 and index 13 as 14, as CorpScreenItem maps them.
class CorpRefusals : public testing::TestWithParam<RefusalRow> {};

TEST_P(CorpRefusals, ShowOneErrorBox) {
    const RefusalRow& row = GetParam();
    const CorpValidation result = Validate(row.edits, row.incident);
    ASSERT_FALSE(result.Passed());
    EXPECT_EQ(result.failure->text, row.text);
    EXPECT_EQ(result.failure->title, QString::fromLatin1(row.title));
    EXPECT_EQ(result.failure->icon, MessageIcon::Error);
    EXPECT_EQ(result.failure->buttons, MessageButtons::Ok);
}

const char* const kNotNumberTitle = "Corporate Decision not a number";
// Range and sale refusals carry this title; the number and incident refusals have titles of their
// own.
const char* const kProgram = "Brav4Student";

// Rows pin the order of checks. A blank box 13 with no incident is still a number refusal, and
// 1e39 in box 1 is too large before any incident is asked for. Box 5 at 3 with no incident gives
// the incident message, so ranges wait for it. Ranges go by screen item: 5 before 9, 9 before item
// 10, item 10 before item 12. A bad response beats the sale rule. Once index 9, 10 or 14 rounds to
// non-zero, all three must; 0.6 rounds to 1 and 40000 alone starts a sale.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorpRefusals,
    testing::Values(
        RefusalRow{"BlankBox1", {{1, ""}}, "B", kNotNumbers, kNotNumberTitle},
        RefusalRow{"BlanksInBox14", {{14, "  "}}, "B", kNotNumbers, kNotNumberTitle},
        RefusalRow{"LetterInBox6", {{6, "5x"}}, "B", kNotNumbers, kNotNumberTitle},
        RefusalRow{"NumbersBeforeIncident", {{13, ""}}, "", kNotNumbers, kNotNumberTitle},
        RefusalRow{
            "NoIncident", {}, "", "Incident Order must be selected!", "Incident order missing"},
        RefusalRow{"TooLargeBeforeIncident",
                   {{1, "1e39"}},
                   "",
                   Illegal(1, "The value is too large to be stored"),
                   kProgram},
        RefusalRow{"TooLargeResponseNamesItem14",
                   {{13, "-1e39"}},
                   "A",
                   Illegal(14, "The value is too large to be stored"),
                   kProgram},
        RefusalRow{"IncidentBeforeRanges",
                   {{5, "3"}},
                   "",
                   "Incident Order must be selected!",
                   "Incident order missing"},
        RefusalRow{
            "InvestmentType3", {{5, "3"}}, "B", Illegal(5, "Valid values are 0, 1, 2"), kProgram},
        RefusalRow{"InvestmentTypeBelowZero",
                   {{5, "-1"}},
                   "B",
                   Illegal(5, "Valid values are 0, 1, 2"),
                   kProgram},
        RefusalRow{
            "SaleAdvert5", {{7, "5"}}, "B", Illegal(7, "Valid values are 0, 1, 2, 3, 4"), kProgram},
        RefusalRow{"WantedSbu5",
                   {{8, "5"}},
                   "B",
                   Illegal(8, "Valid values are between 0 to  4"),
                   kProgram},
        RefusalRow{"SellToCompany13",
                   {{9, "13"}},
                   "B",
                   Illegal(9, "Valid values are between 0 to  12"),
                   kProgram},
        RefusalRow{"Box5BeforeBox9",
                   {{9, "13"}, {5, "3"}},
                   "B",
                   Illegal(5, "Valid values are 0, 1, 2"),
                   kProgram},
        RefusalRow{"SbuBeingSold5",
                   {{14, "5"}},
                   "B",
                   Illegal(10, "Valid values are 0, 1, 2, 3, 4"),
                   kProgram},
        RefusalRow{"Box9BeforeBox14",
                   {{14, "5"}, {9, "-1"}},
                   "B",
                   Illegal(9, "Valid values are between 0 to  12"),
                   kProgram},
        RefusalRow{"Venture4",
                   {{11, "4"}},
                   "B",
                   Illegal(12, "Valid values are 0 or number between 5 and 12"),
                   kProgram},
        RefusalRow{"Venture13",
                   {{11, "13"}},
                   "B",
                   Illegal(12, "Valid values are 0 or number between 5 and 12"),
                   kProgram},
        RefusalRow{"Box14BeforeBox11",
                   {{11, "4"}, {14, "5"}},
                   "B",
                   Illegal(10, "Valid values are 0, 1, 2, 3, 4"),
                   kProgram},
        RefusalRow{"MarketResearch32",
                   {{12, "32"}},
                   "B",
                   Illegal(13, "Valid values are between 0 and 31"),
                   kProgram},
        RefusalRow{"MarketResearchBelowZero",
                   {{12, "-1"}},
                   "B",
                   Illegal(13, "Valid values are between 0 and 31"),
                   kProgram},
        RefusalRow{"ResponseZeroForB",
                   {{13, "0"}},
                   "B",
                   Illegal(14, "Valid values are between 1 and 3"),
                   kProgram},
        RefusalRow{"Response11ForF",
                   {{13, "11"}},
                   "F",
                   Illegal(14, "Valid values are between 1 and 10"),
                   kProgram},
        RefusalRow{"Response128ForH",
                   {{13, "128"}},
                   "H",
                   Illegal(14, "Valid values are between 1 and 127"),
                   kProgram},
        RefusalRow{"Response64ForN",
                   {{13, "64"}},
                   "N",
                   Illegal(14, "Valid values are between 1 and 63"),
                   kProgram},
        RefusalRow{"SaleWithoutPrice", {{9, "4"}, {14, "2"}, {10, "0"}}, "B", kSale, kProgram},
        RefusalRow{"SaleWithoutCompany", {{14, "2"}, {10, "500"}}, "B", kSale, kProgram},
        RefusalRow{"SaleCompanyRoundingToOne", {{9, "0.6"}}, "B", kSale, kProgram},
        RefusalRow{"PriceTooLargeToRoundToZero", {{10, "40000"}}, "B", kSale, kProgram},
        RefusalRow{"ResponseBeforeSale",
                   {{9, "4"}, {13, "9"}},
                   "B",
                   Illegal(14, "Valid values are between 1 and 3"),
                   kProgram}),
    [](const testing::TestParamInfo<RefusalRow>& info) { return info.param.name; });

struct PassRow {
    const char* name;
    Edits edits;
    const char* incident;
};

class CorpPasses : public testing::TestWithParam<PassRow> {};

// Each stored value must equal the single-precision form of the box's final text, while the total
// sums the same texts in double precision.
TEST_P(CorpPasses, StoreEveryBoxAndTotalThem) {
    const PassRow& row = GetParam();
    const CorpValidation result = Validate(row.edits, row.incident);
    ASSERT_TRUE(result.Passed()) << result.failure->text.toStdString();
    double total = 0;
    for (int i = 1; i <= Corp::Count; ++i) {
        total += TextToReal(result.boxes[i]);
        EXPECT_EQ(result.values[i], TextToSingle(result.boxes[i])) << "box " << i;
    }
    EXPECT_EQ(result.total, total);
}

// Incident A accepts any response, even -500 or 0; 3e38 is still storable while 1e39 is refused;
// 0.4 and -0.5 both round to zero, so they start no sale.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorpPasses,
    testing::Values(PassRow{"Example", {}, "B"}, PassRow{"InvestmentTypes", {{5, "2"}}, "B"},
                    PassRow{"Venture0", {{11, "0"}}, "B"}, PassRow{"Venture5", {{11, "5"}}, "B"},
                    PassRow{"Venture12", {{11, "12"}}, "B"},
                    PassRow{"MarketResearch0", {{12, "0"}}, "B"},
                    PassRow{"Response127ForH", {{13, "127"}}, "H"},
                    PassRow{"Response63ForN", {{13, "63"}}, "N"},
                    PassRow{"AnyResponseForA", {{13, "-500"}}, "A"},
                    PassRow{"ZeroResponseForA", {{13, "0"}}, "A"},
                    PassRow{"SaleComplete", {{9, "4"}, {14, "2"}, {10, "40000"}}, "B"},
                    PassRow{"SaleValuesRoundingToZero", {{9, "0.4"}, {10, "-0.5"}}, "B"},
                    PassRow{"LargeButStorable", {{1, "3e38"}}, "B"}),
    [](const testing::TestParamInfo<PassRow>& info) { return info.param.name; });

// 100 + 10 + 1 + 50 + 31 + 2 from boxes 1, 4, 5, 6, 12 and 13 gives 194.
TEST(CorpValidation, TotalsTheExampleTo194) {
    const CorpValidation result = Validate({});
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(PlainNumberText(result.total), QStringLiteral("194"));
}

// Replacing 100, 0 and 0 by 100.1, 0.1 and 1500 moves the total from 194 to 1694.2, summed from
// the texts, while box 2 is stored as the float nearest 0.1.
TEST(CorpValidation, TotalsTypedValuesAndStoresSinglePrecision) {
    const CorpValidation result = Validate({{1, "100.1"}, {2, "0.1"}, {3, "1500"}});
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(PlainNumberText(result.total), QStringLiteral("1694.2"));
    EXPECT_EQ(PlainNumberText(result.values[2]), QStringLiteral("0.100000001490116"));
    EXPECT_EQ(result.values[3], 1500.0);
}

struct RewriteRow {
    const char* name;
    Edits edits;
    const char* incident;
    Edits expected;  // the texts of boxes afterwards
    bool passes;
};

class CorpRewrites : public testing::TestWithParam<RewriteRow> {};

// Only the boxes listed in expected are checked.
TEST_P(CorpRewrites, BoxesFiveToNineTakeTheirPlainText) {
    const RewriteRow& row = GetParam();
    const CorpValidation result = Validate(row.edits, row.incident);
    EXPECT_EQ(result.Passed(), row.passes);
    for (const auto& [index, text] : row.expected) {
        EXPECT_EQ(result.boxes[index], QString::fromLatin1(text)) << "box " << index;
    }
}

// Boxes 5 to 9 are rewritten one at a time as they are checked: 01 becomes 1, 050.0 becomes 50, +7
// becomes 7. Checking stops at the first refused box, which is itself rewritten (03 to 3, 5.0 to
// 5) while later boxes keep their text. Boxes 1 and 12 keep theirs, and without an incident
// nothing is rewritten.
INSTANTIATE_TEST_SUITE_P(
    Rules, CorpRewrites,
    testing::Values(RewriteRow{"LeadingZero",
                               {{5, "01"}, {6, "050.0"}, {9, " 0.00"}},
                               "B",
                               {{5, "1"}, {6, "50"}, {9, "0"}},
                               true},
                    RewriteRow{"FailureAtBox5LeavesTheRest",
                               {{5, "03"}, {6, "050"}, {7, "02"}},
                               "B",
                               {{5, "3"}, {6, "050"}, {7, "02"}},
                               false},
                    RewriteRow{"FailureAtBox7KeepsEarlierRewrites",
                               {{6, "+7"}, {7, "5.0"}, {8, "01"}},
                               "B",
                               {{6, "7"}, {7, "5"}, {8, "01"}},
                               false},
                    RewriteRow{"OtherBoxesKeepTheirText",
                               {{1, "0100"}, {12, "031"}},
                               "B",
                               {{1, "0100"}, {12, "031"}},
                               true},
                    RewriteRow{"NoIncidentRewritesNothing", {{5, "01"}}, "", {{5, "01"}}, false}),
    [](const testing::TestParamInfo<RewriteRow>& info) { return info.param.name; });

// Indexes 1 to 9 show as themselves; indexes 10 to 13 show one higher and index 14 shows as item
// 10.
TEST(CorpValidation, ScreenItemsOfTheRecordIndexes) {
    const int items[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 10};
    for (int i = 1; i <= Corp::Count; ++i) {
        EXPECT_EQ(CorpScreenItem(i), items[i - 1]) << "index " << i;
    }
}

// Every default is 0 except box 12 at 31, so the only refusal is the missing incident, and with
// incident A the total is 31.
TEST(CorpValidation, DefaultsPassOnceAnIncidentIsChosen) {
    CorpEntries entries;
    entries.boxes = CorpDefaultTexts();
    for (int i = 1; i <= Corp::Count; ++i) {
        EXPECT_EQ(entries.boxes[i], i == 12 ? QStringLiteral("31") : QStringLiteral("0"));
    }
    EXPECT_EQ(ValidateCorpDecisions(entries, 0).failure->text,
              QStringLiteral("Incident Order must be selected!"));
    entries.incident = QStringLiteral("A");
    const CorpValidation result = ValidateCorpDecisions(entries, IncidentMaximum(entries.incident));
    ASSERT_TRUE(result.Passed());
    EXPECT_EQ(result.total, 31);
}

struct IncidentRow {
    const char* entry;
    int maximum;
};

// IncidentEntries lists the same letters in this order, beginning with the empty entry, which has
// maximum 0 like A. A is reported as having no range, while the empty entry is not.
TEST(IncidentMaxima, FollowTheTable) {
    const IncidentRow rows[] = {{"", 0},  {"A", 0},  {"B", 3}, {"C", 6},   {"D", 3},
                                {"E", 6}, {"F", 10}, {"G", 3}, {"H", 127}, {"I", 4},
                                {"J", 5}, {"K", 4},  {"L", 5}, {"M", 4},   {"N", 63}};
    QStringList entries;
    for (const IncidentRow& row : rows) {
        EXPECT_EQ(IncidentMaximum(QString::fromLatin1(row.entry)), row.maximum) << row.entry;
        entries.append(QString::fromLatin1(row.entry));
    }
    EXPECT_EQ(IncidentEntries(), entries);
    EXPECT_TRUE(IncidentHasNoRange(QStringLiteral("A")));
    EXPECT_FALSE(IncidentHasNoRange(QString()));
}

}  // namespace
