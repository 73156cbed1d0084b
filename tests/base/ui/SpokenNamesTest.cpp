/*
 * Checks SpokenText, which turns a control's shown label into the text read aloud. Padding, runs
 * of spaces, leader dashes and arrows are dropped, letter-spaced words are joined, and the
 * invisible word joiner is removed. Meaningful signs such as "(+ or -)" and short spaced texts
 * such as "A B" stay as they are.
 */
#include <gtest/gtest.h>

#include "base/ui/SpokenNames.h"

namespace {

TEST(SpokenText, DropsWhatOnlyLaysOutOrPoints) {
    const struct {
        const char* shown;
        const char* spoken;
    } rows[] = {
        {" 1. Bank Loan ($000's)", "1. Bank Loan ($000's)"},
        {" 4. Dividends  Declared ", "4. Dividends Declared"},
        {"Company Number ----------------------->", "Company Number"},
        {" Enter Period # >>>", "Enter Period #"},
        {"Click Verification Total>>", "Click Verification Total"},
        {"- Check Manual for Maximum AMT", "Check Manual for Maximum AMT"},
        {"C O N T I N U E", "CONTINUE"},
        {"(+ or -) Only enter the period hired", "(+ or -) Only enter the period hired"},
        {"A B", "A B"},
        {"SBU 2", "SBU 2"},
        {" Enter your file location: /media   ~/\u2060BravStudentHistory or Browse for it>",
         "Enter your file location: /media ~/BravStudentHistory or Browse for it"},
        {"  ", ""},
    };
    for (const auto& row : rows) {
        // The shown text is decoded as UTF-8 because one row holds a non-Latin-1 character; the
        // spoken texts are plain Latin-1.
        EXPECT_EQ(SpokenText(QString::fromUtf8(row.shown)), QString::fromLatin1(row.spoken))
            << row.shown;
    }
}

}  // namespace
