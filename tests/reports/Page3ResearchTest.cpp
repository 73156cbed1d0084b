/*
 * Checks the market-research page and the industry 10-K report against expected lines built with
 * the Columns helper. ThreeCompanyIndustry fills one record with values chosen to show rounding,
 * widening and zero-share cases. Each test sets the research budget in CorpDecisions(12,
 * kCompany), the period or the company count, prints through StudiesLines or Industry10KLines, and
 * compares whole texts. The expected page is the header, then the studies the budget selects in a
 * fixed order, then a form feed. Some blocks omit the line end the printer writes at their start,
 * so the block before them decides whether a blank line appears.
 */
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"
#include "support/PrintedLines.h"

namespace {

// Passed as the printing company and shown as CO. # 3 in the header.
constexpr std::int16_t kCompany = 3;
const QString kPageEnd = QStringLiteral("\f");

// A line put together from the 1-based columns at which its pieces start.
class Columns {
public:
    Columns& At(int column, const QString& text) {
        // The line built so far must not reach past the start column. An overlap is reported as a
        // failure, but the piece is still appended after the longer line.
        EXPECT_LE(line_.size(), column - 1) << "overlapping piece " << text.toStdString();
        line_ = line_.leftJustified(column - 1) + text;
        return *this;
    }
    // The implicit conversion lets a Columns chain stand directly in a QStringList initializer.
    operator QString() const { return line_; }

private:
    QString line_;
};

// An industry of three companies, period 3, whose cells show every rule of
// the studies: a service count of 123, a capacity of 999, unit sales of 12,500
// and 13,500, prices and spending wider than their pictures' habits, a
// company with no shares and one with a fractional EPS.
std::unique_ptr<GlobalVariables> ThreeCompanyIndustry() {
    auto g = std::make_unique<GlobalVariables>();
    g->Session.Period = 3;
    g->Session.Industry = QStringLiteral("B");
    g->Session.CompanyNo = kCompany;
    g->Session.CompanyCount = 3;
    ResultsRecord& r = g->Results;
    // Periods 0 to 17 and regions 1 to 6 each hold 10 × period + region, so any printed index
    // names its own period and region. For example, 46 is period 4, region 6.
    for (int period = 0; period <= 17; ++period) {
        for (int region = 1; region <= 6; ++region) {
            r.EconomicIndices(period, region) = static_cast<std::int16_t>(10 * period + region);
        }
    }
    // Index 0 of each array is unused, so t runs over SBU types 1 to 4. The type-4 entries are
    // set, yet the expected blocks show N/A in their place.
    const double salesPersons[] = {0, 12, 5, 40, 99};
    const double servicePersons[] = {0, 123, 7, 30, 99};
    // Unit sales print in thousands: 12500 as 12 and 13500 as 14, rounding half to even.
    const double unitSales[] = {0, 12500, 13500, 400, 99000};
    const double capacity[] = {0, 999, 12000, 12400, 99000};
    const double marketing[] = {0, 1500, 250.5, 0, 9};
    // 1234567 exactly fills the seven-character spending cell.
    const double opsTechnology[] = {0, 800, 1234567, 12, 9};
    const double newProductResearch[] = {0, 45.25, 0, 300, 9};
    // 2.25 and 0.75 print with one decimal as 2.2 and 0.8, the same half-to-even rule.
    const double defectiveGoods[] = {0, 2.25, 0.75, 10, 9};
    for (int t = 1; t <= 4; ++t) {
        r.IndustrySalesPersons(t) = static_cast<std::int16_t>(salesPersons[t]);
        r.IndustryServicePersons(t) = static_cast<std::int16_t>(servicePersons[t]);
        r.IndustryUnitSales(t) = unitSales[t];
        r.IndustryCapacity(t) = capacity[t];
        r.IndustryMarketing(t) = marketing[t];
        r.IndustryOpsTechnology(t) = opsTechnology[t];
        r.IndustryNewProductResearch(t) = newProductResearch[t];
        r.IndustryDefectiveGoods(t) = defectiveGoods[t];
    }
    // 12.25 and 3.125 are exact binary halves, so the page's 12.2 and 3.12 show rounding half to
    // even.
    r.IndustryAvgHrBudget = 12.25;
    r.IndustryAvgTurnover = 3.125;

    // Row s holds the three companies' prices for SBU s, each in a four-character cell. 38.5, 12.5
    // and 1000 fill their cells completely and run into the neighbouring price.
    const double prices[5][4] = {{}, {45, 50, 38.5}, {100, 0, 7}, {0, 0, 0}, {12.5, 1000, 99}};
    for (int s = 1; s <= 4; ++s) {
        for (int c = 1; c <= 3; ++c) {
            g->Decisions.SbuDecisions(1, s, c) = prices[s][c - 1];
        }
    }

    struct Company {
        double sales, profit, stockPrice, shares, dividends;
    };
    // Company 1 has no shares. Company 2's 100 over 800000 shares gives a half-cent 0.125 per
    // share, and company 3 makes a loss of 250 on 1000 shares.
    const Company companies[] = {
        {5000, 400, 25, 0, 0}, {1234.5, 100, 12.5, 800000, 100}, {980, -250, 7, 1000, 50}};
    for (int c = 1; c <= 3; ++c) {
        const Company& company = companies[c - 1];
        r.SbuResults(SbuItem::Sales, Slot::CompanyTotal, c) = company.sales;
        r.CompanyResults(CompanyItem::ProfitAfterTaxes, c) = company.profit;
        r.CompanyResults(CompanyItem::StockPrice, c) = company.stockPrice;
        r.CompanyResults(CompanyItem::SharesOutstanding, c) = company.shares;
        r.CompanyResults(CompanyItem::DividendsPaid, c) = company.dividends;
    }
    return g;
}

// Lines joined into one text, so that a failure shows them readably.
std::string Text(const QStringList& lines) {
    return lines.join(QLatin1Char('\n')).toStdString();
}

QStringList StudiesLines(GlobalVariables& g) {
    return PrintedLines([&](ReportPrinter& p) {
        PrintMarketResearchStudies(p, g, kCompany);
        // The check runs inside the callback, before PrintedLines returns the lines, so it sees
        // the printer's column right after the studies.
        EXPECT_EQ(p.Column(), 1) << "the studies leave a line open";
    });
}

QStringList Industry10KLines(GlobalVariables& g) {
    return PrintedLines([&](ReportPrinter& p) { PrintIndustry10K(p, g, kCompany); });
}

// The page's lines for the three-company industry, block by block.
const QStringList kHeader = {
    "",
    "",
    "",
    Columns()
        .At(1, "    PERIOD")
        .At(11, " 3 ")
        .At(27, "*** MARKET RESEARCH STUDIES ***")
        .At(62, "INDUSTRY ")
        .At(71, "B")
        .At(72, "  CO. #")
        .At(79, " 3 "),
    "    " + QString(77, QLatin1Char('-')),
    "",
};

// Expected when the budget is 0. A budget of 2.5 selects nothing and prints neither this sentence
// nor any study.
const QStringList kNoOrderSentence = {
    Columns().At(15, "Your firm did not order any market research reports."),
};

// Each line pairs two regions: a name at column 1 with its two values at 24, and a name at 36 with
// its values at 59. Domestic reads region 6 and the others regions 1 to 5, as 46 and 41 for period
// 4 show.
QString ForecastLine(const char* left, const char* leftValues, const char* right,
                     const char* rightValues) {
    return Columns().At(1, left).At(24, leftValues).At(36, right).At(59, rightValues);
}

// Periods 4 and 5 hold 10 × period + region.
const QStringList kForecast = {
    "    Economic Forecast next 2 periods:",
    ForecastLine("         Domestic(US)  ", "    46    56", "         NAFTA         ",
                 "    41    51"),
    ForecastLine("         ASEAN         ", "    42    52", "         European Union",
                 "    43    53"),
    ForecastLine("         MERCOSUR      ", "    44    54", "         China         ",
                 "    45    55"),
};

// Sales and service persons per SBU type print as sales/service. The service count of 123 appears
// as 23 in its two-character cell, and type 4 shows N/A.
const QStringList kSalesForce = {
    "",
    Columns()
        .At(1, "    Total Sales/Serv Pers by SBU Type (1-4):     ")
        .At(50, "12/23")
        .At(58, " 5/ 7")
        .At(66, "40/30")
        .At(75, "N/A"),
    Columns()
        .At(1, "    Ind. Sales/Capcy in 000's units SBU 1-4:     ")
        .At(50, " 12/1 ")
        .At(56, " 14/13 ")
        .At(63, "  0/13 ")
        .At(70, "  N/A"),
};

// The last line is completed by whatever follows it.
const QStringList kSpending = {
    Columns()
        .At(1, "    Total Industry Marketing (SBU 1-4 in 000$):")
        .At(48, "   1500")
        .At(55, "  250.5")
        .At(62, "      0")
        .At(69, "      N/A"),
    Columns()
        .At(1, "    Total Ind. Opns Technol (SBU 1-4 in 000$): ")
        .At(48, "    800")
        .At(55, "1234567")
        .At(62, "     12")
        .At(69, "      N/A"),
    Columns()
        .At(1, "    Total Ind. New Prod Res (SBU 1-4 in 000$): ")
        .At(48, "  45.25")
        .At(55, "      0")
        .At(62, "    300")
        .At(69, "      N/A"),
    Columns()
        .At(1, "    Avg Ind % Defective Goods(1)            ")
        .At(51, " 2.2")
        .At(58, " 0.8")
        .At(65, "  10")
        .At(74, "N/A"),
    "       (1)Includes only the number of firms actually in an SBU",
    "    Avg Industry Human Res Budget: 12.2   Avg Industry Employee Turnover:  3.12",
};

// Without the line end with which the study begins.
const QStringList kPrices = {
    "    Est Prices SBU## 1 :  45  5038.5",
    "    Est Prices SBU## 2 : 100   0   7",
    "    Est Prices SBU## 3 :   0   0   0",
    "    Est Prices SBU## 4 :12.51000  99",
};

// Without the line end with which the report begins.
const QStringList kIndustry10K = {
    Columns().At(22, "*** INDUSTRY 10-K FINANCIAL REPORT ***"),
    "    Co. #      1     2     3 ",
    "    Sales   5000 1234.5   980 ",
    "    Profit   400   100  -250 ",
    "    Stock$    25  12.5     7 ",
    "    EPS      0.5  0.12  -250 ",
    "    Div P/S    0  0.12    50 ",
    "",
};

// Expected where the prices study or the 10-K report follows a closed line, after the header or
// after the prices. After the spending block, their opening line end closes that block's open last
// line instead.
const QStringList kBlankLine = {""};

struct BudgetCase {
    const char* name;
    double budget;
    std::vector<QStringList> blocks;  // after the header
};

class StudiesByBudget : public testing::TestWithParam<BudgetCase> {};

TEST_P(StudiesByBudget, PrintsTheSelectedStudiesInOrder) {
    auto g = ThreeCompanyIndustry();
    // The whole study selection depends on this one value.
    g->Decisions.CorpDecisions(12, kCompany) = GetParam().budget;
    QStringList expected = kHeader;
    for (const QStringList& block : GetParam().blocks) {
        expected += block;
    }
    expected += kPageEnd;
    EXPECT_EQ(Text(StudiesLines(*g)), Text(expected));
}

INSTANTIATE_TEST_SUITE_P(
    Page3Research, StudiesByBudget,
    testing::Values(
        BudgetCase{"Zero", 0, {kNoOrderSentence}}, BudgetCase{"One", 1, {kForecast}},
        BudgetCase{"Two", 2, {kSalesForce}}, BudgetCase{"Three", 3, {kForecast, kSalesForce}},
        BudgetCase{"Four", 4, {kBlankLine, kIndustry10K}}, BudgetCase{"Eight", 8, {kSpending}},
        BudgetCase{"Nine", 9, {kForecast, kSpending}},
        BudgetCase{"Twelve", 12, {kSpending, kIndustry10K}},
        BudgetCase{"Sixteen", 16, {kBlankLine, kPrices}},
        BudgetCase{"TwentyFour", 24, {kSpending, kPrices}},
        BudgetCase{"ThirtyOne",
                   31,
                   {kForecast, kSalesForce, kSpending, kPrices, kBlankLine, kIndustry10K}},
        BudgetCase{"TwoAndAHalf", 2.5, {}},
        BudgetCase{"TwentyFourAndAHalf", 24.5, {kSpending, kPrices}},
        BudgetCase{"TwentyEightAndAHalf", 28.5, {kSpending, kPrices, kBlankLine, kIndustry10K}},
        BudgetCase{"Forty", 40, {kSpending, kPrices, kBlankLine, kIndustry10K}}),
    [](const testing::TestParamInfo<BudgetCase>& info) { return info.param.name; });

struct ForecastCase {
    const char* name;
    std::int16_t period;
    // Domestic, NAFTA, ASEAN, European Union, MERCOSUR, China: next, after next.
    const char* values[6];
};

class ForecastPeriods : public testing::TestWithParam<ForecastCase> {};

// Periods outside the 16 that the record holds show 0, even where the record
// has a cell (0 and 17).
TEST_P(ForecastPeriods, ShowsZeroOutsideTheRecordedPeriods) {
    auto g = ThreeCompanyIndustry();
    g->Session.Period = GetParam().period;
    // A budget of 1 selects the forecast alone, so nothing else sits between the header and the
    // page end.
    g->Decisions.CorpDecisions(12, kCompany) = 1;
    const auto& v = GetParam().values;
    const QStringList expected = {
        "    Economic Forecast next 2 periods:",
        ForecastLine("         Domestic(US)  ", v[0], "         NAFTA         ", v[1]),
        ForecastLine("         ASEAN         ", v[2], "         European Union", v[3]),
        ForecastLine("         MERCOSUR      ", v[4], "         China         ", v[5]),
        kPageEnd,
    };
    EXPECT_EQ(Text(StudiesLines(*g).mid(kHeader.size())), Text(expected));
}

// Period p shows indices for p + 1 and p + 2. Period 14 gives 156 and 166, and period 15 gives 166
// and 0. Period -1 gives 0 for period 0 and 16 for period 1.
INSTANTIATE_TEST_SUITE_P(
    Page3Research, ForecastPeriods,
    testing::Values(ForecastCase{"Period0",
                                 0,
                                 {"    16    26", "    11    21", "    12    22", "    13    23",
                                  "    14    24", "    15    25"}},
                    ForecastCase{"Period14",
                                 14,
                                 {"   156   166", "   151   161", "   152   162", "   153   163",
                                  "   154   164", "   155   165"}},
                    ForecastCase{"Period15",
                                 15,
                                 {"   166     0", "   161     0", "   162     0", "   163     0",
                                  "   164     0", "   165     0"}},
                    ForecastCase{"Period16",
                                 16,
                                 {"     0     0", "     0     0", "     0     0", "     0     0",
                                  "     0     0", "     0     0"}},
                    ForecastCase{"PeriodMinus1",
                                 -1,
                                 {"     0    16", "     0    11", "     0    12", "     0    13",
                                  "     0    14", "     0    15"}},
                    ForecastCase{"PeriodMinus5",
                                 -5,
                                 {"     0     0", "     0     0", "     0     0", "     0     0",
                                  "     0     0", "     0     0"}}),
    [](const testing::TestParamInfo<ForecastCase>& info) { return info.param.name; });

// Printing writes 800000 into company 1's zero share count in the record itself, while company 3's
// 1000 stays as it was.
TEST(Page3Research, Industry10KReplacesAZeroShareCountForGood) {
    auto g = ThreeCompanyIndustry();
    Industry10KLines(*g);
    EXPECT_EQ(g->Results.CompanyResults(CompanyItem::SharesOutstanding, 1), 800000);
    EXPECT_EQ(g->Results.CompanyResults(CompanyItem::SharesOutstanding, 3), 1000);
}

struct PerShareCase {
    const char* name;
    double amount;  // profit and dividends, 000 $
    double shares;
    const char* cell;
};

class PerShareFigures : public testing::TestWithParam<PerShareCase> {};

// Profit and dividends get the same amount, so the EPS and Div P/S rows must show the same cell.
TEST_P(PerShareFigures, AreRoundedToCentsInSinglePrecision) {
    auto g = ThreeCompanyIndustry();
    // With one company the report has a single column, so the cell sits right after the row label.
    g->Session.CompanyCount = 1;
    g->Results.CompanyResults(CompanyItem::ProfitAfterTaxes, 1) = GetParam().amount;
    g->Results.CompanyResults(CompanyItem::DividendsPaid, 1) = GetParam().amount;
    g->Results.CompanyResults(CompanyItem::SharesOutstanding, 1) = GetParam().shares;
    const QStringList lines = Industry10KLines(*g);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[6].toStdString(), std::string("    EPS    ") + GetParam().cell + " ");
    EXPECT_EQ(lines[7].toStdString(), std::string("    Div P/S") + GetParam().cell + " ");
}

