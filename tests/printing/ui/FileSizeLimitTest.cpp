/*
 * Runs the built program as a child process under a shell file-size limit, after writing a sample
 * decision file into a temporary folder. It does this once for a text output name and once for a
 * PDF one. Each round writes an earlier printout first, then checks the exit, the error number on
 * standard error, the earlier bytes and the folder's file list.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SampleDecisions.h"
#include "decisions/DecisionFile.h"
#include "support/LinuxOnly.h"

namespace {

#ifdef Q_OS_LINUX
// Under a file-size limit of 512 bytes (ulimit -f 1), far below a printout,
// both programs (the text through brav4student, the PDF through the screens
// program) report a full disk instead of being killed, and leave the earlier
// printout as it was.
TEST(FileSizeLimit, IsADiskFullFailureAndTheEarlierPrintoutStays) {
    const QString program =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../src/brav4student");
    ASSERT_TRUE(QFile::exists(program)) << "build the program first";
    QTemporaryDir folder;
    const std::unique_ptr<GlobalVariables> decisions = SampleDecisions();
    decisions->Session.FileLocation = folder.path() + QLatin1Char('/');
    WriteDecisionFile(*decisions, decisions->Session.CompanyNo);

    for (const char* name : {"recap.txt", "recap.pdf"}) {
        const QString output = folder.filePath(QString::fromLatin1(name));
        QFile earlier(output);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier recap\n");
        earlier.close();
        // Taken after the earlier file is written and before the run, so the comparison afterwards
        // catches any file the program adds.
        const QStringList entries = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);

        QProcess process;
        // With sh -c, the word after the script becomes $0 and the rest $@, so the script runs the
        // program with all its arguments; exec replaces the shell, so the limit applies to the
        // program and its exit code comes back unchanged.
        process.start(QStringLiteral("sh"),
                      {QStringLiteral("-c"), QStringLiteral("ulimit -f 1 && exec \"$0\" \"$@\""),
                       program, QStringLiteral("recap"), QStringLiteral("--folder"), folder.path(),
                       QStringLiteral("--industry"), QStringLiteral("B"),
                       QStringLiteral("--period"), QStringLiteral("2"), QStringLiteral("--company"),
                       QStringLiteral("3"), QStringLiteral("--output"), output});
        ASSERT_TRUE(process.waitForFinished(60000)) << name;
        const QString err = QString::fromLocal8Bit(process.readAllStandardError());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << name << " was killed";
        EXPECT_EQ(process.exitCode(), 1) << name << ": " << err.toStdString();
        EXPECT_TRUE(err.contains(QStringLiteral("Error Number: 61\n"))) << err.toStdString();
        ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
        EXPECT_EQ(earlier.readAll(), QByteArray("an earlier recap\n")) << name;
        earlier.close();
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), entries) << name;
    }
}
#else
SKIPPED_WITHOUT_LINUX(FileSizeLimitIsADiskFullFailureAndTheEarlierPrintoutStays,
                      "a file-size limit (ulimit -f)")
#endif

}  // namespace
