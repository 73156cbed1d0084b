/*
 * Checks one contract against the text, PDF and workbook file destinations at once. Each form
 * struct hands the fixture template its destination type, file name, line reader, reader name and
 * wholeness test, and every typed test runs once per form. The fixture gives each test its own
 * temporary folder and the output path inside it. Tests print through a ReportPrinter on the
 * device that the destination's Open returns, then read the file back, compare its bytes with an
 * earlier file, or list the folder for leftovers, with failures caught and compared by number.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "base/Failure.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/WorkbookFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "support/LinuxOnly.h"
#include "support/MountedFolder.h"
#include "support/RaisedFailure.h"
#include "support/WorkbookLines.h"
#include "support/ui/PrintedPdf.h"

// What every file destination promises: the file takes its new content whole
// when the document ends, a printout that stops leaves the earlier file as it
// was and no stray temporary one, and the failures carry the numbers of the
// error routine.
namespace {

// Gives an empty array when the file can't be opened, so a missing output reads as no bytes rather
// than failing here.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct TextForm {
    using Destination = TextFileDestination;
    static constexpr const char* kFileName = "printout.txt";
    static QStringList Lines(const QString& path) { return TextFormLines(path); }
    static constexpr const char* kReader = "";
    // The form feed and line end that close the last page end the file.
    static bool IsWhole(const QByteArray& bytes) { return bytes.endsWith("\f\n"); }
};

struct PdfForm {
    using Destination = PdfFileDestination;
    static constexpr const char* kFileName = "printout.pdf";
    static QStringList Lines(const QString& path) { return PdfTextLines(path); }
    static constexpr const char* kReader = "poppler's pdftotext";
    static bool IsWhole(const QByteArray& bytes) {
        return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    }
};

struct WorkbookForm {
    using Destination = WorkbookFileDestination;
    static constexpr const char* kFileName = "printout.xlsx";
    static QStringList Lines(const QString& path) { return WorkbookLines(path); }
    static constexpr const char* kReader = "Python's openpyxl";
    // A zip archive, ended by its central directory.
    static bool IsWhole(const QByteArray& bytes) {
        return bytes.startsWith("PK\x03\x04") && bytes.right(22).startsWith("PK\x05\x06");
    }
};

template <typename Form>
class FileDestinationContract : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return folder_.filePath(name); }

    // Prints lines to the destination at path and ends the document.
    static void Print(const QString& path, const QStringList& lines) {
        // The destination, device and printer all live only inside this call, so they are gone
        // before the caller reads the file back.
        typename Form::Destination destination(path);
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        for (const QString& line : lines) {
            printer.Print(line);
        }
        printer.EndDoc();
    }

    static void WriteEarlierFile(const QString& path, const QByteArray& bytes) {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write(bytes);
    }

    // The printed lines with text, without the page margin or page breaks.
    static QStringList TextOf(const QString& path) {
        QStringList shown;
        for (const QString& line : Form::Lines(path)) {
            // Blank lines are dropped and the rest trimmed, so page breaks and margins don't
            // count: "  first " and an empty line from a page break give just "first".
            if (!line.trimmed().isEmpty()) {
                shown << line.trimmed();
            }
        }
        return shown;
    }

    QStringList FilesInFolder() const {
        // Hidden is included so that a leftover temporary file whose name starts with a dot still
        // shows up.
        return QDir(folder_.path()).entryList(QDir::Files | QDir::Hidden);
    }

    QTemporaryDir folder_;
    // Built from folder_, which is declared first and so is already constructed when this
    // initializer runs; swapping the two declarations would read an unbuilt folder.
    const QString path_ = PathOf(QString::fromLatin1(Form::kFileName));
};

using Forms = testing::Types<TextForm, PdfForm, WorkbookForm>;
TYPED_TEST_SUITE(FileDestinationContract, Forms);

TYPED_TEST(FileDestinationContract, FileShowsOnlyWhenTheDocumentEnds) {
    // Only forms that name an outside reader pass it to READS_BACK_ON_LINUX before printing; the
    // text form names none.
    if (*TypeParam::kReader != '\0') {
        READS_BACK_ON_LINUX(TypeParam::kReader);
    }
    typename TypeParam::Destination destination(this->path_);
    {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("first");
        printer.NewPage();
        printer.Print("second");
        EXPECT_FALSE(QFile::exists(this->path_)) << "a file shows before the document ends";
        printer.EndDoc();
    }
    EXPECT_EQ(this->TextOf(this->path_), QStringList({"first", "second"}));
}

TYPED_TEST(FileDestinationContract, ShorterPrintoutReplacesALongerEarlierFileWhole) {
    if (*TypeParam::kReader != '\0') {
        READS_BACK_ON_LINUX(TypeParam::kReader);
    }
    // Fifty thousand x's are far longer than the one-line printout, so any tail of the old file
    // left past the new content would show up as "xxxx".
    this->WriteEarlierFile(this->path_, QByteArray(50000, 'x'));
    this->Print(this->path_, {QStringLiteral("short")});
    const QByteArray bytes = ReadAll(this->path_);
    EXPECT_TRUE(TypeParam::IsWhole(bytes));
    EXPECT_FALSE(bytes.contains("xxxx"));
    EXPECT_EQ(this->TextOf(this->path_), QStringList({"short"}));
}

TYPED_TEST(FileDestinationContract, PrintoutStoppedHalfWayLeavesTheEarlierFile) {
    // Only the first line is printed, and the Overflow failure leaves the lambda before EndDoc, so
    // the destination is torn down mid-document during unwinding.
    this->WriteEarlierFile(this->path_, "an earlier printout\n");
    EXPECT_EQ(FailureNumberOf([this] {
                  typename TypeParam::Destination destination(this->path_);
                  const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
                  ReportPrinter printer(*device);
                  printer.Print("first");
                  throw Failure(FailureNumber::Overflow, QStringLiteral("Overflow"));
              }),
              FailureNumber::Overflow);
    EXPECT_EQ(ReadAll(this->path_), QByteArray("an earlier printout\n"));
    EXPECT_EQ(this->FilesInFolder(), QStringList{QString::fromLatin1(TypeParam::kFileName)});
}

TYPED_TEST(FileDestinationContract, FolderInThePlaceOfTheFileFailsAndStays) {
    ASSERT_TRUE(QDir(this->folder_.path()).mkdir(QString::fromLatin1(TypeParam::kFileName)));
    EXPECT_EQ(FailureNumberOf([this] { this->Print(this->path_, {QStringLiteral("first")}); }),
              FailureNumber::PathFileAccessError);
    EXPECT_TRUE(QFileInfo(this->path_).isDir());
    // FilesInFolder lists only files, so the folder that holds the name doesn't count, and the
    // list must be empty.
    EXPECT_EQ(this->FilesInFolder(), QStringList());
}

TYPED_TEST(FileDestinationContract, MissingFolderFailsOnOpenNamingIt) {
    // The parent folder "gone" is never made, so the failure must come from Open itself, before
    // any page is printed, and its description names the missing folder with the platform's own
    // separators.
    typename TypeParam::Destination destination(
        this->PathOf(QStringLiteral("gone/") + QString::fromLatin1(TypeParam::kFileName)));
    const RaisedFailure failure = FailureRaisedBy([&] { destination.Open(PrinterSetup{}); });
    EXPECT_EQ(failure.number, FailureNumber::PathNotFound);
    EXPECT_EQ(failure.description,
              QStringLiteral("Path not found: ") +
                  QDir::toNativeSeparators(this->PathOf(QStringLiteral("gone"))));
}

TYPED_TEST(FileDestinationContract, FullDiskFailsAsDiskFullAndLeavesNoFile) {
    // A tmpfs of 64 * 1024 = 65536 bytes; when it can't be mounted, the test is skipped with the
    // reason MountedFolder gives.
    MountedFolder disk = MountedFolder::Tmpfs(64 * 1024);
    if (!disk.IsMounted()) {
        GTEST_SKIP() << disk.Why().toStdString();
    }
    ASSERT_TRUE(disk.Fill());
    const QString path = disk.PathOf(QString::fromLatin1(TypeParam::kFileName));
    EXPECT_EQ(FailureNumberOf([&] {
                  this->Print(path, QStringList(100, QStringLiteral("a line of the report")));
              }),
              FailureNumber::DiskFull);
    // After the failure, no output file, whole or partial, may remain at the path.
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
