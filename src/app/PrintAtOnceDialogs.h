#pragma once

#include "base/Dialogs.h"

// The dialogs of a run without a user: the print prompt is answered Yes, so
// the font and printer dialogs never come up; every other box is acknowledged,
// a file dialog is cancelled and no file manager opens.
class PrintAtOnceDialogs : public Dialogs {
public:
    MessageAnswer ShowMessage(const MessageBox& box) override {
        return box.buttons == MessageButtons::YesNo ? MessageAnswer::Yes : MessageAnswer::Ok;
    }
    FontChoice ShowFontDialog(const QString& name, double size) override { return {name, size}; }
    bool ShowPrinterDialog(PrinterSetup&) override { return true; }
    QString ShowSaveFileDialog(const SaveFileRequest&) override { return QString(); }
    bool OpenFolder(const QString&) override { return false; }
};
