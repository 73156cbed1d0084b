#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "base/Failure.h"
#include "base/TeamFiles.h"
#include "support/Unprivileged.h"

namespace {

struct SpecialFileRow {
    const char* name;
    const char* named;  // what the description says the name holds
    // Makes what the team file's name holds in folder.
    std::function<bool(const QDir& folder, const QString& name)> make;
};

bool MakePipe(const QString& path) {
    return ::mkfifo(QFile::encodeName(path).constData(), 0666) == 0;
}

class SpecialTeamFiles : public testing::TestWithParam<SpecialFileRow> {
protected:
    QTemporaryDir folder_;
};

// Only ordinary files are read: anything else is 75 naming the path, at once
// (a pipe is not waited on, a device not read without end), and the menu's
// existence test does not see it.
TEST_P(SpecialTeamFiles, AreRefusedNamingThePath) {
    const QDir folder(folder_.path());
    const QString path = folder.filePath(QStringLiteral("Team3.B2"));
    ASSERT_TRUE(GetParam().make(folder, QStringLiteral("Team3.B2")));
    // A writer with a line in a pipe: a reader that opened it would get data at
    // once instead of waiting.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) {
        ASSERT_EQ(::write(writer, "B\r\n", 3), 3);
    }

    EXPECT_FALSE(TeamFileExists(path));
    try {
        OpenTeamFileForReading(path);
        ADD_FAILURE() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), FailureNumber::PathFileAccessError);
        EXPECT_EQ(failure.Description(), QStringLiteral("Path/File access error: ") + path +
                                             QStringLiteral(" is ") +
                                             QLatin1String(GetParam().named));
    }
    if (writer >= 0) {
        ::close(writer);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, SpecialTeamFiles,
    testing::Values(
        SpecialFileRow{"Pipe", "a pipe",
                       [](const QDir& folder, const QString& name) {
                           return MakePipe(folder.filePath(name));
                       }},
        SpecialFileRow{"LinkToAPipe", "a pipe",
                       [](const QDir& folder, const QString& name) {
                           return MakePipe(folder.filePath(QStringLiteral("pipe"))) &&
                                  QFile::link(QStringLiteral("pipe"), folder.filePath(name));
                       }},
        SpecialFileRow{"LinkToTheNullDevice", "a device",
                       [](const QDir& folder, const QString& name) {
                           return QFile::link(QStringLiteral("/dev/null"), folder.filePath(name));
                       }},
        SpecialFileRow{"Folder", "a folder",
                       [](const QDir& folder, const QString& name) { return folder.mkdir(name); }},
        SpecialFileRow{"LinkToNothing", "a link that leads nowhere",
                       [](const QDir& folder, const QString& name) {
                           return QFile::link(QStringLiteral("nothing"), folder.filePath(name));
                       }}),
    [](const testing::TestParamInfo<SpecialFileRow>& info) { return info.param.name; });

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
        try {
            OpenTeamFileForReading(locked + QStringLiteral("/Data3.B2"));
        } catch (const Failure& failure) {
            return static_cast<int>(failure.Number());
        }
        return 0;
    });
    EXPECT_EQ(number, FailureNumber::PermissionDenied);
}

}  // namespace
