/*
 * Drives the real main menu and configuration screens through ScreenFixture, with its fake dialogs
 * and print destination. Each test either writes a results file for company 1 at DataPath with
 * ResultsFileWriter or leaves it out. It then clicks the menu's print or view item and checks the
 * messages, the visible screens, how often the destination opened, and the printed lines, viewer
 * pages or saved workbook.
 */
#include <QComboBox>
#include <QDir>

#include <gtest/gtest.h>

#include <memory>

#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "base/ErrorMessages.h"
#include "printing/ui/PrintoutViewer.h"
#include "support/LinuxOnly.h"
#include "support/ResultsFileWriter.h"
#include "support/WorkbookLines.h"
#include "support/ui/ScreenFixture.h"
#include "support/ui/ViewedPages.h"

namespace {

const MessageBox kPrintPrompt{
    QStringLiteral("CLICK YES TO PRINT. To set copies, font, or printer, Select No."),
    QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"), MessageIcon::None, MessageButtons::YesNo};

// Print the Period's Report on the menu of industry A, period 2, company 1.
class MenuReport : public ScreenFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        StartToMenu(QStringLiteral("2"), context_.locations.sharedFolder);
        // Makes sure the session's folder exists, so tests can write results files into it.
        QDir().mkpath(Session().FileLocation);
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));
    }

    // A results file of four companies whose SBU 1 starts with 750 units.
    ResultsFileWriter Writer(std::int16_t period = 2) const {
        auto values = std::make_unique<GlobalVariables>();
        values->Session.Industry = QStringLiteral("A");
        values->Session.Period = period;
        values->Session.CompanyCount = 4;
        values->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
        // Only company 1's first SBU is set; the workbook test finds 0 for the other three
        // companies.
        values->Results.SbuResults(SbuItem::BeginningCapacity, 1, 1) = 750;
        return ResultsFileWriter(*values, 1);
    }

    // The name stays Data1.A2 whatever period the Writer was given, so a file written for period
    // 16 is still found under the session's period 2.
    QString DataPath() const { return globals_->Session.FileLocation + QStringLiteral("Data1.A2"); }

    void PrintTheReport() {
        Click(ScreenId::Main, MainMenu::kPrintReport);
        SettleUnloads();
    }

    // Unlike a page split, this keeps the empty piece after a final newline; the tests only index
    // early lines.
    QStringList PrintedLines() const { return destination_.Text().split(QLatin1Char('\n')); }
};

const QString kBeginningCapacity750 =
    QStringLiteral("    Beginning Capacity   ") + QStringLiteral("750").rightJustified(10);

TEST_F(MenuReport, MissingFileShowsItsMessageAndTheConfigurationScreen) {
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    PrintTheReport();
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    const QStringList text = dialogs_.Messages()[0].text.split(kLineBreak);
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[0], QStringLiteral("Error Number: 53"));
    EXPECT_EQ(text[2], QStringLiteral("Make sure the file is in the correct location."));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_FALSE(screens_.IsVisible(ScreenId::Main));
    // The menu is only hidden, so its screen object is still loaded.
    EXPECT_NE(screens_.Loaded(ScreenId::Main), nullptr) << "hidden, not unloaded";
    EXPECT_EQ(destination_.OpenCount(), 0);
}

TEST_F(MenuReport, FileEndingEarlyShowsTheNoticeThenPrintsTheReport) {
    // The file ends after step 20. Error 62 shows first, then the print prompt, and the short read
    // still reaches the printer once while the menu stays.
    WriteFileBytes(DataPath(), Writer().BytesThroughStep(20));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    PrintTheReport();
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(dialogs_.Messages()[0], ErrorMessageFor(62, QString()));
    EXPECT_EQ(dialogs_.Messages()[1], kPrintPrompt);
    EXPECT_EQ(destination_.OpenCount(), 1);
    const QStringList lines = PrintedLines();
    ASSERT_GE(lines.size(), 9);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("    Period 2  BRAVANTELLE")));
    EXPECT_EQ(lines[8].left(kBeginningCapacity750.size()), kBeginningCapacity750);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
}

TEST_F(MenuReport, BlankFontNamePrintsNothingAndKeepsTheMenu) {
    WriteFileBytes(DataPath(), Writer().Bytes());
    dialogs_.AnswerMessage(MessageAnswer::No);
    // An empty name counts as missing. An error box titled with the program title stops printing
    // before the printer dialog, though the file was already read.
    dialogs_.AnswerFont({QString(), 10});
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    PrintTheReport();
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    EXPECT_EQ(dialogs_.Messages()[1],
              (MessageBox{QStringLiteral("Fontname or Fontsize are missing. Cannot Print."),
                          kProgramTitle, MessageIcon::Error, MessageButtons::Ok}));
    EXPECT_EQ(dialogs_.PrinterDialogCount(), 0);
    EXPECT_EQ(destination_.OpenCount(), 0);
    EXPECT_EQ(Session().CompanyCount, 4) << "the file was read before the prompt";
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
}

