// Reading the results file, laying out the period report, the decision
// file's save and read and reading a whole history of results files, over a
// realistic twelve-company industry.
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

#include "app/PrintAtOnceDialogs.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "printing/MemoryDestination.h"
#include "reports/PeriodReport.h"
#include "results/ResultsFile.h"
#include "results/ResultsHistory.h"
#include "support/RealisticIndustry.h"
#include "support/ResultsFileWriter.h"

namespace {

// Builds the realistic industry's results file bytes once, in a function-local static set up on
// the first call. Every benchmark then reads the same bytes, and none of them pays for writing
// them inside its timed loop.
QByteArray TwelveCompanyResults() {
    static const QByteArray bytes = [] {
        auto industry = RealisticIndustry();
        return ResultsFileWriter(*industry, kRealisticCompany).Bytes();
    }();
    return bytes;
}

// Industry B and period 3 match the name Data3.B3 that the readers are given. The company is
// kRealisticCompany.
std::unique_ptr<GlobalVariables> SessionOfCompanyThree() {
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("B");
    globals->Session.Period = 3;
    globals->Session.CompanyNo = kRealisticCompany;
    return globals;
}

// The QBuffer reads straight from the byte array, so results reading is timed without any disk
// access. QBuffer takes a pointer to the array, which is why bytes is passed by non-const
// reference.
void ReadFromMemory(GlobalVariables& globals, QByteArray& bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadResultsItems(globals, kRealisticCompany, buffer, QStringLiteral("Data3.B3"));
}

// DoNotOptimize on the Cash result keeps the read from being dropped as unused. SetBytesProcessed
// reports throughput as iterations times the file's size.
void BM_ReadTwelveCompanyResults(benchmark::State& state) {
    QByteArray bytes = TwelveCompanyResults();
    auto globals = SessionOfCompanyThree();
    for (auto _ : state) {
        ReadFromMemory(*globals, bytes);
        benchmark::DoNotOptimize(
            globals->Results.CompanyResults(CompanyItem::Cash, kRealisticCompany));
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_ReadTwelveCompanyResults);

// The results are read once before the loop, so only the period report's layout is timed.
void BM_LayOutPeriodReport(benchmark::State& state) {
    QByteArray bytes = TwelveCompanyResults();
    auto globals = SessionOfCompanyThree();
    ReadFromMemory(*globals, bytes);
    PrintAtOnceDialogs dialogs;
    MemoryDestination destination;
    for (auto _ : state) {
        PrintPeriodReport(*globals, dialogs, destination, kRealisticCompany, 1);
        benchmark::DoNotOptimize(destination.Text().size());
    }
}
BENCHMARK(BM_LayOutPeriodReport);

// Reading and layout happen in the same loop, so this can be compared with the two benchmarks
// above.
void BM_ReadAndLayOutPeriodReport(benchmark::State& state) {
    QByteArray bytes = TwelveCompanyResults();
    auto globals = SessionOfCompanyThree();
    PrintAtOnceDialogs dialogs;
    MemoryDestination destination;
    for (auto _ : state) {
        ReadFromMemory(*globals, bytes);
        PrintPeriodReport(*globals, dialogs, destination, kRealisticCompany, 1);
        benchmark::DoNotOptimize(destination.Text().size());
    }
}
BENCHMARK(BM_ReadAndLayOutPeriodReport);

// The same file on disk, and with 100 MB after its last field: the reading
// stops at the incident letters, so the tail must cost nothing.
void BM_ReadResultsFileFromDisk(benchmark::State& state) {
    // range(0) is the Arg value, in megabytes: Arg(100) gives 100 * 1024 * 1024 = 104857600 bytes,
    // and Arg(0) gives no tail at all.
    const qint64 tailBytes = state.range(0) * 1024 * 1024;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Data3.B3"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(TwelveCompanyResults());
        const QByteArray block(1024 * 1024, 'x');
        // Writes whole 1 MB blocks until tailBytes is reached. With a tailBytes of 0 the loop body
        // never runs.
        for (qint64 written = 0; written < tailBytes; written += block.size()) {
            file.write(block);
        }
    }
    auto globals = SessionOfCompanyThree();
    for (auto _ : state) {
        ReadResultsFile(*globals, path, kRealisticCompany);
        benchmark::DoNotOptimize(globals->Session.IncidentLetters.size());
    }
    state.SetLabel(tailBytes == 0 ? "no tail" : "100 MB tail");
}
BENCHMARK(BM_ReadResultsFileFromDisk)->Arg(0)->Arg(100);

void BM_WriteDecisionFile(benchmark::State& state) {
    QTemporaryDir folder;
    auto industry = RealisticIndustry();
    // The folder path gets a trailing slash so it can be used as the session's file location. Each
    // iteration rewrites the same decision file.
    industry->Session.FileLocation = folder.path() + QLatin1Char('/');
    industry->Session.CompanyNo = kRealisticCompany;
    for (auto _ : state) {
        WriteDecisionFile(*industry, kRealisticCompany);
    }
}
BENCHMARK(BM_WriteDecisionFile);

void BM_ReadDecisionFile(benchmark::State& state) {
    QTemporaryDir folder;
    auto industry = RealisticIndustry();
    industry->Session.FileLocation = folder.path() + QLatin1Char('/');
    industry->Session.CompanyNo = kRealisticCompany;
    // Written once before the loop so that every timed iteration has a file to read.
    WriteDecisionFile(*industry, kRealisticCompany);
    for (auto _ : state) {
        // ReadDecisionFile takes the company as a modifiable argument, so it is set afresh on each
        // iteration.
        std::int16_t company = kRealisticCompany;
        ReadDecisionFile(*industry, company);
        benchmark::DoNotOptimize(company);
    }
}
BENCHMARK(BM_ReadDecisionFile);

// Twelve periods of the twelve-company industry, one file each, read as the
// history window and command read them.
void BM_ReadTwelvePeriodHistory(benchmark::State& state) {
    QTemporaryDir folder;
    for (std::int16_t period = 1; period <= kHistoryPeriods; ++period) {
        auto industry = RealisticIndustryInPeriod(period);
        // One file per period, named Data3.B1 through Data3.B<kHistoryPeriods>, in the same folder
        // that ReadResultsHistory is given.
        QFile file(folder.filePath(QStringLiteral("Data3.B%1").arg(period)));
        file.open(QIODevice::WriteOnly);
        file.write(ResultsFileWriter(*industry, kRealisticCompany).Bytes());
    }
    const QString location = folder.path() + QLatin1Char('/');
    for (auto _ : state) {
        const ResultsHistory history =
            ReadResultsHistory(location, QStringLiteral("B"), kRealisticCompany);
        benchmark::DoNotOptimize(history.periods.size());
    }
}
BENCHMARK(BM_ReadTwelvePeriodHistory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // The Qt Core application object exists before benchmark::Initialize strips its own flags from
    // the arguments, and it lasts through every benchmark.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
