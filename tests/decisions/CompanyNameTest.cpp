#include <gtest/gtest.h>

#include "decisions/CompanyName.h"

namespace {

struct NameRow {
    const char* name;
    QString typed;
    bool accepted;
};

class CompanyNameTexts : public testing::TestWithParam<NameRow> {};

TEST_P(CompanyNameTexts, AcceptOnlyWhatTheFileReadsBack) {
    EXPECT_EQ(IsCompanyNameText(GetParam().typed), GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, CompanyNameTexts,
    testing::Values(NameRow{"Plain", QStringLiteral("Alpha"), true},
                    NameRow{"Commas", QStringLiteral("Smith, Jones and Co"), true},
                    NameRow{"Accents", QStringLiteral("Caf\u00e9 \u00c5rhus"), true},
                    NameRow{"EuroSign", QStringLiteral("\u20ac Traders"), true},
                    NameRow{"DoubleQuote", QStringLiteral("The \"Best\" Co"), false},
                    NameRow{"OutsideTheCharacterSet", QStringLiteral("\u0416uk"), false},
                    NameRow{"Tab", QStringLiteral("A\tB"), false},
                    NameRow{"LineBreak", QStringLiteral("A\r\nB"), false}),
    [](const testing::TestParamInfo<NameRow>& info) { return info.param.name; });

TEST(CompanyNameToStore, BlankNamesBecomeTheCompanyNumber) {
    EXPECT_EQ(CompanyNameToStore(QString(), 3), QStringLiteral("Company 3"));
    EXPECT_EQ(CompanyNameToStore(QStringLiteral("   "), 12), QStringLiteral("Company 12"));
    EXPECT_EQ(CompanyNameToStore(QStringLiteral(" Alpha "), 3), QStringLiteral(" Alpha "));
}

}  // namespace
