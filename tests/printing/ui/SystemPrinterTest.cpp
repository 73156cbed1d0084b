#include <gtest/gtest.h>

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

#include "SampleDecisions.h"
#include "base/Failure.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/ui/SystemPrinterDestination.h"
#include "reports/DecisionRecap.h"
#include "support/ui/CupsServer.h"
#include "support/ui/PrintedPdf.h"

namespace {

std::int16_t FailureNumberOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        return failure.Number();
    }
    return 0;
}

void PrintOneLine(PrintDestination& destination, const PrinterSetup& setup) {
    const std::unique_ptr<PageDevice> device = destination.Open(setup);
    ReportPrinter printer(*device);
    printer.Print("one line");
    printer.EndDoc();
}

TEST(SystemPrinter, NoPrinterInstalledIsDeviceUnavailable) {
    const ScopedCupsServer nowhere(QByteArrayLiteral("/nonexistent/brav4student-test.sock"));
    SystemPrinterDestination printer;
    const auto globals = SampleDecisions();
    EXPECT_EQ(FailureNumberOf([&] { PrintDecisionRecap(printer, *globals); }),
              FailureNumber::DeviceUnavailable);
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
        server_.emplace(TestCupsSocket());
    }

    std::optional<ScopedCupsServer> server_;
};

TEST_F(RealPrint, RecapOnTheDefaultPrinterShowsTheTextFormInItsColumns) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("PDF"))
        << "the default printer is not the test run's PDF queue";
    const auto globals = SampleDecisions();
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
    try {
        const std::unique_ptr<PageDevice> device = printer.Open(PrinterSetup{});
        ReportPrinter report(*device);
        report.Print("half a printout");
        report.NewPage();
        report.Print("its second page");
        throw Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
    } catch (const Failure&) {
    }
    // Jobs are printed in order: a job sent before this one would show first.
    PrintOneLine(printer, PrinterSetup{});
    const QString printed = WaitForNewCupsPdf(before);
    ASSERT_FALSE(printed.isEmpty());
    QStringList added = CupsPdfFiles();
    for (const QString& name : before) {
        added.removeAll(name);
    }
    EXPECT_EQ(added.size(), 1) << added.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(PdfTextLines(printed).join(QString()).simplified(), QStringLiteral("one line"));
    for (const QString& name : added) {
        CupsPdfOutputFolder().remove(name);
    }
}

TEST_F(RealPrint, JobThatTheQueueRefusesIsPrinterNotReady) {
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

}  // namespace
