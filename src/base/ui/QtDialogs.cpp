#include "base/ui/QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>
#include <QUrl>

#include "base/platform/PrintSystem.h"

namespace {

// A Yes/No question must be answered: Esc and the window's close request are
// refused, as the box has no Cancel.
class AnsweredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

    void SetAnswerRequired(bool required) { answerRequired_ = required; }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (answerRequired_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override {
        if (answerRequired_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool answerRequired_ = false;
};

QMessageBox::Icon QtIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
            return QMessageBox::Critical;
        case MessageIcon::Information:
            return QMessageBox::Information;
        case MessageIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

QString DisplayedText(const QString& text) {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

}  // namespace

MessageAnswer QtDialogs::ShowMessage(const MessageBox& box) {
    const bool yesNo = box.buttons == MessageButtons::YesNo;
    const QMessageBox::StandardButtons buttons =
        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    const QString title = box.title.isEmpty() ? kProgramTitle : box.title;
    AnsweredMessageBox message(QtIcon(box.icon), title, DisplayedText(box.text), buttons,
                               QApplication::activeWindow());
    message.setTextFormat(Qt::PlainText);
    // Announced as an alert by its title, then its text.
    message.setAccessibleName(title);
    message.setAccessibleDescription(message.text());
    // Room around the buttons for the focus ring, which their row would cut.
    if (auto* row = message.findChild<QDialogButtonBox*>()) {
        const int ring = message.style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
        row->setContentsMargins(ring, ring, ring, ring);
    }
    if (yesNo) {
        message.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        const bool noByDefault = box.defaultAnswer == MessageAnswer::No;
        message.setDefaultButton(noByDefault ? QMessageBox::No : QMessageBox::Yes);
        if (noByDefault) {
            message.setEscapeButton(QMessageBox::No);
        }
        message.SetAnswerRequired(!noByDefault);
    }
    const int answer = message.exec();
    if (!yesNo) {
        return MessageAnswer::Ok;
    }
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

FontChoice QtDialogs::ShowFontDialog(const QString& name, double size) {
    // A named font that is not installed is listed under its stand-in's name:
    // preset that one, and a choice left as it was is still the named font.
    QFont preset(QFontInfo(QFont(name)).family());
    preset.setPointSizeF(size);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, preset, QApplication::activeWindow());
    const bool unchanged =
        chosen.family() == preset.family() && qFuzzyCompare(chosen.pointSizeF(), size);
    if (!accepted || unchanged) {
        return FontChoice{name, size};
    }
    return FontChoice{chosen.family(), chosen.pointSizeF()};
}

namespace {

void PresetPrinter(QPrinter& printer, const PrinterSetup& setup) {
    if (!setup.printerName.isEmpty()) {
        printer.setPrinterName(setup.printerName);
    }
    if (!setup.outputFile.isEmpty()) {
        printer.setOutputFileName(setup.outputFile);
    }
    printer.setCopyCount(setup.copies);
    printer.setCollateCopies(setup.collate);
    if (setup.paper) {
        printer.setPageSize(
            QPageSize(setup.paper->size, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
        printer.setPageOrientation(setup.paper->landscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
    }
    const QMarginsF margins = setup.paper ? setup.paper->margins
                                          : QMarginsF(kPrintoutMarginPoints, kPrintoutMarginPoints,
                                                      kPrintoutMarginPoints, kPrintoutMarginPoints);
    printer.setPageMargins(margins, QPageLayout::Point);
    if (setup.firstPage > 0) {
        printer.setFromTo(setup.firstPage, std::max(setup.firstPage, setup.lastPage));
        printer.setPrintRange(QPrinter::PageRange);
    }
}

// What the accepted dialog chose. "Print to File" leaves the printer's name
// empty, which is not the default printer: the file is the destination.
void TakeChoices(const QPrinter& printer, const QPrintDialog& dialog, PrinterSetup& setup) {
    const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
    setup.outputFile = toFile ? printer.outputFileName() : QString();
    setup.printerName = toFile ? QString() : printer.printerName();
    setup.copies = printer.copyCount();
    setup.collate = printer.collateCopies();
    const bool range = dialog.printRange() == QAbstractPrintDialog::PageRange;
    setup.firstPage = range ? dialog.fromPage() : 0;
    setup.lastPage = range ? dialog.toPage() : 0;
    const QPageLayout layout = printer.pageLayout();
    setup.paper = PaperChoice{layout.pageSize().size(QPageSize::Point),
                              layout.orientation() == QPageLayout::Landscape,
                              layout.margins(QPageLayout::Point)};
}

// A printout has no selection and no current page; the rest is honoured.
// Qt's own dialog prints to a PDF file; the Windows one would write the
// printer's own language to a file, of no use to a student, and there
// "Microsoft Print to PDF" is the printer that makes a PDF file.
QAbstractPrintDialog::PrintDialogOptions PrinterDialogOptions() {
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintCollateCopies |
                                                       QAbstractPrintDialog::PrintShowPageSize;
#ifndef Q_OS_WIN
    options |= QAbstractPrintDialog::PrintToFile;
#endif
    return options;
}

}  // namespace

bool QtDialogs::ShowPrinterDialog(PrinterSetup& setup) {
    // Qt's print support lists the printers without a time limit.
    PrintSchedulerReachable();
    QPrinter printer(QPrinter::HighResolution);
    PresetPrinter(printer, setup);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setOptions(PrinterDialogOptions());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    TakeChoices(printer, dialog, setup);
    return true;
}

QString QtDialogs::ShowSaveFileDialog(const SaveFileRequest& request) {
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), request.caption,
                                        request.suggestedPath, request.filter);
}

bool QtDialogs::OpenFolder(const QString& folder) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
