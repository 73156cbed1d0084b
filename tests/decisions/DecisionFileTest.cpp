/*
 * Tests the decision file: 77 CRLF lines holding the industry letter, a header with period and
 * company, 74 decision cells and the quoted company name. WriteDecisionFile and DecisionFileBytes
 * produce it, and the output is checked line by line. ReadDecisionFile, from the session's folder,
 * and ReadDecisionItems, from any device, must give back the written values, the company the file
 * names and Windows-1252 names. Damaged files must raise numbered Failures that name the file and
 * keep the session within what the configuration screen offers. Further cases cover missing files,
 * failed saves and SetPeriodOneDefaults.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "support/RaisedFailure.h"

namespace {

class DecisionFileTest : public testing::Test {
protected:
    // Company 1 of industry A in period 1, so the file is Team1.A1 in the temporary folder.
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        globals_->Session.FileLocation = folder_.path() + QLatin1Char('/');
        globals_->Session.Industry = QStringLiteral("A");
        globals_->Session.Period = 1;
        globals_->Session.CompanyNo = 1;
    }

    QString PathOf(const QString& name) const { return folder_.path() + QLatin1Char('/') + name; }

    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Splits on LF and requires a CR at the end of every line, so the file must use CRLF
    // throughout. The empty piece after the final LF is dropped.
    static QList<QByteArray> Lines(const QByteArray& bytes) {
        QList<QByteArray> lines = bytes.split('\n');
        EXPECT_TRUE(lines.last().isEmpty()) << "the last line must end with a line feed";
        lines.removeLast();
        for (QByteArray& line : lines) {
            EXPECT_TRUE(line.endsWith('\r'));
            line.chop(1);
        }
        return lines;
    }

    QTemporaryDir folder_;
    std::unique_ptr<GlobalVariables> globals_ = std::make_unique<GlobalVariables>();
};

TEST_F(DecisionFileTest, WritesSeventySevenLinesForAnAllZeroRecord) {
    globals_->Decisions.CompanyNames(1) = QStringLiteral("Alpha");
    WriteDecisionFile(*globals_, 1);

    const QList<QByteArray> lines = Lines(ReadAll(PathOf(QStringLiteral("Team1.A1"))));
    ASSERT_EQ(lines.size(), 77);
    EXPECT_EQ(lines[0], "A");
    // Numbers are written with a leading space for the sign and a trailing space. The period's " 1
    // " is padded to 14 columns before the company's " 1 ", giving " 1", 13 spaces, "1 ".
    EXPECT_EQ(lines[1], " 1" + QByteArray(13, ' ') + "1 ");
    for (int line = 3; line <= 76; ++line) {
        EXPECT_EQ(lines[line - 1], " 0 ") << "line " << line;
    }
    EXPECT_EQ(lines[76], "\"Alpha\"");
}

TEST_F(DecisionFileTest, PlacesEachCellOnItsLine) {
    globals_->Session.Industry = QStringLiteral("B");
    globals_->Session.Period = 2;
    DecisionRecord& record = globals_->Decisions;
    record.CorpDecisions(Corp::BankLoan, 3) = 1500;
    record.CorpDecisions(Corp::SbuBeingSold, 3) = 2;
    record.SbuDecisions(Sbu::Price, 2, 3) = 650;
    record.SbuDecisions(Sbu::PlantLocation, 4, 3) = 5;
    record.SbuDecisions(Sbu::HumanResourceDevelopment, 1, 3) = 2.75;
    record.SbuDecisions(Sbu::Salespersons, 1, 3) = -3;
    WriteDecisionFile(*globals_, 3);

    const QList<QByteArray> lines = Lines(ReadAll(PathOf(QStringLiteral("Team3.B2"))));
    ASSERT_EQ(lines.size(), 77);
    EXPECT_EQ(lines[1], " 2" + QByteArray(13, ' ') + "3 ");
    // Period " 2 " padded to 14 columns plus " 3 " gives 14 + 3 = 17 characters.
    EXPECT_EQ(lines[1].size(), 17);
    EXPECT_EQ(lines[3 - 1], " 1500 ");
    EXPECT_EQ(lines[16 - 1], " 2 ");
    EXPECT_EQ(lines[32 - 1], " 650 ");
    EXPECT_EQ(lines[76 - 1], " 5 ");
    EXPECT_EQ(lines[17 + 8 - 1], " 2.75 ");
    // A negative number takes the sign's place, leaving no leading space.
    EXPECT_EQ(lines[17 + 6 - 1], "-3 ");
    EXPECT_EQ(lines[76], "\"\"");
}

TEST_F(DecisionFileTest, TwoDigitPeriodAndCompanyFillTheirZones) {
    globals_->Session.Industry = QStringLiteral("Z");
    globals_->Session.Period = 10;
    WriteDecisionFile(*globals_, 12);

    const QList<QByteArray> lines = Lines(ReadAll(PathOf(QStringLiteral("Team12.Z10"))));
    ASSERT_EQ(lines.size(), 77);
    // " 10 " is four characters, so 10 spaces pad it to 14 columns before " 12 ", 18 in all.
    EXPECT_EQ(lines[1], " 10 " + QByteArray(10, ' ') + " 12 ");
}

// A results file of a period past those the configuration screen offers puts
// its period in the session; what Save writes then must read back.
TEST_F(DecisionFileTest, FileOfALaterPeriodReadsBack) {
    globals_->Session.Period = 16;
    globals_->Decisions.CorpDecisions(Corp::MarketResearchBudget, 1) = 31;
    WriteDecisionFile(*globals_, 1);

    auto readBack = std::make_unique<GlobalVariables>();
    readBack->Session = globals_->Session;
    // The reader's session starts at period 2, so the 16 read back must come from the file's
    // header.
    readBack->Session.Period = 2;
    QByteArray bytes = ReadAll(PathOf(QStringLiteral("Team1.A16")));
    QBuffer file(&bytes);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    std::int16_t company = 1;
    ReadDecisionItems(*readBack, company, file, PathOf(QStringLiteral("Team1.A16")));
    EXPECT_EQ(readBack->Session.Period, 16);
    EXPECT_EQ(readBack->Decisions.CorpDecisions(Corp::MarketResearchBudget, 1), 31);
}

TEST_F(DecisionFileTest, ValuesReadBackAsWritten) {
    DecisionRecord& record = globals_->Decisions;
    const double values[] = {0.5, -3, 12.25, 1e-3, 123456789, -0.125, 0.100000001490116};
    int line = 0;
    for (double value : values) {
        record.CorpDecisions(++line, 1) = value;
    }
    record.SbuDecisions(Sbu::PlantLocation, 1, 1) = 6;
    record.CompanyNames(1) = QStringLiteral("Smith, Jones and Co");
    WriteDecisionFile(*globals_, 1);
    const QByteArray written = ReadAll(PathOf(QStringLiteral("Team1.A1")));
    // 0.5 is written as " .5 " with no leading zero.
    EXPECT_TRUE(written.contains("\r\n .5 \r\n-3 \r\n"));

    auto readBack = std::make_unique<GlobalVariables>();
    readBack->Session = globals_->Session;
    std::int16_t company = 1;
    ReadDecisionFile(*readBack, company);
    // Every corporate cell is compared, including those left at zero.
    for (int i = 1; i <= Corp::Count; ++i) {
        EXPECT_EQ(readBack->Decisions.CorpDecisions(i, 1), record.CorpDecisions(i, 1)) << i;
    }
    EXPECT_EQ(readBack->Decisions.SbuDecisions(Sbu::PlantLocation, 1, 1), 6);
    EXPECT_EQ(readBack->Decisions.CompanyNames(1), QStringLiteral("Smith, Jones and Co"));
}

TEST_F(DecisionFileTest, NamesTravelInWindows1252) {
    globals_->Decisions.CompanyNames(1) = QStringLiteral("Caf\u00e9 \u20ac Ltd");
    WriteDecisionFile(*globals_, 1);
    const QByteArray written = ReadAll(PathOf(QStringLiteral("Team1.A1")));
    // é is the single byte E9 and € the byte 80 in Windows-1252, and the name stays in quotes
    // before the final CRLF.
    EXPECT_TRUE(written.endsWith("\"Caf\xe9 \x80 Ltd\"\r\n"));

    globals_->Decisions.CompanyNames(1).clear();
    std::int16_t company = 1;
    ReadDecisionFile(*globals_, company);
    EXPECT_EQ(globals_->Decisions.CompanyNames(1), QStringLiteral("Caf\u00e9 \u20ac Ltd"));
}

// The session names company 3 and the file is Team3.A1, but its contents are those of company 5.
// Reading must switch CompanyNo to 5 and fill company 5, leaving company 3 untouched.
TEST_F(DecisionFileTest, TheFileNamesTheCompanyThatIsFilled) {
    globals_->Session.CompanyNo = 3;
    globals_->Decisions.CorpDecisions(Corp::BankLoan, 5) = 700;
    globals_->Decisions.CompanyNames(5) = QStringLiteral("Echo");
    const QByteArray bytes = DecisionFileBytes(*globals_, 5);
    WriteAll(PathOf(QStringLiteral("Team3.A1")), bytes);
    globals_->Decisions.CorpDecisions(Corp::BankLoan, 5) = 0;

    ReadDecisionFile(*globals_, globals_->Session.CompanyNo);
    EXPECT_EQ(globals_->Session.CompanyNo, 5);
    EXPECT_EQ(globals_->Decisions.CorpDecisions(Corp::BankLoan, 5), 700);
    EXPECT_EQ(globals_->Decisions.CorpDecisions(Corp::BankLoan, 3), 0);
    EXPECT_EQ(globals_->Decisions.CompanyNames(5), QStringLiteral("Echo"));
}

// The file is written as TEAM1.A1, yet reading must still find it under the session's Team1.A1.
TEST_F(DecisionFileTest, FindsAFileNamedInCapitals) {
    globals_->Decisions.CompanyNames(1) = QStringLiteral("Alpha");
    WriteAll(PathOf(QStringLiteral("TEAM1.A1")), DecisionFileBytes(*globals_, 1));
    globals_->Decisions.CompanyNames(1).clear();
    std::int16_t company = 1;
    ReadDecisionFile(*globals_, company);
    EXPECT_EQ(globals_->Decisions.CompanyNames(1), QStringLiteral("Alpha"));
}

struct DamagedFileRow {
    const char* name;
    QByteArray bytes;
    int failureNumber;
    const char* named;  // what the description must name besides the file
};

class DamagedDecisionFiles : public testing::TestWithParam<DamagedFileRow> {};

// A sound file of industry B, period 2 and company 3, with every cell 7, cut after the given line.
// ValidFileUpTo(16) ends after the corporate cells, and 77 or more adds the name.
QByteArray ValidFileUpTo(int lines) {
    QByteArray bytes = "B\r\n 2             3 \r\n";
    for (int line = 3; line <= lines && line <= 76; ++line) {
        bytes += " 7 \r\n";
    }
    if (lines >= 77) {
        bytes += "\"Name\"\r\n";
    }
    return bytes;
}

// The valid file with line replaced (line 77 is the name).
QByteArray ValidFileWithLine(int line, const QByteArray& content) {
    // Splitting on LF leaves each CR in place and an empty last piece, so join gives back the CRLF
    // file; line counts from 1.
    QList<QByteArray> lines = ValidFileUpTo(77).split('\n');
    lines[line - 1] = content + '\r';
    return lines.join('\n');
}

// Whatever fails, the session holds only what the configuration screen offers,
// and a failing header leaves it as it was.
TEST_P(DamagedDecisionFiles, RaiseTheirFailureAndKeepTheSessionSound) {
    const DamagedFileRow& row = GetParam();
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("A");
    globals->Session.Period = 1;
    globals->Session.CompanyNo = 1;
    QByteArray bytes = row.bytes;
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const RaisedFailure failure = FailureRaisedBy([&] {
        ReadDecisionItems(*globals, globals->Session.CompanyNo, buffer,
                          QStringLiteral("/teams/Team1.A1"));
    });
    EXPECT_EQ(failure.number, row.failureNumber);
    EXPECT_TRUE(
        failure.description.contains(QDir::toNativeSeparators(QStringLiteral("/teams/Team1.A1"))))
        << failure.description.toStdString();
    EXPECT_TRUE(failure.description.contains(QLatin1String(row.named)))
        << failure.description.toStdString();
    const SessionState& session = globals->Session;
    EXPECT_TRUE(IsIndustryLetter(session.Industry)) << session.Industry.toStdString();
    EXPECT_TRUE(IsSessionPeriod(session.Period)) << session.Period;
    EXPECT_TRUE(IsOfferedCompany(session.CompanyNo)) << session.CompanyNo;
    // A file with a sound header has already put B, 2 and 3 into the session before it fails. The
    // unchanged-session check is therefore made only for files whose header itself fails.
    if (!row.bytes.startsWith(ValidFileUpTo(2))) {
        EXPECT_EQ(session.Industry, QStringLiteral("A"));
        EXPECT_EQ(session.Period, 1);
        EXPECT_EQ(session.CompanyNo, 1);
    }
}

// The expected numbers are 62 for files that end early or leave the name unclosed, and 9 for a
// company or period out of range. They are 6 for a number too large, and 13 for text that is not
// what its line must hold. Period 16 reads back above, while 0 and 17 fail here.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedDecisionFiles,
    testing::Values(
        DamagedFileRow{"Empty", QByteArray(), 62, "decision file"},
        DamagedFileRow{"EndsAfterTheCorporateDecisions", ValidFileUpTo(16), 62, "decision file"},
        DamagedFileRow{"EndsBeforeTheName", ValidFileUpTo(76), 62, "decision file"},
        DamagedFileRow{"NameWithoutItsClosingQuote", ValidFileWithLine(77, "\"Alpha"), 62,
                       "decision file"},
        DamagedFileRow{"CompanyFourteen", "A\r\n 1  14 \r\n 5 \r\n", 9, "company 14"},
        DamagedFileRow{"CompanyTwenty", "A\r\n 1  20 \r\n 5 \r\n", 9, "company 20"},
        DamagedFileRow{"CompanyMinusOne", "A\r\n 1  -1 \r\n 5 \r\n", 9, "company -1"},
        DamagedFileRow{"CompanyZero", "A\r\n 1  0 \r\n 5 \r\n", 9, "company 0"},
        DamagedFileRow{"PeriodSeventeen", "A\r\n 17  1 \r\n 5 \r\n", 9, "period 17"},
        DamagedFileRow{"PeriodZero", "A\r\n 0  1 \r\n 5 \r\n", 9, "period 0"},
        DamagedFileRow{"PeriodBeyondSixteenBits", "A\r\n 99999  1 \r\n", 6, ""},
        DamagedFileRow{"PeriodInWords", "A\r\n seven  1 \r\n", 13, "line 2"},
        DamagedFileRow{"IndustryWithAPath", "../../etc/x\r\n 1  1 \r\n", 13, "industry"},
        DamagedFileRow{"IndustryOfTwoLetters", "AB\r\n 1  1 \r\n", 13, "industry"},
        DamagedFileRow{"LowerCaseIndustry", "a\r\n 1  1 \r\n", 13, "industry"},
        DamagedFileRow{"IndustryO", "O\r\n 1  1 \r\n", 13, "industry"},
        DamagedFileRow{"NumberOverflow", "A\r\n 1  1 \r\n 1e999 \r\n", 6, ""},
        DamagedFileRow{"DecisionInWords", ValidFileWithLine(5, " seven "), 13, "line 5"},
        DamagedFileRow{"DecisionWithALetterAfter", ValidFileWithLine(20, " 7x "), 13, "line 20"},
        DamagedFileRow{"DecisionInQuotes", ValidFileWithLine(76, "\"7\""), 13, "line 76"},
        DamagedFileRow{"NameOfFortyCharacters",
                       ValidFileWithLine(77, '"' + QByteArray(40, 'n') + '"'), 13, "line 77"},
        DamagedFileRow{"NameWithAFormFeed", ValidFileWithLine(77, "\"Al\fpha\""), 13, "line 77"},
        DamagedFileRow{"NameOverTwoLines", ValidFileWithLine(77, "\"Alpha\r\nBeta\""), 13,
                       "line 77"},
        DamagedFileRow{"NameWithAQuoteInside", ValidFileWithLine(77, "Al\"pha"), 13, "line 77"}),
    [](const testing::TestParamInfo<DamagedFileRow>& info) { return info.param.name; });

TEST(DamagedDecisionFile, CellsReadBeforeAFailureStayInTheRecord) {
    auto globals = std::make_unique<GlobalVariables>();
    QByteArray bytes = ValidFileWithLine(5, " seven ");
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    std::int16_t company = 1;
    EXPECT_THROW(ReadDecisionItems(*globals, company, buffer, QStringLiteral("Team3.B2")), Failure);
    EXPECT_EQ(company, 3);
    EXPECT_EQ(globals->Session.Industry, QStringLiteral("B"));
    EXPECT_EQ(globals->Session.Period, 2);
    EXPECT_EQ(globals->Decisions.CorpDecisions(2, 3), 7);
    EXPECT_EQ(globals->Decisions.CorpDecisions(3, 3), 0);
}

// 39 characters read back, while a 40-character name fails among the damaged rows; é counts as one
// character.
TEST(DecisionFileName, OfThirtyNineCharactersReadsBack) {
    auto globals = std::make_unique<GlobalVariables>();
    const QString name = QStringLiteral("Smith, Jones \u00e9 ") + QString(24, QLatin1Char('n'));
    ASSERT_EQ(name.size(), 39);
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = 2;
    globals->Decisions.CompanyNames(3) = name;
    QByteArray bytes = DecisionFileBytes(*globals, 3);
    globals->Decisions.CompanyNames(3).clear();
    QBuffer buffer(&bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    std::int16_t company = 1;
    ReadDecisionItems(*globals, company, buffer, QStringLiteral("Team3.B2"));
    EXPECT_EQ(globals->Decisions.CompanyNames(3), name);
}

TEST_F(DecisionFileTest, MissingFileAndFolderHaveTheirNumbers) {
    std::int16_t company = 1;
    // 53 when the file is missing; 76 when the folder itself is missing.
    EXPECT_EQ(FailureNumberOf([&] { ReadDecisionFile(*globals_, company); }), 53);
    globals_->Session.FileLocation = PathOf(QStringLiteral("gone/"));
    EXPECT_EQ(FailureNumberOf([&] { ReadDecisionFile(*globals_, company); }), 76);
}

TEST_F(DecisionFileTest, AFailedSaveLeavesTheEarlierFileWhole) {
    globals_->Decisions.CompanyNames(1) = QStringLiteral("Before");
    WriteDecisionFile(*globals_, 1);
    const QByteArray before = ReadAll(PathOf(QStringLiteral("Team1.A1")));
    globals_->Decisions.CompanyNames(1) = QStringLiteral("After");

    // A folder that disappeared after CONTINUE.
    globals_->Session.FileLocation = PathOf(QStringLiteral("removed/"));
    // Making and then removing the folder shows the path could exist and leaves it absent.
    ASSERT_TRUE(QDir().mkdir(PathOf(QStringLiteral("removed"))));
    ASSERT_TRUE(QDir().rmdir(PathOf(QStringLiteral("removed"))));
    EXPECT_EQ(FailureNumberOf([this] { WriteDecisionFile(*globals_, 1); }), 76);

    // A location that runs through an ordinary file.
    WriteAll(PathOf(QStringLiteral("plain")), "x");
    globals_->Session.FileLocation = PathOf(QStringLiteral("plain/"));
    EXPECT_THROW(WriteDecisionFile(*globals_, 1), Failure);

    // A decision file name taken by a folder.
    globals_->Session.FileLocation = folder_.path() + QLatin1Char('/');
    // Period 2 makes the file name Team1.A2, which the folder made next occupies.
    globals_->Session.Period = 2;
    ASSERT_TRUE(QDir().mkdir(PathOf(QStringLiteral("Team1.A2"))));
    EXPECT_THROW(WriteDecisionFile(*globals_, 1), Failure);

    EXPECT_EQ(ReadAll(PathOf(QStringLiteral("Team1.A1"))), before);
    // Files and Hidden list files only, hidden ones included. So a temporary file left by any of
    // the failed saves would show, while the Team1.A2 folder is not listed.
    QStringList left = QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("Team1.A1"), QStringLiteral("plain")}));
}

// With the record just as constructed, nothing changes. Once CompanyCount is 2, companies 1 and 2
// get IncidentResponse 0 and MarketResearchBudget 31, and company 3 is left alone.
TEST(SetPeriodOneDefaults, ChangesNothingWhileNoResultsWereRead) {
    auto globals = std::make_unique<GlobalVariables>();
    globals->Decisions.CorpDecisions(Corp::IncidentResponse, 1) = 3;
    SetPeriodOneDefaults(*globals);
    EXPECT_EQ(globals->Decisions.CorpDecisions(Corp::IncidentResponse, 1), 3);
    EXPECT_EQ(globals->Decisions.CorpDecisions(Corp::MarketResearchBudget, 1), 0);

    globals->Session.CompanyCount = 2;
    SetPeriodOneDefaults(*globals);
    for (int c : {1, 2}) {
        EXPECT_EQ(globals->Decisions.CorpDecisions(Corp::IncidentResponse, c), 0);
        EXPECT_EQ(globals->Decisions.CorpDecisions(Corp::MarketResearchBudget, c), 31);
    }
    EXPECT_EQ(globals->Decisions.CorpDecisions(Corp::MarketResearchBudget, 3), 0);
}

}  // namespace
