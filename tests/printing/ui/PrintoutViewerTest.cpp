/*
 * Drives a PrintoutViewer window on the offscreen platform over a recorded three-page printout.
 * The tests check its opening fit, keyboard and toolbar navigation and zoom, saving as PDF or
 * spreadsheet, and printing. The fixture builds the viewer in SetUp from ThreePages, a FakeDialogs
 * and a RecordingDestination as its printer, then waits for the window to be exposed. Actions are
 * found by object name and triggered directly. Answers to FakeDialogs are queued before the action
 * that opens the dialog, and the tests then inspect the dialog requests and messages it recorded.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include "printing/Formatting.h"
#include "printing/RecordingDestination.h"
#include "printing/ReportPrinter.h"
#include "printing/ui/PrintoutCanvas.h"
#include "printing/ui/PrintoutViewer.h"
#include "support/FakeDialogs.h"
#include "support/LinuxOnly.h"
#include "support/WorkbookLines.h"
#include "support/ui/OffscreenNotes.h"
#include "support/ui/PrintedPdf.h"

namespace {

using Kind = RecordedPrintout::Entry::Kind;

// Three pages of 50 lines in 10-point courier.
RecordedPrintout ThreePages() {
    // The Font entry comes first so that every Line entry is set in 10-point Courier New.
    RecordedPrintout printout;
    printout.entries.push_back({Kind::Font, QStringLiteral("Courier New"), 10});
    for (int page = 1; page <= 3; ++page) {
        // PageEnd goes only between pages, so three pages give two PageEnd entries and 153 entries
        // in all.
        if (page > 1) {
            printout.entries.push_back({Kind::PageEnd, QString()});
        }
        for (int line = 1; line <= 50; ++line) {
            printout.entries.push_back(
                {Kind::Line, QStringLiteral("    page %1 line %2").arg(page).arg(line)});
        }
    }
    return printout;
}

class PrintoutViewerTest : public testing::Test {
protected:
    void SetUp() override {
        SilenceOffscreenPlatformNotes();
        // The folder is passed with a trailing slash; the save tests expect that folder plus the
        // document name and extension as the file proposed in the dialog.
        viewer_ = new PrintoutViewer({ThreePages(), QStringLiteral("Report3.B2"), Folder()},
                                     dialogs_, printer_);
        // A fixed window size makes the fitted zoom the same on every run.
        viewer_->resize(900, 700);
        viewer_->show();
        // Waiting for exposure lets layout run, so the viewport width and the fitted zoom are
        // settled before the tests read them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer_));
    }

    // The viewer is created without a parent, so it is deleted here.
    void TearDown() override { delete viewer_; }

    QString Folder() const { return folder_.path() + QLatin1Char('/'); }

    // Presses the toolbar button of the action named name.
    void Trigger(const QString& name) {
        QAction* action = viewer_->findChild<QAction*>(name);
        // A failed ASSERT returns only from Trigger, not from the test, so the test carries on
        // after reporting a missing action.
        ASSERT_NE(action, nullptr) << name.toStdString();
        action->trigger();
    }

    QTemporaryDir folder_;
    FakeDialogs dialogs_;
    RecordingDestination printer_;
    PrintoutViewer* viewer_ = nullptr;
};

TEST_F(PrintoutViewerTest, OpensFittedToTheWindowsWidthOnTheFirstPage) {
    EXPECT_EQ(viewer_->PageCount(), 3);
    EXPECT_EQ(viewer_->CurrentPage(), 1);
    // The sheet at the fitted zoom must fit the viewport and come within 40 pixels of filling its
    // width.
    const int room = viewer_->findChild<QScrollArea*>(Viewer::kPages)->viewport()->width();
    const double sheet = viewer_->Canvas().SheetWidthAtActualSize() * viewer_->Zoom();
    EXPECT_LE(sheet, room);
    EXPECT_GT(sheet, room - 40);
    EXPECT_EQ(viewer_->windowTitle(), QStringLiteral("Report3.B2 - Brav4Student"));
}

TEST_F(PrintoutViewerTest, KeysMoveThroughThePagesAndZoom) {
    struct Step {
        QKeySequence key;
        int page;
        double zoomFactor;  // of the zoom before the key
    };
    const Step steps[] = {
        {QKeySequence(Qt::Key_PageDown), 2, 1},
        {QKeySequence(Qt::Key_PageDown), 3, 1},
        {QKeySequence(Qt::Key_PageDown), 3, 1},
        {QKeySequence(Qt::Key_Home), 1, 1},
        {QKeySequence(Qt::Key_End), 3, 1},
        {QKeySequence(Qt::Key_PageUp), 2, 1},
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), 2, 1.25},
        {QKeySequence(Qt::CTRL | Qt::Key_Minus), 2, 0.8},
        {QKeySequence(Qt::CTRL | Qt::Key_Equal), 2, 1.25},
    };
    for (const Step& step : steps) {
        const double zoom = viewer_->Zoom();
        QTest::keySequence(viewer_, step.key);
        EXPECT_EQ(viewer_->CurrentPage(), step.page) << step.key.toString().toStdString();
        // Each step is compared with the zoom just before its key, so the factors chain: after
        // Ctrl+Plus then Ctrl+Minus the zoom is 1.25 × 0.8 = 1 times the earlier one.
        EXPECT_NEAR(viewer_->Zoom(), zoom * step.zoomFactor, 1e-9)
            << step.key.toString().toStdString();
    }
}

TEST_F(PrintoutViewerTest, ToolbarAndTheWheelWithCtrlZoomAndTurnPages) {
    const double fitted = viewer_->Zoom();
    Trigger(Viewer::kZoomIn);
    EXPECT_NEAR(viewer_->Zoom(), fitted * 1.25, 1e-9);
    QWidget* pages = viewer_->findChild<QScrollArea*>(Viewer::kPages)->viewport();
    // A vertical delta of -120 is one wheel notch toward the user. With Ctrl held it zooms out one
    // step, taking 1.25 times the fitted zoom back to the fitted zoom.
    QWheelEvent wheel(QPointF(50, 50), pages->mapToGlobal(QPointF(50, 50)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pages, &wheel);
    EXPECT_NEAR(viewer_->Zoom(), fitted, 1e-9);
    Trigger(Viewer::kZoomIn);
    // Fit Width goes back to the opening zoom from any other zoom.
    Trigger(Viewer::kFitWidth);
    EXPECT_NEAR(viewer_->Zoom(), fitted, 1e-9);
    Trigger(Viewer::kNextPage);
    EXPECT_EQ(viewer_->CurrentPage(), 2);
    Trigger(Viewer::kPreviousPage);
    EXPECT_EQ(viewer_->CurrentPage(), 1);
}

TEST_F(PrintoutViewerTest, SaveAsPdfOffersTheTeamsFolderAndWritesThePages) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    // The answered name has no extension, and the file checked below is mine.pdf, so the viewer
    // adds .pdf itself.
    dialogs_.AnswerSaveFile(folder_.filePath(QStringLiteral("mine")));
    Trigger(Viewer::kSaveAsPdf);
    ASSERT_EQ(dialogs_.SaveFileDialogs().size(), 1u);
    EXPECT_EQ(
        dialogs_.SaveFileDialogs()[0],
        (SaveFileRequest{QStringLiteral("Save as PDF"), Folder() + QStringLiteral("Report3.B2.pdf"),
                         QStringLiteral("PDF files (*.pdf)")}));
    const QString saved = folder_.filePath(QStringLiteral("mine.pdf"));
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_EQ(PdfPageCount(saved), 3);
    // An empty message list means the save showed no error.
    EXPECT_TRUE(dialogs_.Messages().empty());
}

// The printout as the printer recorded it, its items and sections with it.
TEST(ViewerWorkbook, SaveAsSpreadsheetOffersTheTeamsFolderAndWritesTheSheets) {
    READS_BACK_ON_LINUX("Python's openpyxl");
    SilenceOffscreenPlatformNotes();
    RecordingDestination recording;
    {
        // The printout is recorded with a heading and then a named section, and the workbook below
        // gets one sheet, named after that section.
        const std::unique_ptr<PageDevice> device = recording.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.BeginHeading();
        printer.Print("    Period", std::int16_t{2});
        printer.BeginSection(QStringLiteral("Sales"));
        printer.Print("  Sales", FormatPicture(1234.5, "@@@@@@@@"));
        printer.EndDoc();
    }
    QTemporaryDir folder;
    FakeDialogs dialogs;
    RecordingDestination printer;
    // A second RecordingDestination serves as the viewer's printer, separate from the one that
    // recorded the printout.
    PrintoutViewer viewer({recording.Printout(), QStringLiteral("Report3.B2"), folder.path() + '/'},
                          dialogs, printer);
    dialogs.AnswerSaveFile(folder.filePath(QStringLiteral("mine")));
    QAction* save = viewer.findChild<QAction*>(Viewer::kSaveAsWorkbook);
    ASSERT_NE(save, nullptr);
    // The shortcut is read from the action itself, because the test triggers the action directly
    // and never presses the keys.
    EXPECT_EQ(save->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    save->trigger();

    ASSERT_EQ(dialogs.SaveFileDialogs().size(), 1u);
    EXPECT_EQ(dialogs.SaveFileDialogs()[0],
              (SaveFileRequest{QStringLiteral("Save as Spreadsheet"),
                               folder.filePath(QStringLiteral("Report3.B2.xlsx")),
                               QStringLiteral("Excel workbooks (*.xlsx)")}));
    const QString saved = folder.filePath(QStringLiteral("mine.xlsx"));
    EXPECT_EQ(WorkbookSheetNames(saved), QStringList{QStringLiteral("Sales")});
    // The expected lines lack the printed indents: "Period 2" from the heading and "Sales 1234.5"
    // from the section.
    EXPECT_EQ(WorkbookLines(saved), (QStringList{"Period 2", "Sales 1234.5"}));
    EXPECT_TRUE(dialogs.Messages().empty());
}

TEST_F(PrintoutViewerTest, SaveCancelledWritesNothingAndAFailureIsShown) {
    // An empty file name answers the save dialog as cancelled, and no file may appear in the
    // folder.
    dialogs_.AnswerSaveFile(QString());
    viewer_->SaveAsPdf();
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files), QStringList());

    // A path inside a folder that does not exist makes the write fail. The error message, answered
    // Ok beforehand, must start with error number 76, and the viewer must stay open.
    dialogs_.AnswerSaveFile(folder_.filePath(QStringLiteral("gone/mine.pdf")));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    viewer_->SaveAsPdf();
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 76")))
        << "the folder is missing: " << dialogs_.Messages()[0].text.toStdString();
    EXPECT_TRUE(viewer_->isVisible());
}

TEST_F(PrintoutViewerTest, PrintSendsThePrintoutWithTheDialogsChoices) {
    // Answering false cancels the printer dialog, so nothing reaches printer_.
    dialogs_.AnswerPrinter(false);
    viewer_->Print();
    EXPECT_TRUE(printer_.Printout().entries.empty()) << "a cancelled dialog prints nothing";

    PrinterSetup chosen;
    chosen.printerName = QStringLiteral("Office");
    chosen.copies = 2;
    dialogs_.AnswerPrinterChoices(chosen);
    Trigger(Viewer::kPrint);
    // Two dialogs were shown: the cancelled one and this one.
    EXPECT_EQ(dialogs_.PrinterDialogCount(), 2);
    EXPECT_EQ(printer_.Setup().printerName, QStringLiteral("Office"));
    EXPECT_EQ(printer_.Setup().copies, 2);
    // The document name comes from the viewer's name for the printout, not from the dialog.
    EXPECT_EQ(printer_.Setup().documentName, QStringLiteral("Report3.B2"));
    // The same entry count, 153 for ThreePages, shows the whole printout was sent; entry 1 is the
    // first Line, after the Font entry.
    ASSERT_EQ(printer_.Printout().entries.size(), ThreePages().entries.size());
    EXPECT_EQ(printer_.Printout().entries[1].text, QStringLiteral("    page 1 line 1"));
}

}  // namespace
