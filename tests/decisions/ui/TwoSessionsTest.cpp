/*
 * Checks that saving decisions over a file in the shared history folder asks first when another
 * run of the program wrote that file, and does not ask when this run wrote it. Teammate is a
 * second, independent instance with its own globals, dialogs, print destination and screens over
 * the same locations. It enters and saves company 1's decisions for industry A. The TwoSessions
 * fixture interleaves those saves with this run's screens and dates the teammate's file to a fixed
 * time so the question's wording can be predicted. It then compares the questions raised on each
 * side.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/ui/FrmMain.h"
#include "app/ui/ScreenRegistry.h"
#include "base/GlobalVariables.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"

namespace {

// A teammate's run of the program on another laptop, on the same folder: it
// enters company 1's decisions for industry A and saves them.
class Teammate {
public:
    // context_ binds the members declared above it, so those are built first; the screens are
    // registered once the context exists.
    explicit Teammate(const FixedLocations& locations)
        : context_{*globals_, dialogs_, screens_, destination_, locations} {
        RegisterScreens(screens_, context_);
    }

    // Unloads this instance's screens and runs their deferred deletions before its members are
    // destroyed.
    ~Teammate() {
        screens_.UnloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void SaveDecisions(int period, const QString& name) {
        SessionState& session = globals_->Session;
        session.Industry = QStringLiteral("A");
        session.Period = static_cast<std::int16_t>(period);
        session.CompanyNo = 1;
        // Saves into the same history folder the fixture's run uses, creating the folder if
        // needed.
        session.FileLocation = context_.locations.historyFolder;
        ASSERT_TRUE(QDir().mkpath(session.FileLocation));
        screens_.Show(ScreenId::Main);
        Click(ScreenId::Main, MainMenu::kEnterDecisions);
        auto* incident = Get<QComboBox>(ScreenId::Decision1, CorporateScreen::kIncident);
        incident->setCurrentIndex(incident->findText(QStringLiteral("B")));
        // setCurrentIndex does not emit activated, so the signal is raised by hand, as a user's
        // choice would raise it.
        emit incident->activated(incident->currentIndex());
        for (int i = 1; i <= kCorporate.size(); ++i) {
            Get<QLineEdit>(ScreenId::Decision1, CorporateScreen::Decision(i))
                ->setText(kCorporate[i - 1]);
        }
        Get<QLineEdit>(ScreenId::Decision1, CorporateScreen::kCompanyName)->setText(name);
        Click(ScreenId::Decision1, CorporateScreen::kNext);
        // Only SBU 1's price and the location are filled in, which the assertion below confirms is
        // enough for the save to go through.
        Get<QLineEdit>(ScreenId::Decision2, SbuScreen::Box(Sbu::Price, 1))
            ->setText(QStringLiteral("500"));
        Get<QLineEdit>(ScreenId::Decision2, SbuScreen::kLocation)->setText(QStringLiteral("1"));
        Click(ScreenId::Decision2, SbuScreen::kSave);
        // Runs the deletions that unloading queued, so the screens are gone before visibility is
        // checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Main)) << "the teammate's save went through";
    }

    const FakeDialogs& Dialogs() const { return dialogs_; }

private:
    // Looks up a control by name on a loaded screen and throws if either the screen or the control
    // is absent, so the test fails with the control's name rather than using a null pointer.
    template <typename Control>
    Control* Get(ScreenId id, const QString& name) {
        QWidget* screen = screens_.Loaded(id);
        auto* control = screen != nullptr ? screen->findChild<Control*>(name) : nullptr;
        if (control == nullptr) {
            throw std::runtime_error("no control " + name.toStdString());
        }
        return control;
    }

    void Click(ScreenId id, const QString& button) { Get<QPushButton>(id, button)->click(); }

    // The teammate's own globals, separate from those of the run under test.
    std::unique_ptr<GlobalVariables> globals_ = std::make_unique<GlobalVariables>();
    FakeDialogs dialogs_;
    RecordingPrintDestination destination_;
    Screens screens_{[] {}};
    AppContext context_;
};

// This run and a teammate's on one folder, both entering period 2.
class TwoSessions : public DecisionScreenFixture {
protected:
    // Leaves this run on the SBU screen with its entries in place but not yet saved.
    void TypeDecisionsThroughNext() {
        Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
        TypeCorporate(kCorporate);
        Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Ours"));
        Click(ScreenId::Decision1, CorporateScreen::kNext);
        TypeSbu(1, kSbu1);
        Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("4"));
    }

    // The teammate's file as last changed at a time that the question names.
    void DateTheirFile() {
        // Opening for Append leaves the contents unchanged while giving setFileTime an open file
        // to work on.
        QFile file(DecisionFilePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2026, 3, 14), QTime(10, 42, 5)),
                                     QFileDevice::FileModificationTime));
    }

    // The question expected on save: it names the file's native path and the fixed time set by
    // DateTheirFile, offers Yes and No buttons, and carries MessageAnswer::No as its last field.
    MessageBox ExpectedQuestion() const {
        return {QStringLiteral("The decision file ") +
                    QDir::toNativeSeparators(DecisionFilePath()) +
                    QStringLiteral(" was last changed on 3/14/26 at 10:42 AM, not by this "
                                   "session.\r\nReplace it with the decisions on "
                                   "this screen?\r\nAnswer No to stay here with your entries."),
                QStringLiteral("Replace the decision file?"), MessageIcon::None,
                MessageButtons::YesNo, MessageAnswer::No};
    }

    // Built after the base fixture, so context_.locations is already set when the teammate is
    // given it.
    Teammate teammate_{context_.locations};
};

TEST_F(TwoSessions, SavingOverAFileThatAppearedSinceTheScreensOpenedAsksFirst) {
    EnterDecisions(2);
    // No decision file exists when this run's screens open.
    ASSERT_FALSE(QFile::exists(DecisionFilePath()));
    TypeDecisionsThroughNext();
    // The teammate's save creates a file that this run has not seen.
    teammate_.SaveDecisions(2, QStringLiteral("Theirs"));
    DateTheirFile();
    const QByteArray theirs = ReadAll(DecisionFilePath());
    // The teammate's company name ends the file, which shows whose save it holds.
    ASSERT_TRUE(theirs.endsWith("\"Theirs\"\r\n"));

    // Answering No must keep this run on its screen with its entries and leave the teammate's file
    // unchanged byte for byte.
    dialogs_.AnswerMessage(MessageAnswer::No);
    Click(ScreenId::Decision2, SbuScreen::kSave);
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{ExpectedQuestion()});
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision2));
    EXPECT_EQ(Text(ScreenId::Decision2, SbuScreen::Box(1, 1)), QStringLiteral("500"));
    EXPECT_EQ(ReadAll(DecisionFilePath()), theirs);

    dialogs_.ClearRecord();
    // Answering Yes brings the same question once more, then replaces the file with this run's
    // decisions, which end in Ours.
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{ExpectedQuestion()});
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_TRUE(ReadAll(DecisionFilePath()).endsWith("\"Ours\"\r\n"));
    // The teammate's run raised no message of its own.
    EXPECT_TRUE(teammate_.Dialogs().Messages().empty());
}

TEST_F(TwoSessions, SavingOverAFileChangedSinceTheRunReadItAsksFirstButNotOverItsOwnSave) {
    // The file already exists before this run reads it through Correct decisions.
    teammate_.SaveDecisions(2, QStringLiteral("Theirs"));
    StartAtMenu(2);
    Click(ScreenId::Main, MainMenu::kCorrectDecisions);
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Decision1));
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Ours"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);

    // The teammate saves again after this run's read, so the file has changed since then and this
    // run's save asks first.
    teammate_.SaveDecisions(2, QStringLiteral("Theirs again"));
    DateTheirFile();
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_EQ(dialogs_.Messages(), std::vector<MessageBox>{ExpectedQuestion()});
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));

    // This run's own save is replaced without a question.
    dialogs_.ClearRecord();
    // This run now wrote the file last, so a second save replaces it without asking; the 510 typed
    // for SBU 1's price turns up on a line of its own.
    Click(ScreenId::Main, MainMenu::kEnterDecisions);
    TypeDecisionsThroughNext();
    Type(ScreenId::Decision2, SbuScreen::Box(1, 1), QStringLiteral("510"));
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    EXPECT_TRUE(dialogs_.Messages().empty());
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    EXPECT_TRUE(ReadAll(DecisionFilePath()).contains("\r\n 510 \r\n"));
}

}  // namespace
