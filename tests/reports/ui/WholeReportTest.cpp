/*
 * Prints the period report of a realistic industry to each place it can go and checks that every
 * output agrees, page by page, with the text form. The WholeReport fixture writes company 3's
 * decision and results files for period 3, so that the report command and the menu's PrintReport
 * can load them. EveryNoticeReport instead calls PrintPeriodReport directly on Letter and A4
 * paper. Pages turns each output into lists of non-blank lines, and SameColumns and SameRows
 * compare them. The printer test runs only on Linux, and only when a CUPS scheduler answers.
 */
#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "app/ui/ScreensCommandLine.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "printing/RecordingDestination.h"
#include "printing/ReportPrintStart.h"
#include "printing/TextFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "printing/ui/PrintoutViewer.h"
#include "printing/ui/SystemPrinterDestination.h"
#include "reports/PeriodReport.h"
#include "support/FakeDialogs.h"
#include "support/LinuxOnly.h"
#include "support/RealisticIndustry.h"
#include "support/RecordingNavigator.h"
#include "support/ResultsFileWriter.h"
#include "support/ui/PrintedPdf.h"
#include "support/ui/ViewedPages.h"

#ifdef Q_OS_LINUX
#include "support/ui/CupsServer.h"
#endif

namespace {

// The pages of a printout: the text form split at its form-feed lines, or
// the PDF's text split at its page breaks, each without its blank lines.
QList<QStringList> Pages(const QStringList& lines) {
    // The list starts with one empty page, so lines before any form feed fall on the first page.
    // For example, {"\fA", "", "\fB", "\f"} gives [["A"], ["B"]]. The first form feed finds the
    // page empty and adds none, the blank line is dropped, "\fB" opens a second page, and the
    // empty page opened by the last form feed is removed at the end.
    QList<QStringList> pages{{}};
    for (const QString& line : lines) {
        QString text = line;
        if (text.startsWith(QLatin1Char('\f'))) {
            // A form feed opens a new page only after a page that has lines, so a leading form
            // feed, or two in a row, never make an empty page.
            if (!pages.last().isEmpty()) {
                pages.append(QStringList());
            }
            // Only the form feed is removed; any text after it on the same line stays, on the new
            // page.
            text.remove(0, 1);
        }
        // Trimming only decides whether a line is blank. Kept lines keep their leading blanks, so
        // their columns still count.
        if (!text.trimmed().isEmpty()) {
            pages.last().append(text);
        }
    }
    if (pages.last().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// The realistic twelve-company industry's decision and results files for
// company 3 in a folder, as the team has them after the period.
class WholeReport : public testing::Test {
protected:
    // The Data3.B3 name and the command's options fix company 3 and period 3, so kRealisticCompany
    // and the realistic industry's period must agree with them for the headings checked below.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        auto industry = RealisticIndustry();
        industry->Session.FileLocation = Location();
        industry->Session.CompanyNo = kRealisticCompany;
        WriteDecisionFile(*industry, kRealisticCompany);
        WriteFileBytes(folder_.filePath(QStringLiteral("Data3.B3")),
                       ResultsFileWriter(*industry, kRealisticCompany).Bytes());
    }

    // The folder with a trailing slash, the form that FileLocation holds here and that the viewer
    // is given.
    QString Location() const { return folder_.path() + QLatin1Char('/'); }
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Called with a .txt path and with a .pdf path, the same options give the text form and the
    // PDF that the tests compare.
    int RunReportCommand(const QString& output, const QStringList& extra = {}) {
        const QStringList arguments = QStringList{QStringLiteral("report"),
                                                  QStringLiteral("--folder"),
                                                  folder_.path(),
                                                  QStringLiteral("--industry"),
                                                  QStringLiteral("B"),
                                                  QStringLiteral("--period"),
                                                  QStringLiteral("3"),
                                                  QStringLiteral("--company"),
                                                  QStringLiteral("3"),
                                                  QStringLiteral("--output"),
                                                  output} +
                                      extra;
        const CommandResult result = RunCommandCapturing(arguments, DrawingDestinationFor);
        // Every run must leave the error text empty, so a notice fails the test even when the
        // status is 0. EXPECT is used rather than ASSERT so that the status is still returned.
        EXPECT_EQ(result.err, QString());
        return result.status;
    }

    // The session as the menu has it when Print the Period's Report is pressed.
    std::unique_ptr<GlobalVariables> MenuSession() const {
        auto globals = std::make_unique<GlobalVariables>();
        globals->Session.Industry = QStringLiteral("B");
        globals->Session.Period = 3;
        globals->Session.CompanyNo = kRealisticCompany;
        globals->Session.FileLocation = Location();
        std::int16_t company = kRealisticCompany;
        // Only the place and the identity are set by hand; the decisions come from the decision
        // file that SetUp wrote.
        ReadDecisionFile(*globals, company);
        return globals;
    }

    QTemporaryDir folder_;
};

TEST_F(WholeReport, CommandLinePrintsThreePagesToTextAndTheSameToPdf) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const QString text = PathOf(QStringLiteral("report.txt"));
    const QString pdf = PathOf(QStringLiteral("report.pdf"));
    // Both runs read the same two files, so any difference between the text and the PDF comes from
    // the destinations.
    ASSERT_EQ(RunReportCommand(text), 0);
    ASSERT_EQ(RunReportCommand(pdf), 0);

    const QList<QStringList> textPages = Pages(TextFormLines(text));
    ASSERT_EQ(textPages.size(), 3);
    EXPECT_TRUE(textPages[0][0].startsWith(
        QStringLiteral("    Period 3  BRAVANTELLE    Gamma Industries")));
    EXPECT_TRUE(textPages[1].join(QLatin1Char('\n')).contains(QStringLiteral("BALANCE SHEET")));
    EXPECT_TRUE(textPages[2][0].startsWith(QStringLiteral("    PERIOD 3")));

    const QList<QStringList> pdfPages = Pages(PdfTextLines(pdf));
    // PdfPageCount counts sheets, which Pages cannot: a blank sheet drops out of pdfPages but
    // still counts here.
    EXPECT_EQ(PdfPageCount(pdf), 3);
    ASSERT_EQ(pdfPages.size(), textPages.size());
    for (qsizetype page = 0; page < textPages.size(); ++page) {
        EXPECT_TRUE(SameColumns(pdfPages[page], textPages[page])) << "page " << page + 1;
    }
    // SameRows is given the text form's lines unsplit, rather than the pages from Pages.
    EXPECT_TRUE(SameRows(pdf, TextFormLines(text)));
}

// A results file may come from a period past those the configuration screen
// offers: its period heads the pages, the forecast shows 0 for the periods
// beyond the indices' sixteen, and no incident is named for the next period.
TEST_F(WholeReport, ResultsOfALaterPeriodPrintToTextAndTheSameToPdf) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const struct {
        std::int16_t period;
        const char* forecastDomesticAndNafta;
    } rows[] = {
        // "         Domestic(US)  ", the next two periods' indices right-aligned
        // in six columns each, then "         NAFTA         " and its two.
        {15, "         Domestic(US)     104     0         NAFTA             97     0"},
        {16, "         Domestic(US)       0     0         NAFTA              0     0"},
    };
    for (const auto& row : rows) {
        auto industry = RealisticIndustry();
        // The file's period of 15 or 16 replaces the 3 in the options, since the reader takes the
        // period from the file.
        industry->Session.Period = row.period;
        industry->Decisions.CorpDecisions(Corp::MarketResearchBudget, kRealisticCompany) = 31;
        // Only period 16's indices are set. Period 15's forecast therefore shows 104 and 97 for
        // its next period and 0 for period 17, while period 16's forecast shows 0 for both of its
        // next periods.
        industry->Results.EconomicIndices(16, Region::Domestic) = 104;
        industry->Results.EconomicIndices(16, Region::Nafta) = 97;
        // This overwrites the file that SetUp wrote under the same name, which the "--period 3"
        // option still picks.
        WriteFileBytes(PathOf(QStringLiteral("Data3.B3")),
                       ResultsFileWriter(*industry, kRealisticCompany).Bytes());
        const QString text = PathOf(QStringLiteral("report.txt"));
        const QString pdf = PathOf(QStringLiteral("report.pdf"));
        ASSERT_EQ(RunReportCommand(text), 0) << row.period;
        ASSERT_EQ(RunReportCommand(pdf), 0) << row.period;

        const QString period = QString::number(row.period);
        const QList<QStringList> textPages = Pages(TextFormLines(text));
        ASSERT_EQ(textPages.size(), 3);
        // One blank fewer after a two-digit period keeps BRAVANTELLE at column 15: "    Period 3
        // " and "    Period 15 " are both 14 characters.
        EXPECT_TRUE(textPages[0][0].startsWith(QStringLiteral("    Period ") + period +
                                               QStringLiteral(" BRAVANTELLE    Gamma Industries")));
        EXPECT_TRUE(textPages[2][0].startsWith(QStringLiteral("    PERIOD ") + period +
                                               QStringLiteral(" ")));
        EXPECT_TRUE(textPages[2].contains(QString::fromLatin1(row.forecastDomesticAndNafta)))
            << textPages[2].join(QLatin1Char('\n')).toStdString();
        // Neither period names a next incident, so the empty letter leaves two blanks between
        // "Incident" and "next".
        EXPECT_TRUE(textPages[2].contains(QStringLiteral("    Use Incident  next period.")));

        const QList<QStringList> pdfPages = Pages(PdfTextLines(pdf));
        ASSERT_EQ(pdfPages.size(), textPages.size());
        for (qsizetype page = 0; page < textPages.size(); ++page) {
            EXPECT_TRUE(SameColumns(pdfPages[page], textPages[page]))
                << "period " << row.period << ", page " << page + 1;
        }
    }
}

