#include <gtest/gtest.h>

#include <QStringList>

#include <memory>

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"
#include "reports/ReportTexts.h"
#include "support/PrintedLines.h"

namespace {

// The company whose cells are filled; the heading prints it as " 3 ".
constexpr std::int16_t kCompany = 3;

// A line built by columns, as the page's layout states them.
class Line {
public:
    Line() = default;
    explicit Line(const QString& text) : text_(text) {}

    // text starting at a 1-based column.
    Line& From(int column, const QString& text) {
        // A line already past column - 1 means two expected texts overlap, a mistake in the
        // expected page rather than in the printout.
        EXPECT_LE(text_.size(), column - 1) << "overlap at column " << column;
        // Pads the line with blanks up to column - 1, so the text starts exactly at the column.
        text_ = text_.leftJustified(column - 1) + text;
        return *this;
    }
    Line& From(int column, const char* text) { return From(column, QString::fromLatin1(text)); }
    // text whose last character stands in a 1-based column.
    Line& EndingAt(int column, const char* text) {
        // EndingAt(35, "500") starts the text at 35 - 3 + 1 = 33, so it fills columns 33 to 35.
        return From(column - static_cast<int>(qstrlen(text)) + 1, text);
    }
    // Blanks up to, not including, column: a Tab that only moves before the line ends.
    Line& BlanksBefore(int column) {
        // Only pads; a line already at or past column - 1 is left as it is.
        text_ = text_.leftJustified(column - 1);
        return *this;
    }
    // Values ending in the given columns, one per column.
    Line& Ending(std::initializer_list<int> columns, std::initializer_list<const char*> values) {
        // Columns and values pair up in order, so both lists must have the same count.
        EXPECT_EQ(columns.size(), values.size());
        auto value = values.begin();
        for (int column : columns) {
            EndingAt(column, *value++);
        }
        return *this;
    }

