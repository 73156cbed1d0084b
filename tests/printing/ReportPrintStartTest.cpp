/*
 * Tests the prompt and dialogs that start a report printout, through FakeDialogs, which hands out
 * queued answers in the order the dialogs come and records each message, font dialog and printer
 * dialog shown. Yes prints at once in Courier New 10 with one copy and opens no other dialog. No
 * opens a font dialog preset to Courier New 10, then the printer dialog, whose copy count is kept.
 * A chosen size is rounded half to even, a blank font name stops with an error message before the
 * printer dialog, and a cancelled printer dialog raises failure 3255.
 */
#include <gtest/gtest.h>

#include "base/Failure.h"
#include "printing/ReportPrintStart.h"
#include "support/FakeDialogs.h"
#include "support/RaisedFailure.h"

namespace {

// The message every run shows first, whichever answer it then gets.
const MessageBox kPrompt{
    QStringLiteral("CLICK YES TO PRINT. To set copies, font, or printer, Select No."),
    QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"), MessageIcon::None, MessageButtons::YesNo};
// Shown when the font dialog returns a blank name; the run queues an Ok answer for it.
const MessageBox kMissingFont{QStringLiteral("Fontname or Fontsize are missing. Cannot Print."),
                              QStringLiteral("Brav4Student"), MessageIcon::Error,
                              MessageButtons::Ok};
const QString kCourierNew = QStringLiteral("Courier New");

TEST(ReportPrintStart, YesPrintsAtOnceInCourierNewTen) {
    FakeDialogs dialogs;
    // Only the prompt is answered, so any further dialog the code opened would be visible in the
    // checks below.
    dialogs.AnswerMessage(MessageAnswer::Yes);
    const std::optional<ReportPrintChoice> choice = RunReportPrintStart(dialogs);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fontName, kCourierNew);
    EXPECT_EQ(choice->fontSize, 10);
    EXPECT_EQ(choice->setup.copies, 1);
    EXPECT_EQ(dialogs.Messages(), std::vector<MessageBox>{kPrompt});
    EXPECT_TRUE(dialogs.FontDialogs().empty());
    EXPECT_EQ(dialogs.PrinterDialogCount(), 0);
}

TEST(ReportPrintStart, NoWithTheFontUnchangedPrintsInCourierNewTenAfterThePrinterDialog) {
    FakeDialogs dialogs;
    dialogs.AnswerMessage(MessageAnswer::No);
    dialogs.AnswerFontUnchanged();
    // Accepted with 3 copies, so a copies value of 3 can only have come from this dialog.
    dialogs.AnswerPrinter(true, 3);
    const std::optional<ReportPrintChoice> choice = RunReportPrintStart(dialogs);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->fontName, kCourierNew);
    EXPECT_EQ(choice->fontSize, 10);
    EXPECT_EQ(choice->setup.copies, 3);
    // The font dialog opens once, preset to the defaults that Yes would have printed with.
    ASSERT_EQ(dialogs.FontDialogs().size(), 1u);
    EXPECT_EQ(dialogs.FontDialogs()[0].name, kCourierNew);
    EXPECT_EQ(dialogs.FontDialogs()[0].size, 10);
    EXPECT_EQ(dialogs.PrinterDialogCount(), 1);
    EXPECT_EQ(dialogs.Messages(), std::vector<MessageBox>{kPrompt});
}

struct FontRow {
    double chosen;
    std::int16_t printed;
};

TEST(ReportPrintStart, ChosenSizeIsRoundedHalfToEven) {
    // 10.5 goes down to 10 and 11.5 up to 12, so ties go to the even size rather than always up; a
    // whole size such as 9 is kept as it is.
    for (const FontRow row : {FontRow{10.5, 10}, FontRow{11.5, 12}, FontRow{9, 9}}) {
        FakeDialogs dialogs;
        dialogs.AnswerMessage(MessageAnswer::No);
        dialogs.AnswerFont({QStringLiteral("Liberation Mono"), row.chosen});
        dialogs.AnswerPrinter(true);
        const std::optional<ReportPrintChoice> choice = RunReportPrintStart(dialogs);
        ASSERT_TRUE(choice) << row.chosen;
        EXPECT_EQ(choice->fontName, QStringLiteral("Liberation Mono"));
        EXPECT_EQ(choice->fontSize, row.printed) << row.chosen;
    }
}

TEST(ReportPrintStart, BlankFontNameStopsWithItsMessageAndNoPrinterDialog) {
    // A null name and an all-blank name both count as missing.
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        FakeDialogs dialogs;
        dialogs.AnswerMessage(MessageAnswer::No);
        dialogs.AnswerFont({name, 10});
        // This second message answer is used by the missing-font box.
        dialogs.AnswerMessage(MessageAnswer::Ok);
        // No value means nothing is printed, and the printer dialog is never reached.
        EXPECT_FALSE(RunReportPrintStart(dialogs));
        EXPECT_EQ(dialogs.Messages(), (std::vector<MessageBox>{kPrompt, kMissingFont}));
        EXPECT_EQ(dialogs.PrinterDialogCount(), 0);
    }
}

TEST(ReportPrintStart, CancelledPrinterDialogIsPrintingAborted) {
    FakeDialogs dialogs;
    dialogs.AnswerMessage(MessageAnswer::No);
    dialogs.AnswerFontUnchanged();
    dialogs.AnswerPrinter(false);
    // A cancelled printer dialog raises a failure rather than returning an empty choice, and
    // FailureRaisedBy catches it for the checks.
    const RaisedFailure failure = FailureRaisedBy([&] { RunReportPrintStart(dialogs); });
    EXPECT_EQ(failure.number, 3255);
    EXPECT_EQ(failure.description, QStringLiteral("Printing aborted"));
}

}  // namespace
