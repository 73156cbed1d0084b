// Writes the realistic industry's decision file for company 3 and its results
// files for periods 1 to 12 into a folder, for the benchmarks' whole-process
// runs and the tests that run the program: bench_fixture (or write_fixture) FOLDER
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "base/GlobalVariables.h"
#include "base/SessionState.h"
#include "decisions/DecisionFile.h"
#include "support/RealisticIndustry.h"
#include "support/ResultsFileWriter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_fixture FOLDER\n");
        return 2;
    }
    const QString folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    for (std::int16_t period = 1; period <= kLastPeriod; ++period) {
        auto industry = RealisticIndustryInPeriod(period);
        industry->Session.FileLocation = folder;
        industry->Session.CompanyNo = kRealisticCompany;
        if (period == 3) {
            WriteDecisionFile(*industry, kRealisticCompany);
        }
        WriteFileBytes(ResultsFile(industry->Session),
                       ResultsFileWriter(*industry, kRealisticCompany).Bytes());
    }
    return 0;
}
