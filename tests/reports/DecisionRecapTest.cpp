/*
 * Checks the printed recap of one team's decisions line by line against a page rebuilt here from
 * the same two tables. TeamDecisions stores each row of kCorporateRows and kSbuRows in the
 * decision record of company 12. ExpectedRecap turns the same rows into the text each cell should
 * print, placed at its column, so a value changed in a table changes both sides at once. The first
 * test compares every line, then checks the five closing notice lines only by their indent, then
 * the page end. The second checks the font the recap leaves selected and that the recap closes its
 * own page.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

#include "base/GlobalVariables.h"
#include "printing/ReportPrinter.h"
#include "reports/DecisionRecap.h"
#include "support/PrintedLines.h"

namespace {

// A line with each text starting at its 1-based column.
QString Columns(const std::vector<std::pair<int, QString>>& texts) {
    // Pads with leftJustified, which never truncates, so a text that already reaches past the next
    // column pushes the following text on with no gap; {{1, "ab"}, {5, "c"}} gives "ab" padded to
    // four columns, then "c", that is "ab  c".
    QString line;
    for (const auto& [column, text] : texts) {
        line = line.leftJustified(column - 1, QLatin1Char(' ')) + text;
    }
    return line;
}

// Shorthand for a line holding one text that starts at the given column.
QString At(int column, const QString& text) {
    return Columns({{column, text}});
}

// The rule is 10 blanks and 69 hyphens, 79 columns in all; kSignatures puts two 32-column
// signature blanks on one line, after 6 blanks and 4 blanks apart.
const QString kRule = QString(10, QLatin1Char(' ')) + QString(69, QLatin1Char('-'));
const QString kSignatures = QStringLiteral("      ") + QString(32, QLatin1Char('_')) +
                            QStringLiteral("    ") + QString(32, QLatin1Char('_'));

// The company whose decisions are stored and printed; the heading shows it as "Co. 12".
constexpr int kCompany = 12;

// One corporate decision: its number, the value stored, the label expected at column 23, and the
// column where the printed text must start, with that exact text. Decision 8 alone prints a
// narrower value at column 59, and decision 1's nine digits fill from column 54 whole.
struct CorporateRow {
    int decision;
    double value;
    const char* label;
    int column;
    const char* printed;
};

// Printed in this order; decision 14 comes tenth.
const CorporateRow kCorporateRows[] = {
    {1, 123456789, "Bank Loan: ", 54, "123456789"},
    {2, -5, "Stock Sold/Repurchased: ", 54, "      -5"},
    {3, 0, "Bonds Issued", 54, "       0"},
    {4, 2.5, "Dividend Declared", 54, "     2.5"},
    {5, 1, "Investment Type", 54, "       1"},
    {6, 100, "Investment Amount", 54, "     100"},
    {7, 2, "Advertise our SBU #__ for Sale", 54, "       2"},
    {8, 3, "Advertise we want to buy SBU Type", 59, "  3"},
    {9, 4, "Sell our SBU to Co#___ ", 54, "       4"},
    {14, 2, "The Type SBU we are Selling", 54, "       2"},
    {10, 500, "Selling Price of this SBU", 54, "     500"},
    {11, 1, "Buy Venture Number", 54, "       1"},
    {12, 31, "Market Research Budget", 54, "      31"},
    {13, 0.5, "Incident Response", 54, "     0.5"},
};

// One SBU decision with its four slot values and the text each slot must print. Number texts carry
// a leading blank, or a minus sign when negative, and a trailing blank, as in " 95.5 " and "-3 ".
// Decision 9 prints one decimal without those blanks, so 12.25 shows as "12.3". Decision 14 drops
// the leading zero, so 0.5 shows as " .5 ".
struct SbuRow {
    int decision;
    double values[4];
    const char* label;
    const char* printed[4];
};

// Slot 4 is an SBU the company does not have: zeros.
const SbuRow kSbuRows[] = {
    {1, {95.5, 80, 120, 0}, "      Price/unit", {" 95.5 ", " 80 ", " 120 ", " 0 "}},
    {2, {1500, 900, 0, 0}, "      Marketing", {" 1500 ", " 900 ", " 0 ", " 0 "}},
    {3, {250, 0, 75, 0}, "      Operations Technology", {" 250 ", " 0 ", " 75 ", " 0 "}},
    {4, {300, 150, 0, 0}, "      New Product Research", {" 300 ", " 150 ", " 0 ", " 0 "}},
    {5, {100, 50, 25, 0}, "      Quality Programs", {" 100 ", " 50 ", " 25 ", " 0 "}},
    {6, {20000, 0, 5000, 0}, "      Expansion in units", {" 20000 ", " 0 ", " 5000 ", " 0 "}},
    {7, {-3, 2, 0, 0}, "      Salespersons (added/fired)", {"-3 ", " 2 ", " 0 ", " 0 "}},
    {8, {1, -1, 0, 0}, "      Service Reps (added/fired)", {" 1 ", "-1 ", " 0 ", " 0 "}},
    {9, {0, 12.25, 3, 0}, "      Human Resource Development", {"0.0", "12.3", "3.0", "0.0"}},
    {10, {10, 0, 0, 0}, "      1st Export Area %of Mkt Budget", {" 10 ", " 0 ", " 0 ", " 0 "}},
    {11, {2, 0, 0, 0}, "      1st Export Area Number", {" 2 ", " 0 ", " 0 ", " 0 "}},
    {12, {5, 0, 0, 0}, "      2nd Export Area %of Mkt Budget", {" 5 ", " 0 ", " 0 ", " 0 "}},
    {13, {3, 0, 0, 0}, "      2nd Export Area Number", {" 3 ", " 0 ", " 0 ", " 0 "}},
    {14, {0.5, 0, 0, 0}, "      Forward Exchange Contract", {" .5 ", " 0 ", " 0 ", " 0 "}},
};

// Fills a fresh record for company 12 with every table value, slots 1 to 4 of each SBU decision,
// plus the session fields the heading prints.
std::unique_ptr<GlobalVariables> TeamDecisions() {
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = 11;
    globals->Session.CompanyNo = kCompany;
    DecisionRecord& record = globals->Decisions;
    record.CompanyNames(kCompany) = QStringLiteral("Acme Widgets");
    for (const CorporateRow& row : kCorporateRows) {
        record.CorpDecisions(row.decision, kCompany) = row.value;
    }
    for (const SbuRow& row : kSbuRows) {
        for (int slot = 1; slot <= 4; ++slot) {
            record.SbuDecisions(row.decision, slot, kCompany) = row.values[slot - 1];
        }
    }
    // SBU decision 15 of slot 1 feeds the plant location line after the table, expected below as "
    // 2" at column 34.
    record.SbuDecisions(15, 1, kCompany) = 2;
    // Another company's decisions never show.
    record.CorpDecisions(1, 3) = 777;
    // Company 3's 777 goes with the record, so the recap has to pick company 12's cells by the
    // session's company number.
    return globals;
}

// Three blank lines, the title, and the ruled heading with period, name, industry and company at
// columns 1, 23, 61 and 74. Then come both decision sections, the attendance block and the
// explanation space, ending in nine blank lines. The five notice lines and the page end after them
// are checked by the test itself.
QStringList ExpectedRecap() {
    QStringList lines{QString(),
                      QString(),
                      QString(),
                      At(28, QStringLiteral("THE BRAVANTELLE:    RECAP OF TEAM DECISIONS")),
                      kRule,
                      Columns({{1, QStringLiteral("          Period 11")},
                               {23, QStringLiteral("Acme Widgets")},
                               {61, QStringLiteral("Industry B")},
                               {74, QStringLiteral("Co. 12")}}),
                      kRule,
                      QString(),
                      At(27, QStringLiteral("*** CORPORATE DECISIONS ***")),
                      QString()};
    // One line per corporate row in table order: label at 23, value at its own column.
    for (const CorporateRow& row : kCorporateRows) {
        lines << Columns(
            {{23, QString::fromLatin1(row.label)}, {row.column, QString::fromLatin1(row.printed)}});
    }
    lines << QString() << At(32, QStringLiteral("*** SBU DECISIONS ***")) << QString()
          << At(37, QStringLiteral("SBU #1      SBU #2      SBU#3      SBU #4"));
    for (const SbuRow& row : kSbuRows) {
        // Number items put their sign at the tab column; the "0.0" texts start
        // one column later, where the digits of the other rows start.
        const bool texts = row.decision == 9;
        const int columns[] = {40, 49, 61, 73};
        // Each SBU row starts with its label at column 1, so a label longer than 39 columns would
        // push slot 1 to the right; the longest label here is 36.
        std::vector<std::pair<int, QString>> cells{{1, QString::fromLatin1(row.label)}};
        for (int slot = 0; slot < 4; ++slot) {
            cells.emplace_back(columns[slot] + (texts ? 1 : 0),
                               QString::fromLatin1(row.printed[slot]));
        }
        lines << Columns(cells);
    }
    lines << Columns({{1, QStringLiteral("      Location of SBU#1 Plant")},
                      {34, QStringLiteral("       2")}})
          << QString()
          << QStringLiteral(
                 "           Team members in attendance for Decision meeting this period:");
    // Three pairs of signature blanks, each after a blank line.
    for (int pair = 0; pair < 3; ++pair) {
        lines << QString() << kSignatures;
    }
    lines << QString()
          << QStringLiteral(
                 "      You may be required to submit a copy of this report when you "
                 "submit your disk")
          << QString()
          << QStringLiteral(
                 "      Explanation of major changes this period (continue on reverse side):");
    // Blank lines left under the explanation heading.
    for (int blank = 0; blank < 9; ++blank) {
        lines << QString();
    }
    return lines;
}

TEST(DecisionRecap, PrintsEveryLineAndColumn) {
    const auto globals = TeamDecisions();
    QStringList printed =
        PrintedLines([&](ReportPrinter& printer) { PrintDecisionRecap(printer, *globals); });
    const QStringList expected = ExpectedRecap();
    // The printout must hold every expected line plus the five notice lines and the final page
    // end; on a size mismatch the whole printout is dumped to show where it drifts.
    ASSERT_EQ(printed.size(), expected.size() + 5 + 1)
        << printed.join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(printed[i], expected[i]) << "line " << i + 1;
    }
    // The closing notice: five lines, each indented six blanks, then the page end.
    for (qsizetype i = expected.size(); i < expected.size() + 5; ++i) {
        // Only the six-blank indent and a non-blank character at column 7 are checked, so the
        // notice wording can change without breaking this test.
        EXPECT_TRUE(printed[i].startsWith(QString(6, QLatin1Char(' '))) &&
                    printed[i].at(6) != QLatin1Char(' '))
            << "line " << i + 1 << ": " << printed[i].toStdString();
    }
    // The page end arrives as a line holding a single form feed.
    EXPECT_EQ(printed.last(), QStringLiteral("\f"));
}

TEST(DecisionRecap, SetsCourierNewTenAndEndsItsDocument) {
    const auto globals = TeamDecisions();
    QString fontName;
    double fontSize = 0;
    // The font is read after the recap returns, so what is checked is the font the recap leaves
    // selected; the line printed afterwards shows where the recap's page ends.
    const QStringList printed = PrintedLines([&](ReportPrinter& printer) {
        PrintDecisionRecap(printer, *globals);
        fontName = printer.FontName();
        fontSize = printer.FontSize();
        printer.Print("after");
    });
    EXPECT_EQ(fontName, QStringLiteral("courier new"));
    EXPECT_EQ(fontSize, 10);
    // The recap's page is ended; what follows starts a document of its own.
    EXPECT_EQ(printed.mid(printed.size() - 3),
              (QStringList{QStringLiteral("\f"), QStringLiteral("after"), QStringLiteral("\f")}));
}

}  // namespace
