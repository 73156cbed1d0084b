/*
 * Checks the company name rules. IsCompanyNameText must accept exactly the names for which
 * CompanyNameRefusal gives an empty text, and each refusal must name its cause. CompanyNameToStore
 * replaces a blank name by the company number.
 */
#include <gtest/gtest.h>

#include "decisions/CompanyName.h"

namespace {

struct NameRow {
    const char* name;
    QString typed;
    const char* refusalSays;  // null: accepted
};

class CompanyNameTexts : public testing::TestWithParam<NameRow> {};

TEST_P(CompanyNameTexts, AcceptOnlyWhatTheFileReadsBackAndSayWhy) {
    const NameRow& row = GetParam();
    // Acceptance and refusal must agree: a name is accepted exactly when its row expects no
    // refusal.
    EXPECT_EQ(IsCompanyNameText(row.typed), row.refusalSays == nullptr);
    const QString refusal = CompanyNameRefusal(row.typed);
    if (row.refusalSays == nullptr) {
        EXPECT_EQ(refusal, QString());
    } else {
        // Only the cause phrase is checked, so the wording around it can change.
        EXPECT_TRUE(refusal.contains(QString::fromLatin1(row.refusalSays)))
            << refusal.toStdString();
    }
}

// Accented letters and the euro sign are accepted, while the Cyrillic letter is refused as outside
// the Western set.
INSTANTIATE_TEST_SUITE_P(
    Characters, CompanyNameTexts,
    testing::Values(NameRow{"Plain", QStringLiteral("Alpha"), nullptr},
                    NameRow{"Commas", QStringLiteral("Smith, Jones and Co"), nullptr},
                    NameRow{"Accents", QStringLiteral("Caf\u00e9 \u00c5rhus"), nullptr},
                    NameRow{"EuroSign", QStringLiteral("\u20ac Traders"), nullptr},
                    NameRow{"DoubleQuote", QStringLiteral("The \"Best\" Co"), "double quote"},
                    NameRow{"OutsideTheCharacterSet", QStringLiteral("\u0416uk"), "Western"},
                    NameRow{"Tab", QStringLiteral("A\tB"), "control character"},
                    NameRow{"LineBreak", QStringLiteral("A\r\nB"), "control character"}),
    [](const testing::TestParamInfo<NameRow>& info) { return info.param.name; });

TEST(CompanyNameToStore, BlankNamesBecomeTheCompanyNumber) {
    EXPECT_EQ(CompanyNameToStore(QString(), 3), QStringLiteral("Company 3"));
    EXPECT_EQ(CompanyNameToStore(QStringLiteral("   "), 12), QStringLiteral("Company 12"));
    // A name that is not blank is stored as typed, its surrounding spaces included.
    EXPECT_EQ(CompanyNameToStore(QStringLiteral(" Alpha "), 3), QStringLiteral(" Alpha "));
}

}  // namespace
