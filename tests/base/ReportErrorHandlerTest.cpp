/*
 * Checks that ReportErrorHandler shows exactly one message box for each failure number and, only
 * for 53, asks the navigator to change screens. Rows() builds the cases: each ErrorRow gives the
 * number, description and source passed to the handler, plus the box text, title, icon and
 * navigator calls expected back. The parameterized test runs each row against a FakeDialogs primed
 * to answer Ok and a RecordingNavigator. The expected text is the row's lines joined with CRLF,
 * always with an Ok button, and each row's name becomes its test name.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ReportErrorHandler.h"
#include "support/FakeDialogs.h"
#include "support/RecordingNavigator.h"

namespace {

// Shared by most rows, so the expected text shows the description carried into the box unchanged.
const QString kDescription = QStringLiteral("Some condition");
// First line of the notice that 52 and 62 from results or printer show instead of the number and
// description; the second line differs between the two.
const QString kVersionLine = QStringLiteral(
    "EPS, Divid/share and other info may not print if your instructor is using "
    "Version 1.02.");

// One case: number, description and source are the handler's inputs; title, icon and lines
// describe the single expected box; afterwards lists the navigator calls in order.
struct ErrorRow {
    const char* name;
    int number;
    QString description;
    const char* title;
    MessageIcon icon;
    QStringList lines;
    QStringList afterwards;
    // Defaulted so rows built from seven values test the results-or-printer path; only the
    // decision-file rows set it.
    FailureSource source = FailureSource::ResultsOrPrinter;
};

// Matches the first line of every Error and Unknown Error box, e.g. 53 gives "Error Number: 53".
QString NumberLine(int number) {
    return QStringLiteral("Error Number: ") + QString::number(number);
}

std::vector<ErrorRow> Rows() {
    // A description that itself holds a CRLF, to show the handler keeps it whole inside the joined
    // text.
    const QString returned = kDescription + QStringLiteral("\r\n") +
                             QStringLiteral(
                                 "You are being returned to the configuration screen "
                                 "to check the location of your data files.");
    std::vector<ErrorRow> rows;
    // These numbers get only the number line and the description; names are set by index below, so
    // this list's order must match them.
    for (int number : {27, 57, 68, 70}) {
        rows.push_back({"",
                        number,
                        kDescription,
                        "Error",
                        MessageIcon::Error,
                        {NumberLine(number), kDescription},
                        {}});
    }
    rows[0].name = "PrinterNotReady27";
    rows[1].name = "DeviceIo57";
    rows[2].name = "DeviceUnavailable68";
    rows[3].name = "PermissionDenied70";
    // 52 from results or printer is a notice, not an error: Information icon, its own title, and
    // no number or description line.
    rows.push_back(
        {"BadFileName52",
         52,
         kDescription,
         "Program Information.",
         MessageIcon::Information,
         {kVersionLine, QStringLiteral("They may contact the authors for the latest version.")},
         {}});
    // 53 adds advice as a third line and is the only row with navigator calls: the main menu is
    // hidden before the configuration files are shown, in that order.
    rows.push_back({"FileNotFound53",
                    53,
                    QStringLiteral("File not found"),
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(53), QStringLiteral("File not found"),
                     QStringLiteral("Make sure the file is in the correct location.")},
                    {"HideMainMenu", "ShowConfigFiles"}});
    rows.push_back({"FileAlreadyOpen55",
                    55,
                    kDescription,
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(55), kDescription,
                     QStringLiteral("Re-Run This application to print again. Click on exit to "
                                    "end this program.")},
                    {}});
    const QString diskFull = QStringLiteral(
        "Your disk is full. Use another disk or delete some old files from the "
        "disk and  re-run the compute program.");
    // 61 appends the disk-full advice after the description; the double space inside diskFull is
    // part of the expected text.
    rows.push_back({"DiskFull61",
                    61,
                    kDescription,
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(61), kDescription, diskFull},
                    {}});
    // The same 61 with the two-line description, so the box holds four CRLF-separated pieces:
    // number, both description lines, then the advice.
    rows.push_back({"DiskFull61FromTheReportAction",
                    61,
                    returned,
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(61), returned, diskFull},
                    {}});
    // 62 mirrors 52's notice, but its second line also mentions the publisher.
    rows.push_back({"InputPastEnd62",
                    62,
                    kDescription,
                    "Program Information.",
                    MessageIcon::Information,
                    {kVersionLine, QStringLiteral("They may contact the authors or the publisher "
                                                  "for the latest version.")},
                    {}});
    // The decision file's own failures name it, where the notices speak of the
    // instructor's program.
    for (int number : {52, 62}) {
        // From the decision file, 52 and 62 fall back to the plain error box; the names differ so
        // the generated test names stay unique.
        rows.push_back(
            {number == 52 ? "BadFileName52OfTheDecisionFile" : "InputPastEnd62OfTheDecisionFile",
             number,
             kDescription,
             "Error",
             MessageIcon::Error,
             {NumberLine(number), kDescription},
             {},
             FailureSource::DecisionFile});
    }
    rows.push_back({"DiskNotReady71",
                    71,
                    kDescription,
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(71), kDescription,
                     QStringLiteral("The disk drive door is open or a disk is not in the drive.")},
                    {}});
    rows.push_back({"DiskMedia72",
                    72,
                    kDescription,
                    "Error",
                    MessageIcon::Error,
                    {NumberLine(72), kDescription,
                     QStringLiteral("The floppy disk you are using has developed bad sectors.  "
                                    "Use your backup disk  and re-run the compute program.")},
                    {}});
    // 3255 is the one box with no icon and no number line.
    rows.push_back({"PrintingAborted3255",
                    3255,
                    kDescription,
                    "Print job cancelled",
                    MessageIcon::None,
                    {QStringLiteral("Printing aborted")},
                    {}});
    // Numbers the handler does not list still show number and description, under the "Unknown
    // Error" title.
    rows.push_back({"Unlisted75",
                    75,
                    kDescription,
                    "Unknown Error",
                    MessageIcon::Error,
                    {NumberLine(75), kDescription},
                    {}});
    rows.push_back({"Unlisted76",
                    76,
                    kDescription,
                    "Unknown Error",
                    MessageIcon::Error,
                    {NumberLine(76), kDescription},
                    {}});
    return rows;
}

class ReportErrorHandlerRow : public testing::TestWithParam<ErrorRow> {};

TEST_P(ReportErrorHandlerRow, ShowsTheBoxOfItsNumberAndSwitchesScreensFor53) {
    const ErrorRow& row = GetParam();
    FakeDialogs dialogs;
    // Primes the answer the fake gives when the handler shows its box.
    dialogs.AnswerMessage(MessageAnswer::Ok);
    RecordingNavigator navigator;

    // The cast loses nothing for any row, the largest number being 3255.
    ReportErrorHandler(dialogs, navigator, static_cast<std::int16_t>(row.number), row.description,
                       row.source);

    const MessageBox expected{row.lines.join(QStringLiteral("\r\n")),
                              QString::fromLatin1(row.title), row.icon, MessageButtons::Ok};
    // Comparing with a one-element vector also checks that no second box was shown.
    EXPECT_EQ(dialogs.Messages(), std::vector<MessageBox>{expected});
    // An empty afterwards means the handler must not call the navigator at all.
    EXPECT_EQ(navigator.calls, row.afterwards);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ReportErrorHandlerRow, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<ErrorRow>& info) {
                             // gtest rejects empty or duplicate parameter names, so every row
                             // needs its own.
                             return std::string(info.param.name);
                         });

}  // namespace
