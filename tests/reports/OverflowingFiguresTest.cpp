/*
 * Runs the whole period report on a realistic industry whose records have been altered so that
 * some printed figure cannot fit in a double, and expects the run to stop with failure 6. Each
 * DamageRow changes the records before they are written to the results file, so the report meets
 * the damage only through the file it reads. The test then expects exactly two message boxes, the
 * second reporting the overflow. It also checks that the earlier printout keeps its bytes and that
 * the folder holds only the two files it started with.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "base/GlobalVariables.h"
#include "printing/TextFileDestination.h"
#include "reports/PeriodReport.h"
#include "support/FakeDialogs.h"
#include "support/RealisticIndustry.h"
#include "support/RecordingNavigator.h"
#include "support/ResultsFileWriter.h"

namespace {

// Just under the largest double, about 1.8e308, so adding two such values overflows to infinity.
constexpr double kTopOfTheRange = 1.7e308;

// The name becomes the test-name suffix; damage edits the records before they are written out.
struct DamageRow {
    const char* name;
    std::function<void(GlobalVariables&)> damage;
};

class OverflowingFigures : public testing::TestWithParam<DamageRow> {};

// Values that every field can hold but whose sums, ratios or per-share figures
// cannot: the report run shows failure 6 and writes nothing, so the earlier
// printout stays as it was.
TEST_P(OverflowingFigures, StopTheReportWithOverflowAndNothingWritten) {
    QTemporaryDir folder;
    const std::unique_ptr<GlobalVariables> values = RealisticIndustry();
    // Damage comes before the results file is written, so the report reads the damaged values from
    // disk.
    GetParam().damage(*values);
    WriteFileBytes(folder.filePath(QStringLiteral("Data3.B3")),
                   ResultsFileWriter(*values, kRealisticCompany).Bytes());
    const QString printout = folder.filePath(QStringLiteral("report.txt"));
    // An earlier printout whose bytes must survive the failed run.
    WriteFileBytes(printout, "an earlier report\n");

    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = 3;
    globals->Session.CompanyNo = kRealisticCompany;
    // The location ends in a slash so that file names can be appended to it directly.
    globals->Session.FileLocation = folder.path() + QLatin1Char('/');
    FakeDialogs dialogs;
    // Two queued answers: Yes for the first message and Ok for the error box checked below.
    dialogs.AnswerMessage(MessageAnswer::Yes);
    dialogs.AnswerMessage(MessageAnswer::Ok);
    RecordingNavigator navigator;
    TextFileDestination destination(printout);
    PrintReport(*globals, dialogs, navigator, destination);

    ASSERT_EQ(dialogs.Messages().size(), 2u);
    EXPECT_EQ(
        dialogs.Messages()[1],
        (MessageBox{QStringLiteral("Error Number: 6\r\nOverflow: a figure is beyond what a "
                                   "number can hold"),
                    QStringLiteral("Unknown Error"), MessageIcon::Error, MessageButtons::Ok}));
    QFile kept(printout);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("an earlier report\n"));
    // QDir::Hidden is included so that a leftover hidden temporary file would also fail the check.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{QStringLiteral("Data3.B3"), QStringLiteral("report.txt")}));
}

INSTANTIATE_TEST_SUITE_P(
    Records, OverflowingFigures,
    testing::Values(DamageRow{"EveryResultAtTheTopOfTheRange",
                              [](GlobalVariables& g) {
                                  // Companies 1 to 12, company items 1 to 70 and SBU items 1 to 50
                                  // in slots 1 to 5 are all set to kTopOfTheRange, so any sum of
                                  // two of them overflows.
                                  for (int c = 1; c <= 12; ++c) {
                                      for (int i = 1; i <= 70; ++i) {
                                          g.Results.CompanyResults(i, c) = kTopOfTheRange;
                                      }
                                      for (int s = 1; s <= 5; ++s) {
                                          for (int i = 1; i <= 50; ++i) {
                                              g.Results.SbuResults(i, s, c) = kTopOfTheRange;
                                          }
                                      }
                                  }
                              }},
                    DamageRow{"ProfitOf1E307",
                              [](GlobalVariables& g) {
                                  g.Results.CompanyResults(27, kRealisticCompany) = 1e307;
                              }},
                    DamageRow{"SharesOutstandingOf1EMinus300",
                              [](GlobalVariables& g) {
                                  // A share count of 1e-300 makes any figure divided by it exceed
                                  // the double range.
                                  g.Results.CompanyResults(18, kRealisticCompany) = 1e-300;
                              }},
                    DamageRow{"IndustryRatioOf1E307",
                              [](GlobalVariables& g) {
                                  // A single industry ratio large enough that scaling it for print
                                  // overflows.
                                  g.Results.IndustryRatios(Ratio::Ros) = Value(1e307);
                              }}),
    [](const testing::TestParamInfo<DamageRow>& info) { return info.param.name; });

}  // namespace
