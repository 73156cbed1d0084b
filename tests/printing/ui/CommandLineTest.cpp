/*
 * Tests the command-line program, whose recap command prints the recap of a team's decision file
 * to a text file, a PDF, or the printer when no --output is given. Commands are run in this
 * process through RunCommandCapturing, and as the built program through QProcess. The RecapCommand
 * fixture writes the sample decisions into a temporary folder. The expected text comes from
 * printing the same recap straight to a TextFileDestination, and every output is compared with it.
 * Further tests cover the program copied alone, its installed layout, a missing display, and the
 * exit statuses and messages of help, version and usage errors.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "SampleDecisions.h"
#include "app/ui/ScreensCommandLine.h"
#include "base/platform/Platform.h"
#include "decisions/DecisionFile.h"
#include "printing/TextFileDestination.h"
#include "reports/DecisionRecap.h"
#include "support/LinuxOnly.h"
#include "support/ui/PrintedPdf.h"

namespace {

// Runs the command in this process and returns its exit status and its captured standard output
// and error text.
CommandResult RunArguments(const QStringList& arguments) {
    return RunCommandCapturing(arguments, DrawingDestinationFor);
}

// A team folder holding the decision file of SampleDecisions (Team3.B2).
class RecapCommand : public testing::Test {
protected:
    void SetUp() override {
        // The decision file is written into the temporary folder, named for the company number.
        decisions_->Session.FileLocation = folder_.path() + QLatin1Char('/');
        WriteDecisionFile(*decisions_, decisions_->Session.CompanyNo);
    }

    QStringList Recap(const QString& folder, const QString& output) const {
        // The company's value sits at index 8; MissingDecisionFileIsTheMenusMessage overwrites it
        // there, so this order must stay.
        QStringList arguments{
            QStringLiteral("recap"),      QStringLiteral("--folder"),  folder,
            QStringLiteral("--industry"), QStringLiteral("B"),         QStringLiteral("--period"),
            QStringLiteral("2"),          QStringLiteral("--company"), QStringLiteral("3")};
        // Without an output path no --output is passed, and the recap goes to the printer.
        if (!output.isEmpty()) {
            arguments << QStringLiteral("--output") << output;
        }
        return arguments;
    }

    QString PathOf(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }

    // The recap of the decisions as the text form prints it.
    QStringList ExpectedTextForm() const {
        // Written into the same folder under its own name, so it never clashes with the file under
        // test.
        const QString path = PathOf("expected.txt");
        TextFileDestination text(path);
        PrintDecisionRecap(text, *decisions_);
        return TextFormLines(path);
    }

    QTemporaryDir folder_;
    // Built after folder_, which SetUp needs for the file location.
    std::unique_ptr<GlobalVariables> decisions_ = SampleDecisions();
};

TEST_F(RecapCommand, WritesTheTextFormWithOrWithoutTheFoldersClosingSlash) {
    // The folder is given once with and once without a closing slash; both must find the decision
    // file.
    for (const QString& folder : {folder_.path(), folder_.path() + QLatin1Char('/')}) {
        const CommandResult result = RunArguments(Recap(folder, PathOf("recap.txt")));
        EXPECT_EQ(result.status, kExitSuccess) << result.err.toStdString();
        EXPECT_EQ(TextFormLines(PathOf("recap.txt")), ExpectedTextForm());
        // Removed so that the next iteration checks a freshly written file.
        QFile::remove(PathOf("recap.txt"));
    }
}

// What a program wrote with its line ends as in the files it writes: Windows'
// C library writes one to a pipe as CR LF.
QByteArray WithNewlines(QByteArray output) {
#ifdef Q_OS_WIN
    output.replace("\r\n", "\n");
#endif
    return output;
}

// The built program lies in ../src/ beside the test binary's folder; ProgramFileName gives its
// file name for this platform.
QString ProgramPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../src/") +
           ProgramFileName(QStringLiteral("brav4student"));
}

// The program writes a text file itself and hands a PDF to the screens program.
TEST_F(RecapCommand, TheProgramWritesTextAndPdfFiles) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    ASSERT_TRUE(QFile::exists(ProgramPath())) << "build the program first";
    // Upper-case extensions must pick the same kind of output as lower-case ones.
    const struct {
        QString output;
        bool pdf;
    } rows[] = {{PathOf("lower.txt"), false},
                {PathOf("upper.TXT"), false},
                {PathOf("recap.pdf"), true},
                {PathOf("recap.PDF"), true}};
    for (const auto& row : rows) {
        QProcess process;
        process.start(ProgramPath(), Recap(folder_.path(), row.output));
        // Waits at most 60 seconds for the program to end.
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), kExitSuccess) << process.readAllStandardError().toStdString();
        if (row.pdf) {
            // The PDF's text is compared by columns with the text form, not byte for byte.
            EXPECT_TRUE(SameColumns(PdfTextLines(row.output), ExpectedTextForm()))
                << row.output.toStdString();
        } else {
            EXPECT_EQ(TextFormLines(row.output), ExpectedTextForm()) << row.output.toStdString();
        }
    }
}

// Copied alone into a folder, the program still writes text files; what needs
// the screens program fails with the reason.
TEST_F(RecapCommand, TheProgramWithoutTheScreensProgramWritesTextOnly) {
    // A folder holding only the copied program, so the screens program cannot be found beside it.
    QTemporaryDir alone;
    const QString program = alone.filePath(ProgramFileName(QStringLiteral("brav4student")));
    ASSERT_TRUE(QFile::copy(ProgramPath(), program)) << "build the program first";
    // The message names the path in native separators, as it is expected below.
    const QString screens = QDir::toNativeSeparators(
        alone.filePath(ProgramFileName(QStringLiteral("brav4student-screens"))));
    const struct {
        const char* name;
        QStringList arguments;
        QString written;  // empty: nothing is written
    } rows[] = {{"Text", Recap(folder_.path(), PathOf("recap.txt")), PathOf("recap.txt")},
                {"Pdf", Recap(folder_.path(), PathOf("recap.pdf")), QString()},
                {"Printer", Recap(folder_.path(), QString()), QString()},
                {"Screens", {}, QString()},
                {"FirstPaint", {QStringLiteral("--exit-after-first-paint")}, QString()}};
    // Only the text row may succeed. The PDF, printer, screens and --exit-after-first-paint rows
    // all need the screens program, so each must fail with the same message.
    for (const auto& row : rows) {
        QProcess process;
        process.start(program, row.arguments);
        ASSERT_TRUE(process.waitForFinished(60000)) << row.name;
        const QString err = QString::fromLocal8Bit(WithNewlines(process.readAllStandardError()));
        if (!row.written.isEmpty()) {
            EXPECT_EQ(process.exitCode(), kExitSuccess) << row.name << err.toStdString();
            EXPECT_EQ(TextFormLines(row.written), ExpectedTextForm()) << row.name;
            continue;
        }
        EXPECT_EQ(process.exitCode(), kExitFailure) << row.name;
        // ENOENT and ERROR_FILE_NOT_FOUND are both 2.
        EXPECT_EQ(err, QStringLiteral("brav4student: cannot start the screens program %1: %2\n")
                           .arg(screens, SystemMessage(2)))
            << row.name;
        // A failed PDF run leaves no file behind.
        EXPECT_FALSE(QFile::exists(PathOf("recap.pdf"))) << row.name;
    }
}

#ifdef Q_OS_LINUX
// Installed, the screens program lies out of the PATH, in libexec/brav4student/
// beside the command's bin/ folder.
TEST_F(RecapCommand, TheInstalledProgramStartsTheScreensProgramFromItsLibexecFolder) {
    // A prefix with bin/ and libexec/brav4student/ in it.
    QTemporaryDir prefix;
    const QDir root(prefix.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(root.mkpath(QStringLiteral("libexec/brav4student")));
    const QString program = root.filePath(QStringLiteral("bin/brav4student"));
    ASSERT_TRUE(QFile::copy(ProgramPath(), program)) << "build the program first";
    // The screens program is built beside the program, under its name with "-screens" appended.
    ASSERT_TRUE(
        QFile::copy(ProgramPath() + QStringLiteral("-screens"),
                    root.filePath(QStringLiteral("libexec/brav4student/brav4student-screens"))));

    QProcess process;
    process.start(program, Recap(folder_.path(), PathOf("recap.pdf")));
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), kExitSuccess) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(SameColumns(PdfTextLines(PathOf("recap.pdf")), ExpectedTextForm()));
}

// A command draws no window, so it prints without a display all the same; the
// screens need one, and say so rather than abort.
TEST_F(RecapCommand, WithoutADisplayCommandsPrintAndTheScreensSaySo) {
    ASSERT_TRUE(QFile::exists(ProgramPath())) << "build the program first";
    // One real platform, which needs a display, and one unknown name; the commands must print with
    // either.
    for (const char* platform : {"xcb", "nosuchplatform"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(platform));
        // Both display variables are removed, so no display can be opened.
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        const struct {
            const char* name;
            QStringList arguments;
            int status;
            QString errStart;
        } rows[] = {
            {"Pdf", Recap(folder_.path(), PathOf("recap.pdf")), kExitSuccess, QString()},
            // The tests' CUPS_SERVER leads nowhere.
            {"Printer", Recap(folder_.path(), QString()), kExitFailure,
             QStringLiteral("Error\nError Number: 68\n")},
            {"Screens",
             {},
             kExitFailure,
             QStringLiteral("brav4student: the screens need a display, and none could be "
                            "opened (QT_QPA_PLATFORM is \"%1\", DISPLAY is not set).")
                 .arg(QString::fromLatin1(platform))},
        };
        for (const auto& row : rows) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(ProgramPath(), row.arguments);
            // A hung run is killed and reported, and the loop goes on with the next row.
            if (!process.waitForFinished(60000)) {
                process.kill();
                process.waitForFinished();
                ADD_FAILURE() << platform << ' ' << row.name << " did not end";
                continue;
            }
            const QString err = QString::fromLocal8Bit(process.readAllStandardError());
            // A missing display must end in a normal exit with a status, not a crash.
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << platform << ' ' << row.name;
            EXPECT_EQ(process.exitCode(), row.status) << platform << ' ' << row.name;
            // Qt's own warnings may come first.
            if (!row.errStart.isEmpty()) {
                EXPECT_TRUE(err.contains(row.errStart))
                    << platform << ' ' << row.name << ": " << err.toStdString();
            }
        }
        // The PDF row's output is checked once per platform and then removed before the next one.
        EXPECT_TRUE(SameColumns(PdfTextLines(PathOf("recap.pdf")), ExpectedTextForm())) << platform;
        QFile::remove(PathOf("recap.pdf"));
    }
}
#else
SKIPPED_WITHOUT_LINUX(RecapCommand_TheInstalledProgramStartsTheScreensProgramFromItsLibexecFolder,
                      "the installed layout of Linux (bin/ and libexec/)")
SKIPPED_WITHOUT_LINUX(RecapCommand_WithoutADisplayCommandsPrintAndTheScreensSaySo,
                      "a system whose screens may have no display")
#endif

TEST_F(RecapCommand, WritesAPdfInTheColumnsOfTheTextForm) {
    READS_BACK_ON_LINUX("poppler's pdftotext and pdfinfo");
    const CommandResult result = RunArguments(Recap(folder_.path(), PathOf("recap.pdf")));
    ASSERT_EQ(result.status, kExitSuccess) << result.err.toStdString();
    EXPECT_TRUE(SameColumns(PdfTextLines(PathOf("recap.pdf")), ExpectedTextForm()));
}

TEST_F(RecapCommand, MissingDecisionFileIsTheMenusMessage) {
    QStringList arguments = Recap(folder_.path(), PathOf("recap.txt"));
    arguments[8] = QStringLiteral("4");  // the company: Team4.B2 is not there
    const CommandResult result = RunArguments(arguments);
    EXPECT_EQ(result.status, kExitFailure);
    // The path in the message is in native separators.
    EXPECT_EQ(result.err,
              QStringLiteral("File does not exit\nDecision file ") +
                  QDir::toNativeSeparators(folder_.path() + QStringLiteral("/Team4.B2")) +
                  QStringLiteral(" does not exit !\n"));
    // Nothing is written when the decision file is missing.
    EXPECT_FALSE(QFile::exists(PathOf("recap.txt")));
}

TEST_F(RecapCommand, FailureShowsTheErrorRoutinesMessage) {
    // The "gone" folder does not exist, so the error message names it as the path not found.
    const CommandResult result = RunArguments(Recap(folder_.path(), PathOf("gone/recap.txt")));
    EXPECT_EQ(result.status, kExitFailure);
    const QStringList lines = result.err.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Unknown Error"));
    EXPECT_EQ(lines[1], QStringLiteral("Error Number: 76"));
    EXPECT_EQ(lines[2],
              QStringLiteral("Path not found: ") + QDir::toNativeSeparators(PathOf("gone")));
}

// Without --output the recap goes to the printer, which cannot be reached, and the run fails with
// error 68.
TEST_F(RecapCommand, NoPrinterIsDeviceUnavailable) {
    // The tests' CUPS_SERVER leads nowhere.
    const CommandResult result = RunArguments(Recap(folder_.path(), QString()));
    EXPECT_EQ(result.status, kExitFailure);
    EXPECT_TRUE(result.err.startsWith(QStringLiteral("Error\nError Number: 68\n")))
        << result.err.toStdString();
}

// The option list that recap takes, with /tmp as the folder; it is used where the outcome is a
// usage error or a failure message.
QStringList Options(const char* industry, const char* period, const char* company) {
    return {QStringLiteral("--folder"),   QStringLiteral("/tmp"),
            QStringLiteral("--industry"), QString::fromLatin1(industry),
            QStringLiteral("--period"),   QString::fromLatin1(period),
            QStringLiteral("--company"),  QString::fromLatin1(company)};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
    const CommandResult help = RunArguments({QStringLiteral("--help")});
    EXPECT_EQ(help.status, kExitSuccess);
    EXPECT_TRUE(help.out.contains(QStringLiteral("recap --folder DIR --industry LETTER")));
    EXPECT_TRUE(help.err.isEmpty());

    const CommandResult version = RunArguments({QStringLiteral("--version")});
    EXPECT_EQ(version.status, kExitSuccess);
    EXPECT_TRUE(version.out.startsWith(QStringLiteral("brav4student ")));
    // The prefix checked above is 13 characters, so index 13 is the first character after it,
    // which must be a digit.
    EXPECT_TRUE(version.out.at(13).isDigit()) << version.out.toStdString();
}

TEST(CommandLine, UnknownCommandIsAUsageError) {
    const CommandResult result = RunArguments({QStringLiteral("print")});
    EXPECT_EQ(result.status, kExitUsage);
    EXPECT_TRUE(result.err.contains(QStringLiteral("usage: brav4student")));
}

TEST(CommandLine, ProgramExitsWithTheCommandsStatusAndOutput) {
    const QString program = ProgramPath();
    ASSERT_TRUE(QFile::exists(program)) << "build the program first";
    struct Row {
        QStringList arguments;
        int status;
        const char* outStart;
        const char* errStart;
    };
    const QStringList recap{QStringLiteral("recap")};
    // Period 13 fails as a usage error that names --period; a second --output is a usage error as
    // well.
    const Row rows[] = {
        {{QStringLiteral("--version")}, kExitSuccess, "brav4student 1.", ""},
        {recap + Options("B", "13", "3"), kExitUsage, "", "brav4student: --period"},
        {recap + Options("B", "2", "3") +
             QStringList{QStringLiteral("--output"), QStringLiteral("/nonexistent/r.txt")},
         kExitFailure, "", "File does not exit\n"},
        {{QStringLiteral("report"), QStringLiteral("--help")},
         kExitSuccess,
         "usage: brav4student report --folder DIR",
         ""},
        {recap + Options("B", "2", "3") +
             QStringList{QStringLiteral("--output"), QStringLiteral("a.pdf"),
                         QStringLiteral("--output"), QStringLiteral("b.pdf")},
         kExitUsage, "", "brav4student: --output is given more than once\n"}};
    for (const Row& row : rows) {
        const std::string name = row.arguments.join(' ').toStdString();
        QProcess process;
        process.start(program, row.arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), row.status) << name;
        const QByteArray out = WithNewlines(process.readAllStandardOutput());
        const QByteArray err = WithNewlines(process.readAllStandardError());
        EXPECT_TRUE(out.startsWith(row.outStart)) << name << ": " << out.toStdString();
        // An empty expected start means the stream must be empty; any other means it must not be.
        EXPECT_EQ(out.isEmpty(), *row.outStart == '\0') << name;
        EXPECT_TRUE(err.startsWith(row.errStart)) << name << ": " << err.toStdString();
        EXPECT_EQ(err.isEmpty(), *row.errStart == '\0') << name;
    }
}

}  // namespace
