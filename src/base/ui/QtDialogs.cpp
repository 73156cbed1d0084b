#include "base/ui/QtDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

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

bool QtDialogs::ShowPrinterDialog(PrinterSetup& setup) {
    QPrinter printer;
    if (!setup.printerName.isEmpty()) {
        printer.setPrinterName(setup.printerName);
    }
    printer.setCopyCount(setup.copies);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    setup.printerName = printer.printerName();
    setup.copies = printer.copyCount();
    return true;
}
