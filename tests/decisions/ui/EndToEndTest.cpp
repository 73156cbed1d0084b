#include <QFile>

#include <gtest/gtest.h>

#include "app/ui/FrmMain.h"
#include "base/GlobalVariables.h"
#include "decisions/ui/DecisionScreenFixture.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"
#include "support/RealisticIndustry.h"
#include "support/ResultsFileWriter.h"

namespace {

// A whole period of a team, as a user goes through it: the title screen, the
// configuration, the decisions entered and saved, then the period's report
// from the results file that the instructor returned into the same folder.
using EndToEnd = DecisionScreenFixture;

TEST_F(EndToEnd, EnterSaveAndPrintThePeriodsReport) {
    EnterDecisions(2);
    Choose(ScreenId::Decision1, CorporateScreen::kIncident, QStringLiteral("B"));
    TypeCorporate({"100", "0", "0", "10", "1", "50", "0", "0", "0", "0", "0", "31", "2", "0"});
    Type(ScreenId::Decision1, CorporateScreen::kCompanyName, QStringLiteral("Alpha Works"));
    Click(ScreenId::Decision1, CorporateScreen::kNext);
    TypeSbu(1, {"500", "125", "65", "65", "0", "200", "3", "-2", "2.5", "10", "1", "0", "0", "1"});
    Type(ScreenId::Decision2, SbuScreen::kLocation, QStringLiteral("4"));
    Click(ScreenId::Decision2, SbuScreen::kSave);
    SettleUnloads();
    ASSERT_TRUE(dialogs_.Messages().empty()) << dialogs_.Messages()[0].text.toStdString();
    ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));
    ASSERT_TRUE(QFile::exists(DecisionFilePath()));

    // The instructor's results for company 1 of industry A, period 2.
    auto industry = RealisticIndustry();
    industry->Session.Industry = QStringLiteral("A");
    industry->Session.Period = 2;
    WriteFileBytes(context_.locations.historyFolder + QStringLiteral("Data1.A2"),
                   ResultsFileWriter(*industry, 1).Bytes());

    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Main, MainMenu::kPrintReport);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_EQ(dialogs_.Messages()[0].title, QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"));
    EXPECT_EQ(destination_.OpenCount(), 1);
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));

    const QStringList lines = destination_.Text().split(QLatin1Char('\n'));
    ASSERT_GT(lines.size(), 4);
    // Columns 1 to 13, 15 to 29, the name, then "Ind A" from column 66.
    const QString heading = QStringLiteral("    Period 2  BRAVANTELLE    Alpha Works");
    EXPECT_EQ(lines[3], heading + QString(65 - heading.size(), QLatin1Char(' ')) +
                            QStringLiteral("Ind A    Co. 1 "));
    EXPECT_EQ(lines.count(QStringLiteral("\f")), 3) << "three pages";
    // The response that the results file returned, to the period's incident.
    EXPECT_TRUE(
        lines.contains(QString(18, QLatin1Char(' ')) +
                       QStringLiteral("*** NEWS MESSAGES and Response 2 to INCIDENT B***")));
}

}  // namespace
