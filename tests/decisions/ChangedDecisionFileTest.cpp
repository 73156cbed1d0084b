/*
 * Tests the question asked before saving over a decision file that changed outside the run. The
 * fixture points the session at a fresh folder for company 1, industry A, period 2. Question asks
 * ReplaceChangedFileQuestion with the run's record of decision files seen and the file's path.
 * SaveElsewhere plays another session writing the file with a chosen change time. The cases check
 * when a question must appear and when it must not.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <optional>

#include "base/GlobalVariables.h"
#include "decisions/ChangedDecisionFile.h"
#include "decisions/DecisionFile.h"
#include "support/FakeDialogs.h"

namespace {

// The decision file of company 1 of industry A in period 2, and what the run
// has seen of it.
class ChangedDecisionFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        globals_->Session.FileLocation = folder_.path() + QLatin1Char('/');
        globals_->Session.Industry = QStringLiteral("A");
        globals_->Session.Period = 2;
        globals_->Session.CompanyNo = 1;
    }

    QString Path() const { return DecisionFile(globals_->Session); }

    std::optional<MessageBox> Question() const {
        return ReplaceChangedFileQuestion(globals_->DecisionFilesSeen, Path());
    }

    // Another session saves bytes, the file then showing modified as its change.
    void SaveElsewhere(const QByteArray& bytes, const QDateTime& modified) const {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        ASSERT_TRUE(file.flush());
        // Flushed before the time is set, so that no write left in the buffer lands after
        // setFileTime and moves the change time again.
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }

    QDateTime Modified() const {
        QFile file(Path());
        return file.fileTime(QFileDevice::FileModificationTime);
    }

    QTemporaryDir folder_;
    std::unique_ptr<GlobalVariables> globals_ = std::make_unique<GlobalVariables>();
};

TEST_F(ChangedDecisionFile, NoFileToReplaceAsksNothing) {
    EXPECT_EQ(Question(), std::nullopt);
}

TEST_F(ChangedDecisionFile, AFileTheRunNeverSawIsNamedWithWhenItChanged) {
    // The expected text gives the change time as month/day/two-digit year with a 12-hour clock and
    // AM/PM. The box defaults to No, so Enter keeps the user on the screen.
    SaveElsewhere("a teammate's decisions\r\n", QDateTime(QDate(2026, 3, 14), QTime(10, 42, 5)));
    const MessageBox expected{
        QStringLiteral("The decision file ") + QDir::toNativeSeparators(Path()) +
            QStringLiteral(" was last changed on 3/14/26 at 10:42 AM, not by this "
                           "session.\r\nReplace it with the decisions on this screen?\r\nAnswer "
                           "No to stay here with your entries."),
        QStringLiteral("Replace the decision file?"), MessageIcon::None, MessageButtons::YesNo,
        MessageAnswer::No};
    EXPECT_EQ(Question(), expected);
}

// Saves within one second on a memory stick carry the same change time: the
// bytes tell them apart. The same bytes saved again lose nothing.
TEST_F(ChangedDecisionFile, AsksWhenTheBytesDifferFromWhatTheRunLastWroteOrRead) {
    // The run's own save is recorded among the files seen, so no question follows.
    WriteDecisionFile(*globals_, 1);
    EXPECT_EQ(Question(), std::nullopt) << "the run's own save";

    auto teammate = std::make_unique<GlobalVariables>();
    teammate->Session = globals_->Session;
    teammate->Decisions.CorpDecisions(Corp::BankLoan, 1) = 7;
    const QByteArray theirs = DecisionFileBytes(*teammate, 1);
    // Equal sizes make sure only the content tells the two saves apart.
    ASSERT_EQ(theirs.size(), DecisionFileBytes(*globals_, 1).size());
    // Reusing the current change time leaves the bytes as the only difference.
    SaveElsewhere(theirs, Modified());
    EXPECT_NE(Question(), std::nullopt) << "same size and time, other bytes";

    std::int16_t company = 1;
    // Reading records the teammate's bytes as seen, so saving over them no longer asks.
    ReadDecisionFile(*globals_, company);
    EXPECT_EQ(Question(), std::nullopt) << "the run has read the teammate's save";

    // A newer change time with the bytes the run has seen must not ask: the time alone does not
    // count.
    SaveElsewhere(theirs, Modified().addSecs(3600));
    EXPECT_EQ(Question(), std::nullopt) << "saved again unchanged";
}

}  // namespace
