/*
 * Tests the command line of the program that runs with Qt Core only. They check how the output
 * kind follows from the --output name, which argument lists go to screens or drawn pages, and the
 * exact text of usage errors, help and version. With a temporary team folder holding a decision
 * file and a results file, they run recap and report and compare the printouts. They also check
 * that an output reaching an input file through a link or another letter case is refused, leaving
 * the inputs untouched.
 */
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/CommandLine.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "printing/PrintDestination.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"
#include "support/ResultsFileWriter.h"

#ifdef Q_OS_LINUX
#include "support/platform/SpecialFiles.h"
#endif

namespace {

// The usage lines exactly as help prints them, without the leading two blanks; --copies appears
// only on the report's line.
const QString kRecapLine =
    QStringLiteral("recap --folder DIR --industry LETTER --period N --company N [--output FILE]");
const QString kReportLine = QStringLiteral(
    "report --folder DIR --industry LETTER --period N --company N [--output FILE] [--copies N]");
// A usage error ends with the command's own line, or with kProgramUsage when no known command was
// given.
const QString kRecapUsage = QStringLiteral("usage: brav4student ") + kRecapLine;
const QString kReportUsage = QStringLiteral("usage: brav4student ") + kReportLine;
const QString kProgramUsage =
    QStringLiteral("usage: brav4student [COMMAND OPTIONS...]; see brav4student --help");

// The command as the program with Qt Core only runs it.
CommandResult RunArguments(const QStringList& arguments) {
    // CoreDestinationFor supplies the destinations, so only text and workbook outputs can actually
    // be printed here.
    return RunCommandCapturing(arguments, CoreDestinationFor);
}

// Gives the four options every command needs, as eight separate words. So mid(2) drops the
// --folder pair, and mid(0, 6) drops the --company pair.
QStringList Team(const char* industry = "B", const char* period = "2", const char* company = "3") {
    return {QStringLiteral("--folder"),   QStringLiteral("/tmp"),
            QStringLiteral("--industry"), QString::fromLatin1(industry),
            QStringLiteral("--period"),   QString::fromLatin1(period),
            QStringLiteral("--company"),  QString::fromLatin1(company)};
}

// Splits on single blanks with empty parts dropped. There is no quoting, so no value built this
// way can hold a blank.
QStringList Words(const char* text) {
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Only the last suffix of the whole name counts, in any letter case: ".txt" in a folder name or
// "/a.pdf/r" does not. A bare "pdf", ".xls", ".doc" or "r.pdf.doc" gives no kind, and an empty
// name means the printer.
TEST(OutputKindFor, DecidesByTheEndOfTheName) {
    const struct {
        const char* output;
        std::optional<OutputKind> kind;
    } rows[] = {{"", OutputKind::Printer},
                {"r.pdf", OutputKind::Pdf},
                {"r.PDF", OutputKind::Pdf},
                {"/a.txt/r.Pdf", OutputKind::Pdf},
                {"r.txt", OutputKind::Text},
                {"R.TxT", OutputKind::Text},
                {"r.xlsx", OutputKind::Workbook},
                {"R.XLSX", OutputKind::Workbook},
                {"r.xls", std::nullopt},
                {"r.doc", std::nullopt},
                {"pdf", std::nullopt},
                {"r.pdf.doc", std::nullopt},
                {"/a.pdf/r", std::nullopt}};
    for (const auto& row : rows) {
        // Streaming row.output names the failing row in the test's message.
        EXPECT_EQ(OutputKindFor(QString::fromLatin1(row.output)), row.kind) << row.output;
    }
}

// Without Qt Gui only the text form and workbooks can be printed.
TEST(CoreDestinationFor, TakesTextAndWorkbooksOnly) {
    // Text and workbook destinations are built; the names only need to end as their kind does.
    EXPECT_NE(CoreDestinationFor(OutputKind::Text, QStringLiteral("r.txt")), nullptr);
    EXPECT_NE(CoreDestinationFor(OutputKind::Workbook, QStringLiteral("r.xlsx")), nullptr);
    for (const OutputKind kind : {OutputKind::Pdf, OutputKind::Printer}) {
        // FailureNumberOf runs the call and returns the number of the Failure it throws; PDF and
        // printer must both fail with DeviceUnavailable.
        EXPECT_EQ(FailureNumberOf([kind] { CoreDestinationFor(kind, QStringLiteral("r.pdf")); }),
                  FailureNumber::DeviceUnavailable)
            << "kind " << static_cast<int>(kind);
    }
}

// StartsScreens and DrawsPages judge the arguments alone. Screens start only with no arguments or
// with --exit-after-first-paint. Pages are drawn only for a well-formed recap or report whose
// output is a PDF or the printer. A repeated option, period 13, zero copies, any help request or
// an unknown command draws nothing, even with a .pdf output, so these are answered without drawn
// pages.
TEST(CommandLine, TheProgramWithQtCoreOnlyLeavesPagesAndScreensToTheOther) {
    const QStringList recap = QStringList{QStringLiteral("recap")} + Team();
    const struct {
        const char* name;
        QStringList arguments;
        bool screens;
        bool drawsPages;
    } rows[] = {
        {"NoArguments", {}, true, false},
        {"FirstPaint", {QStringLiteral("--exit-after-first-paint")}, true, false},
        {"Text", recap + Words("--output r.txt"), false, false},
        {"Workbook", recap + Words("--output r.xlsx"), false, false},
        {"ReportWorkbook",
         QStringList{QStringLiteral("report")} + Team() + Words("--output r.xlsx"), false, false},
        {"Pdf", recap + Words("--output r.pdf"), false, true},
        {"PdfCapitals", recap + Words("--output=R.PDF"), false, true},
        {"Printer", recap, false, true},
        {"ReportPdf", QStringList{QStringLiteral("report")} + Team() + Words("--output r.pdf"),
         false, true},
        {"OptionTwice", recap + Words("--output r.pdf --output s.pdf"), false, false},
        {"BadPeriod",
         QStringList{QStringLiteral("recap")} + Team("B", "13") + Words("--output r.pdf"), false,
         false},
        {"BadCopies",
         QStringList{QStringLiteral("report")} + Team() + Words("--copies 0 --output r.pdf"), false,
         false},
        {"CommandHelp", Words("recap --help"), false, false},
        {"Help", Words("--help"), false, false},
        {"UnknownCommand", Words("print --output r.pdf"), false, false},
    };
    for (const auto& row : rows) {
        // Each row is checked by both functions, and its name tags either failure.
        EXPECT_EQ(StartsScreens(row.arguments), row.screens) << row.name;
        EXPECT_EQ(DrawsPages(row.arguments), row.drawsPages) << row.name;
    }
}

// name becomes the test's suffix through the naming lambda at the end of the instantiation; reason
// is the text after "brav4student: ", and usage is the line expected after it.
struct UsageRow {
    const char* name;
    QStringList arguments;
    const char* reason;
    QString usage;
};

class BadArguments : public testing::TestWithParam<UsageRow> {};

// The whole error must read "brav4student: <reason>", a line feed, the usage line, and a final
// line feed. It goes to standard error with kExitUsage, and standard output stays empty.
TEST_P(BadArguments, AreAUsageErrorWithTheReasonAndTheUsageLine) {
    const CommandResult result = RunArguments(GetParam().arguments);
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_EQ(result.err, QStringLiteral("brav4student: ") + QString::fromUtf8(GetParam().reason) +
                              QLatin1Char('\n') + GetParam().usage + QLatin1Char('\n'));
    EXPECT_TRUE(result.out.isEmpty());
}

const QStringList kRecap{QStringLiteral("recap")};
const QStringList kReport{QStringLiteral("report")};

// Repeating an option is refused even with the same value or when --name=value meets --name value.
// A bare trailing --output and an empty --output= give different reasons. --copies is unknown to
// recap. A lowercase "o" is refused like "O". Period and company share one reason whatever goes
// wrong.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, BadArguments,
    testing::Values(
        UsageRow{"CompanyTwiceWithAnotherValue", kRecap + Team() + Words("--company 4"),
                 "--company is given more than once", kRecapUsage},
        UsageRow{"CompanyTwiceWithTheSameValue", kRecap + Team() + Words("--company 3"),
                 "--company is given more than once", kRecapUsage},
        UsageRow{"TwoOutputs", kReport + Team() + Words("--output a.pdf --output=b.txt"),
                 "--output is given more than once", kReportUsage},
        UsageRow{"FolderInBothForms", kReport + Team() + Words("--folder=/tmp"),
                 "--folder is given more than once", kReportUsage},
        UsageRow{"CopiesTwice", kReport + Team() + Words("--copies 1 --copies 2"),
                 "--copies is given more than once", kReportUsage},
        UsageRow{"CopiesOnTheRecap", kRecap + Team() + Words("--copies 2"),
                 "unknown option --copies", kRecapUsage},
        UsageRow{"UnknownOption", kRecap + Team() + Words("--colour"), "unknown option --colour",
                 kRecapUsage},
        UsageRow{"OptionWithoutValue", kRecap + Team() + Words("--output"),
                 "Missing value after '--output'.", kRecapUsage},
        UsageRow{"EmptyValue", kRecap + Team() + Words("--output="), "--output needs a value",
                 kRecapUsage},
        UsageRow{"StrayArgument", kRecap + Team() + Words("Team3.B2"),
                 "unexpected argument Team3.B2", kRecapUsage},
        UsageRow{"FolderMissing", kRecap + Team().mid(2), "--folder is missing", kRecapUsage},
        UsageRow{"CompanyMissing", kReport + Team().mid(0, 6), "--company is missing",
                 kReportUsage},
        UsageRow{"TwoLetterIndustry", kRecap + Team("AB"),
                 "--industry must be one letter from A to Z without O", kRecapUsage},
        UsageRow{"IndustryO", kRecap + Team("o"),
                 "--industry must be one letter from A to Z without O", kRecapUsage},
        UsageRow{"DigitIndustry", kRecap + Team("1"),
                 "--industry must be one letter from A to Z without O", kRecapUsage},
        UsageRow{"PeriodZero", kRecap + Team("B", "0"),
                 "--period and --company must be whole numbers from 1 to 12", kRecapUsage},
        UsageRow{"PeriodThirteen", kReport + Team("B", "13"),
                 "--period and --company must be whole numbers from 1 to 12", kReportUsage},
        UsageRow{"PeriodFraction", kRecap + Team("B", "2.5"),
                 "--period and --company must be whole numbers from 1 to 12", kRecapUsage},
        UsageRow{"CompanyThirteen", kRecap + Team("B", "2", "13"),
                 "--period and --company must be whole numbers from 1 to 12", kRecapUsage},
        UsageRow{"CompanyNotANumber", kRecap + Team("B", "2", "x"),
                 "--period and --company must be whole numbers from 1 to 12", kRecapUsage},
        UsageRow{"OutputNeitherPdfNorText", kRecap + Team() + Words("--output r.doc"),
                 "--output must name a .pdf, a .txt or an .xlsx file", kRecapUsage},
        UsageRow{"CopiesBeyondTheMost", kReport + Team() + Words("--copies 100"),
                 "--copies must be a whole number from 1 to 99", kReportUsage},
        UsageRow{"CopiesOfAWorkbook", kReport + Team() + Words("--copies 2 --output r.xlsx"),
                 "--copies must be 1 for a workbook, which holds one copy", kReportUsage},
        UsageRow{"UnknownCommand", Words("print"), "unknown command print", kProgramUsage},
        UsageRow{"UnknownProgramOption", Words("--colour"), "unknown option --colour",
                 kProgramUsage}),
    [](const testing::TestParamInfo<UsageRow>& info) { return info.param.name; });

TEST(CommandLine, HelpListsTheCommandsWithTheirUsage) {
    // Both spellings must give the same help on standard output with success and nothing on
    // standard error.
    for (const char* help : {"--help", "-h"}) {
        const CommandResult result = RunArguments({QString::fromLatin1(help)});
        EXPECT_EQ(result.status, kExitSuccess) << help;
        EXPECT_TRUE(result.err.isEmpty()) << help;
        const QStringList lines = result.out.split(QLatin1Char('\n'));
        // Each command's usage line appears in the help indented by two blanks, next to a
        // --version entry.
        EXPECT_TRUE(lines.contains(QStringLiteral("  ") + kRecapLine)) << help;
        EXPECT_TRUE(lines.contains(QStringLiteral("  ") + kReportLine)) << help;
        EXPECT_TRUE(lines.contains(QStringLiteral("  --version   shows the program's version")))
            << help;
    }
}

// The first line is the report's usage line. Each option line must start with the expected text
// exactly once.
TEST(CommandLine, CommandHelpListsItsOptions) {
    const CommandResult result = RunArguments(Words("report --help"));
    EXPECT_EQ(result.status, kExitSuccess);
    EXPECT_TRUE(result.err.isEmpty());
    const QStringList lines = result.out.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], kReportUsage);
    // Each option's name and value name, then its description two blanks past
    // the longest, "--industry LETTER": from column 22.
    for (const char* start : {"  --folder DIR       the folder of the team's files",
                              "  --industry LETTER  the industry, a letter from A to Z without O",
                              "  --period N         the period, 1 to 12",
                              "  --company N        the team's company number, 1 to 12",
                              "  --output FILE      prints to FILE: PDF for a name ending in",
                              "  --copies N         complete copies of the report, 1 to 99",
                              "  -h, --help         shows this help"}) {
        // A prefix match lets a description run on, as the --output one does past "ending in".
        const auto starts = [&](const QString& line) {
            return line.startsWith(QString::fromUtf8(start));
        };
        // A count of exactly one catches both a missing option line and a repeated one.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), starts), 1) << start;
    }
}

