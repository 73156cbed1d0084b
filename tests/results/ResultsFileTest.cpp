/*
 * Checks the reader of a team's results file against files that ResultsFileWriter builds, in
 * numbered steps, from a filled GlobalVariables. The reader is used as ReadResultsFile on a path
 * and as ReadResultsItems on an open device. Tests change single lines or whole steps, cut the
 * bytes short, or serve long runs of bytes from GeneratedDevice. They then compare the cells read
 * into read_ with those written, or check the failure number that FailureRaisedBy or
 * FailureNumberOf catches. Together they fix the order and kinds of fields, the company blocks
 * governed by the file's count, what a failure leaves in the session, and how much is read.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "results/ResultsFile.h"
#include "support/RaisedFailure.h"
#include "support/ResultsFileWriter.h"

namespace {

// The team whose own cells the file carries; the Data3.B2 name used throughout is this company's
// file.
constexpr std::int16_t kTeam = 3;

// Every cell that a results file carries gets a value of its own, so a field
// read into the wrong cell shows up. Values are exact in their printed form.
void FillCarriedCells(GlobalVariables& g, double seed) {
    g.Session.Industry = QStringLiteral("B");
    g.Session.Period = 2;
    g.Session.IncidentLetters = QStringLiteral("ACEGIKMBDFHJLN");
    ResultsRecord& r = g.Results;
    DecisionRecord& d = g.Decisions;
    // The company and decision arrays keep to bands that never overlap. With seed 0, company
    // results run from 1001.5 to 13070.5, SBU results from 21101 to 33550, SBU decisions from
    // 41101.25 to 53515.25 and corporate decisions from 61001 to 73014. For example, SbuResults(6,
    // 4, 3) is 20000 + 3000 + 400 + 6 = 23406.
    for (int c = 1; c <= 13; ++c) {
        for (int i = 1; i <= 70; ++i) {
            r.CompanyResults(i, c) = seed + 1000 * c + i + 0.5;
        }
        for (int s = 1; s <= 5; ++s) {
            for (int i = 1; i <= 50; ++i) {
                r.SbuResults(i, s, c) = seed + 20000 + 1000 * c + 100 * s + i;
            }
            for (int i = 1; i <= 15; ++i) {
                d.SbuDecisions(i, s, c) = seed + 40000 + 1000 * c + 100 * s + i + 0.25;
            }
        }
        for (int i = 1; i <= 14; ++i) {
            d.CorpDecisions(i, c) = seed + 60000 + 1000 * c + i;
        }
    }
    for (int line = 1; line <= 4; ++line) {
        r.NewsLines(line) = QStringLiteral("News, line %1 of %2").arg(line).arg(seed);
    }
    for (int i = 1; i <= 80; ++i) {
        r.Parameters(i) = seed - i * 0.125;
    }
    for (int region = 1; region <= 6; ++region) {
        for (int p = 1; p <= 16; ++p) {
            // The sixteen-bit cells get whole values that fit: at most seed + 616, which is 1516
            // with the largest seed used here, 900.
            r.EconomicIndices(p, region) = static_cast<std::int16_t>(seed + 100 * region + p);
        }
    }
    for (int ratio = 1; ratio <= 9; ++ratio) {
        r.IndustryRatios(ratio) = Value(seed + ratio * 0.125);
    }
    // The EPS ratio holds text rather than a number, so the reader must carry a text value in that
    // slot.
    r.IndustryRatios(Ratio::Eps) = Value(QStringLiteral("N/A"));
    for (int t = 1; t <= 4; ++t) {
        r.IndustrySalesPersons(t) = static_cast<std::int16_t>(seed + 10 + t);
        r.IndustryServicePersons(t) = static_cast<std::int16_t>(seed + 20 + t);
        r.IndustryMarketing(t) = seed + 30 + t;
        r.IndustryOpsTechnology(t) = seed + 40 + t;
        r.IndustryNewProductResearch(t) = seed + 50 + t;
        r.IndustryUnitSales(t) = seed + 60 + t;
        r.IndustryCapacity(t) = seed + 70 + t;
        r.SbuTypeFirmCount(t) = static_cast<std::int16_t>(seed + 80 + t);
        r.IndustryDefectiveGoods(t) = seed + 90 + t;
    }
    r.IndustryAvgTurnover = seed + 0.75;
    r.IndustryAvgHrBudget = seed + 1.75;
}

std::unique_ptr<GlobalVariables> NewGlobals() {
    return std::make_unique<GlobalVariables>();
}

// The values a file is written from: count companies, the team's cells and
// every company's cells filled from seed.
std::unique_ptr<GlobalVariables> FileValues(std::int16_t count, double seed = 0) {
    auto values = NewGlobals();
    values->Session.CompanyCount = count;
    FillCarriedCells(*values, seed);
    return values;
}

class ResultsFileTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString PathOf(const QString& name) const { return folder_.filePath(name); }
    QString DataPath() const { return PathOf(QStringLiteral("Data3.B2")); }

    // Reads bytes as the team's results file into read_; returns the failure
    // number, 0 when the reading succeeds.
    int ReadBytes(const QByteArray& bytes) {
        WriteFileBytes(DataPath(), bytes);
        return ReadPath(DataPath());
    }

    // FailureRaisedBy runs the read and reports 0 when nothing is raised. The description is kept
    // only on failure, so lastDescription_ holds the last failure's text even after later
    // successful reads.
    int ReadPath(const QString& path) {
        const RaisedFailure failure =
            FailureRaisedBy([&] { ReadResultsFile(*read_, path, kTeam); });
        if (failure.number != 0) {
            lastDescription_ = failure.description;
        }
        return failure.number;
    }

    QTemporaryDir folder_;
    // A fresh session for each test; tests that fill it first can see which cells a read leaves
    // alone.
    std::unique_ptr<GlobalVariables> read_ = NewGlobals();
    QString lastDescription_;
};

// The cells that steps 13 to 20 read for company c.
void ExpectEveryCompanyCellsEqual(const GlobalVariables& expected, const GlobalVariables& actual,
                                  int c) {
    for (int item : {17, 18, 27, 28, 36, 37, 48}) {
        EXPECT_EQ(actual.Results.CompanyResults(item, c), expected.Results.CompanyResults(item, c))
            << "company " << c << " item " << item;
    }
    // Only SBU slots 1 to 4 carry the sixth result and decisions 1, 11 and 13; slot 5 contributes
    // its second result alone.
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(actual.Results.SbuResults(6, s, c), expected.Results.SbuResults(6, s, c));
        for (int i : {1, 11, 13}) {
            EXPECT_EQ(actual.Decisions.SbuDecisions(i, s, c),
                      expected.Decisions.SbuDecisions(i, s, c))
                << "company " << c << " slot " << s << " decision " << i;
        }
    }
    EXPECT_EQ(actual.Results.SbuResults(2, 5, c), expected.Results.SbuResults(2, 5, c));
    for (int i : {7, 8, 9, 10, 14}) {
        EXPECT_EQ(actual.Decisions.CorpDecisions(i, c), expected.Decisions.CorpDecisions(i, c))
            << "company " << c << " decision " << i;
    }
}

TEST_F(ResultsFileTest, ReadsEveryFieldIntoItsCell) {
    // A four-company file read into an empty session must reproduce every cell of the team, and
    // the every-company cells of companies 1 to 4.
    const auto values = FileValues(4);
    ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).Bytes()), 0)
        << lastDescription_.toStdString();

    const GlobalVariables& g = *read_;
    EXPECT_EQ(g.Session.Industry, QStringLiteral("B"));
    EXPECT_EQ(g.Session.Period, 2);
    EXPECT_EQ(g.Session.CompanyCount, 4);
    EXPECT_EQ(g.Session.IncidentLetters, values->Session.IncidentLetters);
    for (int i = 1; i <= 70; ++i) {
        EXPECT_EQ(g.Results.CompanyResults(i, kTeam), values->Results.CompanyResults(i, kTeam));
    }
    for (int s = 1; s <= 5; ++s) {
        for (int i = 1; i <= 50; ++i) {
            EXPECT_EQ(g.Results.SbuResults(i, s, kTeam), values->Results.SbuResults(i, s, kTeam));
        }
        for (int i = 1; i <= 15; ++i) {
            EXPECT_EQ(g.Decisions.SbuDecisions(i, s, kTeam),
                      values->Decisions.SbuDecisions(i, s, kTeam));
        }
    }
    for (int i = 1; i <= 14; ++i) {
        EXPECT_EQ(g.Decisions.CorpDecisions(i, kTeam), values->Decisions.CorpDecisions(i, kTeam));
    }
    for (int line = 1; line <= 4; ++line) {
        EXPECT_EQ(g.Results.NewsLines(line), values->Results.NewsLines(line));
    }
    for (int i = 1; i <= 80; ++i) {
        EXPECT_EQ(g.Results.Parameters(i), values->Results.Parameters(i));
    }
    for (int region = 1; region <= 6; ++region) {
        for (int p = 1; p <= 16; ++p) {
            EXPECT_EQ(g.Results.EconomicIndices(p, region),
                      values->Results.EconomicIndices(p, region));
        }
    }
    for (int ratio = 1; ratio <= 9; ++ratio) {
        EXPECT_EQ(g.Results.IndustryRatios(ratio), values->Results.IndustryRatios(ratio));
    }
    // The EPS ratio comes back as text, not as a number made from "N/A".
    EXPECT_TRUE(g.Results.IndustryRatios(Ratio::Eps).IsText());
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(g.Results.IndustrySalesPersons(t), values->Results.IndustrySalesPersons(t));
        EXPECT_EQ(g.Results.IndustryServicePersons(t), values->Results.IndustryServicePersons(t));
        EXPECT_EQ(g.Results.IndustryMarketing(t), values->Results.IndustryMarketing(t));
        EXPECT_EQ(g.Results.IndustryOpsTechnology(t), values->Results.IndustryOpsTechnology(t));
        EXPECT_EQ(g.Results.IndustryNewProductResearch(t),
                  values->Results.IndustryNewProductResearch(t));
        EXPECT_EQ(g.Results.IndustryUnitSales(t), values->Results.IndustryUnitSales(t));
        EXPECT_EQ(g.Results.IndustryCapacity(t), values->Results.IndustryCapacity(t));
        EXPECT_EQ(g.Results.SbuTypeFirmCount(t), values->Results.SbuTypeFirmCount(t));
        EXPECT_EQ(g.Results.IndustryDefectiveGoods(t), values->Results.IndustryDefectiveGoods(t));
    }
    EXPECT_EQ(g.Results.IndustryAvgTurnover, values->Results.IndustryAvgTurnover);
    EXPECT_EQ(g.Results.IndustryAvgHrBudget, values->Results.IndustryAvgHrBudget);
    for (int c = 1; c <= 4; ++c) {
        ExpectEveryCompanyCellsEqual(*values, g, c);
    }
}

TEST_F(ResultsFileTest, HoldsSixHundredFortyThreeFieldsAndThirtyTwoPerCompany) {
    // A quoted line counts as one field whatever blanks it holds; any other line counts one field
    // per run of non-blanks. With no company the file has 643 fields; with 12 it has 643 + 384 =
    // 1027.
    for (std::int16_t count : {0, 1, 12}) {
        const ResultsFileWriter writer(*FileValues(count), kTeam);
        int fields = 0;
        for (int step = 1; step <= ResultsFileWriter::kSteps; ++step) {
            for (const QString& line : writer.StepLines(step)) {
                fields += line.startsWith(QLatin1Char('"'))
                              ? 1
                              : line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            }
        }
        EXPECT_EQ(fields, 643 + 32 * count) << "count " << count;
    }
}

// The reader follows the order and kinds of the fields, not the layout.
TEST_F(ResultsFileTest, ReadsFieldsSeparatedByCommasOnOneLine) {
    const auto values = FileValues(2);
    const ResultsFileWriter writer(*values, kTeam);
    QStringList fields;
    // Every field is joined with commas onto one Latin-1 line. The news lines keep their quotes,
    // so the commas inside them stay inside their fields.
    for (int step = 1; step <= ResultsFileWriter::kSteps; ++step) {
        for (const QString& line : writer.StepLines(step)) {
            if (line.startsWith(QLatin1Char('"'))) {
                fields << line;
            } else {
                fields << line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            }
        }
    }
    ASSERT_EQ(ReadBytes(fields.join(QLatin1Char(',')).toLatin1()), 0);
    EXPECT_EQ(read_->Session.IncidentLetters, values->Session.IncidentLetters);
    EXPECT_EQ(read_->Results.NewsLines(1), values->Results.NewsLines(1));
    EXPECT_EQ(read_->Results.IndustryAvgHrBudget, values->Results.IndustryAvgHrBudget);
    // Fields from the start, the middle and the end, and company 2's block, show that the reader
    // kept its place across the whole line.
    ExpectEveryCompanyCellsEqual(*values, *read_, 2);
}

TEST_F(ResultsFileTest, CompanyCountThreeLeavesLaterCompaniesUntouched) {
    // earlier only mirrors what FillCarriedCells puts into read_ with the same seed: the values
    // that companies 4 to 13 must keep.
    const auto earlier = FileValues(13, 500);
    FillCarriedCells(*read_, 500);

    const auto values = FileValues(3, 7);
    // With a count of 3, only companies 1 to 3 are read, all from seed 7.
    ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).Bytes()), 0);

    EXPECT_EQ(read_->Session.CompanyCount, 3);
    for (int c = 1; c <= 3; ++c) {
        ExpectEveryCompanyCellsEqual(*values, *read_, c);
    }
    for (int c = 4; c <= 13; ++c) {
        ExpectEveryCompanyCellsEqual(*earlier, *read_, c);
    }
}

TEST_F(ResultsFileTest, StepFourteenReplacesStepThirteen) {
    const auto values = FileValues(3, 0);
    const auto stepThirteen = FileValues(3, 900);
    ResultsFileWriter writer(*values, kTeam);
    // Step 13 comes from a seed-900 file and every other step from seed 0. Items 36 and 37 still
    // end at their seed-0 values, so step 14 writes them again, while item 48 keeps the value from
    // step 13.
    writer.StepLines(13) = ResultsFileWriter(*stepThirteen, kTeam).StepLines(13);
    ASSERT_EQ(ReadBytes(writer.Bytes()), 0);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(read_->Results.CompanyResults(36, c), values->Results.CompanyResults(36, c));
        EXPECT_EQ(read_->Results.CompanyResults(37, c), values->Results.CompanyResults(37, c));
        EXPECT_EQ(read_->Results.CompanyResults(48, c),
                  stepThirteen->Results.CompanyResults(48, c));
    }
}

TEST_F(ResultsFileTest, EveryCompanyStepsReplaceTheTeamsOwnCells) {
    const auto values = FileValues(3, 0);
    const auto laterSteps = FileValues(3, 300);
    ResultsFileWriter writer(*values, kTeam);
    for (int step = 13; step <= 20; ++step) {
        // Steps 13 to 20 carry the team's every-company cells again, here from seed 300, and these
        // win over the team's own block. Item 1, which only that block carries, keeps its seed-0
        // value.
        writer.StepLines(step) = ResultsFileWriter(*laterSteps, kTeam).StepLines(step);
    }
    ASSERT_EQ(ReadBytes(writer.Bytes()), 0);
    ExpectEveryCompanyCellsEqual(*laterSteps, *read_, kTeam);
    EXPECT_EQ(read_->Results.CompanyResults(1, kTeam), values->Results.CompanyResults(1, kTeam));
}

// The instructor's program may run on past the periods that the configuration
// screen offers, as far as the economic indices reach.
TEST_F(ResultsFileTest, FileIndustryAndPeriodReplaceTheSessions) {
    for (const std::int16_t period : {1, 10, 12, 13, 16}) {
        // Each pass first sets the session back to industry B and period 2, so every read must
        // change both. The periods tried reach 16, while 0 and 17 fail among the rows below; "Z"
        // is accepted here, though "O" is refused.
        read_->Session.Industry = QStringLiteral("B");
        read_->Session.Period = 2;
        const auto values = FileValues(2);
        values->Session.Industry = QStringLiteral("Z");
        values->Session.Period = period;
        ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).Bytes()), 0) << period;
        EXPECT_EQ(read_->Session.Industry, QStringLiteral("Z"));
        EXPECT_EQ(read_->Session.Period, period);
    }
}

TEST_F(ResultsFileTest, FileEndingAfterStepTwentyKeepsTheSessionsIncidentLetters) {
    read_->Session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");
    const auto values = FileValues(3);
    // The file ends after step 20, giving 62. The company cells up to there are kept, and the
    // letters set before the read stay, since the file's own letters come later.
    ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).BytesThroughStep(20)),
              FailureNumber::InputPastEndOfFile);
    EXPECT_EQ(read_->Session.IncidentLetters, QStringLiteral("ABCDEFGHIJKLMN"));
    ExpectEveryCompanyCellsEqual(*values, *read_, 3);
}

TEST_F(ResultsFileTest, UnquotedTextIsCutAtACommaAndTheRestIsTheNextField) {
    const auto values = FileValues(1);
    ResultsFileWriter writer(*values, kTeam);
    writer.StepLines(4)[0] = QStringLiteral("Sales rose, prices fell");
    // The result is not asserted: once the comma splits the first news line, every later field is
    // taken one place late.
    ReadBytes(writer.Bytes());
    EXPECT_EQ(read_->Results.NewsLines(1), QStringLiteral("Sales rose"));
    EXPECT_EQ(read_->Results.NewsLines(2), QStringLiteral("prices fell"));
    EXPECT_EQ(read_->Results.NewsLines(3), values->Results.NewsLines(2));
}

TEST_F(ResultsFileTest, QuotedTextKeepsCommasAndSkipsTheRestOfItsLine) {
    const auto values = FileValues(1);
    ResultsFileWriter writer(*values, kTeam);
    // After a closing quote the reader skips to the next comma or to the line's end. " ignored
    // text" runs to the end of its line, while " skipped," ends at its comma, and "Second" is read
    // as the next field.
    writer.StepLines(4)[0] = QStringLiteral("\"Rates, again\" ignored text");
    writer.StepLines(4)[1] = QStringLiteral("\"First\" skipped, \"Second\"");
    // "Second" already fills the third news line, so the writer's third line is dropped and its
    // fourth becomes the fourth field.
    writer.StepLines(4).removeAt(2);
    ASSERT_EQ(ReadBytes(writer.Bytes()), 0);
    EXPECT_EQ(read_->Results.NewsLines(1), QStringLiteral("Rates, again"));
    EXPECT_EQ(read_->Results.NewsLines(2), QStringLiteral("First"));
    EXPECT_EQ(read_->Results.NewsLines(3), QStringLiteral("Second"));
    EXPECT_EQ(read_->Results.NewsLines(4), values->Results.NewsLines(4));
    // Matching letters show that the fields after the news stayed in line.
    EXPECT_EQ(read_->Session.IncidentLetters, values->Session.IncidentLetters);
}

TEST_F(ResultsFileTest, NumberFieldHoldingTextReadsAsZero) {
    const auto values = FileValues(1);
    ResultsFileWriter writer(*values, kTeam);
    // Replacing the whole first line of step 3 turns company result 1 into text, which reads as 0,
    // and leaves item 2 in place.
    writer.StepLines(3)[0] = QStringLiteral("n/a");
    ASSERT_EQ(ReadBytes(writer.Bytes()), 0);
    EXPECT_EQ(read_->Results.CompanyResults(1, kTeam), 0);
    EXPECT_EQ(read_->Results.CompanyResults(2, kTeam), values->Results.CompanyResults(2, kTeam));
}

TEST_F(ResultsFileTest, CountOfZeroOrLessReadsNoCompany) {
    for (std::int16_t count : {0, -2}) {
        auto values = FileValues(1);
        values->Session.CompanyCount = count;
        // read_ is renewed on each pass, so the 0 for company 1 below cannot come from an earlier
        // pass. A count of 0 or less reads no company block, yet the average turnover and the
        // letters still arrive in place.
        read_ = NewGlobals();
        ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).Bytes()), 0) << count;
        EXPECT_EQ(read_->Session.CompanyCount, count);
        EXPECT_EQ(read_->Results.IndustryAvgTurnover, values->Results.IndustryAvgTurnover);
        EXPECT_EQ(read_->Session.IncidentLetters, values->Session.IncidentLetters);
        EXPECT_EQ(read_->Results.CompanyResults(48, 1), 0);
    }
}

// The name becomes the test's suffix; number is the failure the read must raise.
struct FailureRow {
    const char* name;
    int number;
    // Makes the file (or leaves it missing) and returns the path to read.
    std::function<QString(const QTemporaryDir&)> makeFile;
};

// Writes into the row's own folder under the team's file name and returns that path.
QString WriteData(const QTemporaryDir& folder, const QByteArray& bytes) {
    const QString path = folder.filePath(QStringLiteral("Data3.B2"));
    WriteFileBytes(path, bytes);
    return path;
}

// Replaces one line, counted from 0, of one step in a file of count companies written from seed 0.
QByteArray FileWith(int step, int line, const QString& text, std::int16_t count = 2) {
    ResultsFileWriter writer(*FileValues(count), kTeam);
    writer.StepLines(step)[line] = text;
    return writer.Bytes();
}

class ResultsFileFailures : public testing::TestWithParam<FailureRow> {};

TEST_P(ResultsFileFailures, RaiseTheirNumber) {
    // Each row gets its own folder and a fresh session, and every failure must come with a
    // description.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = GetParam().makeFile(folder);
    auto g = NewGlobals();
    const RaisedFailure failure = FailureRaisedBy([&] { ReadResultsFile(*g, path, kTeam); });
    EXPECT_EQ(failure.number, GetParam().number) << failure.description.toStdString();
    EXPECT_FALSE(failure.description.isEmpty());
}

// Sixteen-bit fields reject 40000, which is over 32767, and -32769, which is under -32768, with 6.
// 1E9 does too, which shows that a number in exponent form is read as a number. Periods 0, 17 and
// 18, a negative period and a count of 14 raise 9. The industries tried (lower case, two letters,
// a folder, O, empty) raise 13. Running out of input, even inside an open quote, raises 62.
INSTANTIATE_TEST_SUITE_P(
    Files, ResultsFileFailures,
    testing::Values(
        FailureRow{"MissingFile", 53,
                   [](const QTemporaryDir& folder) { return folder.filePath("Data3.B2"); }},
        FailureRow{"MissingFolder", 76,
                   [](const QTemporaryDir& folder) { return folder.filePath("gone/Data3.B2"); }},
        FailureRow{"EmptyFile", 62,
                   [](const QTemporaryDir& folder) { return WriteData(folder, {}); }},
        FailureRow{"EndsInsideTheTeamsResults", 62,
                   [](const QTemporaryDir& folder) {
                       // The first 900 bytes stop inside the team's own results, before any
                       // company block.
                       return WriteData(folder,
                                        ResultsFileWriter(*FileValues(2), kTeam).Bytes().left(900));
                   }},
        FailureRow{"PeriodBeyondSixteenBits", 6,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(2, 0, QStringLiteral(" 40000   2 ")));
                   }},
        FailureRow{"EconomicIndexBeyondSixteenBits", 6,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(9, 5, QStringLiteral("-32769 ")));
                   }},
        FailureRow{"FirmCountBeyondSixteenBits", 6,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(12, 1, QStringLiteral(" 1  2  1E9  3 ")));
                   }},
        FailureRow{"PeriodBeyondTheIndexTable", 9,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(2, 0, QStringLiteral(" 18  2 ")));
                   }},
        FailureRow{"NegativePeriod", 9,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(2, 0, QStringLiteral("-1  2 ")));
                   }},
        FailureRow{"PeriodSeventeen", 9,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(2, 0, QStringLiteral(" 17  2 ")));
                   }},
        FailureRow{"PeriodZero", 9,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(2, 0, QStringLiteral(" 0  2 ")));
                   }},
        FailureRow{"CompanyCountAboveThirteen", 9,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, ResultsFileWriter(*FileValues(14), kTeam).Bytes());
                   }},
        FailureRow{"LowerCaseIndustry", 13,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(1, 0, QStringLiteral("b")));
                   }},
        FailureRow{"TwoLetterIndustry", 13,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(1, 0, QStringLiteral("BB")));
                   }},
        FailureRow{"IndustryWithAFolder", 13,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(1, 0, QStringLiteral("../B")));
                   }},
        FailureRow{"IndustryO", 13,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(1, 0, QStringLiteral("O")));
                   }},
        FailureRow{"NewsLineWithoutItsClosingQuote", 62,
                   [](const QTemporaryDir& folder) {
                       // The quote opened after step 3 never closes, so the read runs into the end
                       // of the file.
                       ResultsFileWriter writer(*FileValues(2), kTeam);
                       return WriteData(folder,
                                        writer.BytesThroughStep(3) + "\"News that never ends\r\n");
                   }},
        FailureRow{"EmptyIndustry", 13,
                   [](const QTemporaryDir& folder) {
                       return WriteData(folder, FileWith(1, 0, QString()));
                   }}),
    [](const testing::TestParamInfo<FailureRow>& info) { return info.param.name; });

TEST_F(ResultsFileTest, CountAboveThirteenStopsAtCompanyFourteenOfStepThirteen) {
    // The file claims 14 companies: the read takes company 13's cells from step 13, then fails
    // with 9 at the fourteenth, keeping the count it read.
    const auto values = FileValues(13, 0);
    values->Session.CompanyCount = 14;
    ASSERT_EQ(ReadBytes(ResultsFileWriter(*values, kTeam).Bytes()),
              FailureNumber::SubscriptOutOfRange);
    EXPECT_EQ(read_->Session.CompanyCount, 14);
    EXPECT_EQ(read_->Results.CompanyResults(37, 13), values->Results.CompanyResults(37, 13));
    EXPECT_EQ(read_->Decisions.CorpDecisions(7, 1), 0);  // step 14 not reached
}

// Counts the process's open descriptors through /proc, so it works on Linux only. QDir::System
// makes pipes, sockets and devices count as well as plain files.
int OpenDescriptorCount() {
    return static_cast<int>(
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

TEST_F(ResultsFileTest, FileIsClosedWhateverHappens) {
    const ResultsFileWriter writer(*FileValues(2), kTeam);
    // A whole file, one that ends after step 12, one with a refused industry and one with a number
    // too large for sixteen bits in step 9: one success and three different failures, each of
    // which must close the file.
    const QByteArray files[] = {writer.Bytes(), writer.BytesThroughStep(12),
                                FileWith(1, 0, QStringLiteral("b")),
                                FileWith(9, 0, QStringLiteral(" 99999 "))};
    for (const QByteArray& bytes : files) {
        WriteFileBytes(DataPath(), bytes);
        // Counted just before the read, so only descriptors that the read leaves open make a
        // difference.
        const int before = OpenDescriptorCount();
        ReadPath(DataPath());
        EXPECT_EQ(OpenDescriptorCount(), before);
    }
}

TEST_F(ResultsFileTest, PeriodBeyondTheIndicesLeavesTheSessionAsItWas) {
    read_->Session.Industry = QStringLiteral("C");
    read_->Session.Period = 2;
    // Period 17 fails with 9 and the description names it. The session keeps industry C and period
    // 2, so a refused file changes neither.
    ASSERT_EQ(ReadBytes(FileWith(2, 0, QStringLiteral(" 17  2 "))),
              FailureNumber::SubscriptOutOfRange);
    EXPECT_EQ(read_->Session.Industry, QStringLiteral("C"));
    EXPECT_EQ(read_->Session.Period, 2);
    EXPECT_TRUE(lastDescription_.contains(QStringLiteral("period 17")));
}

TEST_F(ResultsFileTest, MalformedIndustryLeavesTheSessionAsItWas) {
    read_->Session.Industry = QStringLiteral("B");
    read_->Session.Period = 2;
    // A path-like industry fails with 13, and the session keeps B and 2.
    ASSERT_EQ(ReadBytes(FileWith(1, 0, QStringLiteral("..\\..\\X"))), FailureNumber::TypeMismatch);
    EXPECT_EQ(read_->Session.Industry, QStringLiteral("B"));
    EXPECT_EQ(read_->Session.Period, 2);
    EXPECT_TRUE(lastDescription_.contains(QStringLiteral("industry")));
}

TEST_F(ResultsFileTest, FileEndingEarlyKeepsWhatWasRead) {
    // read_ is filled from seed 500 first, so parameter 6, which the cut file never reaches, keeps
    // 500 - 6 × 0.125 = 499.25.
    FillCarriedCells(*read_, 500);
    const auto values = FileValues(2, 0);
    const ResultsFileWriter writer(*values, kTeam);
    // Cut inside step 8: the first parameters arrive, the rest keep their values.
    const QByteArray cut =
        writer.BytesThroughStep(7) + writer.StepLines(8).mid(0, 5).join("\r\n").toLatin1();
    ASSERT_EQ(ReadBytes(cut), FailureNumber::InputPastEndOfFile);
    // Slot 5's fifteenth SBU decision is read by step 7, so it must have arrived.
    EXPECT_EQ(read_->Decisions.SbuDecisions(15, 5, kTeam),
              values->Decisions.SbuDecisions(15, 5, kTeam));
    EXPECT_EQ(read_->Results.Parameters(5), values->Results.Parameters(5));
    EXPECT_NE(read_->Results.Parameters(6), values->Results.Parameters(6));
    EXPECT_EQ(read_->Results.Parameters(6), 500 - 6 * 0.125);
}

// A device that serves a prefix, then a long run of one byte, then a suffix,
// without holding the run in memory, and counts what it served.
class GeneratedDevice : public QIODevice {
public:
    GeneratedDevice(QByteArray prefix, qint64 runLength, char runByte, QByteArray suffix)
        : prefix_(std::move(prefix)),
          runLength_(runLength),
          runByte_(runByte),
          suffix_(std::move(suffix)) {
        // Opened read-only at once, so the reader can use the device as given.
        open(QIODevice::ReadOnly);
    }

    // Sequential, like a pipe: the reader can neither seek nor learn the length in advance. Size
    // is a separate helper, not QIODevice::size.
    bool isSequential() const override { return true; }
    qint64 Served() const { return served_; }
    qint64 Size() const { return prefix_.size() + runLength_ + suffix_.size(); }

protected:
    // Copies bytes until maxSize is reached or everything has been served; after that it returns
    // 0.
    qint64 readData(char* data, qint64 maxSize) override {
        qint64 count = 0;
        while (count < maxSize && served_ < Size()) {
            data[count++] = ByteAt(served_++);
        }
        return count;
    }
    // Writing always fails with -1.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // For a 3-byte prefix, a run of 2 and the suffix "yz": position 4 falls in the run, and
    // position 5 gives 'y', since 5 - 3 - 2 = 0.
    char ByteAt(qint64 at) const {
        if (at < prefix_.size()) {
            return prefix_[at];
        }
        at -= prefix_.size();
        return at < runLength_ ? runByte_ : suffix_[at - runLength_];
    }

    QByteArray prefix_;
    qint64 runLength_;
    char runByte_;
    QByteArray suffix_;
    qint64 served_ = 0;
};

TEST_F(ResultsFileTest, StopsReadingAfterTheIncidentLetters) {
    const auto values = FileValues(3);
    const QByteArray file = ResultsFileWriter(*values, kTeam).Bytes();
    // 100 MiB of 'x' follow the complete file. The reader must stop after the letters, taking at
    // most 64 KiB beyond the file, an allowance for reading ahead.
    constexpr qint64 kTail = 100LL * 1024 * 1024;
    GeneratedDevice device(file, kTail, 'x', QByteArray());
    ReadResultsItems(*read_, kTeam, device, QStringLiteral("generated"));
    EXPECT_EQ(read_->Session.IncidentLetters, values->Session.IncidentLetters);
    EXPECT_LT(device.Served(), file.size() + 64 * 1024);
}

// A news line of half a megabyte: read, but not kept whole.
TEST_F(ResultsFileTest, VeryLongLineIsReadWithoutKeepingIt) {
    const auto values = FileValues(2);
    const ResultsFileWriter writer(*values, kTeam);
    constexpr qint64 kLineLength = 512LL * 1024;
    // The first news line opens with a quote, gets 512 KiB of 'w' from the device and is then
    // closed; the rest of step 4 and every later step follow.
    const QByteArray before = writer.BytesThroughStep(3) + "\"";
    QByteArray after = "\"\r\n";
    // Starts at 1, as the long line takes the place of the writer's first news line.
    for (int line = 1; line < 4; ++line) {
        after += writer.StepLines(4)[line].toLatin1() + "\r\n";
    }
    for (int step = 5; step <= ResultsFileWriter::kSteps; ++step) {
        for (const QString& line : writer.StepLines(step)) {
            after += line.toLatin1() + "\r\n";
        }
    }
    GeneratedDevice device(before, kLineLength, 'w', after);
    ReadResultsItems(*read_, kTeam, device, QStringLiteral("generated"));
    // The line is kept to at most 4096 characters, and the fields after it still line up.
    EXPECT_LE(read_->Results.NewsLines(1).size(), 4096);
    EXPECT_TRUE(read_->Results.NewsLines(1).startsWith(QStringLiteral("wwww")));
    EXPECT_EQ(read_->Results.NewsLines(2), values->Results.NewsLines(2));
    EXPECT_EQ(read_->Session.IncidentLetters, values->Session.IncidentLetters);
}

// Reading ends at 1 MiB as if the file ended there: a file that is endless or
// huge (a device, a sparse file) gives 62 with what was read, at once.
TEST_F(ResultsFileTest, ReadingStopsAtOneMebibyte) {
    const auto values = FileValues(2);
    const ResultsFileWriter writer(*values, kTeam);
    // 16 MiB follow inside an open quote with nothing after them. The read stops within 1 MiB with
    // 62, and a cell from the first steps keeps what was read.
    GeneratedDevice device(writer.BytesThroughStep(3) + "\"", 16LL * 1024 * 1024, 'w',
                           QByteArray());
    EXPECT_EQ(FailureNumberOf(
                  [&] { ReadResultsItems(*read_, kTeam, device, QStringLiteral("generated")); }),
              FailureNumber::InputPastEndOfFile);
    EXPECT_LE(device.Served(), 1024 * 1024);
    EXPECT_EQ(read_->Results.SbuResults(50, 5, kTeam), values->Results.SbuResults(50, 5, kTeam));
}

}  // namespace
