/*
 * Builds the report's print choice from the preset and the user's answers: Yes returns the preset,
 * and No shows the font dialog, then the printer dialog, which fills the choice's setup.
 */
#include "printing/ReportPrintStart.h"

#include "base/Failure.h"
#include "base/NumberText.h"

namespace {

const QString kReportFontName = QStringLiteral("Courier New");
constexpr std::int16_t kReportFontSize = 10;

}  // namespace

ReportPrintChoice PresetReportPrintChoice() {
    return {kReportFontName, kReportFontSize, PrinterSetup{}};
}

std::optional<ReportPrintChoice> RunReportPrintStart(Dialogs& dialogs) {
    ReportPrintChoice choice = PresetReportPrintChoice();
    const MessageBox prompt{
        QStringLiteral("CLICK YES TO PRINT. To set copies, font, or printer, Select No."),
        QStringLiteral("CLICK YES TO PRINT IMMEDIATELY"), MessageIcon::None, MessageButtons::YesNo};
    if (dialogs.ShowMessage(prompt) == MessageAnswer::Yes) {
        return choice;
    }

    // The dialog opens on the preset font, and its answer replaces name and size before they are
    // checked.
    const FontChoice font = dialogs.ShowFontDialog(kReportFontName, kReportFontSize);
    choice.fontName = font.name;
    choice.fontSize = ToInteger16(font.size);
    // A name of only blanks counts as missing, and the printout stops before the printer dialog.
    if (font.name.trimmed().isEmpty()) {
        dialogs.ShowMessage({QStringLiteral("Fontname or Fontsize are missing. Cannot Print."),
                             kProgramTitle, MessageIcon::Error, MessageButtons::Ok});
        return std::nullopt;
    }

    // Cancelling raises a Failure instead of returning empty, so the caller's failure handling
    // ends the printout.
    if (!dialogs.ShowPrinterDialog(choice.setup)) {
        throw Failure(FailureNumber::PrintingAborted, QStringLiteral("Printing aborted"));
    }
    return choice;
}