TEST(CommandLine, VersionAnswersOnStandardOutput) {
    const CommandResult result = RunArguments(Words("--version"));
    EXPECT_EQ(result.status, kExitSuccess);
    // "brav4student " has 13 characters, so index 13 is the first character of the version, which
    // must be a digit.
    EXPECT_TRUE(result.out.startsWith(QStringLiteral("brav4student ")));
    EXPECT_TRUE(result.out.at(13).isDigit()) << result.out.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
}

// A team folder with a decision file and a results file, for the commands
// that print from them.
class TeamFolder : public testing::Test {
protected:
    // Builds a session for industry B, period 2 and four companies, naming company 3 and giving it
    // a bank loan. It writes that company's decision file Team3.B2 and results file Data3.B2 into
    // the temporary folder. The written bytes are kept so tests can prove the inputs were not
    // changed.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        auto values = std::make_unique<GlobalVariables>();
        // The session's folder ends with the separator, while Arguments passes the folder without
        // one.
        values->Session.FileLocation = folder_.path() + QLatin1Char('/');
        values->Session.Industry = QStringLiteral("B");
        values->Session.Period = 2;
        values->Session.CompanyCount = 4;
        values->Decisions.CompanyNames(3) = QStringLiteral("Acme Widgets");
        values->Decisions.CorpDecisions(Corp::BankLoan, 3) = 1500;
        decisionBytes_ = DecisionFileBytes(*values, 3);
        resultsBytes_ = ResultsFileWriter(*values, 3).Bytes();
        WriteFileBytes(PathOf("Team3.B2"), decisionBytes_);
        WriteFileBytes(PathOf("Data3.B2"), resultsBytes_);
    }

    QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // Every required option in the "--name value" form, with the folder given without its closing
    // slash, for comparison with other forms.
    QStringList Arguments(const char* command, const QString& output) const {
        return QStringList{QString::fromLatin1(command),
                           QStringLiteral("--folder"),
                           folder_.path(),
                           QStringLiteral("--industry"),
                           QStringLiteral("B"),
                           QStringLiteral("--period"),
                           QStringLiteral("2"),
                           QStringLiteral("--company"),
                           QStringLiteral("3"),
                           QStringLiteral("--output"),
                           output};
    }

    // A file that cannot be opened reads as an empty array, so an output never written compares as
    // empty.
    static QByteArray Bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    QByteArray decisionBytes_;
    QByteArray resultsBytes_;
};