// Amounts are in thousands, so 300 × 1000 / 800000 = 0.375 prints as 0.38. The zero-share case
// divides 400 × 1000 by 800000, giving 0.5. The last case widens the cell to seven digits and
// drops the cents.
INSTANTIATE_TEST_SUITE_P(
    Page3Research, PerShareFigures,
    testing::Values(PerShareCase{"NoSharesProfit400", 400, 0, "  0.5"},
                    PerShareCase{"HalfCentToEven", 100, 800000, " 0.12"},
                    PerShareCase{"OddHalfCentUp", 300, 800000, " 0.38"},
                    PerShareCase{"Thirds", 1, 3000, " 0.33"},
                    PerShareCase{"Loss", -250, 1000, " -250"},
                    PerShareCase{"SevenDigitsAtMost", 1234567.89, 1000, "1234568"}),
    [](const testing::TestParamInfo<PerShareCase>& info) { return info.param.name; });

struct CompanyCountCase {
    const char* name;
    std::int16_t companyCount;
    int rowWidth;
    QString numberRow;
};

class Industry10KCompanies : public testing::TestWithParam<CompanyCountCase> {};

TEST_P(Industry10KCompanies, ListEveryCompanyTheRecordHolds) {
    // A fresh record: only the company count matters here.
    auto g = std::make_unique<GlobalVariables>();
    g->Session.CompanyCount = GetParam().companyCount;
    const QStringList lines = Industry10KLines(*g);
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2].toStdString(), GetParam().numberRow.toStdString());
    // Each of the six rows, company numbers through Div P/S, is an 11-character label plus 6 per
    // company. That gives 11 + 12 × 6 = 83, and 20 companies stop at the record's 13, giving 89.
    // Zero or negative counts leave the label alone.
    for (int row = 2; row <= 7; ++row) {
        EXPECT_EQ(lines[row].size(), GetParam().rowWidth) << lines[row].toStdString();
    }
    EXPECT_EQ(lines[8], "");
}

