#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include "base/Failure.h"
#include "base/OutputFile.h"
#include "base/SameFile.h"
#include "base/TeamFiles.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"

#ifdef Q_OS_LINUX
#include "support/platform/SpecialFiles.h"
#include "support/platform/Unprivileged.h"
#endif

namespace {

const QString kTeamFile = QStringLiteral("Team3.B2");

// A folder named in letters beyond any one code page holds the team files like
// any other: a file in it is replaced whole, found, read, and known however
// its name is spelled.
TEST(TeamFiles, InAFolderNamedInAnyLetters) {
    QTemporaryDir base;
    const QString folder = base.filePath(QStringLiteral("Équipe Ωμέγα 学生 ñ"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/") + kTeamFile;
    ReplaceFileWhole(path, "an earlier file\r\n", SyncToDisk::No);
    ReplaceFileWhole(path, "B\r\n", SyncToDisk::Yes);
    EXPECT_TRUE(TeamFileExists(path));
    EXPECT_EQ(OpenTeamFileForReading(path)->readAll(), QByteArray("B\r\n"));
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot),
              QStringList{kTeamFile});
    EXPECT_TRUE(IsSameFile(path, folder + QStringLiteral("/./") + kTeamFile));
#ifdef Q_OS_WIN
    EXPECT_TRUE(IsSameFile(path, QDir::toNativeSeparators(folder + QStringLiteral("/TEAM3.b2"))));
#endif
    EXPECT_FALSE(IsSameFile(path, folder));
}

struct SpecialFileRow {
    const char* name;
    const char* named;  // what the description says the name holds
    // Makes what a team file's name holds in folder and returns the name.
    std::function<QString(const QDir& folder)> make;
};

class SpecialTeamFiles : public testing::TestWithParam<SpecialFileRow> {
protected:
    QTemporaryDir folder_;
};

// Only ordinary files are read: anything else is 75 naming the path, at once
// (a pipe is not waited on, a device not read without end), and the menu's
// existence test does not see it.
TEST_P(SpecialTeamFiles, AreRefusedNamingThePath) {
    const QString path = GetParam().make(QDir(folder_.path()));
    ASSERT_FALSE(path.isEmpty());
#ifdef Q_OS_LINUX
    // A writer with a line in a pipe: a reader that opened it would get data at
    // once instead of waiting.
    const LineWaitingAt writer(path);
#endif

    EXPECT_FALSE(TeamFileExists(path));
    const RaisedFailure failure = FailureRaisedBy([&] { OpenTeamFileForReading(path); });
    EXPECT_EQ(failure.number, FailureNumber::PathFileAccessError);
    EXPECT_EQ(failure.description, QStringLiteral("Path/File access error: ") +
                                       QDir::toNativeSeparators(path) + QStringLiteral(" is ") +
                                       QLatin1String(GetParam().named));
}

QString Made(bool made, const QString& path) {
    return made ? path : QString();
}

// Team3.B2 holds each of them; on Windows, a team file's name can also be
// one of the names that are devices in every folder.
const SpecialFileRow kSpecialFiles[] = {
    {"Folder", "a folder",
     [](const QDir& folder) { return Made(folder.mkdir(kTeamFile), folder.filePath(kTeamFile)); }},
#ifdef Q_OS_WIN
    {"NulDevice", "a device",
     [](const QDir& folder) { return folder.filePath(QStringLiteral("NUL")); }},
    {"ConsoleDevice", "a device",
     [](const QDir& folder) { return folder.filePath(QStringLiteral("CON")); }},
    {"SerialPort", "a device",
     [](const QDir& folder) { return folder.filePath(QStringLiteral("COM1")); }},
#endif
#ifdef Q_OS_LINUX
    {"Pipe", "a pipe",
     [](const QDir& folder) {
         return Made(MakePipe(folder.filePath(kTeamFile)), folder.filePath(kTeamFile));
     }},
    {"LinkToAPipe", "a pipe",
     [](const QDir& folder) {
         return Made(MakePipe(folder.filePath(QStringLiteral("pipe"))) &&
                         QFile::link(QStringLiteral("pipe"), folder.filePath(kTeamFile)),
                     folder.filePath(kTeamFile));
     }},
    {"LinkToTheNullDevice", "a device",
     [](const QDir& folder) {
         return Made(QFile::link(QStringLiteral("/dev/null"), folder.filePath(kTeamFile)),
                     folder.filePath(kTeamFile));
     }},
    {"LinkToNothing", "a link that leads nowhere",
     [](const QDir& folder) {
         return Made(QFile::link(QStringLiteral("nothing"), folder.filePath(kTeamFile)),
                     folder.filePath(kTeamFile));
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Names, SpecialTeamFiles, testing::ValuesIn(kSpecialFiles),
                         [](const testing::TestParamInfo<SpecialFileRow>& info) {
                             return info.param.name;
                         });

#ifdef Q_OS_LINUX
// A folder that cannot be searched is 70 (permission denied), not a missing file.
TEST(TeamFileFolders, ThatCannotBeSearchedArePermissionDenied) {
    QTemporaryDir folder;
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFile::ReadOther | QFile::ExeOther |
                                                         QFile::ReadOwner | QFile::WriteOwner |
                                                         QFile::ExeOwner));
    const QString locked = folder.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("locked")));
    QFile results(locked + QStringLiteral("/Data3.B2"));
    ASSERT_TRUE(results.open(QIODevice::WriteOnly));
    results.close();
    ASSERT_TRUE(QFile::setPermissions(
        locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther));
    const int number = RunAsUnprivilegedUser([&locked] {
        return static_cast<int>(
            FailureNumberOf([&] { OpenTeamFileForReading(locked + QStringLiteral("/Data3.B2")); }));
    });
    EXPECT_EQ(number, FailureNumber::PermissionDenied);
}
#else
SKIPPED_WITHOUT_LINUX(TeamFileFoldersThatCannotBeSearchedArePermissionDenied, "a second user")
#endif

}  // namespace
