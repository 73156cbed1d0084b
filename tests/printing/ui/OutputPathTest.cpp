/*
 * Gives each destination kind output paths that can't take an ordinary file, and checks that
 * opening and printing fail with the expected number while the path and its folder stay unchanged.
 * Each row's make function builds what the path holds and returns the path, or an empty string
 * when it couldn't, and the suite crosses every row with the three kinds. A before-and-after
 * snapshot of the folder listing and of HeldAt for the path decides whether the path was left as
 * it was. A Linux-only suite prints through a link to an ordinary file and checks that the link
 * stays while its target is replaced.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "base/Failure.h"
#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"
#include "printing/WorkbookFileDestination.h"
#include "printing/ui/PdfFileDestination.h"
#include "support/LinuxOnly.h"
#include "support/RaisedFailure.h"

#ifdef Q_OS_LINUX
#include "support/platform/SpecialFiles.h"
#endif

namespace {

// What a name in the test folder holds: the kind of thing and, for a link,
// where it leads.
struct Held {
    bool exists = false;
    bool isLink = false;
    bool isFile = false;
    bool isFolder = false;
    QString linkTarget;
    bool operator==(const Held&) const = default;
};

// QFileInfo::exists follows links, so a link to nothing would read as absent; or-ing in
// isSymbolicLink counts the dangling link itself as existing.
Held HeldAt(const QString& path) {
    const QFileInfo info(path);
    return {info.exists() || info.isSymbolicLink(), info.isSymbolicLink(), info.isFile(),
            info.isDir(), info.symLinkTarget()};
}

struct SpecialPathRow {
    const char* name;
    // The failure number that the open-and-print sequence must raise for this path.
    int number;
    // Makes what the output path holds in folder and returns the path.
    std::function<QString(const QDir& folder)> make;
};

enum class Kind { Text, Pdf, Workbook };

// The Workbook case breaks to the final return, which also catches any value outside the three
// kinds.
std::unique_ptr<PrintDestination> DestinationFor(Kind kind, const QString& path) {
    switch (kind) {
        case Kind::Text:
            return std::make_unique<TextFileDestination>(path);
        case Kind::Pdf:
            return std::make_unique<PdfFileDestination>(path);
        case Kind::Workbook:
            break;
    }
    return std::make_unique<WorkbookFileDestination>(path);
}

std::string KindName(Kind kind) {
    return kind == Kind::Text ? "Text" : kind == Kind::Pdf ? "Pdf" : "Workbook";
}

class SpecialOutputPaths : public testing::TestWithParam<std::tuple<SpecialPathRow, Kind>> {
protected:
    QTemporaryDir folder_;
};

// An output path that can take no ordinary file is refused with its number,
// and whatever it holds is left as it was: nothing waits on a pipe, no device
// or link is replaced by a file, no file is left beside it.
TEST_P(SpecialOutputPaths, AreRefusedAndLeftAsTheyWere) {
    const auto& [row, kind] = GetParam();
    const QDir folder(folder_.path());
    const QString path = row.make(folder);
#ifdef Q_OS_LINUX
    // An empty path without root is skipped as a device node that couldn't be made; with root, or
    // off Linux, an empty path fails the ASSERT below.
    if (path.isEmpty() && !RunsAsRoot()) {
        GTEST_SKIP() << "making a device node needs root";
    }
    // A reader on the pipes, so that a write into one shows instead of waiting.
    PipeReader pipeReader(folder.filePath(QStringLiteral("pipe")));
#endif
    ASSERT_FALSE(path.isEmpty()) << "could not make the special file";
    // System brings pipes, device nodes and broken links into the listing, which plain entries
    // alone would miss.
    const QStringList entriesBefore =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    const Held heldBefore = HeldAt(path);

    const RaisedFailure failure = FailureRaisedBy([&] {
        const std::unique_ptr<PrintDestination> destination = DestinationFor(kind, path);
        const std::unique_ptr<PageDevice> device = destination->Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("a line of the printout");
        printer.EndDoc();
    });
    EXPECT_EQ(failure.number, row.number) << failure.description.toStdString();

    // Compares kind and link target, so a link replaced by a file, or a pipe by a regular file,
    // shows as a change.
    EXPECT_EQ(HeldAt(path), heldBefore);
    EXPECT_EQ(
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
        entriesBefore);
#ifdef Q_OS_LINUX
    EXPECT_FALSE(pipeReader.ReceivedAnything()) << "the printout went into the pipe";
#endif
}

// A folder in the place of the file and a missing folder are in the file
// destinations' contract. On Windows a few names are devices in every folder.
const SpecialPathRow kSpecialPaths[] = {
    {"FolderThatIsAFile", 76,
     [](const QDir& folder) {
         // An empty plain file named "plain" is made, and the returned path treats it as a folder;
         // the QFile closes when the lambda returns.
         QFile plain(folder.filePath(QStringLiteral("plain")));
         return plain.open(QIODevice::WriteOnly) ? folder.filePath(QStringLiteral("plain/out"))
                                                 : QString();
     }},
#ifdef Q_OS_WIN
    {"NulDevice", 75, [](const QDir& folder) { return folder.filePath(QStringLiteral("NUL")); }},
    {"PrinterPort", 75, [](const QDir& folder) { return folder.filePath(QStringLiteral("LPT1")); }},
#endif
#ifdef Q_OS_LINUX
    {"Pipe", 75,
     [](const QDir& folder) {
         return MakePipe(folder.filePath(QStringLiteral("pipe")))
                    ? folder.filePath(QStringLiteral("pipe"))
                    : QString();
     }},
    {"LinkToAPipe", 75,
     [](const QDir& folder) {
         // The link target is relative, so it resolves against the link's own folder to the pipe
         // just made.
         return MakePipe(folder.filePath(QStringLiteral("pipe"))) &&
                        QFile::link(QStringLiteral("pipe"), folder.filePath(QStringLiteral("out")))
                    ? folder.filePath(QStringLiteral("out"))
                    : QString();
     }},
    {"DeviceNode", 75,
     [](const QDir& folder) {
         return MakeNullDevice(folder.filePath(QStringLiteral("null")))
                    ? folder.filePath(QStringLiteral("null"))
                    : QString();
     }},
    {"LinkToADevice", 75,
     [](const QDir& folder) {
         return MakeNullDevice(folder.filePath(QStringLiteral("null"))) &&
                        QFile::link(QStringLiteral("null"), folder.filePath(QStringLiteral("out")))
                    ? folder.filePath(QStringLiteral("out"))
                    : QString();
     }},
    {"LinkToNothing", 75,
     [](const QDir& folder) {
         // Nothing named "nothing" is made, so the link dangles.
         return QFile::link(QStringLiteral("nothing"), folder.filePath(QStringLiteral("out")))
                    ? folder.filePath(QStringLiteral("out"))
                    : QString();
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(EveryFile, SpecialOutputPaths,
                         testing::Combine(testing::ValuesIn(kSpecialPaths),
                                          testing::Values(Kind::Text, Kind::Pdf, Kind::Workbook)),
                         [](const testing::TestParamInfo<std::tuple<SpecialPathRow, Kind>>& info) {
                             // Joins the row name and the kind, as in PipeText or
                             // LinkToADevicePdf; the char pointer plus the std::string from
                             // KindName yields a std::string.
                             return std::get<0>(info.param).name +
                                    KindName(std::get<1>(info.param));
                         });

#ifdef Q_OS_LINUX
class LinkedOutput : public testing::TestWithParam<Kind> {};

// A link to an ordinary file stays a link; the file it leads to is replaced.
TEST_P(LinkedOutput, ReplacesTheFileTheLinkLeadsTo) {
    QTemporaryDir folder;
    // The target sits in its own subfolder, so that folder's listing shows only what the
    // destination leaves beside it.
    const QString target = folder.filePath(QStringLiteral("kept/printout"));
    const QString link = folder.filePath(QStringLiteral("printout"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("kept")));
    QFile earlier(target);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier printout that is longer than the new one will be in text");
    earlier.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("kept/printout"), link));

    const std::unique_ptr<PrintDestination> destination = DestinationFor(GetParam(), link);
    {
        const std::unique_ptr<PageDevice> device = destination->Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("new");
        printer.EndDoc();
    }
    // QFile::symLinkTarget gives the absolute path the link leads to, so equality with target
    // means the link was neither replaced nor redirected.
    EXPECT_EQ(QFile::symLinkTarget(link), target);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray now = earlier.readAll();
    // Only the opening bytes are checked, per kind: for text, its line, form feed and line end;
    // for PDF and workbook, the same headers that the contract test's IsWhole also checks.
    const QByteArray opening = GetParam() == Kind::Text  ? QByteArray("new\n\f\n")
                               : GetParam() == Kind::Pdf ? QByteArray("%PDF-")
                                                         : QByteArray("PK\x03\x04");
    EXPECT_TRUE(now.startsWith(opening)) << now.left(40).toStdString();
    // Only the printout itself may remain in kept, so no temporary file is left beside the target.
    EXPECT_EQ(QDir(folder.filePath(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("printout")});
}

INSTANTIATE_TEST_SUITE_P(EveryFile, LinkedOutput,
                         testing::Values(Kind::Text, Kind::Pdf, Kind::Workbook),
                         [](const testing::TestParamInfo<Kind>& info) {
                             return KindName(info.param);
                         });
#else
SKIPPED_WITHOUT_LINUX(LinkedOutputReplacesTheFileTheLinkLeadsTo, "symbolic links")
#endif

}  // namespace
