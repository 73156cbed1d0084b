#pragma once

#include <QString>

#include <deque>
#include <optional>
#include <ostream>
#include <vector>

#include "base/Dialogs.h"

// A message box as a failed expectation shows it: its title and text.
void PrintTo(const MessageBox& box, std::ostream* out);

// Answers every dialog from a script and records what was shown, in order.
// A dialog with no scripted answer fails the test and gets the default answer
// (OK or the box's default answer; the preset font; the printer dialog
// accepted; the save dialog cancelled).
class FakeDialogs : public Dialogs {
public:
    MessageAnswer ShowMessage(const MessageBox& box) override;
    FontChoice ShowFontDialog(const QString& name, double size) override;
    bool ShowPrinterDialog(PrinterSetup& setup) override;
    QString ShowSaveFileDialog(const SaveFileRequest& request) override;
    bool OpenFolder(const QString& folder) override;

    // Scripted answers, taken in order.
    void AnswerMessage(MessageAnswer answer) { messageAnswers_.push_back(answer); }
    void AnswerFont(FontChoice choice) { fontAnswers_.push_back(choice); }
    // The user closes the font dialog without changing anything.
    void AnswerFontUnchanged() { fontAnswers_.push_back(std::nullopt); }
    void AnswerPrinter(bool accept, int copies = 1) {
        PrinterSetup chosen;
        chosen.copies = copies;
        printerAnswers_.push_back({accept, chosen});
    }
    // The user accepts the printer dialog with these choices; the printout's
    // name stays as the caller set it.
    void AnswerPrinterChoices(const PrinterSetup& chosen) {
        printerAnswers_.push_back({true, chosen});
    }
    // The path chosen in the save dialog; empty: cancelled.
    void AnswerSaveFile(const QString& path) { saveAnswers_.push_back(path); }
    // Whether the desktop opens the next folder asked for; it does unless told.
    void AnswerOpenFolder(bool opens) { openFolderAnswers_.push_back(opens); }

    // Message boxes without a scripted answer are answered OK (or with their
    // default answer) without failing the test when this is set.
    void AcceptUnscriptedMessages(bool accept) { acceptUnscripted_ = accept; }

    const std::vector<MessageBox>& Messages() const { return messages_; }
    // The font dialogs shown: preset name and size.
    const std::vector<FontChoice>& FontDialogs() const { return fontDialogs_; }
    int PrinterDialogCount() const { return printerDialogs_; }
    const std::vector<SaveFileRequest>& SaveFileDialogs() const { return saveDialogs_; }
    // The folders that the file manager was asked to open, none opened for real.
    const std::vector<QString>& OpenedFolders() const { return openedFolders_; }
    void ClearRecord();

private:
    struct PrinterAnswer {
        bool accept;
        PrinterSetup chosen;
    };
    std::deque<MessageAnswer> messageAnswers_;
    std::deque<std::optional<FontChoice>> fontAnswers_;
    std::deque<PrinterAnswer> printerAnswers_;
    std::deque<QString> saveAnswers_;
    std::deque<bool> openFolderAnswers_;
    bool acceptUnscripted_ = false;
    std::vector<MessageBox> messages_;
    std::vector<FontChoice> fontDialogs_;
    int printerDialogs_ = 0;
    std::vector<SaveFileRequest> saveDialogs_;
    std::vector<QString> openedFolders_;
};
