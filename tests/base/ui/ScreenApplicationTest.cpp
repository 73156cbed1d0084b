/*
 * Checks that exceptions escaping Qt handlers reach the application's failure reporting, and do
 * not end the program. Each row throws one kind of exception and gives the message box and
 * navigator calls its report must produce. The same row drives a slot wrapped by Reporting and a
 * widget event handler that only the application's net stands under. Each test points the running
 * ScreenApplication at fake dialogs and a recording navigator, queues one Ok answer per expected
 * box, and triggers the throw. It then detaches with ReportNowhere before checking what was
 * recorded.
 */
#include <QCoreApplication>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Failure.h"
#include "base/ui/ScreenApplication.h"
#include "support/FakeDialogs.h"
#include "support/RecordingNavigator.h"

namespace {

// raise throws the exception under test. box is the message one report must show. afterwards lists
// the navigator calls one report must make, empty when the report moves to no other screen.
struct EscapeRow {
    const char* name;
    std::function<void()> raise;
    MessageBox box;
    QStringList afterwards;
};

// Builds the box for failures shown with their number: number 9 with "Subscript out of range"
// gives the text "Error Number: 9", CRLF, then the description, under the given title.
MessageBox ErrorBox(const char* title, int number, const QString& description) {
    return {QStringLiteral("Error Number: %1\r\n").arg(number) + description,
            QString::fromLatin1(title), MessageIcon::Error, MessageButtons::Ok};
}

class EscapingHandler : public testing::TestWithParam<EscapeRow> {};

// Throws from the widget's own event handler, which only the application's
// net stands under.
class ThrowingWidget : public QWidget {
public:
    // QEvent::User is the first event type set aside for applications, so no Qt event arrives with
    // it.
    static constexpr QEvent::Type kThrow = QEvent::User;

protected:
    bool event(QEvent* event) override {
        if (event->type() == kThrow) {
            // GetParam is static in googletest's parameter interface, so the widget can reach the
            // running row without holding the fixture.
            EscapingHandler::GetParam().raise();
        }
        return QWidget::event(event);
    }
};

// A slot that throws, pressed as the user presses it: the error routine
// shows the failure, the program goes on and the button works again.
TEST_P(EscapingHandler, FromASlotIsReportedAndTheScreenStaysUsable) {
    // The program's test main must have made a ScreenApplication; the cast gives null for any
    // other application, and the test stops there.
    auto* app = dynamic_cast<ScreenApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    FakeDialogs dialogs;
    RecordingNavigator navigator;
    app->ReportFailuresTo(dialogs, navigator);

    QWidget screen;
    auto* button = new QPushButton(QStringLiteral("NEXT"), &screen);
    int presses = 0;
    // The slot is wrapped by Reporting, so the throw is meant to be caught and reported there, and
    // the click handling then carries on.
    QObject::connect(button, &QPushButton::clicked, &screen, Reporting([&presses] {
                         ++presses;
                         GetParam().raise();
                     }));
    screen.show();
    // One Ok answer is queued per press, before the clicks, because each report shows its box
    // while the press is being handled.
    dialogs.AnswerMessage(MessageAnswer::Ok);
    dialogs.AnswerMessage(MessageAnswer::Ok);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    // Detaches the fakes, which are destroyed at the end of this test, so no later report reaches
    // them.
    app->ReportNowhere();

    EXPECT_EQ(presses, 2);
    EXPECT_EQ(dialogs.Messages(), (std::vector<MessageBox>{GetParam().box, GetParam().box}));
    // Two presses give the row's calls twice in a row, in order.
    EXPECT_EQ(navigator.calls, GetParam().afterwards + GetParam().afterwards);
    EXPECT_TRUE(button->isEnabled());
    // The button must be enabled and not held down, so the throw left it ready to press again.
    EXPECT_FALSE(button->isDown());
}

TEST_P(EscapingHandler, FromAnEventHandlerIsCaughtByTheNet) {
    auto* app = dynamic_cast<ScreenApplication*>(QCoreApplication::instance());
    ASSERT_NE(app, nullptr);
    FakeDialogs dialogs;
    RecordingNavigator navigator;
    app->ReportFailuresTo(dialogs, navigator);

    ThrowingWidget screen;
    dialogs.AnswerMessage(MessageAnswer::Ok);
    QEvent event(ThrowingWidget::kThrow);
    // sendEvent must return false: the net catches the throw, and the event then counts as not
    // handled.
    EXPECT_FALSE(QCoreApplication::sendEvent(&screen, &event));
    app->ReportNowhere();

    EXPECT_EQ(dialogs.Messages(), std::vector<MessageBox>{GetParam().box});
    EXPECT_EQ(navigator.calls, GetParam().afterwards);
}

// A Failure keeps its own number, std::bad_alloc becomes 7 and any other std exception 51 with
// "Internal error: " before its message. Number 53 alone gets a fuller text, the title "Error" and
// two navigator calls.
INSTANTIATE_TEST_SUITE_P(
    Exceptions, EscapingHandler,
    testing::Values(
        EscapeRow{"SubscriptOutOfRange",
                  [] { throw Failure(9, QStringLiteral("Subscript out of range")); },
                  ErrorBox("Unknown Error", 9, QStringLiteral("Subscript out of range")),
                  {}},
        EscapeRow{"FileNotFound",
                  [] { throw Failure(53, QStringLiteral("File not found: Team3.B2")); },
                  MessageBox{QStringLiteral("Error Number: 53\r\nFile not found: Team3.B2\r\n"
                                            "Make sure the file is in the correct location."),
                             QStringLiteral("Error"), MessageIcon::Error, MessageButtons::Ok},
                  {QStringLiteral("HideMainMenu"), QStringLiteral("ShowConfigFiles")}},
        EscapeRow{"OutOfMemory",
                  [] { throw std::bad_alloc(); },
                  ErrorBox("Unknown Error", 7, QStringLiteral("Out of memory")),
                  {}},
        EscapeRow{"OtherException",
                  [] { throw std::logic_error("no such cell"); },
                  ErrorBox("Unknown Error", 51, QStringLiteral("Internal error: no such cell")),
                  {}}),
    [](const testing::TestParamInfo<EscapeRow>& info) { return std::string(info.param.name); });

}  // namespace
