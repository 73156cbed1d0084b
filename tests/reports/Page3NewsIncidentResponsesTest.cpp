/*
 * Checks the news and incident section that PrintNewsAndIncidentResponses prints for one company:
 * a blank line, a header naming the response and the period's incident letter, the incident lines
 * chosen by that letter and response, up to three reminders, and a form feed that ends the page.
 * Records builds the company's records for period 2, Print captures the printed lines, and
 * IncidentLines strips the frame so the table-driven suites compare only incident text. The
 * Reminders suite also reads two equity cells back after printing, because its rows expect a zero
 * cell to hold 1 afterwards.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"
#include "support/PrintedLines.h"

namespace {

// Used both when writing the records and when printing, so the section reads the same company's
// cells that the helpers fill.
constexpr std::int16_t kCompany = 3;

// Reminders carry the same four-space indent as the incident lines; the suite expects each one
// followed by an empty line.
const QString kExportReminder =
    QStringLiteral("    Reminder: $100,000 is charged when export area opened or changed.");
const QString kDividendReminder = QStringLiteral(
    "    Dividend exceeded profits. Investors suspicious of intent; stock price affected.");
const QString kDebtReminder = QStringLiteral(
    "    Debt exceeds bank's limits($1 Equity to $2 Debt). No loans until corrected. Sell stock?");
// The page end arrives as a line of its own holding just a form feed.
const QString kPageEnd = QStringLiteral("\f");

// For example, Header(" 2 to INCIDENT F***") gives 18 spaces, then "*** NEWS MESSAGES and Response
// 2 to INCIDENT F***". The argument starts with the printed response, so callers include its
// leading space or minus sign.
QString Header(const char* responseAndIncident) {
    return QString(18, QLatin1Char(' ')) + QStringLiteral("*** NEWS MESSAGES and Response") +
           QString::fromLatin1(responseAndIncident);
}

// Period 2 with the incident letter given, equity cells that keep the debt
// test quiet, and the response given.
std::unique_ptr<GlobalVariables> Records(const char* letter, double response) {
    auto g = std::make_unique<GlobalVariables>();
    g->Session.Period = 2;
    g->Session.CompanyNo = kCompany;
    // With Period 2, the incident letter is the second character, so "A" plus the given letter
    // puts it there. An empty letter leaves the string one character short of the period.
    g->Session.IncidentLetters = QStringLiteral("A") + QString::fromLatin1(letter);
    // The response is a double so the tables can try fractional, negative and large values.
    g->Decisions.CorpDecisions(Corp::IncidentResponse, kCompany) = response;
    g->Results.CompanyResults(CompanyItem::CommonStock, kCompany) = 100;
    g->Results.CompanyResults(CompanyItem::RetainedEarnings, kCompany) = 100;
    return g;
}

// Runs only this section against a fresh printer and returns every line it produced, including the
// leading blank line and the closing form feed.
QStringList Print(GlobalVariables& g) {
    return PrintedLines([&](ReportPrinter& p) { PrintNewsAndIncidentResponses(p, g, kCompany); });
}

// The incident lines: what follows the blank line and the header, before the page end.
QStringList IncidentLines(GlobalVariables& g) {
    QStringList lines = Print(g);
    // EXPECT_EQ is used because gtest's ASSERT macros can only appear in functions returning void,
    // and this helper returns the list.
    EXPECT_EQ(lines.takeLast(), kPageEnd);
    // Drops the blank line and the header, which leaves only the incident lines and any reminders.
    return lines.mid(2);
}

// Incident C with response 0 prints no incident lines, and these records raise no reminder, so the
// form feed follows the header directly. The text printed afterwards then begins a new page, and
// the second form feed closes that page.
TEST(NewsAndIncidentResponses, HeaderEndsThePageWhenNothingElsePrints) {
    auto g = Records("C", 0);
    const QStringList lines = PrintedLines([&](ReportPrinter& p) {
        PrintNewsAndIncidentResponses(p, *g, kCompany);
        p.Print("next page");
    });
    const QStringList expected = {QString(), Header(" 0 to INCIDENT C***"), kPageEnd,
                                  QStringLiteral("next page"), kPageEnd};
    EXPECT_EQ(lines, expected);
}

// The expected headers show the number formatting: 2 prints as " 2" with a space where a sign
// would go, and -0.5 prints as "-.5" with no leading zero.
TEST(NewsAndIncidentResponses, ResponseIsANumberItemAndTheLetterThatOfThePeriod) {
    auto g = Records("F", 2);
    EXPECT_EQ(Print(*g).at(1), Header(" 2 to INCIDENT F***"));
    g->Decisions.CorpDecisions(Corp::IncidentResponse, kCompany) = -0.5;
    EXPECT_EQ(Print(*g).at(1), Header("-.5 to INCIDENT F***"));
}

// The letters hold only "A" while the period is 2, so the header shows nothing between "INCIDENT "
// and the stars, and no incident line follows.
TEST(NewsAndIncidentResponses, LettersShorterThanThePeriodPrintNoIncident) {
    auto g = Records("", 3);
    const QStringList expected = {QString(), Header(" 3 to INCIDENT ***"), kPageEnd};
    EXPECT_EQ(Print(*g), expected);
}

// A letter that no incident case matches still prints the header but adds no incident line.
TEST(NewsAndIncidentResponses, UnknownLetterPrintsNoIncident) {
    auto g = Records("Z", 3);
    EXPECT_EQ(IncidentLines(*g), QStringList());
}

TEST(NewsAndIncidentResponses, IncidentFPrintsItsSixLinesBeforeTheCase) {
    auto g = Records("F", 1);
    // Seven lines: six general ones that F prints for response 1, then the line for that response.
    // The sixth literal is two adjacent strings joined into one line.
    const QStringList expected = {
        "    A small, personal gift to current or prospective customers is allowed by law.",
        "    Otherwise, it is considered to be an unfair trade practice punishable by law.",
        "    However, when dealing with foreign customers, the Foreign Corrupt Trade Practices Act",
        "    allows for small 'grease' payments, as it is the practice in many countries and ",
        "    is considered the same way as a TIP to a restaurant server in the U.S. The amount",
        "    of a legal grease payment is determined by a particular country's business "
        "practices.",
        "    Your action in incident F is legal and will be helpful in building good relations.",
    };
    EXPECT_EQ(IncidentLines(*g), expected);
}

// The system's own lines, their misspellings included ("appplied" is the last
// line of M 1 below): a student compares the news with the manual.
TEST(NewsAndIncidentResponses, KeepTheSystemsOwnSpelling) {
    // Here line is a 0-based index into the incident lines, unlike the 1-based FullLineRow::line.
    const struct {
        const char* letter;
        double response;
        int line;
        const char* text;
    } rows[] = {
        {"C", 6, 1, "Other exp charged $30,000 for legal exp.  Evironmental groups have bitterly"},
        {"D", 1, 0,
         "Your sales program was a hugh success in the foreign market. However the gov't"},
    };
    // value() returns an empty string for an index past the end, so a missing line fails the
    // comparison instead of aborting. The streamed letter and response identify the failing row.
    for (const auto& row : rows) {
        auto g = Records(row.letter, row.response);
        EXPECT_EQ(IncidentLines(*g).value(row.line),
                  QStringLiteral("    ") + QString::fromLatin1(row.text))
            << row.letter << ' ' << row.response;
    }
}

// One table row: the letter and response fed to Records, how many incident lines must print, and
// the last of them without its indent.
struct IncidentRow {
    // Used as the gtest parameter name, so each must be unique and use only letters, digits and
    // underscores, hence forms like "H_15_5" and "B_minus1".
    const char* name;
    const char* letter;
    double response;
    int lineCount;
    const char* lastLine;  // empty when no line prints
};

// Empty fixture; it exists only to carry an IncidentRow per instantiated test.
class IncidentCases : public testing::TestWithParam<IncidentRow> {};

TEST_P(IncidentCases, SelectTheirLines) {
    const IncidentRow& row = GetParam();
    // Besides whole responses, the table pins fractional and out-of-range values by what they
    // print. H 15.5 prints the lines of H 16 and 63.5 those of 64. I 2.5 matches I 2 and 3.5
    // matches I 4. N 7.5 matches N 7 and 8.5 matches N 9. B -1, 256 and 40000 print the two lines
    // of B 1, while B 0 prints none.
    auto g = Records(row.letter, row.response);
    const QStringList lines = IncidentLines(*g);
    // ASSERT stops the test on a count mismatch before last() is called, and the guard below
    // avoids calling last() on an empty list for rows expecting no lines.
    ASSERT_EQ(lines.size(), row.lineCount);
    if (row.lineCount > 0) {
        EXPECT_EQ(lines.last(), QStringLiteral("    ") + QString::fromLatin1(row.lastLine));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Letters, IncidentCases,
    testing::Values(
        IncidentRow{"A_0", "A", 0, 3, "the firm is all about. Demand may be affected by the name you choose."},
        IncidentRow{"A_7", "A", 7, 3, "the firm is all about. Demand may be affected by the name you choose."},
        IncidentRow{"B_0", "B", 0, 0, ""},
        IncidentRow{"B_1", "B", 1, 2, "However the policy should have a positive influence on sales."},
        IncidentRow{"B_2", "B", 2, 2, "However the policy should have a positive influence on sales."},
        IncidentRow{"B_3", "B", 3, 3, "offset increased sales potential?"},
        IncidentRow{"C_0", "C", 0, 0, ""},
        IncidentRow{"C_1", "C", 1, 3, "Congratulations!"},
        IncidentRow{"C_2", "C", 2, 3, "environmental cleanup costs of $30,000."},
        IncidentRow{"C_3", "C", 3, 3, "Congratulations!"},
        IncidentRow{"C_4", "C", 4, 3, "environmental cleanup costs of $30,000."},
        IncidentRow{"C_5", "C", 5, 3, "on environmental policy may help your case "},
        IncidentRow{"C_6", "C", 6, 3, "attacked your foreign environmental policy causing unfavorable publicity."},
        IncidentRow{"D_1", "D", 1, 3, "$100,000 for the rebate and $10,000 for legal fees."},
        IncidentRow{"D_2", "D", 2, 2, "rebate program but some are experiencing trouble with the government there."},
        IncidentRow{"D_3", "D", 3, 2, "rebate program but some are experiencing trouble with the government there."},
        IncidentRow{"E_1", "E", 1, 3, "occurred yet.  It may have a delayed effect."},
        IncidentRow{"E_2", "E", 2, 3, "firm the Business of the Year Award from the Nat Assoc of Mfgers."},
        IncidentRow{"E_3", "E", 3, 3, "increased much, there may be a lag effect with this type advertising."},
        IncidentRow{"E_4", "E", 4, 3, "your products but the campaign missed many smaller businesses."},
        IncidentRow{"E_5", "E", 5, 3, "increased much, there may be a lag effect with this type advertising."},
        IncidentRow{"E_6", "E", 6, 3, "filled, you may lose substantial business."},
        IncidentRow{"F_0", "F", 0, 0, ""},
        IncidentRow{"F_1", "F", 1, 7, "Your action in incident F is legal and will be helpful in building good relations."},
        IncidentRow{"F_2", "F", 2, 7, "Your actions in incident F were definitely illegal. Hope that it will go unnoticed. "},
        IncidentRow{"F_3", "F", 3, 8, "Since it was not a gift for a specific purchasing agent, it is legal."},
        IncidentRow{"F_4", "F", 4, 8, "Since it was not a gift for a specific purchasing agent, it is legal."},
        IncidentRow{"F_5", "F", 5, 9, "It will be displayed in other expenses."},
        IncidentRow{"F_6", "F", 6, 9, "It will be displayed in other expenses."},
        IncidentRow{"F_7", "F", 7, 8, "and in a foreign country would be legal."},
        IncidentRow{"F_8", "F", 8, 8, "and in a foreign country would be legal."},
        IncidentRow{"F_9", "F", 9, 9, "to assure that no further problems occur. Other expenses charged with the cost."},
        IncidentRow{"F_10", "F", 10, 8, "(incident F)."},
        IncidentRow{"G_1", "G", 1, 3, "costs."},
        IncidentRow{"G_2", "G", 2, 3, "on the problem. Cost of sales should decline soon."},
        IncidentRow{"G_3", "G", 3, 3, "on the problem. Cost of sales should decline soon."},
        IncidentRow{"H_0", "H", 0, 3, "increase property taxes in order to meet human needs."},
        IncidentRow{"H_15", "H", 15, 3, "increase property taxes in order to meet human needs."},
        IncidentRow{"H_15_5", "H", 15.5, 3, "more responsive to community needs."},
        IncidentRow{"H_16", "H", 16, 3, "more responsive to community needs."},
        IncidentRow{"H_63", "H", 63, 3, "more responsive to community needs."},
        IncidentRow{"H_63_5", "H", 63.5, 3, "generous & some of the funds could have been used to raise dividends"},
        IncidentRow{"H_64", "H", 64, 3, "generous & some of the funds could have been used to raise dividends"},
        IncidentRow{"H_127", "H", 127, 3, "generous & some of the funds could have been used to raise dividends"},
        IncidentRow{"I_1", "I", 1, 3, "in-field repair."},
        IncidentRow{"I_2", "I", 2, 3, "in-field repair. Other Exp chgd $10,000 for overtime."},
        IncidentRow{"I_2_5", "I", 2.5, 3, "in-field repair. Other Exp chgd $10,000 for overtime."},
        IncidentRow{"I_3", "I", 3, 3, "Other Expense for in-field repairs (Total = $60,000)."},
        IncidentRow{"I_3_5", "I", 3.5, 3, "feels you have lost the competitive advantage with this product."},
        IncidentRow{"I_4", "I", 4, 3, "feels you have lost the competitive advantage with this product."},
        IncidentRow{"J_1", "J", 1, 3, "Exp chgd $30,000 for rebates and $20,000 for refunds."},
        IncidentRow{"J_2", "J", 2, 3, "threatened not to do any further business with you."},
        IncidentRow{"J_3", "J", 3, 3, "$10,000 for advertising and $40,000 in refunds."},
        IncidentRow{"J_4", "J", 4, 3, "Other expenses have been charged $40,000."},
        IncidentRow{"J_5", "J", 5, 1, "You are to be commended on your donation of you product. Nice article in the newspaper."},
        IncidentRow{"K_1", "K", 1, 3, "of your choice and are wondering whether your mgmt team is risk averse."},
        IncidentRow{"K_2", "K", 2, 3, "pleased."},
        IncidentRow{"K_4", "K", 4, 3, "pleased."},
        IncidentRow{"L_1", "L", 1, 3, "are angry that more local control is not encouraged."},
        IncidentRow{"L_2", "L", 2, 3, "discussing a boycott of your firm."},
        IncidentRow{"L_3", "L", 3, 3, "very highly by foreign employees, suppliers, and customers."},
        IncidentRow{"L_5", "L", 5, 3, "very highly by foreign employees, suppliers, and customers."},
        IncidentRow{"M_1", "M", 1, 3, "highly qualified employees of competitors have appplied for employment."},
        IncidentRow{"M_2", "M", 2, 2, "Some of your better employees are seeking firms with stock programs."},
        IncidentRow{"M_3", "M", 3, 3, "They feel strongly about getting a 'part of the action.'"},
        IncidentRow{"M_4", "M", 4, 2, "has hurt labor management relations. Employees leaving for more progressive firms."},
        IncidentRow{"N_0", "N", 0, 3, "be enacted shortly."},
        IncidentRow{"N_7", "N", 7, 3, "not elected, other pro-business state representatives were."},
        IncidentRow{"N_7_5", "N", 7.5, 3, "not elected, other pro-business state representatives were."},
        IncidentRow{"N_8", "N", 8, 3, "Long term effects are unknown."},
        IncidentRow{"N_8_5", "N", 8.5, 3, "be enacted shortly."},
        IncidentRow{"N_9", "N", 9, 3, "be enacted shortly."},
        IncidentRow{"N_14", "N", 14, 3, "be enacted shortly."},
        IncidentRow{"N_15", "N", 15, 3, "Long term effects are unknown."},
        IncidentRow{"N_16", "N", 16, 3, "possible illegal political activities(the sabbatical leave)."},
        IncidentRow{"N_24", "N", 24, 3, "Long term effects are unknown."},
        IncidentRow{"N_31", "N", 31, 3, "possible illegal political activities(the sabbatical leave)."},
        IncidentRow{"N_32", "N", 32, 3, "investigated for possible illegal political activities(the aircraft charters)."},
        IncidentRow{"N_40", "N", 40, 3, "Long term effects are unknown."},
        IncidentRow{"N_41", "N", 41, 3, "investigated for possible illegal political activities(the aircraft charters)."},
        IncidentRow{"N_63", "N", 63, 3, "investigated for possible illegal political activities(the aircraft charters)."},
        IncidentRow{"B_minus1", "B", -1, 2, "However the policy should have a positive influence on sales."},
        IncidentRow{"B_256", "B", 256, 2, "However the policy should have a positive influence on sales."},
        IncidentRow{"B_40000", "B", 40000, 2, "However the policy should have a positive influence on sales."},
        IncidentRow{"C_minus40000", "C", -40000, 3, "Congratulations!"},
        IncidentRow{"I_minus1", "I", -1, 3, "in-field repair."},
        IncidentRow{"F_256", "F", 256, 7, "Your action in incident F is legal and will be helpful in building good relations."}),
    [](const testing::TestParamInfo<IncidentRow>& info) { return info.param.name; });
// clang-format on

struct FullLineRow {
    const char* name;
    const char* letter;
    double response;
    // Converted to a 0-based index by subtracting 1 before at().
    int line;  // 1-based among the incident lines
    const char* text;
};

class LinesEndingWithABlank : public testing::TestWithParam<FullLineRow> {};

// Checks that lines whose text ends in a space keep that trailing space in the printed output, as
// each row's text shows.
TEST_P(LinesEndingWithABlank, KeepTheirBlank) {
    const FullLineRow& row = GetParam();
    auto g = Records(row.letter, row.response);
    const QStringList lines = IncidentLines(*g);
    // Guards at(), which must not be given an index past the end of the list.
    ASSERT_GE(lines.size(), row.line);
    EXPECT_EQ(lines.at(row.line - 1), QStringLiteral("    ") + QString::fromLatin1(row.text));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Lines, LinesEndingWithABlank,
    testing::Values(
        FullLineRow{"A", "A", 1, 1, "The name a firm has is extremely important as the first point of contact for "},
        FullLineRow{"C_5", "C", 5, 3, "on environmental policy may help your case "},
        FullLineRow{"E_3", "E", 3, 2, "have countered with a substantial number of ads. Although orders have not "},
        FullLineRow{"E_4", "E", 4, 2, "decision makers in many major corporations. This segment has shown interest in "},
        FullLineRow{"E_6", "E", 6, 2, "distinct disadvantage with future customers.  Once your current backorders have been "},
        FullLineRow{"F_2", "F", 2, 7, "Your actions in incident F were definitely illegal. Hope that it will go unnoticed. "},
        FullLineRow{"I_2", "I", 2, 2, "problems have occurred. The service people have had many problems with "},
        FullLineRow{"I_3", "I", 3, 2, "more problems occurred than anticipated. An additional $10,000 chgd to "},
        FullLineRow{"N_7", "N", 7, 2, "higher morale. Although the pro-business candidate for governor was "}),
    [](const testing::TestParamInfo<FullLineRow>& info) { return info.param.name; });
// clang-format on

struct ReminderRow {
    const char* name;
    // Export area 1 decisions for SBUs 1 to 4, held at index s-1. A row's empty braces leave all
    // four at zero.
    double areaDecided[4];
    // The export area 1 value on record per SBU, compared with areaDecided. Any difference raises
    // the export reminder, and two differences still print it only once.
    double areaOnRecord[4];
    double dividendDeclared;
    double profit;
    double dividendsPaid;
    double loans;
    double bonds;
    double commonStock;
    double retainedEarnings;
    // Expected reminders in print order: export, then dividend, then debt.
    QStringList reminders;
    // What the common stock cell must hold after printing. The rows with zero equity cells expect
    // 1 here, so printing writes those cells.
    double commonStockAfter;
    double retainedEarningsAfter;
};

class Reminders : public testing::TestWithParam<ReminderRow> {};

// The dividend rows expect a reminder only when a dividend is declared and dividends paid exceed
// profit after taxes. With 0 declared, paying 10 against a profit of 5 stays quiet, and paying 10
// against a profit of 10 also stays quiet. The debt rows expect zero equity cells to count as 1
// each: debt 4 against the resulting equity 2 stays quiet, but debt 5 reminds. Equity summing to 0
// reminds only for debt 5, not for debt 0 or -5, and debt 5 against equity summing to -2 stays
// quiet.
TEST_P(Reminders, PrintInOrderEachFollowedByABlankLine) {
    const ReminderRow& row = GetParam();
    // Letter C with response 0 prints no incident lines, so the lines after the header are exactly
    // the reminders.
    auto g = Records("C", 0);
    auto& results = g->Results.CompanyResults;
    for (int s = 1; s <= 4; ++s) {
        g->Decisions.SbuDecisions(Sbu::ExportArea1, s, kCompany) = row.areaDecided[s - 1];
        g->Results.SbuResults(SbuItem::ExportArea1OnRecord, s, kCompany) = row.areaOnRecord[s - 1];
    }
    // Every row sets export area 2 to 6 for SBU 1, yet the "None" row expects no reminder. Only
    // export area 1 differences against their record print the export reminder.
    g->Decisions.SbuDecisions(Sbu::ExportArea2, 1, kCompany) = 6;
    g->Decisions.CorpDecisions(Corp::Dividends, kCompany) = row.dividendDeclared;
    results(CompanyItem::ProfitAfterTaxes, kCompany) = row.profit;
    results(CompanyItem::DividendsPaid, kCompany) = row.dividendsPaid;
    results(CompanyItem::TotalLoanBalance, kCompany) = row.loans;
    results(CompanyItem::TotalBondBalance, kCompany) = row.bonds;
    // These overwrite the 100 and 100 equity that Records wrote, so each row sets its own
    // debt-to-equity case.
    results(CompanyItem::CommonStock, kCompany) = row.commonStock;
    results(CompanyItem::RetainedEarnings, kCompany) = row.retainedEarnings;

    // Built up as blank line and header, then each reminder with its empty line, then the page
    // end.
    QStringList expected = {QString(), Header(" 0 to INCIDENT C***")};
    for (const QString& reminder : row.reminders) {
        expected << reminder << QString();
    }
    expected << kPageEnd;
    EXPECT_EQ(Print(*g), expected);
    // Compared after Print, so these read the cells as the section left them.
    EXPECT_EQ(results(CompanyItem::CommonStock, kCompany), row.commonStockAfter);
    EXPECT_EQ(results(CompanyItem::RetainedEarnings, kCompany), row.retainedEarningsAfter);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, Reminders,
    testing::Values(
        ReminderRow{"None", {1, 2, 0, 0}, {1, 2, 0, 0}, 0, 0, 0, 0, 0, 50, 50, {}, 50, 50},
        ReminderRow{"TwoAreasChangedOneReminder", {1, 3, 0, 4}, {1, 2, 0, 0}, 0, 0, 0, 0, 0, 50, 50, {kExportReminder}, 50, 50},
        ReminderRow{"DividendNotDeclared", {}, {}, 0, 5, 10, 0, 0, 50, 50, {}, 50, 50},
        ReminderRow{"DividendAboveProfit", {}, {}, 10, 5, 10, 0, 0, 50, 50, {kDividendReminder}, 50, 50},
        ReminderRow{"DividendEqualsProfit", {}, {}, 10, 10, 10, 0, 0, 50, 50, {}, 50, 50},
        ReminderRow{"ZeroEquityCountsAsOneDebtFour", {}, {}, 0, 0, 0, 4, 0, 0, 0, {}, 1, 1},
        ReminderRow{"ZeroEquityCountsAsOneDebtFive", {}, {}, 0, 0, 0, 3, 2, 0, 0, {kDebtReminder}, 1, 1},
        ReminderRow{"DebtTwiceTheEquity", {}, {}, 0, 0, 0, 100, 100, 50, 50, {}, 50, 50},
        ReminderRow{"NegativeEquitySum", {}, {}, 0, 0, 0, 5, 0, 1, -3, {}, 1, -3},
        ReminderRow{"EquityCancelsOutDebtFive", {}, {}, 0, 0, 0, 5, 0, 100, -100, {kDebtReminder}, 100, -100},
        ReminderRow{"EquityCancelsOutNoDebt", {}, {}, 0, 0, 0, 0, 0, 100, -100, {}, 100, -100},
        ReminderRow{"EquityCancelsOutNegativeDebt", {}, {}, 0, 0, 0, -5, 0, 100, -100, {}, 100, -100},
        ReminderRow{"AllThreeInOrder", {0, 0, 0, 2}, {}, 1, -5, 1, 500, 0, 0, 100, {kExportReminder, kDividendReminder, kDebtReminder}, 1, 100}),
    [](const testing::TestParamInfo<ReminderRow>& info) { return info.param.name; });
// clang-format on

}  // namespace
