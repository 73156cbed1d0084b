/*
 * Tests ReportPrinter's layout of print statements into lines and pages, and what it hands to a
 * PageDevice. PrintedLines runs a list of statements against a printer and returns the lines it
 * produced, with each page end as a "\f" entry. The table of rows covers number items, Tab and Spc
 * columns, continued and empty statements, page and document ends, and control characters.
 * RecordingDevice and ItemRecordingDevice log every device call, which shows the order of font
 * changes, the document's beginning, finished lines, and the items and marks sent to a device that
 * keeps them. The TextPageDevice tests check the bytes written to a QIODevice and that a failed
 * write raises.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include <cstdint>
#include <functional>

#include "base/Failure.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "printing/TextPageDevice.h"
#include "support/PrintedLines.h"

namespace {

// Padding for expected lines: Blanks(3) is three spaces.
QString Blanks(int count) {
    return QString(count, QLatin1Char(' '));
}

// Every expected list with any output ends with this entry.
const QString kPageEnd = QStringLiteral("\f");

// One case of the table: a test name, the statements to run, and the lines they must produce.
struct StatementRow {
    const char* name;
    std::function<void(ReportPrinter&)> print;
    QStringList expected;
};

class PrintStatements : public testing::TestWithParam<StatementRow> {};

// Runs once for each row of the table below.
TEST_P(PrintStatements, PrintTheirLines) {
    EXPECT_EQ(PrintedLines(GetParam().print), GetParam().expected);
}

// The last argument names each instance after row.name, so every name must be a unique identifier.
// In the Tab rows, "ab" ends at column 2 and Tab(6) pads 3 blanks so that x lands in column 6.
// "abcde" ends at column 5, so the next column is already 6 and nothing is added. "abcdefg" has
// passed column 6, so x goes to column 6 of a new line, after 5 blanks.
INSTANTIATE_TEST_SUITE_P(
    Model, PrintStatements,
    testing::Values(
        StatementRow{"IntegerItemHasBlanksAround",
                     [](ReportPrinter& p) { p.Print("    Period", std::int16_t{3}); },
                     {QStringLiteral("    Period 3 "), kPageEnd}},
        StatementRow{"HalfAsNumberItem",
                     [](ReportPrinter& p) { p.Print(0.5); },
                     {QStringLiteral(" .5 "), kPageEnd}},
        StatementRow{"HalfThroughPicture",
                     [](ReportPrinter& p) { p.Print(FormatPicture(0.5, QStringLiteral("@@@@"))); },
                     {QStringLiteral(" 0.5"), kPageEnd}},
        StatementRow{"NegativeNumberItem",
                     [](ReportPrinter& p) { p.Print(-3.0); },
                     {QStringLiteral("-3 "), kPageEnd}},
        StatementRow{"TabMovesToItsColumn",
                     [](ReportPrinter& p) { p.Print("ab", Tab(6), "x"); },
                     {QStringLiteral("ab") + Blanks(3) + QStringLiteral("x"), kPageEnd}},
        StatementRow{"TabAtTheCurrentColumnStays",
                     [](ReportPrinter& p) { p.Print("abcde", Tab(6), "x"); },
                     {QStringLiteral("abcdex"), kPageEnd}},
        StatementRow{"TabPassedGoesToTheNextLine",
                     [](ReportPrinter& p) { p.Print("abcdefg", Tab(6), "x"); },
                     {QStringLiteral("abcdefg"), Blanks(5) + QStringLiteral("x"), kPageEnd}},
        StatementRow{"LongValuePushesTheNextTabToTheNextLine",
                     [](ReportPrinter& p) {
                         // "Loan" plus 3 blanks puts the value at column 8. The picture is 8 wide,
                         // but all 9 digits print, in columns 8 to 16. The next column is then 17,
                         // past Tab(16), so "next" starts a new line at column 16, after 15
                         // blanks.
                         p.Print("Loan", Tab(8),
                                 FormatPicture(123456789, QStringLiteral("@@@@@@@@")), Tab(16),
                                 "next");
                     },
                     {QStringLiteral("Loan") + Blanks(3) + QStringLiteral("123456789"),
                      Blanks(15) + QStringLiteral("next"), kPageEnd}},
        StatementRow{"SpcPrintsBlanks",
                     [](ReportPrinter& p) { p.Print("a", Spc(3), "b"); },
                     {QStringLiteral("a") + Blanks(3) + QStringLiteral("b"), kPageEnd}},
        StatementRow{"ContinuedStatementsShareALine",
                     [](ReportPrinter& p) {
                         // Continued leaves the line open. "Label" is 5 wide, so Tab(10) pads 4
                         // blanks. Each number prints as " 1 " and " 2 ", with a sign position
                         // before the digits and a blank after, which gives " 1  2 ".
                         p.Print("Label", Continued);
                         p.Print(Tab(10), 1.0, Continued);
                         p.Print(2.0);
                     },
                     {QStringLiteral("Label") + Blanks(4) + QStringLiteral(" 1  2 "), kPageEnd}},
        StatementRow{"EmptyStatementLeavesABlankLine",
                     [](ReportPrinter& p) {
                         p.Print("a");
                         // A statement with no items still ends a line, so it leaves an empty line
                         // between a and b.
                         p.Print();
                         p.Print("b");
                     },
                     {QStringLiteral("a"), QString(), QStringLiteral("b"), kPageEnd}},
        StatementRow{"EmptyStatementEndsAContinuedLine",
                     [](ReportPrinter& p) {
                         p.Print("a", Continued);
                         // Here the empty statement only closes the open line and adds no blank
                         // line after it.
                         p.Print();
                     },
                     {QStringLiteral("a"), kPageEnd}},
        StatementRow{"ValueItems",
                     [](ReportPrinter& p) { p.Print(Value(QStringLiteral("N/A")), Value(2.0)); },
                     {QStringLiteral("N/A 2 "), kPageEnd}},
        StatementRow{"NewPageBreaksThePage",
                     [](ReportPrinter& p) {
                         p.Print("a");
                         // Each page gets its own "\f" entry.
                         p.NewPage();
                         p.Print("b");
                     },
                     {QStringLiteral("a"), kPageEnd, QStringLiteral("b"), kPageEnd}},
        StatementRow{"NewPageEndsAContinuedLine",
                     [](ReportPrinter& p) {
                         p.Print("a", Continued);
                         p.NewPage();
                         p.Print("b");
                     },
                     {QStringLiteral("a"), kPageEnd, QStringLiteral("b"), kPageEnd}},
        StatementRow{"NewPageThenEndDocAddsNoPage",
                     [](ReportPrinter& p) {
                         p.Print("a");
                         p.NewPage();
                         // The page NewPage ended is not followed by another, empty one at EndDoc.
                         p.EndDoc();
                     },
                     {QStringLiteral("a"), kPageEnd}},
        StatementRow{"EndDocThenOutputStartsANewDocument",
                     [](ReportPrinter& p) {
                         p.Print("a");
                         // After EndDoc, further output begins a second document, which has its
                         // own page end.
                         p.EndDoc();
                         p.Print("b");
                     },
                     {QStringLiteral("a"), kPageEnd, QStringLiteral("b"), kPageEnd}},
        StatementRow{"PageBreakAloneIsNoDocument", [](ReportPrinter& p) { p.NewPage(); }, {}},
        // A form feed or a line end in a news line or a name would break the
        // page or the line: every control character prints as a blank.
        StatementRow{
            "ControlCharactersInATextPrintAsBlanks",
            [](ReportPrinter& p) { p.Print(QStringLiteral("News\f line\r\nends"), Tab(20), "x"); },
            {QStringLiteral("News  line  ends") + Blanks(3) + QStringLiteral("x"), kPageEnd}},
        StatementRow{"TabDeleteAndC1ControlsPrintAsBlanks",
                     [](ReportPrinter& p) {
                         // The tab, DEL and U+0085 inside the value each become one blank, which
                         // gives "a b  c". The "\v" item becomes one more blank, and 1.0 prints "
                         // 1 ".
                         p.Print(Value(QStringLiteral("a\tb\u007f\u0085c")), "\v", 1.0);
                     },
                     {QStringLiteral("a b  c  1 "), kPageEnd}}),
    [](const testing::TestParamInfo<StatementRow>& info) { return info.param.name; });

// Records what the printer hands to its device.
class RecordingDevice : public PageDevice {
public:
    // The size is formatted by QString::arg(double), so 12 logs as "12".
    void SetFont(const QString& name, double size) override {
        calls.append(QStringLiteral("font %1 %2").arg(name).arg(size));
    }
    void BeginDocument() override { calls.append(QStringLiteral("begin")); }
    void WriteLine(const QString& line) override { calls.append(QStringLiteral("line ") + line); }
    void EndPage() override { calls.append(QStringLiteral("page")); }
    void EndDocument() override { calls.append(QStringLiteral("end")); }

    // Every call in the order it was made, for comparing the whole sequence at once.
    QStringList calls;
};

// SetFontSize before any name reaches the device with an empty name ("font  12"). BeginDocument
// comes only with the first output, after both font calls. Only finished lines are written: "a"
// and Tab(4) with "b" arrive as one line. The NewPage just before EndDoc sends no "page";
// EndDocument follows the last line directly.
TEST(ReportPrinterDevice, ReceivesFinishedLinesFontsAndOneDocument) {
    RecordingDevice device;
    ReportPrinter printer(device);
    printer.SetFontSize(12);
    printer.SetFontName(QStringLiteral("Courier New"));
    printer.Print("a", Continued);
    printer.Print(Tab(4), "b");
    printer.NewPage();
    printer.Print("c");
    printer.NewPage();
    printer.EndDoc();
    EXPECT_EQ(
        device.calls,
        (QStringList{QStringLiteral("font  12"), QStringLiteral("font Courier New 12"),
                     QStringLiteral("begin"), QStringLiteral("line a  b"), QStringLiteral("page"),
                     QStringLiteral("line c"), QStringLiteral("end")}));
    // The printer reports back the font it was last given.
    EXPECT_EQ(printer.FontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(printer.FontSize(), 12);
}

// Records the items and marks as well, as a workbook takes them.
class ItemRecordingDevice : public RecordingDevice {
public:
    // Returning true makes the printer also send each item and each heading or section mark.
    bool KeepsItems() const override { return true; }
    void WriteText(int column, const QString& text) override {
        calls.append(QStringLiteral("text %1 [%2]").arg(column).arg(text));
    }
    void WriteFigure(int column, const Figure& figure) override {
        calls.append(
            QStringLiteral("figure %1 [%2] %3").arg(column).arg(figure.text).arg(figure.value));
    }
    void BeginHeading() override { calls.append(QStringLiteral("heading")); }
    void BeginSection(const QString& name) override {
        calls.append(QStringLiteral("section ") + name);
    }
};

// Items come at their print positions as printed, before their line; a mark
// made while a line is open comes after that line, which it does not divide.
TEST(ReportPrinterDevice, KeepingItemsReceivesEachAtItsColumnAndMarksBetweenLines) {
    // The heading mark reaches the device before "begin". "ab\t" arrives as text "ab " at column
    // 1; Tab(6) moves from column 4 to 6, where the figure " 2.5" goes; 3.0 follows at column 10
    // as " 3 ". The blanks added by Tab are not sent as items. "open" is still an open line when
    // BeginSection is called, so the section mark comes after "line open". Tab(2) on the new line
    // puts x at column 2.
    ItemRecordingDevice device;
    ReportPrinter printer(device);
    printer.BeginHeading();
    printer.Print("ab\t", Tab(6), FormatPicture(2.5, "@@@@"), 3.0);
    printer.Print("open", Continued);
    printer.BeginSection(QStringLiteral("Next"));
    printer.Print(Tab(2), Value(QStringLiteral("x")));
    printer.EndDoc();
    EXPECT_EQ(device.calls,
              (QStringList{QStringLiteral("heading"), QStringLiteral("begin"),
                           QStringLiteral("text 1 [ab ]"), QStringLiteral("figure 6 [ 2.5] 2.5"),
                           QStringLiteral("figure 10 [ 3 ] 3"), QStringLiteral("line ab    2.5 3 "),
                           QStringLiteral("text 1 [open]"), QStringLiteral("line open"),
                           QStringLiteral("section Next"), QStringLiteral("text 2 [x]"),
                           QStringLiteral("line  x"), QStringLiteral("end")}));
}

// Each line is followed by "\n", and each page end writes a line holding only "\f". An empty line
// is a bare "\n". EndDocument after the last page end writes nothing more.
TEST(TextPageDevice, FormFeedLineAfterEachPageButNotAfterAnEmptyLastOne) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    TextPageDevice device(buffer);
    device.BeginDocument();
    device.WriteLine(QStringLiteral("one"));
    device.EndPage();
    device.WriteLine(QString());
    device.WriteLine(QStringLiteral("two"));
    device.EndPage();
    device.EndDocument();
    EXPECT_EQ(buffer.data(), QByteArray("one\n\f\n\ntwo\n\f\n"));
}

TEST(TextPageDevice, WriteFailureIsRaised) {
    QBuffer buffer;
    // The buffer is opened read-only so that any write fails. BeginDocument still passes, but
    // WriteLine raises Failure rather than losing the line.
    buffer.open(QIODevice::ReadOnly);
    TextPageDevice device(buffer);
    device.BeginDocument();
    EXPECT_THROW(device.WriteLine(QStringLiteral("one")), Failure);
}

}  // namespace
