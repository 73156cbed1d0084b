/*
 * Tests WorkbookFileDestination, where each BeginSection starts a sheet, led by the rows of the
 * latest heading. The loop prints the whole report twice. The second time round the section names
 * repeat, and those copies are left out of the workbook. The read-back expects "Price 1" from the
 * first copy only, and the heading's blank first line yields no row.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "printing/WorkbookFileDestination.h"
#include "support/LinuxOnly.h"
#include "support/WorkbookLines.h"

namespace {

// A sheet for each section, each headed by the printout's heading; a
// section that comes round again begins a further copy, which the workbook
// leaves out.
TEST(WorkbookFileDestination, SectionsBecomeSheetsUnderTheHeadingOnce) {
    READS_BACK_ON_LINUX("Python's openpyxl");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.xlsx"));
    WorkbookFileDestination destination(path);
    PrinterSetup setup;
    setup.documentName = QStringLiteral("Report3.B2");
    {
        const std::unique_ptr<PageDevice> device = destination.Open(setup);
        ReportPrinter printer(*device);
        for (int copy = 1; copy <= 2; ++copy) {
            printer.BeginHeading();
            printer.Print();
            printer.Print("    Period", std::int16_t{2});
            printer.BeginSection(QStringLiteral("First"));
            printer.Print("  Sales", FormatPicture(1234.5, "@@@@@@@@"));
            printer.NewPage();
            printer.BeginSection(QStringLiteral("Second"));
            printer.Print("  Price", FormatPicture(copy, "@@@@"));
        }
        printer.EndDoc();
    }
    EXPECT_EQ(WorkbookSheetNames(path), (QStringList{"First", "Second"}));
    // Each sheet shows the heading's "Period 2" row before its own rows.
    EXPECT_EQ(WorkbookLines(path),
              (QStringList{"Period 2", "Sales 1234.5", "Period 2", "Price 1"}));
}

}  // namespace
