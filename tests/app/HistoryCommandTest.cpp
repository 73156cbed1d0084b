/*
 * Tests the history command, which reads every period's results file of a team folder and writes
 * one CSV row per company of each period read. The output goes to standard output or to an
 * --output file, and an .xlsx name gives a workbook. Left-out periods are reported on standard
 * error. The tests also check the failure when no period can be read, the refusal of an output
 * that reaches a results file, and usage errors. The fixture keeps the standard output and
 * standard error of its latest run.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "support/CommandMessage.h"
#include "support/HistoryFolder.h"
#include "support/LinuxOnly.h"
#include "support/ResultsFileWriter.h"
#include "support/WorkbookLines.h"

namespace {

class HistoryCommand : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    // Has the closing slash, for building paths inside the folder. Run is given folder_.path()
    // without it.
    QString Folder() const { return folder_.path() + QLatin1Char('/'); }

    // Always passes a lowercase industry "b" and company 3, with any extra arguments appended
    // last.
    int Run(const QString& folder, const QStringList& extra = {}) {
        return RunArguments(QStringList{QStringLiteral("history"), QStringLiteral("--folder"),
                                        folder, QStringLiteral("--industry"), QStringLiteral("b"),
                                        QStringLiteral("--company"), QStringLiteral("3")} +
                            extra);
    }

    // Each run overwrites out_ and err_, so a test reads them before its next run.
    int RunArguments(const QStringList& arguments) {
        const CommandResult result = RunCommandCapturing(arguments, CoreDestinationFor);
        out_ = result.out;
        err_ = result.err;
        return result.status;
    }

    QTemporaryDir folder_;
    QString out_;
    QString err_;
};

// The nine columns in order; the two per-share columns follow the five figures each results file
// carries.
const QString kHeader = QStringLiteral(
    "period,company,sales,profit_after_tax,dividends_paid,stock_price,shares_outstanding,"
    "earnings_per_share,dividends_per_share");

TEST_F(HistoryCommand, WritesOneRowPerCompanyOfEachPeriodRead) {
    WriteHistoryFolder(Folder());
    ASSERT_EQ(Run(folder_.path()), kExitSuccess) << err_.toStdString();

    QStringList lines = out_.split(QLatin1Char('\n'));
    // Text that ends in a line feed splits into a last empty string, and its presence proves that
    // final line feed.
    ASSERT_EQ(lines.takeLast(), QString()) << "the last line ends with a line feed";
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.takeFirst(), kHeader);

    // No sign but a leading minus, no thousands separator, no exponent, no quotes.
    const QRegularExpression plainDecimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    // at walks the output in the order HistoryPeriods lists periods and their rows, so the rows
    // must come out in that order with none missing.
    qsizetype at = 0;
    for (const HistoryPeriod& period : HistoryPeriods()) {
        for (const HistoryRow& row : period.rows) {
            ASSERT_LT(at, lines.size());
            const QStringList fields = lines[at++].split(QLatin1Char(','));
            SCOPED_TRACE(lines[at - 1].toStdString());
            ASSERT_EQ(fields.size(), 9);
            for (const QString& field : fields) {
                EXPECT_TRUE(plainDecimal.match(field).hasMatch()) << field.toStdString();
            }
            EXPECT_EQ(fields[0], QString::number(period.period));
            EXPECT_EQ(fields[1], QString::number(row.company));
            // The five figures are compared as numbers, while the two per-share columns must match
            // the expected text exactly.
            EXPECT_EQ(fields[2].toDouble(), row.sales);
            EXPECT_EQ(fields[3].toDouble(), row.profitAfterTax);
            EXPECT_EQ(fields[4].toDouble(), row.dividendsPaid);
            EXPECT_EQ(fields[5].toDouble(), row.stockPrice);
            // Shares are compared with ReportedShares(row) instead of a field of the row.
            EXPECT_EQ(fields[6].toDouble(), ReportedShares(row));
            EXPECT_EQ(fields[7], QLatin1String(row.earningsPerShare));
            EXPECT_EQ(fields[8], QLatin1String(row.dividendsPerShare));
        }
    }
    // After the last expected row, no line may remain.
    EXPECT_EQ(at, lines.size());

    const QStringList errors = err_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The folder gives exactly two left-out periods. Period 3 has no file but a later period does,
    // so it is listed with error 53, and period 4's file ends early, giving error 62.
    ASSERT_EQ(errors.size(), 2) << err_.toStdString();
    EXPECT_TRUE(errors[0].startsWith(QStringLiteral("brav4student: period 3 left out, error 53:")));
    EXPECT_TRUE(errors[1].startsWith(QStringLiteral("brav4student: period 4 left out, error 62:")));
}

// The --output run must leave standard output empty and put into the file the same text the first
// run printed.
TEST_F(HistoryCommand, OutputFileHoldsWhatStandardOutputWould) {
    WriteHistoryFolder(Folder());
    ASSERT_EQ(Run(folder_.path()), kExitSuccess);
    const QString written = out_;
    const QString output = Folder() + QStringLiteral("history.csv");

    ASSERT_EQ(Run(folder_.path(), {QStringLiteral("--output"), output}), kExitSuccess);
    EXPECT_TRUE(out_.isEmpty());
    QFile file(output);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), written);
}

// A name ending in .xlsx gives the workbook: its Standings sheet holds the
// CSV's lines, and a sheet follows for each measure.
TEST_F(HistoryCommand, OutputEndingInXlsxIsTheWorkbook) {
    READS_BACK_ON_LINUX("Python's openpyxl");
    WriteHistoryFolder(Folder());
    ASSERT_EQ(Run(folder_.path()), kExitSuccess);
    const QStringList csv = out_.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The capital suffix must still select the workbook.
    const QString output = Folder() + QStringLiteral("history.XLSX");

    ASSERT_EQ(Run(folder_.path(), {QStringLiteral("--output"), output}), kExitSuccess);
    EXPECT_TRUE(out_.isEmpty());
    EXPECT_EQ(WorkbookSheetNames(output),
              (QStringList{"Standings", "Sales", "Profit after tax", "Stock price", "Market value",
                           "Earnings per share"}));
    // The workbook's first lines must be the CSV lines with each comma turned into a blank.
    EXPECT_EQ(WorkbookLines(output).mid(0, csv.size()).join(QLatin1Char('\n')),
              csv.join(QLatin1Char('\n')).replace(QLatin1Char(','), QLatin1Char(' ')));
}

// Three runs that read no period. An empty folder gives 53 for period 1. A folder whose only file
// holds one short line gives 62 for period 1. An output inside a missing folder gives 76, naming
// that folder. Each fails with nothing on standard output.
TEST_F(HistoryCommand, FailsWithTheFirstPeriodsMessageWhenNothingIsRead) {
    const QString damaged = Folder() + QStringLiteral("damaged/");
    ASSERT_TRUE(QDir().mkpath(damaged));
    // The file holds too little for a results file, so reading runs past its end.
    WriteFileBytes(damaged + QStringLiteral("Data3.B1"), "B\r\n");
    const QString missingOutputFolder = Folder() + QStringLiteral("none/history.csv");
    WriteHistoryFolder(Folder());

    const struct {
        QString folder;
        QStringList extra;
        std::int16_t number;
        QString description;
    } rows[] = {
        {Folder() + QStringLiteral("empty"),
         {},
         53,
         QStringLiteral("File not found: ") +
             QDir::toNativeSeparators(Folder() + QStringLiteral("empty/Data3.B1"))},
        {damaged,
         {},
         62,
         QStringLiteral("Input past end of file: ") +
             QDir::toNativeSeparators(damaged + QStringLiteral("Data3.B1"))},
        {Folder(),
         {QStringLiteral("--output"), missingOutputFolder},
         76,
         QStringLiteral("Path not found: ") +
             QDir::toNativeSeparators(Folder() + QStringLiteral("none"))},
    };
    // The empty folder must exist so its row fails with 53 for a missing file rather than 76 for a
    // missing folder.
    ASSERT_TRUE(QDir().mkpath(Folder() + QStringLiteral("empty")));
    for (const auto& row : rows) {
        EXPECT_EQ(Run(row.folder, row.extra), kExitFailure) << row.folder.toStdString();
        EXPECT_TRUE(out_.isEmpty());
        // Standard error must end with the message CommandMessage builds for the row's number and
        // description.
        EXPECT_TRUE(err_.endsWith(CommandMessage(row.number, row.description)))
            << err_.toStdString();
    }
    // The failed run must not create the missing output folder or its file.
    EXPECT_FALSE(QFile::exists(missingOutputFolder));
}

#ifdef Q_OS_LINUX
// An --output that names one of the results files, however reached, is refused
// and the file kept as it was.
TEST_F(HistoryCommand, NeverWritesOverAResultsFile) {
    WriteHistoryFolder(Folder());
    // The results file for period 5 is reached under its capital name, and its bytes are kept to
    // compare after both refusals.
    const QString input = Folder() + QStringLiteral("DATA3.B5");
    QFile file(input);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // A CSV and a workbook output are each made a symbolic link to that file, and both must be
    // refused with 75.
    for (const QString& link : {QStringLiteral("link.csv"), QStringLiteral("link.xlsx")}) {
        ASSERT_TRUE(QFile::link(input, Folder() + link));
        EXPECT_EQ(Run(folder_.path(), {QStringLiteral("--output"), Folder() + link}), kExitFailure);
        EXPECT_TRUE(err_.contains(QStringLiteral("Error Number: 75\n"))) << err_.toStdString();
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}
#else
SKIPPED_WITHOUT_LINUX(HistoryCommandNeverWritesOverAResultsFileThroughALink, "symbolic links")
#endif

TEST_F(HistoryCommand, BadArgumentsAreUsageErrors) {
    const QString folder = folder_.path();
    // In order, the rows lack --company, lack --folder, give a digit industry, give an "o"
    // industry, give company 13, add a --period that history does not take, repeat --company, add
    // a stray word, and end with --output without a value.
    const QStringList rows[] = {
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry"), QStringLiteral("B")},
        {QStringLiteral("--industry"), QStringLiteral("B"), QStringLiteral("--company"),
         QStringLiteral("3")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry"), QStringLiteral("7"),
         QStringLiteral("--company"), QStringLiteral("3")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry"), QStringLiteral("o"),
         QStringLiteral("--company"), QStringLiteral("3")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry"), QStringLiteral("B"),
         QStringLiteral("--company"), QStringLiteral("13")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry"), QStringLiteral("B"),
         QStringLiteral("--company"), QStringLiteral("3"), QStringLiteral("--period"),
         QStringLiteral("2")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry=B"),
         QStringLiteral("--company=3"), QStringLiteral("--company=4")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry=B"),
         QStringLiteral("--company=3"), QStringLiteral("extra")},
        {QStringLiteral("--folder"), folder, QStringLiteral("--industry=B"),
         QStringLiteral("--company=3"), QStringLiteral("--output")},
    };
    for (const QStringList& arguments : rows) {
        EXPECT_EQ(RunArguments(QStringList{QStringLiteral("history")} + arguments), kExitUsage)
            << arguments.join(' ').toStdString();
        EXPECT_TRUE(out_.isEmpty());
        // Each refusal must end with kExitUsage and show the history command's own usage line,
        // with nothing on standard output.
        EXPECT_TRUE(err_.contains(QStringLiteral("usage: brav4student history --folder DIR")))
            << err_.toStdString();
    }
}

}  // namespace
