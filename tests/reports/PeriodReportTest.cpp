/*
 * Tests the period report. PrintReport reads the results file that the session names into the
 * program's globals, asks whether to print, and prints through a PrintDestination.
 * PrintPeriodReport prints one company's report a chosen number of times without reading any file.
 * MemoryDestination gives each Open a FontRecordingDevice that writes into its own QBuffer, so a
 * test can read the output back as lines and cut page one at the first form feed. Each test queues
 * its dialog answers in the order the report asks for them, runs, then checks the messages,
 * navigator calls, fonts, copies and printed lines.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "printing/PrintDestination.h"
#include "printing/TextPageDevice.h"
#include "reports/PeriodReport.h"
#include "support/FakeDialogs.h"
#include "support/RecordingNavigator.h"
#include "support/ResultsFileWriter.h"

namespace {

// The company number for the session and for the values the writer puts in the file, which gives
// the file name Data3.B2 and the heading's Co. 3.
constexpr std::int16_t kCompany = 3;

// Records the font that the report sets, then writes the text form.
class FontRecordingDevice : public TextPageDevice {
public:
    // Keeps a reference, so the list must outlive the device; MemoryDestination owns both the list
    // and the buffer the device writes to.
    FontRecordingDevice(QIODevice& output, QStringList& fonts)
        : TextPageDevice(output), fonts_(fonts) {}
    void SetFont(const QString& name, double size) override {
        // QString::arg on a double writes its shortest form, so size 10 records as 10 and 11.5
        // would record as 11.5. A recorded 12 therefore means the report rounded the size itself.
        fonts_ << QStringLiteral("%1 %2").arg(name).arg(size);
    }

private:
    QStringList& fonts_;
};

// Prints into memory; optionally fails to open as a printer that is missing.
class MemoryDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override {
        // The count and the copies are taken before the failure check, so a failing open still
        // counts as one and records the copies asked for.
        ++opened;
        copiesAsked = setup.copies;
        if (failure) {
            throw *failure;
        }
        buffer_.open(QIODevice::WriteOnly);
        return std::make_unique<FontRecordingDevice>(buffer_, fonts);
    }

    QStringList Lines() const {
        // Output of a, newline, form feed, newline splits into a, the form feed and an empty
        // piece. Only that last empty piece is dropped.
        QStringList lines = QString::fromUtf8(buffer_.data()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) {
            lines.removeLast();
        }
        return lines;
    }
    // The lines before the first page end.
    QStringList PageOne() const {
        const QStringList lines = Lines();
        // Only a line holding nothing but the form feed ends a page; with none, the whole output
        // counts as page one.
        const qsizetype end = lines.indexOf(QStringLiteral("\f"));
        return end < 0 ? lines : lines.mid(0, end);
    }

    int opened = 0;
    int copiesAsked = 0;
    QStringList fonts;
    // When set, every Open throws a copy of it after counting.
    std::optional<Failure> failure;

private:
    QBuffer buffer_;
};

// Yes prints at once; No leads on to the font and printer dialogs, as the font tests answer them.
const MessageBox kPrintPrompt{
    QStringLiteral("CLICK YES TO PRINT. To set copies, font, or printer, Select No."),
    QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"), MessageIcon::None, MessageButtons::YesNo};

// The first value of the capacity row ends in column 35.
const QString kBeginningCapacity750 =
    QStringLiteral("    Beginning Capacity   ") + QStringLiteral("750").rightJustified(10);

class PeriodReportTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // These are the program's own globals. The file's values are built in a separate
        // GlobalVariables, so a test can tell which values the reading took.
        g_->Session.Industry = QStringLiteral("B");
        g_->Session.Period = 2;
        g_->Session.CompanyNo = kCompany;
        g_->Session.FileLocation = folder_.path() + QLatin1Char('/');
        g_->Decisions.CompanyNames(kCompany) = QStringLiteral("Acme");
    }

    // The values of a results file for industry B, period 2 with four companies.
    std::unique_ptr<GlobalVariables> FileValues() const {
        auto values = std::make_unique<GlobalVariables>();
        values->Session.Industry = QStringLiteral("B");
        values->Session.Period = 2;
        values->Session.CompanyCount = 4;
        values->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
        // Company 3's first SBU starts with 750, which the tests find in row 8 of page one.
        values->Results.SbuResults(SbuItem::BeginningCapacity, 1, kCompany) = 750;
        return values;
    }

    void WriteResults(const QByteArray& bytes) const {
        // Data3.B2 joins the company, industry and period that SetUp puts in the session, the name
        // the report looks for.
        WriteFileBytes(folder_.filePath(QStringLiteral("Data3.B2")), bytes);
    }

    void RunReport() { PrintReport(*g_, dialogs_, navigator_, destination_); }

    QTemporaryDir folder_;
    std::unique_ptr<GlobalVariables> g_ = std::make_unique<GlobalVariables>();
    FakeDialogs dialogs_;
    RecordingNavigator navigator_;
    MemoryDestination destination_;
};

TEST_F(PeriodReportTest, PrintsTheReportOfTheResultsFileAfterYes) {
    WriteResults(ResultsFileWriter(*FileValues(), kCompany).Bytes());
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    RunReport();

    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0], kPrintPrompt);
    EXPECT_EQ(destination_.fonts.last(), QStringLiteral("Courier New 10"));
    // SetUp never sets CompanyCount, so its value of 4 after the run comes from the file.
    EXPECT_EQ(g_->Session.CompanyCount, 4);
    const QStringList page = destination_.PageOne();
    ASSERT_GE(page.size(), 9);
    EXPECT_TRUE(page[3].startsWith(QStringLiteral("    Period 2  BRAVANTELLE    Acme")));
    EXPECT_TRUE(page[8].startsWith(kBeginningCapacity750));
    EXPECT_TRUE(navigator_.calls.isEmpty());
}

// The name is built from the session before the reading replaces it.
TEST_F(PeriodReportTest, HeadingShowsTheIndustryAndPeriodOfTheFile) {
    auto values = FileValues();
    // The file claims industry Z and period 10 but is still found as Data3.B2. The heading then
    // shows the file's values, with the period padded to two places: Period 2 is followed by two
    // spaces, Period 10 by one.
    values->Session.Industry = QStringLiteral("Z");
    values->Session.Period = 10;
    WriteResults(ResultsFileWriter(*values, kCompany).Bytes());
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    RunReport();
    const QStringList page = destination_.PageOne();
    ASSERT_GE(page.size(), 4);
    EXPECT_TRUE(page[3].startsWith(QStringLiteral("    Period 10 BRAVANTELLE")));
    EXPECT_TRUE(page[3].endsWith(QStringLiteral("Ind Z    Co. 3 ")));
}

TEST_F(PeriodReportTest, MissingFileShowsItsMessageAndTheConfigurationScreen) {
    // With no file written, the report shows error 53, whose middle line holds the path with
    // native separators. It then sends the user to the configuration files without opening the
    // printer.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    RunReport();
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    const QStringList text = dialogs_.Messages()[0].text.split(kLineBreak);
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[0], QStringLiteral("Error Number: 53"));
    EXPECT_TRUE(text[1].contains(QDir::toNativeSeparators(folder_.filePath("Data3.B2"))));
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("Error"));
    EXPECT_EQ(navigator_.calls, QStringList({"HideMainMenu", "ShowConfigFiles"}));
    EXPECT_EQ(destination_.opened, 0);
}

TEST_F(PeriodReportTest, FileEndingEarlyShowsTheNoticeAndPrintsWhatWasRead) {
    g_->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
    auto values = FileValues();
    values->Session.IncidentLetters = QStringLiteral("NMLKJIHGFEDCBA");
    // The file stops after step 20, so the reading ends with error 62. Its notice comes before the
    // print prompt, hence Ok is queued ahead of Yes.
    WriteResults(ResultsFileWriter(*values, kCompany).BytesThroughStep(20));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    RunReport();

    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(dialogs_.Messages()[0], ErrorMessageFor(62, QString()));
    EXPECT_EQ(dialogs_.Messages()[1], kPrintPrompt);
    // The file holds reversed letters, yet the session keeps its own after the short read.
    EXPECT_EQ(g_->Session.IncidentLetters, QStringLiteral("ABCDEFGHIJKLMN"));
    const QStringList page = destination_.PageOne();
    ASSERT_GE(page.size(), 9);
    EXPECT_TRUE(page[8].startsWith(kBeginningCapacity750));
    EXPECT_TRUE(navigator_.calls.isEmpty());
}

TEST_F(PeriodReportTest, OtherReadingFailuresPrintNothing) {
    ResultsFileWriter writer(*FileValues(), kCompany);
    // Replacing the first line of step 2 with 99999 makes the reading fail with error 6. Unlike a
    // missing file, this neither opens the printer nor leaves the menu.
    writer.StepLines(2)[0] = QStringLiteral(" 99999 ");
    WriteResults(writer.Bytes());
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    RunReport();
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 6\r\n")));
    EXPECT_EQ(destination_.opened, 0);
    EXPECT_TRUE(navigator_.calls.isEmpty());
}

TEST_F(PeriodReportTest, PrinterFailureIsReportedAndNothingComesOut) {
    WriteResults(ResultsFileWriter(*FileValues(), kCompany).Bytes());
    // Open throws after the Yes, and the failure's text appears in the second message, which is
    // error 68.
    destination_.failure = Failure(FailureNumber::DeviceUnavailable, QStringLiteral("No printer"));
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    RunReport();
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(dialogs_.Messages()[1], ErrorMessageFor(68, QStringLiteral("No printer")));
}

TEST_F(PeriodReportTest, BlankFontNamePrintsNothing) {
    // Calls PrintPeriodReport directly with no file. No leads to the font dialog, where a name of
    // only spaces counts as missing, so the printer dialog never appears and no copy is finished.
    dialogs_.AnswerMessage(MessageAnswer::No);
    dialogs_.AnswerFont({QStringLiteral("  "), 10});
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    PrintPeriodReport(*g_, dialogs_, destination_, kCompany, 1);
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(dialogs_.Messages()[1].text,
              QStringLiteral("Fontname or Fontsize are missing. Cannot Print."));
    EXPECT_EQ(destination_.opened, 0);
    EXPECT_EQ(dialogs_.PrinterDialogCount(), 0);
    EXPECT_EQ(g_->FinishedCopies, 0);
}

TEST_F(PeriodReportTest, ChosenFontIsSetSizeFirst) {
    dialogs_.AnswerMessage(MessageAnswer::No);
    // Size 11.5 is set as 12, and the two copies from the printer dialog reach Open. The font
    // entry before the last lacks the chosen name, so the name is set only by the final SetFont.
    dialogs_.AnswerFont({QStringLiteral("Liberation Mono"), 11.5});
    dialogs_.AnswerPrinter(true, 2);
    PrintPeriodReport(*g_, dialogs_, destination_, kCompany, 1);
    EXPECT_EQ(destination_.copiesAsked, 2);
    ASSERT_GE(destination_.fonts.size(), 2);
    EXPECT_EQ(destination_.fonts.last(), QStringLiteral("Liberation Mono 12"));
    EXPECT_FALSE(destination_.fonts[destination_.fonts.size() - 2].startsWith(
        QStringLiteral("Liberation Mono")));
}

TEST_F(PeriodReportTest, EachCopyStartsWithPageOneAndTheCountsAreKept) {
    // A fresh destination for each count keeps each run's output separate. With 3 copies,
    // splitting at form feed plus newline gives three pages carrying the page-one heading, each
    // equal to the first page, and the last line is a single form feed.
    for (std::int16_t copies : {1, 2, 3}) {
        MemoryDestination destination;
        dialogs_.AnswerMessage(MessageAnswer::Yes);
        PrintPeriodReport(*g_, dialogs_, destination, kCompany, copies);
        EXPECT_EQ(g_->ReportCopies, copies);
        EXPECT_EQ(g_->ReportCompany, kCompany);
        EXPECT_EQ(g_->FinishedCopies, copies);
        const QStringList lines = destination.Lines();
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.last(), QStringLiteral("\f")) << "no blank page after the last";
        const QStringList pages = lines.join(QLatin1Char('\n')).split(QStringLiteral("\f\n"));
        const QStringList pageOnes =
            pages.filter(QStringLiteral("*** OPERATIONS MANAGEMENT DATA ***"));
        EXPECT_EQ(pageOnes.size(), copies);
        for (const QString& page : pageOnes) {
            EXPECT_EQ(page, pages.first());
        }
    }
}

}  // namespace