TEST_F(WholeReport, SecondCopyPrintsInFullFromTheSameRecord) {
    const QString text = PathOf(QStringLiteral("copies.txt"));
    // Both copies come from one run. Pages 4 to 6 must match pages 1 to 3 line for line, so any
    // figure the first copy leaves changed shows up as a difference.
    ASSERT_EQ(RunReportCommand(text, {QStringLiteral("--copies"), QStringLiteral("2")}), 0);
    const QList<QStringList> pages = Pages(TextFormLines(text));
    ASSERT_EQ(pages.size(), 6);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(pages[page + 3], pages[page]) << "page " << page + 1;
    }
    // The 10-K is on page 3: the first copy put 800000 in place of company
    // 5's zero share count, and the second shows the same figures.
    EXPECT_TRUE(pages[2].join(QLatin1Char('\n')).contains(QStringLiteral("INDUSTRY 10-K")));
}

// One paper for the parameterised print: the name becomes the test's suffix, and copies multiplies
// the three pages expected.
struct PaperRow {
    const char* name;
    QPageSize::PageSizeId paper;
    std::int16_t copies;
};

class EveryNoticeReport : public testing::TestWithParam<PaperRow> {
protected:
    // The report of the industry with every notice, in the report's preset
    // font on the row's paper.
    void Print(PrintDestination& destination) {
        // No files and no command are involved: the every-notice industry goes straight to
        // PrintPeriodReport, once into a PDF and once into a text file, on the row's paper.
        auto globals = RealisticIndustryWithEveryNotice();
        globals->Session.CompanyNo = kRealisticCompany;
        ReportPrintChoice choice = PresetReportPrintChoice();
        // The paper size is taken in points, the unit of the margins and of the page size checked
        // in the PDF.
        const QSizeF size = QPageSize(GetParam().paper).size(QPageSize::Point);
        choice.setup.paper = PaperChoice{size, false,
                                         QMarginsF(kPrintoutMarginPoints, kPrintoutMarginPoints,
                                                   kPrintoutMarginPoints, kPrintoutMarginPoints)};
        PrintPeriodReport(*globals, choice, destination, kRealisticCompany, GetParam().copies);
    }