// --name=value and --name value, a small industry letter and the folder with
// or without its closing slash all give the same printout.
TEST_F(TeamFolder, EveryFormOfTheOptionsGivesTheSamePrintout) {
    // The plain run is the reference, and the second run gives the same options reordered and in
    // the other forms.
    const CommandResult plain = RunArguments(Arguments("recap", PathOf("plain.txt")));
    ASSERT_EQ(plain.status, kExitSuccess) << plain.err.toStdString();
    const QStringList forms{QStringLiteral("recap"),
                            QStringLiteral("--company=3"),
                            QStringLiteral("--industry=b"),
                            QStringLiteral("--output=") + PathOf("forms.txt"),
                            QStringLiteral("--folder=") + folder_.path() + QLatin1Char('/'),
                            QStringLiteral("--period"),
                            QStringLiteral("2")};
    const CommandResult other = RunArguments(forms);
    ASSERT_EQ(other.status, kExitSuccess) << other.err.toStdString();
    // Without this check, two empty outputs would compare equal.
    EXPECT_FALSE(Bytes(PathOf("plain.txt")).isEmpty());
    EXPECT_EQ(Bytes(PathOf("forms.txt")), Bytes(PathOf("plain.txt")));
}

#ifdef Q_OS_LINUX
// However the output reaches an input file, it is refused before anything is
// read or written.
TEST_F(TeamFolder, OutputThatIsAnInputIsRefused) {
    // "mid" is a symbolic link with the relative target Data3.B2, so it resolves inside the team
    // folder; a row links the output to it to reach the results file through two links.
    ASSERT_TRUE(QFile::link(QStringLiteral("Data3.B2"), PathOf("mid")));
    const struct {
        const char* name;
        const char* command;
        const char* output;
        // A symbolic link is made to this bare name, so it resolves inside the folder; a hard link
        // is made to the full path.
        const char* target;  // what the output is made a link to
        // True makes a hard link, which shares the input's file rather than naming it.
        bool hard;
    } rows[] = {
        {"ReportSymlinkToResults", "report", "r.txt", "Data3.B2", false},
        {"ReportHardLinkToResults", "report", "r.pdf", "Data3.B2", true},
        {"ReportLinkToALink", "report", "r.txt", "mid", false},
        {"ReportSymlinkToDecisions", "report", "r.pdf", "Team3.B2", false},
        {"ReportHardLinkToDecisions", "report", "r.txt", "Team3.B2", true},
        {"RecapSymlinkToDecisions", "recap", "r.txt", "Team3.B2", false},
        {"RecapHardLinkToDecisions", "recap", "r.pdf", "Team3.B2", true},
    };
    for (const auto& row : rows) {
        const QString output = PathOf(row.output);
        const bool made = row.hard ? MakeHardLink(PathOf(row.target), output)
                                   : QFile::link(QString::fromLatin1(row.target), output);
        ASSERT_TRUE(made) << row.name;

        // The output name keeps its .txt or .pdf ending, so the refusal cannot come from the
        // output kind.
        const CommandResult result = RunArguments(Arguments(row.command, output));
        EXPECT_EQ(result.status, kExitFailure) << row.name;
        // The refusal must carry number 75, and its message must name the file as an input. Both
        // inputs must then match their bytes from SetUp, so nothing was written through the link.
        EXPECT_TRUE(result.err.startsWith(QStringLiteral("Unknown Error\nError Number: 75\n")))
            << row.name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(QStringLiteral(" is the input file ")))
            << result.err.toStdString();
        EXPECT_EQ(Bytes(PathOf("Data3.B2")), resultsBytes_) << row.name;
        EXPECT_EQ(Bytes(PathOf("Team3.B2")), decisionBytes_) << row.name;
        // Removing the link lets a later row make its own link under the same output name.
        QFile::remove(output);
    }
}

