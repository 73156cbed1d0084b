/*
 * Checks a TypedBox limited to six characters. Text the program puts in through SetText is kept
 * whole even when it is longer. Typing and pasting may add only up to the limit, though they may
 * still shorten or replace the text. Each EditRow sets the starting text and selection, performs
 * one action and gives the text that must remain.
 */
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include "decisions/ui/TypedBox.h"
#include "support/ui/OffscreenNotes.h"

namespace {

// A value that a correction puts back, longer than its six-character box.
const char* const kCorrected = "0.100000001490116";

// UndoThenType presses Backspace, then Ctrl+Z, then types the keys.
enum class Action { Type, Paste, Backspace, UndoThenType };

struct EditRow {
    const char* name;
    const char* before;  // put in by the program
    int selectFrom;      // -1: the caret at the end
    int selectLength;
    Action action;
    const char* keys;  // typed or pasted
    const char* after;
};

class SixCharacterBox : public testing::TestWithParam<EditRow> {};

TEST_P(SixCharacterBox, LimitsWhatTheUserAddsAndKeepsWhatTheProgramPutIn) {
    SilenceOffscreenPlatformNotes();
    const EditRow& row = GetParam();
    QWidget screen;
    TypedBox box(QStringLiteral("box"), QRect(0, 0, 1500, 285), 6, &screen);
    box.SetText(QString::fromLatin1(row.before));
    ASSERT_EQ(box.text(), QString::fromLatin1(row.before)) << "kept whole";
    if (row.selectFrom < 0) {
        // Moves the caret to the end without selecting anything.
        box.end(false);
    } else {
        box.setSelection(row.selectFrom, row.selectLength);
    }
    const QString keys = QString::fromLatin1(row.keys);
    switch (row.action) {
        case Action::Type:
            QTest::keyClicks(&box, keys);
            break;
        case Action::Paste:
            QApplication::clipboard()->setText(keys);
            QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
            break;
        case Action::Backspace:
            QTest::keyClick(&box, Qt::Key_Backspace);
            break;
        case Action::UndoThenType:
            QTest::keyClick(&box, Qt::Key_Backspace);
            QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClicks(&box, keys);
            break;
    }
    EXPECT_EQ(box.text(), QString::fromLatin1(row.after));
}

// Pasting over a selection counts the room the selection frees: in 123 with the 2 selected, six
// minus the two kept characters leaves four places, so abcdef is cut to abcd and gives 1abcd3.
// After a backspace the corrected value is 16 characters, still above six, so nothing typed
// afterwards gets in.
INSTANTIATE_TEST_SUITE_P(
    Edits, SixCharacterBox,
    testing::Values(
        EditRow{"TypingStopsAtTheLength", "", -1, 0, Action::Type, "1234567", "123456"},
        EditRow{"CorrectedValueIsNotExtended", kCorrected, -1, 0, Action::Type, "5", kCorrected},
        EditRow{"NorTypedIntoAtTheStart", kCorrected, 0, 0, Action::Type, "5", kCorrected},
        EditRow{"NorOverOneOfItsDigits", kCorrected, 3, 1, Action::Type, "5", kCorrected},
        EditRow{"CorrectedValueCanBeShortened", kCorrected, -1, 0, Action::Backspace, "",
                "0.10000000149011"},
        EditRow{"CorrectedValueCanBeTypedOver", kCorrected, 0, 17, Action::Type, "12", "12"},
        EditRow{"AnUndoneDeletionLetsNothingIn", kCorrected, -1, 0, Action::UndoThenType, "5",
                "0.10000000149011"},
        EditRow{"PasteIsCutToTheRoomLeft", "123", -1, 0, Action::Paste, "456789", "123456"},
        EditRow{"PasteOverASelectionIsCut", "123", 1, 1, Action::Paste, "abcdef", "1abcd3"},
        EditRow{"PasteIntoAFullBoxAddsNothing", "123456", -1, 0, Action::Paste, "7", "123456"},
        EditRow{"PasteIntoACorrectedValueAddsNothing", kCorrected, -1, 0, Action::Paste, "9",
                kCorrected},
        EditRow{"PasteThatFitsIsWhole", "1", 0, 1, Action::Paste, "-2.5", "-2.5"}),
    [](const testing::TestParamInfo<EditRow>& info) { return info.param.name; });

}  // namespace