INSTANTIATE_TEST_SUITE_P(
    Page3Research, Industry10KCompanies,
    testing::Values(
        CompanyCountCase{"None", 0, 11, "    Co. #  "},
        CompanyCountCase{"Negative", -3, 11, "    Co. #  "},
        CompanyCountCase{"Twelve", 12, 83,
                         "    Co. #      1     2     3     4     5     6     7     8     9    10 "
                         "   11    12 "},
        CompanyCountCase{"BeyondTheRecord", 20, 89,
                         "    Co. #      1     2     3     4     5     6     7     8     9    10 "
                         "   11    12    13 "}),
    [](const testing::TestParamInfo<CompanyCountCase>& info) { return info.param.name; });

// Twelve four-character cells after the 24-character label end at column 72. Company 12's 77 for
// SBU 2 fills the last cell, and unset companies show 0.
TEST(Page3Research, EstimatedPricesListTwelveCompaniesToColumn72) {
    auto g = ThreeCompanyIndustry();
    g->Session.CompanyCount = 12;
    g->Decisions.CorpDecisions(12, kCompany) = 16;
    g->Decisions.SbuDecisions(1, 2, 12) = 77;
    const QStringList lines = StudiesLines(*g);
    // Six lines follow the header: the opening blank, four price rows and the page end.
    ASSERT_EQ(lines.size(), kHeader.size() + 6);
    EXPECT_EQ(lines[kHeader.size() + 2].toStdString(),
              "    Est Prices SBU## 2 : 100   0   7   0   0   0   0   0   0   0   0  77");
}

}  // namespace
