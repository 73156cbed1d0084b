/*
 * Runs the report command end to end through RunCommandCapturing and checks its exit status, its
 * captured error text and the text file it writes. Before each run a test lays out files in a
 * temporary folder: a results file from ResultsFileWriter named Data3.B2, and sometimes a decision
 * file from DecisionFileBytes. Both are built from the session that Values returns, whose
 * industry, period and company must agree with the options that Run passes. The output is then
 * read back line by line, with the heading on the fourth line and the beginning capacity on the
 * ninth.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "app/ui/ScreensCommandLine.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "support/CommandMessage.h"
#include "support/ResultsFileWriter.h"

namespace {

// The company the tests play; it must match the "--company 3" option in Run and the 3 in the Data3
// and Team3 file names.
constexpr std::int16_t kCompany = 3;

class ReportCommand : public testing::Test {
protected:
    // Every test writes into folder_, so a folder that could not be made ends the test here,
    // before its body runs.
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // A four-company session for company 3 of industry B whose file location is the temporary
    // folder, so DecisionFile and the writers put files where the command is told to look. SBU 1's
    // beginning capacity of 750 gives the ninth output line a known figure. The period defaults to
    // 2 and must match the period string given to Run.
    std::unique_ptr<GlobalVariables> Values(std::int16_t period = 2) const {
        auto values = std::make_unique<GlobalVariables>();
        values->Session.Industry = QStringLiteral("B");
        values->Session.Period = period;
        values->Session.CompanyNo = kCompany;
        values->Session.CompanyCount = 4;
        values->Session.FileLocation = folder_.path() + QLatin1Char('/');
        values->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
        values->Results.SbuResults(SbuItem::BeginningCapacity, 1, kCompany) = 750;
        return values;
    }

    // The name carries company, industry and period: Data3.B2 is company 3 of industry B in period
    // 2, the file Run's default options ask for, as Data3.B1 is for period 1 further down.
    void WriteResults(const QByteArray& bytes) const {
        WriteFileBytes(folder_.filePath(QStringLiteral("Data3.B2")), bytes);
    }

    // The folder, industry B, company 3 and the output path are fixed, and extra options are
    // appended after them. The period comes separately, so a test that changes it must also write
    // the matching results file. The command's error text is kept in err_ for the assertions and
    // their failure messages.
    int Run(const QStringList& extra = {}, const QString& period = QStringLiteral("2")) {
        const QStringList arguments = QStringList{QStringLiteral("report"),
                                                  QStringLiteral("--folder"),
                                                  folder_.path(),
                                                  QStringLiteral("--industry"),
                                                  QStringLiteral("B"),
                                                  QStringLiteral("--period"),
                                                  period,
                                                  QStringLiteral("--company"),
                                                  QStringLiteral("3"),
                                                  QStringLiteral("--output"),
                                                  OutputPath()} +
                                      extra;
        const CommandResult result = RunCommandCapturing(arguments, DrawingDestinationFor);
        err_ = result.err;
        return result.status;
    }

    QString OutputPath() const { return folder_.filePath(QStringLiteral("report.txt")); }

    // An output file that cannot be opened gives no lines, so the size assertions fail rather than
    // the reading. Splitting at '\n' keeps blank lines in place, so lines[3] is the fourth printed
    // line, and a final newline adds one empty element.
    QStringList OutputLines() const {
        QFile file(OutputPath());
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    }

    QTemporaryDir folder_;
    QString err_;
};

// The label takes 25 columns and rightJustified(10) puts seven blanks before 750, so the expected
// start is 35 characters. The tests compare only that many, which leaves the rest of the line
// free.
const QString kBeginningCapacity750 =
    QStringLiteral("    Beginning Capacity   ") + QStringLiteral("750").rightJustified(10);

TEST_F(ReportCommand, PrintsTheReportWithTheNameFromTheDecisionFile) {
    auto values = Values();
    values->Decisions.CompanyNames(kCompany) = QStringLiteral("Acme Widgets");
    // DecisionFile gives the path the session's company, industry and period lead to: the Team3.B2
    // that the next tests write by hand.
    WriteFileBytes(DecisionFile(values->Session), DecisionFileBytes(*values, kCompany));
    WriteResults(ResultsFileWriter(*values, kCompany).Bytes());

    ASSERT_EQ(Run(), kExitSuccess) << err_.toStdString();
    EXPECT_TRUE(err_.isEmpty()) << err_.toStdString();
    const QStringList lines = OutputLines();
    ASSERT_GE(lines.size(), 9);
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("    Period 2  BRAVANTELLE    Acme Widgets")));
    EXPECT_EQ(lines[8].left(kBeginningCapacity750.size()), kBeginningCapacity750);
}

// Columns 1 to 65 of the page-1 heading for company 3 of industry B in
// period 2 ("    Period 2 ", "BRAVANTELLE    " from column 15, the name from
// column 30), then "Ind B" from column 66 and "    Co. 3 ".
QString HeadingLine(const QString& name) {
    // leftJustified pads to 65 columns without cutting, so a name of up to 36 characters leaves
    // "Ind B" at column 66. With an empty name, 36 blanks follow the 29 fixed characters.
    return (QStringLiteral("    Period 2  BRAVANTELLE    ") + name).leftJustified(65) +
           QStringLiteral("Ind B    Co. 3 ");
}

// The industry and period written in the decision file do not choose the
// results file: the options named the files checked against the output.
TEST_F(ReportCommand, TheDecisionFilesPeriodDoesNotChooseTheResultsFile) {
    auto decisions = Values();
    decisions->Session.Industry = QStringLiteral("C");
    decisions->Session.Period = 5;
    decisions->Decisions.CompanyNames(kCompany) = QStringLiteral("Acme Widgets");
    // Written by hand under the name the options point to, since DecisionFile would name the file
    // from this session's industry C and period 5.
    WriteFileBytes(folder_.filePath(QStringLiteral("Team3.B2")),
                   DecisionFileBytes(*decisions, kCompany));
    // A fresh industry-B, period-2 session builds the results file, so the exact heading below
    // must show "Period 2" and "Ind B" while the name still comes from the decision file.
    WriteResults(ResultsFileWriter(*Values(), kCompany).Bytes());

    ASSERT_EQ(Run(), kExitSuccess) << err_.toStdString();
    EXPECT_TRUE(err_.isEmpty()) << err_.toStdString();
    const QStringList lines = OutputLines();
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[3], HeadingLine(QStringLiteral("Acme Widgets")));
}

// A decision file that cannot be read whole is left out, not the report.
TEST_F(ReportCommand, DamagedDecisionFilePrintsWithoutIt) {
    auto values = Values();
    values->Decisions.CompanyNames(kCompany) = QStringLiteral("Acme Widgets");
    // Both damaged forms start from the same whole file. The first keeps its first 16 lines,
    // joined without a final newline; the second puts a digit in place of the first byte, where
    // the industry stands.
    const QByteArray whole = DecisionFileBytes(*values, kCompany);
    const struct {
        const char* name;
        QByteArray bytes;
    } rows[] = {{"EndsAfterTheCorporateDecisions", whole.split('\n').mid(0, 16).join('\n')},
                {"IndustryNotALetter", QByteArray(whole).replace(0, 1, "7")}};
    // One results file serves both rows. Each row overwrites Team3.B2 and runs the command again,
    // so err_ and the output belong to that row alone.
    WriteResults(ResultsFileWriter(*values, kCompany).Bytes());
    for (const auto& row : rows) {
        WriteFileBytes(folder_.filePath(QStringLiteral("Team3.B2")), row.bytes);
        ASSERT_EQ(Run(), kExitSuccess) << row.name << err_.toStdString();
        // Empty parts are skipped so a trailing newline does not count; exactly one line means the
        // notice is all the error text holds.
        const QStringList errLines = err_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(errLines.size(), 1) << row.name << err_.toStdString();
        EXPECT_TRUE(errLines[0].startsWith(
            QStringLiteral("brav4student: the report is printed without the decision file: ")))
            << row.name;
        const QStringList lines = OutputLines();
        ASSERT_GE(lines.size(), 9) << row.name;
        // With the decision file left out, the heading carries no name, yet the results still
        // print, capacity and all.
        EXPECT_EQ(lines[3], HeadingLine(QString())) << row.name;
        EXPECT_EQ(lines[8].left(kBeginningCapacity750.size()), kBeginningCapacity750) << row.name;
    }
}

TEST_F(ReportCommand, PrintsTheCopiesAskedFor) {
    WriteResults(ResultsFileWriter(*Values(), kCompany).Bytes());
    ASSERT_EQ(Run({QStringLiteral("--copies"), QStringLiteral("2")}), kExitSuccess);
    // filter keeps any line containing the heading, so the count is one per copy.
    EXPECT_EQ(OutputLines().filter(QStringLiteral("*** OPERATIONS MANAGEMENT DATA ***")).size(), 2);
}

TEST_F(ReportCommand, FileEndingEarlyGivesTheNoticeAndStillPrints) {
    // BytesThroughStep(20) ends the results file early. The reader raises 62 for input past the
    // end, the command turns that into the one notice compared whole below, and the capacity line
    // still prints from what was read.
    WriteResults(ResultsFileWriter(*Values(), kCompany).BytesThroughStep(20));
    ASSERT_EQ(Run(), kExitSuccess);
    EXPECT_EQ(err_, CommandMessage(62, QString()));
    const QStringList lines = OutputLines();
    ASSERT_GE(lines.size(), 9);
    EXPECT_EQ(lines[8].left(kBeginningCapacity750.size()), kBeginningCapacity750);
}

// The menu's load step gives period 1 its incident letters, which stand when
// the file ends before its own.
TEST_F(ReportCommand, PeriodOneKeepsTheMenusIncidentLetters) {
    auto values = Values(1);
    // The letters written into the session are all N, yet the report names B. The file stops after
    // step 20, before its own letters, so those are never read and the letters from the command's
    // load step stand.
    values->Session.IncidentLetters = QStringLiteral("NNNNNNNNNNNNNN");
    // Data3.B1 is the period-1 name, matching the "1" passed to Run.
    WriteFileBytes(folder_.filePath(QStringLiteral("Data3.B1")),
                   ResultsFileWriter(*values, kCompany).BytesThroughStep(20));
    ASSERT_EQ(Run({}, QStringLiteral("1")), kExitSuccess) << err_.toStdString();
    EXPECT_TRUE(OutputLines().contains(QStringLiteral("    Use Incident B next period.")));
}

TEST_F(ReportCommand, MissingResultsFileFailsWithItsMessage) {
    // No file is written at all: the command fails with number 53 and leaves no output file
    // behind.
    EXPECT_EQ(Run(), kExitFailure);
    EXPECT_TRUE(err_.startsWith(QStringLiteral("Error\nError Number: 53\n"))) << err_.toStdString();
    EXPECT_FALSE(QFile::exists(OutputPath()));
}

TEST_F(ReportCommand, DamagedResultsFileFailsWithItsMessage) {
    ResultsFileWriter writer(*Values(), kCompany);
    // The first line of step 1 holds the industry; a value with a folder in it is refused with
    // number 13 before anything prints.
    writer.StepLines(1)[0] = QStringLiteral("../X");
    WriteResults(writer.Bytes());
    EXPECT_EQ(Run(), kExitFailure);
    EXPECT_TRUE(err_.startsWith(QStringLiteral("Unknown Error\nError Number: 13\n")))
        << err_.toStdString();
    EXPECT_FALSE(QFile::exists(OutputPath()));
}

TEST_F(ReportCommand, RefusesBadCopies) {
    // Zero and 100 are refused, as are a negative count and text. Each run replaces err_, so the
    // option's name is checked in each refusal.
    for (const char* copies : {"0", "-1", "x", "100"}) {
        EXPECT_EQ(Run({QStringLiteral("--copies"), QString::fromLatin1(copies)}), kExitUsage)
            << copies;
        EXPECT_TRUE(err_.contains(QStringLiteral("--copies"))) << err_.toStdString();
    }
}

// A results file that ends before its decisions leaves the decision file's
// in the report, as the menu prints it after Print Your Decisions: the
// market research the team bought and its prices.
TEST_F(ReportCommand, FileEndingEarlyPrintsTheDecisionFilesDecisions) {
    auto values = Values();
    values->Decisions.CorpDecisions(Corp::MarketResearchBudget, kCompany) = 16;
    values->Decisions.SbuDecisions(Sbu::Price, 1, kCompany) = 25;
    WriteFileBytes(DecisionFile(values->Session), DecisionFileBytes(*values, kCompany));
    // Clearing the decisions after the decision file is written leaves them out of the results
    // file, so a 25 in the output can come only from the decision file.
    values->Decisions = DecisionRecord();
    // Cut after step 5, the file ends before the team's decisions, which a full file has delivered
    // by the end of step 7.
    WriteResults(ResultsFileWriter(*values, kCompany).BytesThroughStep(5));

    ASSERT_EQ(Run(), kExitSuccess);
    EXPECT_EQ(err_, CommandMessage(62, QString()));
    // "    Est Prices SBU#", "#", 1 as a printed number, ":", then each of the
    // four companies' prices right-aligned in four columns.
    EXPECT_TRUE(OutputLines().contains(QStringLiteral("    Est Prices SBU## 1 :   0   0  25   0")))
        << OutputLines().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
