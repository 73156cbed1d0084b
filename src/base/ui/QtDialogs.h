#pragma once

#include "base/Dialogs.h"

// Qt's message box, font, printer and file dialogs, over the active screen,
// and the desktop's file manager.
class QtDialogs : public Dialogs {
public:
    MessageAnswer ShowMessage(const MessageBox& box) override;
    FontChoice ShowFontDialog(const QString& name, double size) override;
    bool ShowPrinterDialog(PrinterSetup& setup) override;
    QString ShowSaveFileDialog(const SaveFileRequest& request) override;
    bool OpenFolder(const QString& folder) override;
};