    QTemporaryDir folder_;
};

// As many sheets as the text form has pages, each with every character of its
// page in its column and row.
TEST_P(EveryNoticeReport, PrintsEveryPageOfTheTextFormOnOneSheet) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const QString pdf = folder_.filePath(QStringLiteral("report.pdf"));
    const QString text = folder_.filePath(QStringLiteral("report.txt"));
    PdfFileDestination pdfFile(pdf);
    TextFileDestination textFile(text);
    Print(pdfFile);
    Print(textFile);

    const QList<QStringList> textPages = Pages(TextFormLines(text));
    const QList<QStringList> pdfPages = Pages(PdfTextLines(pdf));
    // Three pages for each copy, so the two-copy row expects six.
    ASSERT_EQ(textPages.size(), 3 * GetParam().copies);
    EXPECT_EQ(PdfPageCount(pdf), textPages.size());
    ASSERT_EQ(pdfPages.size(), textPages.size());
    for (qsizetype page = 0; page < textPages.size(); ++page) {
        EXPECT_TRUE(SameColumns(pdfPages[page], textPages[page])) << "page " << page + 1;
    }
    EXPECT_TRUE(SameRows(pdf, TextFormLines(text)));
    // The sheet size read from the PDF must equal the chosen paper in points, which tells Letter
    // from A4.
    EXPECT_EQ(PdfPageSize(pdf), QPageSize(GetParam().paper).size(QPageSize::Point));
}

