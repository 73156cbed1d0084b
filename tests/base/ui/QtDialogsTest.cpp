/*
 * Drives the real Qt dialogs that QtDialogs opens, acting on each one from inside its own modal
 * event loop. WhenModal queues a zero-delay timer before the call that opens the dialog. When that
 * call's modal loop runs, the timer finds the active modal widget and hands it to the test's
 * action. The action reads what is shown, presses keys or buttons, and closes the dialog so the
 * call can return. The test then checks the answer, font or printer setup the call gave back; the
 * printer dialog cases build only on Linux.
 */
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFocusFrame>
#include <QFontDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "base/Failure.h"
#include "base/ui/QtDialogs.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"
#include "support/ui/OffscreenNotes.h"

#ifdef Q_OS_LINUX
#include "support/ui/CupsServer.h"
#endif

namespace {

// Runs act on the modal dialog once it is up, from inside its event loop.
void WhenModal(std::function<void(QWidget&)> act) {
    SilenceOffscreenPlatformNotes();
    // A zero-delay timer fires only once control reaches an event loop, which here is the dialog's
    // own modal loop. So WhenModal must be called before the call that opens the dialog; called
    // after it, the timer would fire only once that call had already returned.
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// Gives null when the dialog is not a QMessageBox or has no such button; every caller clicks the
// result at once, so each relies on the box having that button.
QAbstractButton* ButtonOf(QWidget& dialog, QMessageBox::StandardButton which) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    return box ? box->button(which) : nullptr;
}

// Esc must leave a Yes/No box open, so the action answers No by its button to let ShowMessage
// return. The CRLF in the given text must reach the box as a single line feed.
TEST(QtDialogs, EscDoesNotAnswerAYesNoBox) {
    QtDialogs dialogs;
    bool stillOpenAfterEsc = false;
    QString shownText;
    QString shownTitle;
    QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
    WhenModal([&](QWidget& dialog) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Read straight after the key: QTest::keyClick delivers it synchronously, so a box that
        // Esc closed would already be hidden here.
        stillOpenAfterEsc = dialog.isVisible();
        auto& box = static_cast<QMessageBox&>(dialog);
        shownText = box.text();
        shownTitle = box.windowTitle();
        shownIcon = box.icon();
        ButtonOf(dialog, QMessageBox::No)->click();
    });
    const MessageAnswer answer =
        dialogs.ShowMessage({QStringLiteral("File: \r\nContinue ?"), QStringLiteral("ERROR"),
                             MessageIcon::Error, MessageButtons::YesNo});
    EXPECT_EQ(answer, MessageAnswer::No);
    EXPECT_TRUE(stillOpenAfterEsc);
    EXPECT_EQ(shownText, QStringLiteral("File: \nContinue ?"));
    EXPECT_EQ(shownTitle, QStringLiteral("ERROR"));
    EXPECT_EQ(shownIcon, QMessageBox::Critical);
}

// The keys that answer a Yes/No box: Enter gives its default answer; Esc
// gives No where that is the default, and nothing where Yes is.
struct KeyAnswerRow {
    const char* name;
    // The button the box starts with as its default.
    MessageAnswer defaultAnswer;
    Qt::Key key;
    // What ShowMessage must return after the key.
    MessageAnswer answer;
};

class YesNoKeys : public testing::TestWithParam<KeyAnswerRow> {};

// If the key leaves the box open, the action clicks Yes. A row expecting No then fails on its
// answer as well as on closedByKey, while EnterYes fails only on closedByKey.
TEST_P(YesNoKeys, AnswerByTheDefault) {
    const KeyAnswerRow& row = GetParam();
    QtDialogs dialogs;
    bool closedByKey = false;
    WhenModal([&](QWidget& dialog) {
        QTest::keyClick(&dialog, row.key);
        closedByKey = !dialog.isVisible();
        if (!closedByKey) {
            ButtonOf(dialog, QMessageBox::Yes)->click();
        }
    });
    // The fifth member sets the box's default answer; the other boxes in this file leave it out.
    MessageBox box{QStringLiteral("Return to the menu without saving them?"),
                   QStringLiteral("Decisions not saved"), MessageIcon::None, MessageButtons::YesNo,
                   row.defaultAnswer};
    EXPECT_EQ(dialogs.ShowMessage(box), row.answer);
    EXPECT_TRUE(closedByKey);
}