// The instructor's program may write the results file's name in capitals.
TEST_F(TeamFolder, OutputThatIsTheResultsFileUnderAnotherCaseIsRefused) {
    // The results file now exists only as DATA3.B2. The command must still match the hard-linked
    // output against it and refuse it.
    ASSERT_TRUE(QFile::rename(PathOf("Data3.B2"), PathOf("DATA3.B2")));
    ASSERT_TRUE(MakeHardLink(PathOf("DATA3.B2"), PathOf("r.txt")));
    const CommandResult result = RunArguments(Arguments("report", PathOf("r.txt")));
    EXPECT_EQ(result.status, kExitFailure);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Unknown Error\nError Number: 75\n")));
    EXPECT_EQ(Bytes(PathOf("DATA3.B2")), resultsBytes_);
}
#else
SKIPPED_WITHOUT_LINUX(TeamFolderOutputThatIsAnInputThroughALinkIsRefused, "links")
#endif

TEST_F(TeamFolder, OutputBesideTheInputsIsWritten) {
    // The recap runs with the report's r.txt already present, so an existing output that is not an
    // input must be written over with success.
    for (const char* command : {"report", "recap"}) {
        const CommandResult result = RunArguments(Arguments(command, PathOf("r.txt")));
        EXPECT_EQ(result.status, kExitSuccess) << command << result.err.toStdString();
        EXPECT_FALSE(Bytes(PathOf("r.txt")).isEmpty()) << command;
    }
}

}  // namespace
