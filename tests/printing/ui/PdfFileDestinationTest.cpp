/*
 * Checks that a PDF written by PdfFileDestination reads back, through poppler's tools, with the
 * same lines and columns as the plain text form of the same printout. The fixture keeps one
 * temporary folder for both output files. PrintBoth opens each destination with a default
 * PrinterSetup, drives a ReportPrinter through the same statements and ends the document, so each
 * test can compare the PDF's extracted text with the text file. The tests cover overflow onto
 * further pages, explicit page breaks, the narrowing of an overlong line, and the paper, page
 * range, copies and collation taken from the setup.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "SampleDecisions.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "reports/DecisionRecap.h"
#include "support/LinuxOnly.h"
#include "support/ui/PrintedPdf.h"

namespace {

class PdfFileDestinationTest : public testing::Test {
protected:
    // Both paths are built from folder_, which is declared before pdf_ and text_ so that it
    // already exists when their initializers run.
    QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Prints the same statements to a PDF and to the text form.
    void PrintBoth(const std::function<void(ReportPrinter&)>& print) {
        // The PDF is written first and the text form second; each pass has its own device, and
        // EndDoc runs before the unique_ptr releases that device.
        for (PrintDestination* destination :
             std::initializer_list<PrintDestination*>{&pdf_, &text_}) {
            const std::unique_ptr<PageDevice> device = destination->Open(PrinterSetup{});
            ReportPrinter printer(*device);
            // Both forms get the same font name and size, so any difference between them comes
            // from the destination and not from the font.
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
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const auto globals = SampleDecisions();
    // The recap is handed each destination directly rather than through PrintBoth.
    PrintDecisionRecap(pdf_, *globals);
    PrintDecisionRecap(text_, *globals);
    EXPECT_TRUE(
        SameColumns(PdfTextLines(PathOf("printout.pdf")), TextFormLines(PathOf("printout.txt"))));
    EXPECT_TRUE(SameRows(PathOf("printout.pdf"), TextFormLines(PathOf("printout.txt"))));
}

TEST_F(PdfFileDestinationTest, LinesBelowThePageGoOnTheNextPageInOrder) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    PrintBoth([](ReportPrinter& printer) {
        // Tab(10) puts each number at column 10, so both forms have a second column to line up.
        // With 150 lines the PDF must run onto a third page, as checked below.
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
        // pdftotext puts a form feed before each page after the first. A non-blank line carrying
        // one is therefore the first line of a new page, and it must be a printed line rather than
        // leftover blank space.
        if (line.startsWith(QLatin1Char('\f')) && !line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(QStringLiteral("line"))) << line.toStdString();
        }
    }
}

TEST_F(PdfFileDestinationTest, NewPageStartsAPageAndAddsNoneAtTheEnd) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    PrintBoth([](ReportPrinter& printer) {
        printer.Print("first page");
        // The trailing NewPage has nothing after it, so the count of two checks that it does not
        // start an empty third page.
        printer.NewPage();
        printer.Print("second page");
        printer.NewPage();
    });
    EXPECT_EQ(PdfPageCount(PathOf("printout.pdf")), 2);
    EXPECT_TRUE(
        SameColumns(PdfTextLines(PathOf("printout.pdf")), TextFormLines(PathOf("printout.txt"))));
}

// A line wider than the sheet narrows the document's font until it fits: no
// character falls off the sheet, none is cut and the line does not wrap.
TEST_F(PdfFileDestinationTest, LineWiderThanTheSheetIsNarrowedOntoItWhole) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    QString digits;
    // Fifteen copies of the ten digits make a 150-character line, far wider than the 93 or 96
    // columns of 10-point courier that fit an A4 or Letter sheet.
    for (int i = 0; i < 15; ++i) {
        digits += QStringLiteral("0123456789");
    }
    PrintBoth([&](ReportPrinter& printer) {
        printer.Print(digits);
        printer.Print("next");
    });
    QStringList shown;
    for (const QString& line : PdfTextLines(PathOf("printout.pdf"))) {
        if (!line.trimmed().isEmpty()) {
            shown << line;
        }
    }
    // Exactly two non-blank lines show that the long line did not wrap. On failure, the whole
    // extracted text is printed.
    ASSERT_EQ(shown.size(), 2) << shown.join(QLatin1Char('\n')).toStdString();
    // Dropping spaces undoes any gaps that pdftotext puts between narrowed glyphs, so only the
    // characters and their order are compared.
    EXPECT_EQ(shown[0].simplified().remove(QLatin1Char(' ')), digits);
    EXPECT_EQ(shown[1].trimmed(), QStringLiteral("next"));
    const QSizeF page = PdfPageSize(PathOf("printout.pdf"));
    const QRectF text = PdfTextBounds(PathOf("printout.pdf"));
    // The text may start half a point left of the margin and end one point past the right margin,
    // which allows for rounding of the glyph bounds.
    EXPECT_GE(text.left(), kPrintoutMarginPoints - 0.5);
    EXPECT_LE(text.right(), page.width() - kPrintoutMarginPoints + 1);
}

// Paper, orientation, pages and copies chosen in the printer dialog make the
// file's pages: here pages 2 and 3 of a three-page printout, twice.
TEST_F(PdfFileDestinationTest, PaperPagesAndCopiesOfTheSetupApply) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    // A4 in points; the landscape row expects the transposed size, 842 by 595.
    const QSizeF a4(595, 842);
    const QMarginsF margins(18, 18, 18, 18);
    const struct {
        const char* name;
        PaperChoice paper;
        bool collate;
        QStringList pages;  // the first line of each page, in order
        QSizeF pageSize;
    } rows[] = {
        {"Collated", {a4, false, margins}, true, {"page 2", "page 3", "page 2", "page 3"}, a4},
        {"Uncollated", {a4, false, margins}, false, {"page 2", "page 2", "page 3", "page 3"}, a4},
        {"Landscape",
         {a4, true, margins},
         true,
         {"page 2", "page 3", "page 2", "page 3"},
         a4.transposed()},
    };
    for (const auto& row : rows) {
        PrinterSetup setup;
        setup.paper = row.paper;
        // Pages 2 to 5 of a three-page printout are cut to pages 2 and 3, and two copies of those
        // make four pages.
        setup.firstPage = 2;
        setup.lastPage = 5;
        setup.copies = 2;
        setup.collate = row.collate;
        {
            const std::unique_ptr<PageDevice> device = pdf_.Open(setup);
            ReportPrinter printer(*device);
            for (const char* page : {"page 1", "page 2", "page 3"}) {
                printer.Print(page);
                printer.NewPage();
            }
            printer.EndDoc();
        }
        const QString pdf = PathOf("printout.pdf");
        QStringList firstLines;
        for (const QString& line : PdfTextLines(pdf)) {
            // Keeping only lines containing "page" leaves the first line of each sheet in order.
            // Collated copies give 2, 3, 2, 3 and uncollated copies give 2, 2, 3, 3.
            if (line.contains(QStringLiteral("page"))) {
                firstLines << line.trimmed();
            }
        }
        EXPECT_EQ(firstLines, row.pages) << row.name;
        EXPECT_EQ(PdfPageCount(pdf), 4) << row.name;
        EXPECT_EQ(PdfPageSize(pdf), row.pageSize) << row.name;
    }
}

}  // namespace
