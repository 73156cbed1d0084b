/*
 * Exercises printing through CUPS on Linux in three situations: with no scheduler socket, with a
 * scheduler that never answers, and with the test run's own scheduler, whose PDF queue writes each
 * job as a file. PrintOneLine opens a destination, prints one line and ends the document.
 * FailureNumberOf and FailureRaisedBy turn a failure raised while printing into its number or its
 * full record. The RealPrint fixture skips when no scheduler answers, and otherwise holds a
 * ScopedCupsServer on the test socket for the test's lifetime. Its tests compare the newly
 * appeared PDF with the text form. On other platforms the suite becomes one SKIPPED_WITHOUT_LINUX
 * entry.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include "SampleDecisions.h"
#include "base/Failure.h"
#include "base/platform/PrintSystem.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/ui/PrinterOrScreenDestination.h"
#include "printing/ui/PrintoutViewer.h"
#include "printing/ui/SystemPrinterDestination.h"
#include "reports/DecisionRecap.h"
#include "support/FakeDialogs.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"
#include "support/ui/PrintedPdf.h"

#ifdef Q_OS_LINUX
#include "support/ui/CupsServer.h"
#endif

namespace {

// The system printer is tested through the run's own CUPS scheduler.
#ifdef Q_OS_LINUX
void PrintOneLine(PrintDestination& destination, const PrinterSetup& setup,
                  const QString& line = QStringLiteral("one line")) {
    const std::unique_ptr<PageDevice> device = destination.Open(setup);
    ReportPrinter printer(*device);
    printer.Print(line);
    printer.EndDoc();
}

TEST(SystemPrinter, NoPrinterInstalledIsDeviceUnavailable) {
    // A socket path that does not exist means no scheduler and so no printer, which must be
    // reported as DeviceUnavailable rather than printing nothing.
    const ScopedCupsServer nowhere(QByteArrayLiteral("/nonexistent/brav4student-test.sock"));
    SystemPrinterDestination printer;
    const auto globals = SampleDecisions();
    EXPECT_EQ(FailureNumberOf([&] { PrintDecisionRecap(printer, *globals); }),
              FailureNumber::DeviceUnavailable);
}

// With no printer installed the menu's printout opens on screen, after one
// sentence that says why; a printer chosen and gone is still failure 68.
TEST(PrinterOrScreen, NoPrinterInstalledShowsThePrintoutOnScreen) {
    const ScopedCupsServer nowhere(QByteArrayLiteral("/nonexistent/brav4student-test.sock"));
    FakeDialogs dialogs;
    QTemporaryDir folder;
    PrinterOrScreenDestination destination(dialogs, [&folder] { return folder.path(); });
    const auto globals = SampleDecisions();
    // The Ok answer is queued before printing because the information message is shown during
    // PrintDecisionRecap.
    dialogs.AnswerMessage(MessageAnswer::Ok);
    PrintDecisionRecap(destination, *globals);
    ASSERT_EQ(dialogs.Messages().size(), 1u);
    EXPECT_EQ(dialogs.Messages()[0], (MessageBox{kNoPrinterShowsOnScreen, kProgramTitle,
                                                 MessageIcon::Information, MessageButtons::Ok}));
    ASSERT_EQ(destination.OpenViewers().size(), 1u);
    EXPECT_TRUE(destination.OpenViewers()[0]->isVisible());
    // The title matches the sample's company, industry and period.
    EXPECT_EQ(destination.OpenViewers()[0]->windowTitle(),
              QStringLiteral("Recap3.B2 - Brav4Student"));

    PrinterSetup gone;
    gone.printerName = QStringLiteral("NoSuchQueue");
    // Naming a queue that does not exist raises a failure instead of opening a second viewer, as
    // the unchanged count below checks.
    EXPECT_EQ(FailureNumberOf([&] { PrintOneLine(destination, gone); }),
              FailureNumber::DeviceUnavailable);
    EXPECT_EQ(destination.OpenViewers().size(), 1u);
}

// A scheduler that takes the connection and never answers ends the printout
// in failure 68 once the wait is over, instead of hanging the program.
TEST(SilentScheduler, EndsThePrintoutInDeviceUnavailable) {
    const SilentPrintScheduler silent;
    FakeDialogs dialogs;
    SystemPrinterDestination printer;
    PrinterOrScreenDestination menu(dialogs, [] { return QString(); });
    const auto globals = SampleDecisions();
    // Both the plain system printer and the menu's printer-or-screen destination must give up with
    // the same failure; the menu must not fall back to the screen here.
    for (PrintDestination* destination :
         std::initializer_list<PrintDestination*>{&printer, &menu}) {
        QElapsedTimer clock;
        clock.start();
        const RaisedFailure failure =
            FailureRaisedBy([&] { PrintDecisionRecap(*destination, *globals); });
        EXPECT_EQ(failure.number, FailureNumber::DeviceUnavailable);
        // The description names the silent socket, so the message shows which scheduler did not
        // answer.
        EXPECT_EQ(failure.description,
                  QStringLiteral("Device unavailable: the print system at %1 did not answer "
                                 "within 5 seconds")
                      .arg(QString::fromLocal8Bit(silent.Socket())));
        // The elapsed milliseconds must stay under twice kPrintSchedulerWait, its count scaled by
        // 1000, so the wait really ends the printout.
        EXPECT_LT(clock.elapsed(), 2 * 1000 * kPrintSchedulerWait.count());
    }
    EXPECT_TRUE(menu.OpenViewers().empty());
}

// Prints for real, to the queues of the test run's own scheduler: "PDF", the
// default, which writes each job as a PDF file, and "Refusing", which takes no
// jobs.
class RealPrint : public testing::Test {
protected:
    void SetUp() override {
        if (!CupsSchedulerAnswers(TestCupsSocket())) {
            GTEST_SKIP() << "no CUPS scheduler answers at " << TestCupsSocket().constData()
                         << "; the test run starts one (scripts/private-cups)";
        }
        // emplace comes only after the check, so a skipped test never constructs the server
        // object; it is destroyed with the fixture.
        server_.emplace(TestCupsSocket());
    }

    // Sends a job of one line to the default queue and expects it to be the
    // only one that came out since before: jobs are printed in order, so a job
    // sent before it would show first.
    static void ExpectOnlyTheNextJob(const QStringList& before) {
        SystemPrinterDestination printer;
        PrintOneLine(printer, PrinterSetup{}, QStringLiteral("the next job"));
        // An empty result means no new PDF appeared.
        const QString printed = WaitForNewCupsPdf(before);
        ASSERT_FALSE(printed.isEmpty());
        QStringList added = CupsPdfFiles();
        // Removing every earlier name leaves only the files produced since before was taken.
        for (const QString& name : before) {
            added.removeAll(name);
        }
        EXPECT_EQ(added.size(), 1) << added.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(PdfTextLines(printed).join(QString()).simplified(),
                  QStringLiteral("the next job"));
        // The new files are deleted so the output folder does not grow from test to test.
        for (const QString& name : added) {
            CupsPdfOutputFolder().remove(name);
        }
    }

    std::optional<ScopedCupsServer> server_;
};

TEST_F(RealPrint, RecapOnTheDefaultPrinterShowsTheTextFormInItsColumns) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    // A default PrinterSetup prints to the default queue, which must be PDF for the job to come
    // out as a file here.
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"))
        << "the default printer is not the test run's PDF queue";
    const auto globals = SampleDecisions();
    // The file list is taken before printing so that the new job's file can be told apart from
    // earlier ones.
    const QStringList before = CupsPdfFiles();

    SystemPrinterDestination printer;
    PrintDecisionRecap(printer, *globals);
    const QString printed = WaitForNewCupsPdf(before);
    ASSERT_FALSE(printed.isEmpty())
        << "no PDF appeared in " << CupsPdfOutputFolder().path().toStdString();

    QTemporaryDir folder;
    const QString textPath = folder.filePath(QStringLiteral("recap.txt"));
    TextFileDestination text(textPath);
    PrintDecisionRecap(text, *globals);
    EXPECT_TRUE(SameColumns(PdfTextLines(printed), TextFormLines(textPath)));
    EXPECT_TRUE(SameRows(printed, TextFormLines(textPath)));
    QFile::remove(printed);
}

TEST_F(RealPrint, PrintoutStoppedHalfWaySendsNoJob) {
    const QStringList before = CupsPdfFiles();
    SystemPrinterDestination printer;
    EXPECT_EQ(FailureNumberOf([&] {
                  const std::unique_ptr<PageDevice> device = printer.Open(PrinterSetup{});
                  ReportPrinter report(*device);
                  report.Print("half a printout");
                  report.NewPage();
                  report.Print("its second page");
                  // The Failure is thrown before EndDoc, after one full page and part of a second,
                  // and the device is destroyed while the exception unwinds.
                  throw Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
              }),
              FailureNumber::Overflow);
    // If the next job is the only new file, the stopped printout left no job in the queue.
    ExpectOnlyTheNextJob(before);
}

// "Print to File" writes the file that the dialog named; the queue gets no
// job.
TEST_F(RealPrint, PrintToFileWritesItsFileAndSendsNoJob) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const QStringList before = CupsPdfFiles();
    QTemporaryDir folder;
    PrinterSetup toFile;
    toFile.outputFile = folder.filePath(QStringLiteral("chosen.pdf"));
    SystemPrinterDestination printer;
    PrintOneLine(printer, toFile, QStringLiteral("to the file"));
    // The text is joined and simplified, so any line or space breaks that pdftotext puts into the
    // short line do not matter.
    EXPECT_EQ(PdfTextLines(toFile.outputFile).join(QString()).simplified(),
              QStringLiteral("to the file"));

    ExpectOnlyTheNextJob(before);
}

TEST_F(RealPrint, JobThatTheQueueRefusesIsPrinterNotReady) {
    // The Refusing queue must exist, so that the failure below comes from the refused job and not
    // from a missing queue, which is DeviceUnavailable as the next test shows.
    ASSERT_TRUE(QPrinterInfo::availablePrinterNames().contains(QStringLiteral("Refusing")))
        << "the test run's Refusing queue is missing";
    SystemPrinterDestination printer;
    PrinterSetup setup;
    setup.printerName = QStringLiteral("Refusing");
    EXPECT_EQ(FailureNumberOf([&] { PrintOneLine(printer, setup); }),
              FailureNumber::PrinterNotReady);
}

TEST_F(RealPrint, ChosenPrinterThatIsGoneIsDeviceUnavailable) {
    SystemPrinterDestination printer;
    PrinterSetup setup;
    setup.printerName = QStringLiteral("NoSuchQueue");
    EXPECT_EQ(FailureNumberOf([&] { PrintOneLine(printer, setup); }),
              FailureNumber::DeviceUnavailable);
}
#else
SKIPPED_WITHOUT_LINUX(SystemPrinterThroughTheRunsOwnScheduler, "the run's own CUPS scheduler")
#endif

}  // namespace
