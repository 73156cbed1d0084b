/*
 * Drives WriteDecisionFile into failing storage through MountedFolder: a 64 KiB tmpfs filled to
 * the brim, and a read-only folder seeded with an earlier file. Each test skips with the folder's
 * reason when it cannot be mounted. It then expects a given failure number, unchanged bytes in the
 * earlier Team1.A1, and no leftover files.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"
#include "support/MountedFolder.h"
#include "support/RaisedFailure.h"

namespace {

// Company 1 of industry A in period 1, whose decision file is Team1.A1.
std::unique_ptr<GlobalVariables> TeamOneOfIndustryA(const QString& location, const QString& name) {
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.FileLocation = location;
    globals->Session.Industry = QStringLiteral("A");
    globals->Session.Period = 1;
    globals->Session.CompanyNo = 1;
    globals->Decisions.CompanyNames(1) = name;
    return globals;
}

// A missing or unreadable file yields an empty array.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int SaveFailure(GlobalVariables& globals) {
    return FailureNumberOf([&globals] { WriteDecisionFile(globals, 1); });
}

TEST(SaveFaults, DiskFullKeepsTheEarlierFileAndLeavesNoTemporaryFile) {
    MountedFolder disk = MountedFolder::Tmpfs(64 * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Why().toStdString();
    }
    auto globals = TeamOneOfIndustryA(disk.Location(), QStringLiteral("Before"));
    WriteDecisionFile(*globals, 1);
    const QByteArray before = ReadAll(disk.PathOf(QStringLiteral("Team1.A1")));
    // Fill leaves a file called filler, which the listing below expects beside Team1.A1.
    ASSERT_TRUE(disk.Fill());

    globals->Decisions.CompanyNames(1) = QStringLiteral("After");
    EXPECT_EQ(SaveFailure(*globals), 61);
    EXPECT_EQ(ReadAll(disk.PathOf(QStringLiteral("Team1.A1"))), before);
    // Hidden is included so a temporary file with a leading dot would also be counted; sorting
    // makes the comparison independent of listing order.
    QStringList left = QDir(disk.Location()).entryList(QDir::Files | QDir::Hidden);
    left.sort();
    EXPECT_EQ(left, (QStringList{QStringLiteral("Team1.A1"), QStringLiteral("filler")}));
}

TEST(SaveFaults, ReadOnlyFolderKeepsTheEarlierFile) {
    // Only the bytes are needed here, to seed the read-only folder, so no location is set until
    // the folder exists.
    auto globals = TeamOneOfIndustryA(QString(), QStringLiteral("Before"));
    const QByteArray before = DecisionFileBytes(*globals, 1);
    MountedFolder folder = MountedFolder::ReadOnly({{QStringLiteral("Team1.A1"), before}});
    if (!folder.IsMounted()) {
        GTEST_SKIP() << folder.Why().toStdString();
    }
    globals->Session.FileLocation = folder.Location();
    globals->Decisions.CompanyNames(1) = QStringLiteral("After");
    EXPECT_EQ(SaveFailure(*globals), 70);
    EXPECT_EQ(ReadAll(folder.PathOf(QStringLiteral("Team1.A1"))), before);
    EXPECT_EQ(QDir(folder.Location()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Team1.A1")});
}

}  // namespace
