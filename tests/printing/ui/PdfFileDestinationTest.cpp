#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SampleDecisions.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "reports/DecisionRecap.h"
#include "support/ui/PrintedPdf.h"

namespace {

class PdfFileDestinationTest : public testing::Test {
protected:
    QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Prints the same statements to a PDF and to the text form.
    void PrintBoth(const std::function<void(ReportPrinter&)>& print) {
        for (PrintDestination* destination :
             std::initializer_list<PrintDestination*>{&pdf_, &text_}) {
            const std::unique_ptr<PageDevice> device = destination->Open(PrinterSetup{});
            ReportPrinter printer(*device);
            printer.SetFontName(QStringLiteral("Courier New"));
            printer.SetFontSize(10);
            print(printer);
            printer.EndDoc();
        }
    }

    QTemporaryDir folder_;
    PdfFileDestination pdf_{PathOf("printout.pdf")};
    TextFileDestination text_{PathOf("printout.txt")};
};

TEST_F(PdfFileDestinationTest, RecapKeepsTheLinesAndColumnsOfTheTextForm) {
    const auto globals = SampleDecisions();
    PrintDecisionRecap(pdf_, *globals);
    PrintDecisionRecap(text_, *globals);
    EXPECT_TRUE(
        SameColumns(PdfTextLines(PathOf("printout.pdf")), TextFormLines(PathOf("printout.txt"))));
    EXPECT_TRUE(SameRows(PathOf("printout.pdf"), TextFormLines(PathOf("printout.txt"))));
}

TEST_F(PdfFileDestinationTest, LinesBelowThePageGoOnTheNextPageInOrder) {
    PrintBoth([](ReportPrinter& printer) {
        for (int line = 1; line <= 150; ++line) {
            printer.Print("line", Tab(10), line);
        }
    });
    const QStringList pdfLines = PdfTextLines(PathOf("printout.pdf"));
    EXPECT_TRUE(SameColumns(pdfLines, TextFormLines(PathOf("printout.txt"))));
    EXPECT_TRUE(SameRows(PathOf("printout.pdf"), TextFormLines(PathOf("printout.txt"))));
    EXPECT_GE(PdfPageCount(PathOf("printout.pdf")), 3);
    // Every page but the first begins where the previous one stopped.
    for (const QString& line : pdfLines) {
        if (line.startsWith(QLatin1Char('\f')) && !line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral("line"))) << line.toStdString();
        }
    }
}

TEST_F(PdfFileDestinationTest, NewPageStartsAPageAndAddsNoneAtTheEnd) {
    PrintBoth([](ReportPrinter& printer) {
        printer.Print("first page");
        printer.NewPage();
        printer.Print("second page");
        printer.NewPage();
    });
    EXPECT_EQ(PdfPageCount(PathOf("printout.pdf")), 2);
    EXPECT_TRUE(
        SameColumns(PdfTextLines(PathOf("printout.pdf")), TextFormLines(PathOf("printout.txt"))));
}

TEST_F(PdfFileDestinationTest, CharactersBeyondThePrintableWidthAreCutNotWrapped) {
    QString digits;
    for (int i = 0; i < 30; ++i) {
        digits += QStringLiteral("0123456789");
    }
    PrintBoth([&](ReportPrinter& printer) {
        printer.Print(digits);
        printer.Print("next");
    });
    QStringList shown = PdfTextLines(PathOf("printout.pdf"));
    shown.removeAll(QString());
    ASSERT_GE(shown.size(), 2);
    const QString first = shown[0].trimmed();
    EXPECT_GE(first.size(), 80);
    EXPECT_LT(first.size(), digits.size());
    EXPECT_TRUE(digits.startsWith(first)) << first.toStdString();
    EXPECT_EQ(shown[1].trimmed(), QStringLiteral("next"));
}

}  // namespace
