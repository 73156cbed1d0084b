/*
 * Checks the printed industry-information section line by line against expected text built from
 * small GlobalVariables records. Records fills the session fields the section reads, and each test
 * then sets only the decisions or results it examines. Print runs PrintIndustryInformation through
 * PrintedLines to collect the page as a list of lines. Whole-page comparisons pin the block order:
 * title, incident line, notes, news, export areas, ventures, sales, SBUs for sale and wanted,
 * ratios, and the closing form feed. Other tests cut out one block with LinesFrom or mid and
 * compare only that block.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/ReportSections.h"
#include "support/PrintedLines.h"

namespace {

// Serves both as the session's company number and as the company argument passed to the printer.
constexpr std::int16_t kCompany = 2;

const QString kTitle =
    QString(25, QLatin1Char(' ')) + QStringLiteral("*** INDUSTRY INFORMATION ***");
const QString kTyposNote =
    QStringLiteral("    TYPOS IN THE 1st EDITION of MANUAL: Pg 10 MERSUR should be MERCOSUR.");
const QString kRatesNote =
    QStringLiteral("    Page v: Prime rate=8%, Loan interest=9%, Bonds=10%.   Page 31: Taxes=30%.");
const QString kCurrencyNote =
    QStringLiteral("    World economic conditions can effect currency costs at any time.");
const QString kExportHeading = QStringLiteral("    SBU#  Co#/Export Areas");
const QString kSalesHeading =
    QStringLiteral("    SBU SALES REPORT: (Seller/SBU #/Selling Price/Purchaser)");
const QString kForSaleHeading = QStringLiteral("    SBU'S FOR SALE: (Seller  SBU#)");
const QString kWantedLabel = QStringLiteral("    SBU'S WANTED(Co/SBU#)");
const QString kRatiosHeading = QStringLiteral("    INDUSTRY RATIOS IN THE CURRENT PERIOD:");
// The nine ratio values in the tests below start at columns 5, 13, 21, 31, 39, 48, 58, 68 and 76,
// under these labels.
const QString kRatioLabels = QStringLiteral(
    "    ROS     ROE     ROA     ROI      EPS     Debt/Eq     LiabTO   AssetTO  CurRatio");

QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// A line with each text starting at its 1-based column.
QString AtColumns(const std::vector<std::pair<int, QString>>& items) {
    QString line;
    for (const auto& [column, text] : items) {
        // leftJustified pads to column - 1 characters and never cuts a longer line, so text that
        // overruns the next start column pushes the following piece right rather than being
        // overwritten. For example, {{5, "0.1"}, {13, "0.2"}} gives four blanks, 0.1, five blanks,
        // then 0.2.
        line = line.leftJustified(column - 1) + text;
    }
    return line;
}

// With seven incident letters, the incident line for period p shows the letter at 0-based index p.
// Period 1 gives B, period 4 gives E, and the cases for periods 7, 12 and -3 show an empty letter.
std::unique_ptr<GlobalVariables> Records(std::int16_t period, std::int16_t companies) {
    auto g = std::make_unique<GlobalVariables>();
    g->Session.Period = period;
    g->Session.CompanyNo = kCompany;
    g->Session.CompanyCount = companies;
    g->Session.IncidentLetters = QStringLiteral("ABCDEFG");
    return g;
}

QStringList Print(const GlobalVariables& g) {
    return PrintedLines([&](ReportPrinter& p) { PrintIndustryInformation(p, g, kCompany); });
}

// The lines from the first one equal to heading, count of them.
QStringList LinesFrom(const QStringList& lines, const QString& heading, int count) {
    const qsizetype at = lines.indexOf(heading);
    // EXPECT_GE records the failure but lets the test go on. Returning an empty list then makes
    // the caller's comparison fail as well, instead of slicing from index -1.
    EXPECT_GE(at, 0) << heading.toStdString();
    return at < 0 ? QStringList() : lines.mid(at, count);
}

TEST(IndustryInformation, WholeSectionForFourCompanies) {
    auto g = Records(2, 4);
    for (int i = 1; i <= 4; ++i) {
        g->Results.NewsLines(i) = QStringLiteral("News %1").arg(i);
    }
    // Row n of the export-area block is SBU n, and each company shows its two export-area
    // decisions as digits after the slash. Company 1's 3 in area 1 reads 1/30, and company 4's 5
    // and 6 for SBU 2 read 4/56.
    g->Decisions.SbuDecisions(Sbu::ExportArea1, 1, 1) = 3;
    g->Decisions.SbuDecisions(Sbu::ExportArea1, 2, 4) = 5;
    g->Decisions.SbuDecisions(Sbu::ExportArea2, 2, 4) = 6;
    // Ventures are listed in company order with 0 for unset companies, giving 0  7  0  9.
    g->Results.CompanyResults(CompanyItem::VentureHeld, 2) = 7;
    g->Results.CompanyResults(CompanyItem::VentureHeld, 4) = 9;
    // Company 3 advertising SBU 1 prints as 3 and 1 on the for-sale line. Company 1 wanting type 4
    // prints 1/ 4 right on the wanted label line.
    g->Decisions.CorpDecisions(Corp::SbuAdvertisedForSale, 3) = 1;
    g->Decisions.CorpDecisions(Corp::SbuTypeWanted, 1) = 4;
    // Ratio r holds r / 10, so each of 0.1 to 0.9 lands at its own column and shows which slot
    // printed where.
    for (int r = 1; r <= Ratio::Count; ++r) {
        g->Results.IndustryRatios(r) = Value(r / 10.0);
    }

    // No sale decision is set, so the sales heading is followed directly by a blank line.
    const QStringList expected = {
        kTitle,
        QStringLiteral("    Use Incident C next period."),
        QString(),
        kTyposNote,
        kRatesNote,
        QString(),
        QStringLiteral("    News 1"),
        QStringLiteral("    News 2"),
        QStringLiteral("    News 3"),
        QStringLiteral("    News 4"),
        QString(),
        kExportHeading,
        QStringLiteral("     1:     1/30 2/00 3/00 4/00"),
        QStringLiteral("     2:     1/00 2/00 3/00 4/56"),
        QStringLiteral("     3:     1/00 2/00 3/00 4/00"),
        QString(),
        QStringLiteral("    Ventures Owned (Co 1- 4 ): 0  7  0  9 "),
        QString(),
        kSalesHeading,
        QString(),
        kForSaleHeading,
        Blanks(18) + QStringLiteral("      3") + Blanks(5) + QStringLiteral("1"),
        QString(),
        kWantedLabel + QStringLiteral(" 1/ 4  "),
        QString(),
        kRatiosHeading,
        kRatioLabels,
        AtColumns({{5, "0.1"},
                   {13, "0.2"},
                   {21, "0.3"},
                   {31, "0.4"},
                   {39, "0.5"},
                   {48, "0.6"},
                   {58, "0.7"},
                   {68, "0.8"},
                   {76, "0.9"}}),
        QString(),
        QStringLiteral("\f"),
    };
    EXPECT_EQ(Print(*g), expected);
}

struct NotesRow {
    const char* name;
    std::int16_t period;
    const char* useIncidentLine;
    QStringList notes;
};

class PeriodNotes : public testing::TestWithParam<NotesRow> {};

TEST_P(PeriodNotes, NextIncidentAndNotesBetweenBlankLines) {
    const NotesRow& row = GetParam();
    // Only the session is filled, so no news block prints and the export heading comes right after
    // the blank line that closes the notes.
    const QStringList lines = Print(*Records(row.period, 0));
    QStringList expected = {kTitle, QString::fromLatin1(row.useIncidentLine), QString()};
    expected << row.notes << QString() << kExportHeading;
    EXPECT_EQ(lines.mid(0, expected.size()), expected);
}

// Periods 1 and 2 carry the typo and rate notes, period 3 none, and period 4 the currency note.
// Periods beyond the seven letters or below zero leave the incident letter empty but keep the rest
// of that line.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodNotes,
    testing::Values(
        NotesRow{"Period1", 1, "    Use Incident B next period.", {kTyposNote, kRatesNote}},
        NotesRow{"Period2", 2, "    Use Incident C next period.", {kTyposNote, kRatesNote}},
        NotesRow{"Period3", 3, "    Use Incident D next period.", {}},
        NotesRow{"Period4", 4, "    Use Incident E next period.", {kCurrencyNote}},
        NotesRow{"LettersEndAtThePeriod", 7, "    Use Incident  next period.", {}},
        NotesRow{"LettersShorterThanThePeriod", 12, "    Use Incident  next period.", {}},
        NotesRow{"NegativePeriod", -3, "    Use Incident  next period.", {}}),
    [](const testing::TestParamInfo<NotesRow>& info) { return info.param.name; });

struct NewsRow {
    const char* name;
    QStringList news;
    QStringList expected;  // after the blank line that follows the notes
};

class NewsLines : public testing::TestWithParam<NewsRow> {};

// A first line with text prints all four lines with a four-space indent, even empty ones, followed
// by one blank line. An empty first line drops the whole block, that blank line included.
TEST_P(NewsLines, PrintOnlyWhenTheFirstLineHasText) {
    const NewsRow& row = GetParam();
    auto g = Records(3, 0);
    for (int i = 1; i <= 4; ++i) {
        g->Results.NewsLines(i) = row.news.at(i - 1);
    }
    QStringList expected = row.expected;
    expected << kExportHeading;
    // Period 3 has no notes: the title, the incident line and two blank lines come first.
    EXPECT_EQ(Print(*g).mid(4, expected.size()), expected);
}

INSTANTIATE_TEST_SUITE_P(
    News, NewsLines,
    testing::Values(
        NewsRow{"AllFour",
                {"Prime rate up", "Strike at the port", "Tariffs cut", "Rain"},
                {"    Prime rate up", "    Strike at the port", "    Tariffs cut", "    Rain", ""}},
        NewsRow{"EmptyLinesAfterTheFirst",
                {"Prime rate up", "", "", ""},
                {"    Prime rate up", "    ", "    ", "    ", ""}},
        NewsRow{"EmptyFirstLine", {"", "Strike at the port", "Tariffs cut", "Rain"}, {}}),
    [](const testing::TestParamInfo<NewsRow>& info) { return info.param.name; });

TEST(IndustryInformation, TwelveCompaniesWithoutExportAreas) {
    const QStringList lines = Print(*Records(3, 12));
    // Company cells are five characters for 1 to 9 and six for 10 to 12. The row is therefore 11 +
    // 9 × 5 + 3 × 6 = 74 characters, which the last check asserts.
    const QString companies =
        QStringLiteral(" 1/00 2/00 3/00 4/00 5/00 6/00 7/00 8/00 9/00 10/00 11/00 12/00");
    const QStringList expected = {kExportHeading, QStringLiteral("     1:    ") + companies,
                                  QStringLiteral("     2:    ") + companies,
                                  QStringLiteral("     3:    ") + companies, QString()};
    EXPECT_EQ(LinesFrom(lines, kExportHeading, 5), expected);
    EXPECT_EQ(expected.at(1).size(), 74);
}

// The sale is keyed by the selling company, 4. Seller, SBU, price and purchaser start at columns
// 24, 31, 39 and 50, each right-aligned in its field.
TEST(IndustryInformation, SaleByCompanyFourStandsUnderTheHeadingWords) {
    auto g = Records(3, 7);
    g->Decisions.CorpDecisions(Corp::SellToCompany, 4) = 7;
    g->Decisions.CorpDecisions(Corp::SbuBeingSold, 4) = 2;
    g->Decisions.CorpDecisions(Corp::SellingPrice, 4) = 900;
    const QStringList expected = {
        kSalesHeading,
        AtColumns({{24, " 4"}, {31, " 2"}, {39, "  900"}, {50, " 7"}}),
        QString(),
        kForSaleHeading,
    };
    EXPECT_EQ(LinesFrom(Print(*g), kSalesHeading, 4), expected);
}

// Each wanted entry is company, slash and SBU type, each two characters wide, then two blanks.
// Entries for companies 2 and 5 therefore run on after the label on the same line.
TEST(IndustryInformation, SbusWantedStandOnTheLabelLine) {
    auto g = Records(3, 6);
    g->Decisions.CorpDecisions(Corp::SbuTypeWanted, 2) = 3;
    g->Decisions.CorpDecisions(Corp::SbuTypeWanted, 5) = 1;
    const QStringList expected = {QStringLiteral("    SBU'S WANTED(Co/SBU#) 2/ 3   5/ 1  "),
                                  QString(), kRatiosHeading};
    EXPECT_EQ(LinesFrom(Print(*g), expected.at(0), 3), expected);
}

// The results record reaches only company 13. The export row ends at 13/00 and the ventures line
// lists thirteen cells, the last holding 5, while its heading still states 20.
TEST(IndustryInformation, CompanyCountBeyondTheRecordStopsAtItsLastCompany) {
    auto g = Records(3, 20);
    g->Results.CompanyResults(CompanyItem::VentureHeld, 13) = 5;
    const QStringList lines = Print(*g);
    const qsizetype at = lines.indexOf(kExportHeading);
    ASSERT_GE(at, 0);
    EXPECT_TRUE(lines.at(at + 1).endsWith(QStringLiteral(" 12/00 13/00")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    Ventures Owned (Co 1- 20 ):") +
                               QStringLiteral(" 0 ").repeated(12) + QStringLiteral(" 5 ")));
}

// 0.125 and 0.375 are exact in binary, so their two-decimal results 0.12 and 0.38 show rounding
// half to even. Whole numbers drop their decimals, text values print as given, and -1234.5 runs
// past its column unrounded.
TEST(IndustryInformation, RatiosRoundHalfToEvenAndLargeOnesPrintInFull) {
    auto g = Records(3, 0);
    const std::vector<Value> ratios = {Value(0.125),
                                       Value(0.375),
                                       Value(400.0),
                                       Value(-0.5),
                                       Value(2.0),
                                       Value(0.1234),
                                       Value(QStringLiteral("N/A")),
                                       Value(QStringLiteral("1.25")),
                                       Value(-1234.5)};
    for (int r = 1; r <= Ratio::Count; ++r) {
        g->Results.IndustryRatios(r) = ratios.at(r - 1);
    }
    const QStringList expected = {
        kRatioLabels,
        AtColumns({{5, "0.12"},
                   {13, "0.38"},
                   {21, "400"},
                   {31, "-0.5"},
                   {39, "2"},
                   {48, "0.12"},
                   {58, "N/A"},
                   {68, "1.25"},
                   {76, "-1234.5"}}),
        QString(),
    };
    EXPECT_EQ(LinesFrom(Print(*g), kRatioLabels, 3), expected);
}

}  // namespace