// The row names become the generated test names, e.g. Keys/YesNoKeys.AnswerByTheDefault/EscNo. No
// row pairs Esc with a Yes default, for which the comment above says Esc gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, YesNoKeys,
    testing::Values(KeyAnswerRow{"EnterYes", MessageAnswer::Yes, Qt::Key_Return,
                                 MessageAnswer::Yes},
                    KeyAnswerRow{"EnterNo", MessageAnswer::No, Qt::Key_Return, MessageAnswer::No},
                    KeyAnswerRow{"EscNo", MessageAnswer::No, Qt::Key_Escape, MessageAnswer::No}),
    [](const testing::TestParamInfo<KeyAnswerRow>& info) { return info.param.name; });

// Waits until the box is the active window so a focus widget exists, then takes the visible focus
// frame that tracks that widget. The ring must lie wholly inside its parent's rectangle, so no
// side of it is cut off.
TEST(QtDialogs, TheFocusRingAroundTheButtonsIsWhole) {
    QtDialogs dialogs;
    QRect ring;
    QRect room;
    WhenModal([&](QWidget& dialog) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        for (const QFocusFrame* frame : dialog.findChildren<QFocusFrame*>()) {
            if (frame->isVisible() && frame->widget() == QApplication::focusWidget()) {
                ring = frame->geometry();
                room = frame->parentWidget()->rect();
            }
        }
        ButtonOf(dialog, QMessageBox::No)->click();
    });
    dialogs.ShowMessage({QStringLiteral("Continue ?"), QStringLiteral("ERROR"), MessageIcon::Error,
                         MessageButtons::YesNo});
    // Asserted first so that finding no frame reports itself, instead of surfacing only as a
    // failed containment check.
    ASSERT_FALSE(ring.isEmpty()) << "a ring stands around the focused button";
    EXPECT_TRUE(room.contains(ring));
}

// A box given an empty title must show the program's title, and an Ok-only box must close on Esc
// with Ok as its answer.
TEST(QtDialogs, AnOkBoxClosesWithEscAndTakesTheProgramTitleWhenItHasNone) {
    QtDialogs dialogs;
    QString shownTitle;
    QString spokenName;
    QString spokenDescription;
    // Starts at Critical, not NoIcon, so the icon check fails unless the action really read NoIcon
    // from the box.
    QMessageBox::Icon shownIcon = QMessageBox::Critical;
    WhenModal([&](QWidget& dialog) {
        shownTitle = dialog.windowTitle();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&dialog);
        spokenName = spoken->text(QAccessible::Name);
        spokenDescription = spoken->text(QAccessible::Description);
        shownIcon = static_cast<QMessageBox&>(dialog).icon();
        // Esc comes last, after everything was read, because it closes the box.
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.ShowMessage({QStringLiteral("Printing aborted"), QString(), MessageIcon::None,
                                   MessageButtons::Ok}),
              MessageAnswer::Ok);
    EXPECT_EQ(shownTitle, QStringLiteral("Brav4Student"));
    // Assistive technology announces the box by its title and its text.
    EXPECT_EQ(spokenName, QStringLiteral("Brav4Student"));
    EXPECT_EQ(spokenDescription, QStringLiteral("Printing aborted"));
    EXPECT_EQ(shownIcon, QMessageBox::NoIcon);
}

// Cancelled, or accepted as it was preset, the font dialog gives the preset
// name and size, even when the named font is shown by its stand-in.
class FontDialogClosed : public testing::TestWithParam<bool> {};

// The dialog is accepted or rejected untouched, and both ways must give back the preset name and
// size passed to ShowFontDialog.
TEST_P(FontDialogClosed, GivesThePreset) {
    const bool accept = GetParam();
    QtDialogs dialogs;
    WhenModal([accept](QWidget& dialog) {
        auto& fontDialog = static_cast<QFontDialog&>(dialog);
        accept ? fontDialog.accept() : fontDialog.reject();
    });
    const FontChoice choice = dialogs.ShowFontDialog(QStringLiteral("Courier New"), 10);
    EXPECT_EQ(choice.name, QStringLiteral("Courier New"));
    EXPECT_DOUBLE_EQ(choice.size, 10);
}

// true names the case AcceptedUnchanged, false names it Cancelled.
INSTANTIATE_TEST_SUITE_P(Closing, FontDialogClosed, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "AcceptedUnchanged" : "Cancelled";
                         });

// A font and size set in the dialog before it is accepted must replace the preset.
TEST(QtDialogs, FontDialogGivesTheChosenFont) {
    QtDialogs dialogs;
    WhenModal([](QWidget& dialog) {
        auto& fontDialog = static_cast<QFontDialog&>(dialog);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(12);
        fontDialog.setCurrentFont(chosen);
        fontDialog.accept();
    });
    const FontChoice choice = dialogs.ShowFontDialog(QStringLiteral("Courier New"), 10);
    EXPECT_EQ(choice.name, QStringLiteral("DejaVu Sans"));
    EXPECT_DOUBLE_EQ(choice.size, 12);
}

