/*
 * Turns a failure number and its description into the message box that is shown. Most numbers get
 * an error box whose first line is the number and second the description, with a third line of
 * advice for some. 52 and 62 from the results file or printer get an information notice instead.
 * 3255 gets a plain cancellation note, and any number without a case gets an "Unknown Error" box.
 */
#include "base/ErrorMessages.h"

#include <QStringList>

namespace {

// Every error box begins with this line; 53, for example, gives "Error Number: 53".
QString ErrorNumberLine(std::int16_t number) {
    return QStringLiteral("Error Number: ") + QString::number(number);
}

// The lines are joined with kLineBreak (CR LF). Each box made here has the error icon and only an
// Ok button.
MessageBox ErrorBox(const QString& title, const QStringList& lines) {
    return MessageBox{lines.join(kLineBreak), title, MessageIcon::Error, MessageButtons::Ok};
}

// The information notice shared by 52 and 62; only its second line differs between them.
MessageBox VersionNotice(const QString& secondLine) {
    return MessageBox{
        QStringList{QStringLiteral("EPS, Divid/share and other info may not print if your "
                                   "instructor is using Version 1.02."),
                    secondLine}
            .join(kLineBreak),
        QStringLiteral("Program Information."), MessageIcon::Information, MessageButtons::Ok};
}

}  // namespace

MessageBox ErrorMessageFor(std::int16_t number, const QString& description, FailureSource source) {
    const QString error = QStringLiteral("Error");
    // From the decision file, 52 and 62 show as a plain error, for example "Error Number: 62" and
    // its description. From any other source they reach the notices below.
    const bool versionNotice = number == 52 || number == 62;
    if (versionNotice && source == FailureSource::DecisionFile) {
        return ErrorBox(error, {ErrorNumberLine(number), description});
    }
    // Numbers are matched as they stand. One with no case here, such as 6 (overflow) or 13 (type
    // mismatch), falls to the default box.
    switch (number) {
        case 27:
        case 57:
        case 68:
        case 70:
            return ErrorBox(error, {ErrorNumberLine(number), description});
        case 52:
            return VersionNotice(
                QStringLiteral("They may contact the authors for the latest version."));
        case 53:
            return ErrorBox(error,
                            {ErrorNumberLine(number), description,
                             QStringLiteral("Make sure the file is in the correct location.")});
        case 55:
            return ErrorBox(error, {ErrorNumberLine(number), description,
                                    QStringLiteral("Re-Run This application to print again. Click "
                                                   "on exit to end this program.")});
        case 61:
            return ErrorBox(error, {ErrorNumberLine(number), description,
                                    QStringLiteral("Your disk is full. Use another disk or delete "
                                                   "some old files from the disk and  re-run the "
                                                   "compute program.")});
        case 62:
            return VersionNotice(QStringLiteral(
                "They may contact the authors or the publisher for the latest version."));
        case 71:
            return ErrorBox(error, {ErrorNumberLine(number), description,
                                    QStringLiteral("The disk drive door is open or a disk is not "
                                                   "in the drive.")});
        case 72:
            return ErrorBox(error,
                            {ErrorNumberLine(number), description,
                             QStringLiteral("The floppy disk you are using has developed bad "
                                            "sectors.  Use your backup disk  and re-run the "
                                            "compute program.")});
        // The user cancelled the print job: no icon, a title and text of its own, and neither the
        // number nor the description is shown.
        case 3255:
            return MessageBox{QStringLiteral("Printing aborted"),
                              QStringLiteral("Print job cancelled"), MessageIcon::None,
                              MessageButtons::Ok};
        default:
            return ErrorBox(QStringLiteral("Unknown Error"),
                            {ErrorNumberLine(number), description});
    }
}
