// Writes the realistic industry's decision and results files for company 3
// into a folder: bench_fixture FOLDER
#include <QCoreApplication>
#include <QDir>

#include <cstdio>

#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "support/RealisticIndustry.h"
#include "support/ResultsFileWriter.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_fixture FOLDER\n");
        return 2;
    }
    auto industry = RealisticIndustry();
    industry->Session.FileLocation = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    industry->Session.CompanyNo = kRealisticCompany;
    WriteDecisionFile(*industry, kRealisticCompany);
    WriteFileBytes(ResultsFile(industry->Session),
                   ResultsFileWriter(*industry, kRealisticCompany).Bytes());
    return 0;
}