// Qt's own printer dialog, over the run's own CUPS scheduler; Windows shows
// the system's printer dialog.
#ifdef Q_OS_LINUX
TEST(QtDialogs, CancelledPrinterDialogLeavesTheSetup) {
    // Rejecting must return false and leave the caller's setup as it was: copies stays at the 2
    // set beforehand and no printer name is filled in.
    QtDialogs dialogs;
    WhenModal([](QWidget& dialog) { static_cast<QDialog&>(dialog).reject(); });
    PrinterSetup setup;
    setup.copies = 2;
    EXPECT_FALSE(dialogs.ShowPrinterDialog(setup));
    EXPECT_EQ(setup.copies, 2);
    EXPECT_EQ(setup.printerName, QString());
}

// The dialog as a user leaves it: "Print to File" chosen, a file named, two
// copies of pages 2 to 3 on A4 turned sideways.
TEST(QtDialogs, PrintToFileIsTheFileNotTheDefaultPrinter) {
    QtDialogs dialogs;
    // The temporary folder and the chosen file inside it are removed when the test ends.
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("chosen.pdf"));
    QStringList offered;
    WhenModal([&](QWidget& dialog) {
        auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        ASSERT_NE(printers, nullptr);
        // Every entry offered is recorded so that a failing check after the call can print the
        // whole list.
        for (int at = 0; at < printers->count(); ++at) {
            offered << printers->itemText(at);
        }
        // The last entry is taken as the file choice; the check after the call confirms from the
        // recorded texts that it was Print to File.
        printers->setCurrentIndex(printers->count() - 1);
        dialog.findChild<QLineEdit*>(QStringLiteral("filename"))->setText(file);
        dialog.findChild<QSpinBox*>(QStringLiteral("copies"))->setValue(2);
        // The range radio button is checked first so that the from and to values count as a page
        // range.
        dialog.findChild<QRadioButton*>(QStringLiteral("printRange"))->setChecked(true);
        dialog.findChild<QSpinBox*>(QStringLiteral("from"))->setValue(2);
        dialog.findChild<QSpinBox*>(QStringLiteral("to"))->setValue(3);
        auto& printDialog = static_cast<QPrintDialog&>(dialog);
        printDialog.printer()->setPageSize(QPageSize(QPageSize::A4));
        printDialog.printer()->setPageOrientation(QPageLayout::Landscape);
        // Only a page range is offered, not the selection or the current page.
        EXPECT_FALSE(printDialog.testOption(QAbstractPrintDialog::PrintSelection));
        EXPECT_FALSE(printDialog.testOption(QAbstractPrintDialog::PrintCurrentPage));
        printDialog.accept();
    });
    PrinterSetup setup;
    ASSERT_TRUE(dialogs.ShowPrinterDialog(setup));
    EXPECT_TRUE(offered.last().contains(QStringLiteral("Print to File")))
        << offered.join(',').toStdString();
    EXPECT_EQ(setup.outputFile, file);
    // Printing to a file must leave the printer name empty, not name the default printer.
    EXPECT_EQ(setup.printerName, QString());
    EXPECT_EQ(setup.copies, 2);
    EXPECT_EQ(setup.firstPage, 2);
    EXPECT_EQ(setup.lastPage, 3);
    ASSERT_TRUE(setup.paper.has_value());
    // Compared in points: the setup's paper size must equal the A4 size in points as QPageSize
    // reports it.
    EXPECT_EQ(setup.paper->size, QPageSize(QPageSize::A4).size(QPageSize::Point));
    EXPECT_TRUE(setup.paper->landscape);
}

// The print system is asked before Qt lists its printers, which would wait
// for ever on a scheduler that never answers.
TEST(QtDialogs, PrinterDialogOverASilentPrintSystemIsDeviceUnavailable) {
    // silent stays alive to the end of the test, so the print system stays silent for the whole
    // call, and the call must raise DeviceUnavailable instead of waiting.
    const SilentPrintScheduler silent;
    QtDialogs dialogs;
    PrinterSetup setup;
    EXPECT_EQ(FailureNumberOf([&] { dialogs.ShowPrinterDialog(setup); }),
              FailureNumber::DeviceUnavailable);
}
#else
// On other systems a skipped test stands for the printer dialog cases and gives the reason.
SKIPPED_WITHOUT_LINUX(QtDialogsPrinterDialog, "Qt's own printer dialog and a CUPS scheduler")
#endif

}  // namespace
