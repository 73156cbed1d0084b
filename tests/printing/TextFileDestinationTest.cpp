#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/Failure.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "support/MountedFolder.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TextFileDestinationTest : public testing::Test {
protected:
    QTemporaryDir folder_;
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
        EXPECT_FALSE(QFile::exists(path_)) << "a file shows before the document ends";
        printer.EndDoc();
    }
    EXPECT_EQ(ReadAll(path_), QByteArray("first   2 \n\f\nsecond\n\f\n"));
}

TEST_F(TextFileDestinationTest, ShorterPrintoutReplacesALongerEarlierFileWhole) {
    QFile earlier(path_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write(QByteArray(5000, 'x'));
    earlier.close();

    TextFileDestination destination(path_);
    {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("short");
        printer.EndDoc();
    }
    EXPECT_EQ(ReadAll(path_), QByteArray("short\n\f\n"));
}

TEST_F(TextFileDestinationTest, FolderInThePlaceOfTheFileFailsAndStays) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("recap.txt")));
    TextFileDestination destination(path_);
    try {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("first");
        printer.EndDoc();
        ADD_FAILURE() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), FailureNumber::PathFileAccessError);
    }
    EXPECT_TRUE(QFileInfo(path_).isDir());
}

TEST_F(TextFileDestinationTest, PrintoutStoppedHalfWayLeavesNoFile) {
    QFile earlier(path_);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier recap\n");
    earlier.close();

    TextFileDestination destination(path_);
    try {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("first");
        throw Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), FailureNumber::Overflow);
    }
    EXPECT_FALSE(QFile::exists(path_));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(TextFileDestinationTest, MissingFolderFailsOnOpen) {
    TextFileDestination destination(folder_.filePath(QStringLiteral("gone/recap.txt")));
    try {
        destination.Open(PrinterSetup{});
        ADD_FAILURE() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), FailureNumber::FileNotFound);
    }
}

TEST(TextFileOnAFullDisk, FailsAsDiskFullAndLeavesNoFile) {
    MountedFolder disk = MountedFolder::Tmpfs(64 * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Why().toStdString();
    }
    ASSERT_TRUE(disk.Fill());
    TextFileDestination destination(disk.PathOf(QStringLiteral("report.txt")));
    try {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        for (int line = 0; line < 100; ++line) {
            printer.Print("a line of the report");
        }
        printer.EndDoc();
        ADD_FAILURE() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), FailureNumber::DiskFull);
    }
    EXPECT_FALSE(QFile::exists(disk.PathOf(QStringLiteral("report.txt"))));
}

}  // namespace