    // Lets a Line stand wherever a QString is needed, as in the QStringList initialisers below.
    operator QString() const { return text_; }

private:
    QString text_;
};

QStringList PageOne(const GlobalVariables& g) {
    // The three sections print with one printer in page order, so the single page end comes after
    // the income statement.
    const QStringList lines = PrintedLines([&](ReportPrinter& p) {
        PrintPageOneHeading(p, g, kCompany);
        PrintOperationsManagementData(p, g, kCompany);
        PrintIncomeStatement(p, g, kCompany);
    });
    return lines;
}

void ExpectLines(const QStringList& actual, const QStringList& expected) {
    for (qsizetype i = 0; i < std::max(actual.size(), expected.size()); ++i) {
        const QString a = i < actual.size() ? actual[i] : QStringLiteral("<none>");
        const QString e = i < expected.size() ? expected[i] : QStringLiteral("<none>");
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

std::unique_ptr<GlobalVariables> Session() {
    // Only the session fields the headings print are set; every result and decision cell stays
    // zero.
    auto g = std::make_unique<GlobalVariables>();
    g->Session.Industry = QStringLiteral("B");
    g->Session.Period = 2;
    g->Session.CompanyNo = kCompany;
    return g;
}

// The columns of page 1's rows.
constexpr std::initializer_list<int> kOperationsColumns = {35, 45, 55, 65};
// Percent rows end one column right of kOperationsColumns: "4.2%" ends at 36, where "12" on the
// lost sales row ends at 35.
constexpr std::initializer_list<int> kPercentColumns = {36, 46, 56, 66};
// Income statement values end 11 columns apart; kAllColumns adds the company total, which ends at
// column 80.
constexpr std::initializer_list<int> kUnitColumns = {36, 47, 58, 69};
constexpr std::initializer_list<int> kAllColumns = {36, 47, 58, 69, 80};

// A company with two SBUs, no third SBU and no venture.
std::unique_ptr<GlobalVariables> TwoSbuCompany() {
    auto g = Session();
    const int n = kCompany;
    g->Decisions.CompanyNames(n) = QStringLiteral("Acme Widgets");
    auto& r = g->Results;
    auto& d = g->Decisions;
    // A VentureHeld of 0 prints as the venture number in both column headings.
    r.CompanyResults(CompanyItem::VentureHeld, n) = 0;
    // Operations.
    r.SbuResults(SbuItem::BeginningCapacity, 1, n) = 500;
    d.SbuDecisions(Sbu::Expansion, 1, n) = 100;
    r.SbuResults(SbuItem::Depreciation, 1, n) = 50;
    r.SbuResults(SbuItem::EndingCapacity, 1, n) = 550;
    // Lost sales print rounded down: 12.9 shows as 12 and -0.5 as -1.
    r.SbuResults(SbuItem::EstimatedLostSales, 1, n) = 12.9;
    // One decimal, with halves going to the even digit: 4.25 shows as 4.2% and 4.75 as 4.8%, and
    // the non-domestic 12.25 below shows as 12.2.
    r.SbuResults(SbuItem::DefectiveGoodsPercent, 1, n) = 4.25;
    r.SbuResults(SbuItem::ProductInnovationIndex, 1, n) = 3;
    // Only slot 1 has export decisions, so every other slot prints 0 on the export rows.
    d.SbuDecisions(Sbu::ExportArea1, 1, n) = 2;
    r.SbuResults(SbuItem::NonDomesticSalesPercent1, 1, n) = 12.25;
    d.SbuDecisions(Sbu::ExportShare1, 1, n) = 20;
    d.SbuDecisions(Sbu::ExportArea2, 1, n) = 5;
    r.SbuResults(SbuItem::NonDomesticSalesPercent2, 1, n) = 4.75;
    d.SbuDecisions(Sbu::ExportShare2, 1, n) = 15;
    r.SbuResults(SbuItem::Salespersons, 1, n) = 25;
    r.SbuResults(SbuItem::ServicePersons, 1, n) = 10;
    r.SbuResults(SbuItem::EmployeeTurnoverPercent, 1, n) = 5;
    // Book value is buildings less accumulated depreciation, 2234 - 1000 = 1234, printed as
    // "$1,234".
    r.SbuResults(SbuItem::BuildingsAndEquipment, 1, n) = 2234;
    r.SbuResults(SbuItem::AccumulatedDepreciation, 1, n) = 1000;
    r.SbuResults(SbuItem::BeginningCapacity, 2, n) = 300;
    r.SbuResults(SbuItem::CapacityPurchased, 2, n) = 200;
    r.SbuResults(SbuItem::Depreciation, 2, n) = 30;
    r.SbuResults(SbuItem::EndingCapacity, 2, n) = 470;
    r.SbuResults(SbuItem::EstimatedLostSales, 2, n) = -0.5;
    r.SbuResults(SbuItem::DefectiveGoodsPercent, 2, n) = 4.75;
    r.SbuResults(SbuItem::ProductInnovationIndex, 2, n) = 2.5;
    r.SbuResults(SbuItem::EmployeeTurnoverPercent, 2, n) = 7.5;
    r.SbuResults(SbuItem::ProductInnovationIndex, 4, n) = 9;  // never printed
    // Income statement.
    r.SbuResults(SbuItem::UnitSales, 1, n) = 1000;
    d.SbuDecisions(Sbu::Price, 1, n) = 12.5;
    r.SbuResults(SbuItem::CostOfSales, 1, n) = 400;
    // The TOTAL column prints these Slot::CompanyTotal cells rather than adding the slots;
    // Overhead has only a total, so it shows 0 in every SBU column and 60 in TOTAL.
    r.SbuResults(SbuItem::CostOfSales, Slot::CompanyTotal, n) = 400;
    d.SbuDecisions(Sbu::Marketing, 1, n) = 150;
    d.SbuDecisions(Sbu::Marketing, Slot::CompanyTotal, n) = 150;
    d.SbuDecisions(Sbu::NewProductResearch, 2, n) = 25;
    d.SbuDecisions(Sbu::NewProductResearch, Slot::CompanyTotal, n) = 25;
    r.SbuResults(SbuItem::HumanResourceDevelopment, 1, n) = 10;
    r.SbuResults(SbuItem::HumanResourceDevelopment, Slot::CompanyTotal, n) = 10;
    r.SbuResults(SbuItem::SalesAndServiceExpense, 1, n) = 35.5;
    r.SbuResults(SbuItem::SalesAndServiceExpense, Slot::CompanyTotal, n) = 35.5;
    r.SbuResults(SbuItem::CurrencyExchangeCost1, 1, n) = 1.25;
    r.SbuResults(SbuItem::CurrencyExchangeCost1, Slot::CompanyTotal, n) = 1.25;
    r.SbuResults(SbuItem::Depreciation, Slot::CompanyTotal, n) = 80;
    r.SbuResults(SbuItem::ExportAreaChangeCost, 1, n) = 1500;
    r.SbuResults(SbuItem::ExportAreaChangeCost, Slot::CompanyTotal, n) = 1500;
    r.SbuResults(SbuItem::Overhead, Slot::CompanyTotal, n) = 60;
    r.SbuResults(SbuItem::Profits, 1, n) = -700;
    r.SbuResults(SbuItem::Profits, 2, n) = 20;
    r.SbuResults(SbuItem::Profits, Slot::CompanyTotal, n) = -680;
    r.SbuResults(SbuItem::PlantLocation, 1, n) = 2;
    // Total income is the SBU profit total plus interest income, -680 + 12 = -668. Profit on
    // operations then takes off 40 + 8 + 31 + 5 to give -752.
    r.CompanyResults(CompanyItem::InterestIncome, n) = 12;
    r.CompanyResults(CompanyItem::LoanInterestExpense, n) = 40;
    r.CompanyResults(CompanyItem::BondInterestExpense, n) = 8;
    r.CompanyResults(CompanyItem::OtherExpenses, n) = 5;
    r.CompanyResults(CompanyItem::SbuSaleProfitOrLoss, n) = -250;
    // Disagrees with the lines above it.
    r.CompanyResults(CompanyItem::ProfitBeforeTaxes, n) = -1000;
    // Profit before taxes prints the stored -1000 although -752 - 250 gives -1002; the rows after
    // it print their stored cells too.
    r.CompanyResults(CompanyItem::ProfitAfterTaxes, n) = -1000;
    r.CompanyResults(CompanyItem::ProfitsRetained, n) = -1000;
    // The market research budget is a corporate decision, yet it shows among the income
    // statement's expenses as 31.
    d.CorpDecisions(Corp::MarketResearchBudget, n) = 31;
    return g;
}

TEST(PageOne, PrintsEveryLineInItsColumns) {
    // 76 hyphens from column 5 end the heading rule at column 80.
    const QString hyphens(76, QLatin1Char('-'));
    // The whole of page 1 in print order. Rows whose trailing Tab leaves blanks end with
    // BlanksBefore. The Open/Change Export Area label runs to column 33, so 1500 cannot end at
    // column 36; it starts at 34 instead, while the other slots keep their columns.
    const QStringList expected = {
        // Heading.
        Line(),
        Line(),
        Line(),
        Line()
            .From(1, "    Period 2 ")
            .From(15, "BRAVANTELLE    ")
            .From(30, "Acme Widgets")
            .From(66, "Ind B")
            .From(71, "    Co.")
            .From(78, " 3 "),
        Line().From(5, hyphens),
        // Operations management data.
        Line().From(23, "   *** OPERATIONS MANAGEMENT DATA ***"),
        Line(),
        Line().From(27, " SBU #1     SBU #2     SBU #3     VEN #").From(66, " 0 "),
        Line("    Beginning Capacity   ").Ending(kOperationsColumns, {"500", "300", "0", "0"}),
        Line("    Plus Expansion & Purc").Ending(kOperationsColumns, {"100", "200", "0", "0"}),
        Line("    Capacity This Period ").Ending(kOperationsColumns, {"600", "500", "0", "0"}),
        Line("    Less Depreciation    ").Ending(kOperationsColumns, {"50", "30", "0", "0"}),
        Line("    Ending Capacity      ").Ending(kOperationsColumns, {"550", "470", "0", "0"}),
        Line(),
        Line("    Est of Lost Sales    ").Ending(kOperationsColumns, {"12", "-1", "0", "0"}),
        Line("    % Defective Goods     ").Ending(kPercentColumns, {"4.2%", "4.8%", "0%", "0%"}),
        Line("    Product Innovation Index")
            .Ending({35, 45, 55}, {"3", "2.5", "0"})
            .From(59, "Not/Avail"),
        Line("    Export Area #        ").Ending(kOperationsColumns, {"2", "0", "0", "0"}),
        Line("    % Non-Domestic Sales ").Ending(kOperationsColumns, {"12.2", "0", "0", "0"}),
        Line("    % Mkting Non-Domestic").Ending(kOperationsColumns, {"20", "0", "0", "0"}),
        Line("    Export Area #        ").Ending(kOperationsColumns, {"5", "0", "0", "0"}),
        Line("    % Non-Domestic Sales  ").Ending(kPercentColumns, {"4.8%", "0%", "0%", "0%"}),
        Line("    % Mkting Non-Domestic ").Ending(kPercentColumns, {"15%", "0%", "0%", "0%"}),
        Line("    Number Sales/Serv Pers")
            .Ending(kOperationsColumns, {"25/10", "0/0", "0/0", "0/0"})
            .BlanksBefore(71),
        Line("    Employee Turnover     ").Ending(kPercentColumns, {"5%", "7.5%", "0%", "0%"}),
        Line(),
        Line("    Book Value this SBU(000)  ")
            .Ending(kPercentColumns, {"$1,234", "$0", "$0", "$0"}),
        Line(),
        // Income statement.
        Line().From(13, "*** CONSOLIDATED INCOME & EXPENSE STATEMENT (000's) ***"),
        Line(),
        Line()
            .From(29, "SBU #1     SBU #2     SBU #3     VENTURE #")
            .From(71, " 0 ")
            .From(74, "  TOTAL"),
        Line("    Sales in units       ").Ending(kUnitColumns, {"1000", "0", "0", "0"}),
        Line("    Price                ").Ending(kUnitColumns, {"12.5", "0", "0", "0"}),
        Line(),
        Line("    Sales (000 $)        ").Ending(kAllColumns, {"$0", "$0", "$0", "$0", "$0"}),
        Line("    Cost of Sales        ").Ending(kAllColumns, {"400", "0", "0", "0", "400"}),
        Line("            Gross Margin ").Ending(kAllColumns, {"-400", "0", "0", "0", "-400"}),
        Line("    Marketing Expense    ").Ending(kAllColumns, {"150", "0", "0", "0", "150"}),
        Line("    Operations Technology").Ending(kAllColumns, {"0", "0", "0", "0", "0"}),
        Line("    New Product Research ").Ending(kAllColumns, {"0", "25", "0", "0", "25"}),
        Line("    Quality Programs     ").Ending(kAllColumns, {"0", "0", "0", "0", "0"}),
        Line("    Human Resource Dev   ").Ending(kAllColumns, {"10", "0", "0", "0", "10"}),
        Line("    Salespsn/Service Reps").Ending(kAllColumns, {"35.5", "0", "0", "0", "35.5"}),
        Line("    1stExport Area Cur Exch")
            .Ending(kAllColumns, {"1.25", "0", "0", "0", "1.25"})
            .BlanksBefore(83),
        Line("    2ndExport Area Cur Exch")
            .Ending(kAllColumns, {"0", "0", "0", "0", "0"})
            .BlanksBefore(83),
        Line("    Depreciation         ").Ending(kAllColumns, {"50", "30", "0", "0", "80"}),
        Line("    Open/Change Export Area      ")
            .From(34, "1500")
            .Ending({47, 58, 69, 80}, {"0", "0", "0", "1500"}),
        Line("    Overhead             ").Ending(kAllColumns, {"0", "0", "0", "0", "60"}),
        Line("             SBU Profits ").Ending(kAllColumns, {"-700", "20", "0", "0", "-680"}),
        Line("    Location of SBU#1 Plant       ")
            .From(35, " 2 ")
            .From(48, "  Interest Income      ")
            .EndingAt(80, "12"),
        Line().From(76, "-----"),
        Line().From(48, "  Total Income         ").EndingAt(80, "-668"),
        Line().From(48, "  Loan Interest Expense").EndingAt(80, "40"),
        Line().From(48, "  Bond Interest Expense").EndingAt(80, "8"),
        Line().From(48, "  Market Research      ").EndingAt(80, "31"),
        Line().From(48, "  Other Expenses       ").EndingAt(80, "5"),
        Line().From(76, "-----"),
        Line().From(46, "    Profit on Operations ").EndingAt(80, "-752"),
        Line().From(46, "    SBU Sale Profit/Loss ").From(71, "      -250"),
        Line().From(46, "    Profit Before Taxes  ").EndingAt(80, "-1000"),
        Line().From(46, "    Less Taxes           ").EndingAt(80, "0"),
        Line("    BRAVANTELLE 4th Edition:")
            .From(46, "    Net Profit After Tax ")
            .EndingAt(80, "-1000"),
        Line(QStringLiteral("    ") + kProductSubtitle)
            .From(46, "    Less Dividends Paid  ")
            .EndingAt(80, "0"),
        Line().From(46, "    Profits Retained     ").EndingAt(80, "-1000"),
        Line("\f"),
    };
    // Builds the record fresh and compares every line of the page.
    ExpectLines(PageOne(*TwoSbuCompany()), expected);
}

TEST(PageOne, SubtitleFillsTwentyEightColumns) {
    // Pins the subtitle that page 1 prints under the edition line at 28 characters.
    EXPECT_EQ(kProductSubtitle.size(), 28);
}

// name is the test-name suffix, nameLength the number of 'N's in the company name, and twoLines
// whether the industry and company move to a line of their own.
struct HeadingRow {
    const char* name;
    int nameLength;
    bool twoLines;
};

class PageOneHeading : public testing::TestWithParam<HeadingRow> {};

// From column 30, a name of up to 36 characters leaves Tab(66) on the line.
TEST_P(PageOneHeading, CompanyNameAndIndustryColumns) {
    auto g = Session();
    // A name of repeated 'N's isolates its length from any other feature of the text.
    const QString name = QString(GetParam().nameLength, QLatin1Char('N'));
    g->Decisions.CompanyNames(kCompany) = name;
    const QStringList lines =
        PrintedLines([&](ReportPrinter& p) { PrintPageOneHeading(p, *g, kCompany); });
    const QString start =
        Line().From(1, "    Period 2 ").From(15, "BRAVANTELLE    ").From(30, name);
    const QString end = QStringLiteral("Ind B    Co. 3 ");
    QStringList expected = {Line(), Line(), Line()};
    // A 37-character name ends at column 66 itself, so the industry and company go to column 66 of
    // a new line.
    if (GetParam().twoLines) {
        expected << start << Line().From(66, end);
    } else {
        expected << Line(start).From(66, end);
    }
    // The rule and the page end follow in both layouts.
    expected << Line().From(5, QString(76, QLatin1Char('-'))) << Line("\f");
    ExpectLines(lines, expected);
}

// Boundary cases: an empty name and one of 36 characters keep one line, while names of 37 and 40
// characters split it.
INSTANTIATE_TEST_SUITE_P(
    Names, PageOneHeading,
    testing::Values(HeadingRow{"Empty", 0, false}, HeadingRow{"ThirtySix", 36, false},
                    HeadingRow{"ThirtySeven", 37, true}, HeadingRow{"Forty", 40, true}),
    [](const testing::TestParamInfo<HeadingRow>& info) { return info.param.name; });

// A two-digit period and company take one more column each: "    Period 10 " still ends at column
// 14, before column 15, and the industry and company run from 66 to 81.
TEST(PageOneHeading, TwoDigitPeriodAndCompany) {
    auto g = Session();
    g->Session.Period = 10;
    g->Session.Industry = QStringLiteral("Z");
    g->Decisions.CompanyNames(12) = QStringLiteral("Zeta");
    const QStringList lines =
        PrintedLines([&](ReportPrinter& p) { PrintPageOneHeading(p, *g, 12); });
    ASSERT_GE(lines.size(), 4);
    // Index 3 is the heading line after the three blank lines.
    EXPECT_EQ(lines[3], QString(Line()
                                    .From(1, "    Period 10 ")
                                    .From(15, "BRAVANTELLE    ")
                                    .From(30, "Zeta")
                                    .From(66, "Ind Z    Co. 12 ")));
}

// Values wider than their pictures print whole and push the row on.
TEST(PageOne, WideValuesPushTheirRows) {
    // Only the three cells below are set, so every other slot prints zeros.
    auto g = Session();
    auto& r = g->Results;
    // Book value here is -1234 - 0, which prints in parentheses as "($1,234)".
    r.SbuResults(SbuItem::BuildingsAndEquipment, 2, kCompany) = -1234;
    r.SbuResults(SbuItem::Salespersons, 1, kCompany) = 125;
    r.SbuResults(SbuItem::ServicePersons, 1, kCompany) = 100;
    const QStringList lines =
        PrintedLines([&](ReportPrinter& p) { PrintOperationsManagementData(p, *g, kCompany); });
    // Index 18 is the sales and service persons row of the section and index 21 the book value
    // row, so at least 22 lines must exist.
    ASSERT_GE(lines.size(), 22);
    // "125/100" takes 7 columns from 31, so Tab(41) still holds.
    EXPECT_EQ(lines[18], QString(Line("    Number Sales/Serv Pers")
                                     .From(31, "125/100")
                                     .Ending({45, 55, 65}, {"0/0", "0/0", "0/0"})
                                     .BlanksBefore(71)));
    // "($1,234)" takes 8 columns where 7 are reserved: slots 3 and 4 move right by one.
    EXPECT_EQ(lines[21], QString(Line("    Book Value this SBU(000)  ")
                                     .EndingAt(36, "$0")
                                     .From(37, "   ($1,234)")
                                     .Ending({57, 67}, {"$0", "$0"})));
}

}  // namespace
