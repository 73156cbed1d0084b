/*
 * Checks that last period's decisions are read from the file one period back in the session's
 * folder into a LastPeriodDecisions value of their own. The running session and decision record
 * must stay untouched by that read. A missing file must raise failure 53, give std::nullopt from
 * the non-raising variant, and build an error box naming the file in native separators.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "decisions/LastPeriodDecisions.h"
#include "support/RaisedFailure.h"

namespace {

// Company 12 of industry Z in period 10, last period's file beside this one's.
class LastPeriod : public testing::Test {
protected:
    // FileLocation ends in a slash so the file name is appended directly: folder, industry Z,
    // period 10 and company 12 lead to <folder>/Team12.Z9, one period back.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        SessionState& session = globals_->Session;
        session.FileLocation = folder_.path() + QLatin1Char('/');
        session.Industry = QStringLiteral("Z");
        session.Period = 10;
        session.CompanyNo = 12;
    }

    QTemporaryDir folder_;
    std::unique_ptr<GlobalVariables> globals_ = std::make_unique<GlobalVariables>();
};

TEST_F(LastPeriod, IsReadFromThePeriodBeforeIntoARecordOfItsOwn) {
    // A separate set of globals at period 9 writes the file that the period-10 session looks back
    // to, so the fixture's own globals stay empty.
    auto period9 = std::make_unique<GlobalVariables>();
    period9->Session = globals_->Session;
    period9->Session.Period = 9;
    period9->Decisions.CorpDecisions(Corp::BankLoan, 12) = 1500;
    period9->Decisions.CorpDecisions(Corp::SbuBeingSold, 12) = 2;
    period9->Decisions.SbuDecisions(Sbu::HumanResourceDevelopment, 4, 12) = 2.5;
    period9->Decisions.SbuDecisions(Sbu::PlantLocation, 1, 12) = 4;
    period9->Decisions.CompanyNames(12) = QStringLiteral("Smith, Jones and Co");
    WriteDecisionFile(*period9, 12);
    EXPECT_EQ(LastPeriodDecisionFile(globals_->Session),
              folder_.path() + QStringLiteral("/Team12.Z9"));

    const LastPeriodDecisions last = ReadLastPeriodDecisions(globals_->Session);
    EXPECT_EQ(last.corp(Corp::BankLoan), 1500);
    EXPECT_EQ(last.corp(Corp::SbuBeingSold), 2);
    // Left at zero in period 9's record, so it reads back as zero.
    EXPECT_EQ(last.corp(Corp::IncidentResponse), 0);
    EXPECT_EQ(last.sbu(Sbu::HumanResourceDevelopment, 4), 2.5);
    EXPECT_EQ(last.sbu(Sbu::PlantLocation, 1), 4);
    EXPECT_EQ(last.companyName, QStringLiteral("Smith, Jones and Co"));

    // The run's session and record are as they were.
    EXPECT_EQ(globals_->Session.Period, 10);
    // The read must neither fill the fixture's record nor add to DecisionFilesSeen.
    EXPECT_EQ(globals_->Decisions.CorpDecisions(Corp::BankLoan, 12), 0);
    EXPECT_EQ(globals_->Decisions.CompanyNames(12), QString());
    EXPECT_TRUE(globals_->DecisionFilesSeen.lastSeen.empty());
}

TEST_F(LastPeriod, MissingFileIsFailure53AndTheMessageNamesIt) {
    // ReadLastPeriodDecisions raises failure 53 for the absent file, while
    // LastPeriodDecisionsIfReadable returns std::nullopt instead of raising.
    EXPECT_EQ(FailureNumberOf([this] { ReadLastPeriodDecisions(globals_->Session); }), 53);
    EXPECT_EQ(LastPeriodDecisionsIfReadable(globals_->Session), std::nullopt);
    EXPECT_EQ(
        LastPeriodFileMissing(globals_->Session),
        (MessageBox{QStringLiteral("Last period's decision file ") +
                        QDir::toNativeSeparators(folder_.path() + QStringLiteral("/Team12.Z9")) +
                        QStringLiteral(" was not found."),
                    QStringLiteral("Last Period's Decisions"), MessageIcon::Error,
                    MessageButtons::Ok}));
}

}  // namespace
