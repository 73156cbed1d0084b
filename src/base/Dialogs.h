#pragma once

#include <QString>

// Every message box, font dialog and printer dialog of the program goes
// through this interface: the screens get Qt's dialogs, tests a script.

enum class MessageIcon { None, Error, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBox {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Yes/No boxes: the answer that Enter gives. When it is No, the safe way
    // out, Esc and closing the box give it too; a Yes box must be answered.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;

    bool operator==(const MessageBox&) const = default;
};

struct FontChoice {
    QString name;
    double size = 0;
};

// What the printer dialog chose for the printout that follows.
struct PrinterSetup {
    QString printerName;  // empty: the system's default printer
    int copies = 1;
};

inline const QString kProgramTitle = QStringLiteral("Brav4Student");

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal; returns when the user has answered.
    virtual MessageAnswer ShowMessage(const MessageBox& box) = 0;
    // Preset with name and size; returns what is set when it closes (the preset
    // values when the user cancels or changes nothing).
    virtual FontChoice ShowFontDialog(const QString& name, double size) = 0;
    // Lets the user choose the printer and copies; false when cancelled.
    virtual bool ShowPrinterDialog(PrinterSetup& setup) = 0;
};