INSTANTIATE_TEST_SUITE_P(Papers, EveryNoticeReport,
                         testing::Values(PaperRow{"Letter", QPageSize::Letter, 1},
                                         PaperRow{"A4", QPageSize::A4, 1},
                                         PaperRow{"LetterTwoCopies", QPageSize::Letter, 2}),
                         [](const testing::TestParamInfo<PaperRow>& info) {
                             // Gives names such as
                             // Papers/EveryNoticeReport.PrintsEveryPageOfTheTextFormOnOneSheet/A4.
                             return info.param.name;
                         });

// The window shows the pages that the PDF file has, line for line.
TEST_F(WholeReport, ScreenShowsThePagesOfThePdf) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    auto globals = RealisticIndustryWithEveryNotice();
    globals->Session.CompanyNo = kRealisticCompany;
    // The printout is recorded once. The viewer shows that record and the same record is replayed
    // into the PDF, so both start from identical drawing.
    RecordingDestination recording;
    PrintPeriodReport(*globals, PresetReportPrintChoice(), recording, kRealisticCompany, 1);
    FakeDialogs dialogs;
    PrintoutViewer viewer({recording.Printout(), recording.Setup().documentName, Location()},
                          dialogs, recording);
    const QString pdf = PathOf(QStringLiteral("report.pdf"));
    PdfFileDestination file(pdf);
    {
        // A default PrinterSetup opens the device, and the enclosing block destroys the device
        // before the PDF is read back.
        const std::unique_ptr<PageDevice> device = file.Open(PrinterSetup{});
        Replay(recording.Printout(), *device);
    }

    const QList<QStringList> viewed = ViewedPages(viewer);
    const QList<QStringList> pdfPages = Pages(PdfTextLines(pdf));
    // The page counts must agree first, so a page missing on either side fails as such rather than
    // as a column mismatch.
    ASSERT_EQ(viewer.PageCount(), PdfPageCount(pdf));
    ASSERT_EQ(pdfPages.size(), viewed.size());
    for (qsizetype page = 0; page < viewed.size(); ++page) {
        EXPECT_TRUE(SameColumns(pdfPages[page], viewed[page])) << "page " << page + 1;
    }
}

#ifdef Q_OS_LINUX
TEST_F(WholeReport, MenuPrintsOnTheDefaultPrinterWhatTheTextFormShows) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    // Without a scheduler answering on the test socket, the test is skipped rather than failed.
    if (!CupsSchedulerAnswers(TestCupsSocket())) {
        GTEST_SKIP() << "no CUPS scheduler answers; the test run starts one (scripts/private-cups)";
    }
    const QString text = PathOf(QStringLiteral("report.txt"));
    {
        auto globals = MenuSession();
        FakeDialogs dialogs;
        // Yes answers the print prompt, the one message the menu is expected to show.
        dialogs.AnswerMessage(MessageAnswer::Yes);
        RecordingNavigator screens;
        TextFileDestination destination(text);
        PrintReport(*globals, dialogs, screens, destination);
    }

    const ScopedCupsServer server(TestCupsSocket());
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"))
        << "the default printer is not the test run's PDF queue";
    // The PDFs present before printing are noted, so that WaitForNewCupsPdf can return only one
    // that appears afterwards.
    const QStringList before = CupsPdfFiles();
    auto globals = MenuSession();
    FakeDialogs dialogs;
    dialogs.AnswerMessage(MessageAnswer::Yes);
    RecordingNavigator screens;
    SystemPrinterDestination printer;
    PrintReport(*globals, dialogs, screens, printer);
    // Any other message, such as an error, would make the count more than one.
    ASSERT_EQ(dialogs.Messages().size(), 1u) << "only the print prompt";

    const QString printed = WaitForNewCupsPdf(before);
    // An empty name means no new PDF turned up.
    ASSERT_FALSE(printed.isEmpty()) << "no PDF from the queue";
    const QList<QStringList> textPages = Pages(TextFormLines(text));
    const QList<QStringList> pdfPages = Pages(PdfTextLines(printed));
    ASSERT_EQ(textPages.size(), 3);
    ASSERT_EQ(pdfPages.size(), textPages.size());
    for (qsizetype page = 0; page < textPages.size(); ++page) {
        EXPECT_TRUE(SameColumns(pdfPages[page], textPages[page])) << "page " << page + 1;
    }
    // The printed PDF is removed so that it is not among the files the next run notes before
    // printing.
    QFile::remove(printed);
}
#else
// On other systems the test is still registered under this name, as skipped, with the reason
// given.
SKIPPED_WITHOUT_LINUX(WholeReportMenuPrintsOnTheDefaultPrinterWhatTheTextFormShows,
                      "the run's own CUPS scheduler")
#endif

}  // namespace
