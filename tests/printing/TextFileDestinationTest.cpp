/*
 * Tests TextFileDestination, whose Open gives a PageDevice that writes the report's text form to a
 * file. PrintLines prints a number of lines through it and turns any raised failure into its
 * number, or 0. The fixture provides a temporary folder with a recap.txt path in it. The tests
 * check the file's content after success, and that a refused or failed write leaves an earlier
 * printout byte for byte and adds no other entry to the folder. The cases that need a second user
 * or a file-size limit run only on Linux.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "base/Failure.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"

#ifdef Q_OS_LINUX
#include "support/platform/Unprivileged.h"
#endif

namespace {

// A file that cannot be opened reads as empty, which never equals an expected printout.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Prints lines to the text file at path; the failure number, or 0.
int PrintLines(const QString& path, int lines) {
    // FailureNumberOf returns the number of a failure raised inside, or 0 when the block runs
    // through.
    return FailureNumberOf([&] {
        TextFileDestination destination(path);
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        for (int line = 0; line < lines; ++line) {
            printer.Print("a line of the report");
        }
        printer.EndDoc();
    });
}

class TextFileDestinationTest : public testing::Test {
protected:
    // The QFile closes when it leaves scope, so the bytes are on disk before the test goes on.
    void WriteEarlier(const QByteArray& bytes) {
        QFile earlier(path_);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(bytes);
    }
    // Hidden entries are listed too, so any extra file in the folder, dotted or not, fails the
    // comparison.
    QStringList FolderEntries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder_;
    // Set up from folder_, which is declared above it and so is built first.
    QString path_ = folder_.filePath(QStringLiteral("recap.txt"));
};

TEST_F(TextFileDestinationTest, WritesTheTextFormWhenTheDocumentEnds) {
    TextFileDestination destination(path_);
    {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("first", Tab(8), 2.0);
        printer.NewPage();
        printer.Print("second");
        printer.EndDoc();
    }
    // "first" plus 2 blanks reaches column 8, and 2.0 prints there as " 2 ".
    EXPECT_EQ(ReadAll(path_), QByteArray("first   2 \n\f\nsecond\n\f\n"));
}

// A student cannot write over a write-protected printout, and a run that
// cannot replace it leaves it as it was.
TEST_F(TextFileDestinationTest, WriteProtectedEarlierPrintoutIsRefusedAndStays) {
    // The folder stays writable for other users, so a refusal can only come from the file's own
    // read-only mode.
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOther | QFile::WriteOther |
                                                          QFile::ExeOther | QFile::ReadOwner |
                                                          QFile::WriteOwner | QFile::ExeOwner));
    WriteEarlier("an earlier recap\n");
    // The earlier printout is read-only for owner and others alike.
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadOther));
#ifdef Q_OS_LINUX
    // As a student: root passes every permission check.
    EXPECT_EQ(RunAsUnprivilegedUser([this] { return PrintLines(path_, 3); }),
              FailureNumber::PermissionDenied);
#else
    // The read-only attribute holds for every user.
    EXPECT_EQ(PrintLines(path_, 3), FailureNumber::PermissionDenied);
#endif
    // The failed run neither shortened nor replaced the file.
    EXPECT_EQ(ReadAll(path_), QByteArray("an earlier recap\n"));
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("recap.txt")});
}

#ifdef Q_OS_LINUX
TEST_F(TextFileDestinationTest, FolderThatCannotBeSearchedIsPermissionDenied) {
    // No WriteOther on the outer folder.
    ASSERT_TRUE(QFile::setPermissions(folder_.path(), QFile::ReadOther | QFile::ExeOther |
                                                          QFile::ReadOwner | QFile::WriteOwner |
                                                          QFile::ExeOwner));
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("locked")));
    const QString locked = folder_.filePath(QStringLiteral("locked"));
    // The inner folder lacks ExeOther, so another user can neither search it nor create recap.txt
    // in it.
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ExeOwner | QFile::ReadOther |
                                                  QFile::WriteOther));
    EXPECT_EQ(RunAsUnprivilegedUser(
                  [&locked] { return PrintLines(locked + QStringLiteral("/recap.txt"), 3); }),
              FailureNumber::PermissionDenied);
    // Nothing was created in the locked folder.
    EXPECT_EQ(QDir(locked).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// Past a file-size limit (ulimit -f) the write fails as a full disk, and the
// earlier printout is neither cut nor removed.
TEST_F(TextFileDestinationTest, FileSizeLimitIsDiskFullAndKeepsTheEarlierPrintout) {
    WriteEarlier("an earlier recap\n");
    // Each line is 20 characters plus "\n", 21 bytes, so 100 lines and the closing "\f\n" come to
    // 2102 bytes, well past the 1000-byte limit.
    EXPECT_EQ(RunWithFileSizeLimit(1000, [this] { return PrintLines(path_, 100); }),
              FailureNumber::DiskFull);
    EXPECT_EQ(ReadAll(path_), QByteArray("an earlier recap\n"));
    EXPECT_EQ(FolderEntries(), QStringList{QStringLiteral("recap.txt")});
    // With ample room the same run succeeds and replaces the earlier printout.
    EXPECT_EQ(RunWithFileSizeLimit(100000, [this] { return PrintLines(path_, 100); }), 0);
    // 100 lines of 21 bytes each, plus 2 bytes for the page end line.
    EXPECT_EQ(ReadAll(path_).size(), 100 * 21 + 2);
}
#else
// Other systems get a named, skipped test in place of the Linux-only ones.
SKIPPED_WITHOUT_LINUX(TextFileDestinationAsAnotherUserAndUnderAFileSizeLimit,
                      "a second user and a file-size limit")
#endif

}  // namespace