// On screen: the same reading, no print prompt, the three pages in a window
// over the menu, and nothing printed.
TEST_F(MenuReport, ViewShowsTheReportWithoutThePrompt) {
    WriteFileBytes(DataPath(), Writer().Bytes());
    Click(ScreenId::Main, MainMenu::kViewReport);
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_EQ(destination_.OpenCount(), 0);
    const QList<PrintoutViewer*> viewers = ViewersOver(*screens_.Loaded(ScreenId::Main));
    ASSERT_EQ(viewers.size(), 1);
    EXPECT_EQ(viewers[0]->windowTitle(), QStringLiteral("Report1.A2 - Brav4Student"));
    const QList<QStringList> pages = ViewedPages(*viewers[0]);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_TRUE(pages[0][3].startsWith(QStringLiteral("    Period 2  BRAVANTELLE")));
    // Row 8 of the first viewed page is the same capacity row that the printed tests check.
    EXPECT_EQ(pages[0][8].left(kBeginningCapacity750.size()), kBeginningCapacity750);
}

// The viewer saves the workbook of the same run: a sheet per section, no
// 10-K where none was bought, and the figures as numbers.
TEST_F(MenuReport, ViewSavesTheReportAsAWorkbook) {
    // Skipped where the saved workbook cannot be read back.
    READS_BACK_ON_LINUX("Python's openpyxl");
    WriteFileBytes(DataPath(), Writer().Bytes());
    Click(ScreenId::Main, MainMenu::kViewReport);
    const QList<PrintoutViewer*> viewers = ViewersOver(*screens_.Loaded(ScreenId::Main));
    ASSERT_EQ(viewers.size(), 1);
    const QString path = Session().FileLocation + QStringLiteral("Report1.A2.xlsx");
    // The save dialog is answered with a path in the session folder before SaveAsWorkbook asks for
    // one.
    dialogs_.AnswerSaveFile(path);
    viewers[0]->SaveAsWorkbook();

    EXPECT_EQ(WorkbookSheetNames(path),
              (QStringList{"Operations", "Income Statement", "Balance Sheet", "Cash Flow",
                           "Financial Data", "Market Research", "Industry Information", "News"}));
    // The capacity row holds 750 for company 1 and 0 for each of the other three companies.
    EXPECT_TRUE(WorkbookLines(path).contains(QStringLiteral("Beginning Capacity 750 0 0 0")));
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(MenuReport, ViewWithoutAResultsFileShowsItsMessageAndNoWindow) {
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::Main, MainMenu::kViewReport);
    SettleUnloads();
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    // Without a file, viewing fails like printing: error 53, the configuration screen, and no
    // viewer.
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 53")));
    EXPECT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    EXPECT_TRUE(ViewersOver(*screens_.Loaded(ScreenId::Main)).isEmpty());
}

// The instructor's program may run past the twelve periods that the
// configuration screen offers: the file's period reaches the session, the
// report prints, and the screens go on with the session's period.
TEST_F(MenuReport, ResultsOfALaterPeriodPrintAndTheConfigurationShowsThatPeriod) {
    // The period-16 file is written as Data1.A2 and found through the session's period 2. Reading
    // it moves the session to period 16 and the heading to Period 16.
    WriteFileBytes(DataPath(), Writer(16).Bytes());
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    PrintTheReport();
    ASSERT_EQ(destination_.OpenCount(), 1);
    EXPECT_TRUE(PrintedLines()[3].startsWith(QStringLiteral("    Period 16 BRAVANTELLE")));
    EXPECT_EQ(Session().Period, 16);

    // The next report is looked for as Data1.A16; missing, it sends the user
    // back to the configuration, which shows the period the session holds.
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    PrintTheReport();
    ASSERT_EQ(dialogs_.Messages().size(), 2u);
    // With the session now at period 16, the next print looks for Data1.A16, which does not exist.
    EXPECT_TRUE(dialogs_.Messages()[1].text.contains(QStringLiteral("Data1.A16")));
    ASSERT_TRUE(screens_.IsVisible(ScreenId::ConfigFiles));
    auto* period = Find<QComboBox>(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod);
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->currentText(), QStringLiteral("16"));
    // 16 is the combo's last item, beyond the periods it otherwise offers.
    EXPECT_EQ(period->itemText(period->count() - 1), QStringLiteral("16"));

    // Choosing an offered period again works as ever, and the session is
    // usable in period 16: its decisions can be entered.
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod, QStringLiteral("16"));
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));
    // Entering decisions opens the first decision screen, and the session stays at period 16.
    Click(ScreenId::Main, MainMenu::kEnterDecisions);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    EXPECT_EQ(Session().Period, 16);
}

}  // namespace
