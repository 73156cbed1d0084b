/*
 * Implements the scripted dialog double: each Show call first records what it was asked, then
 * takes the front of that dialog kind's own answer queue, so answers are used in the order queued
 * and separately for each kind. An empty queue reports a test failure and returns a fallback,
 * except for message boxes while unscripted acceptance is on and for folder openings, which just
 * succeed. ClearRecord empties only the records and leaves queued answers for later calls.
 */
#include "support/FakeDialogs.h"

#include <gtest/gtest.h>

void PrintTo(const MessageBox& box, std::ostream* out) {
    *out << "[" << box.title.toStdString() << "] " << box.text.toStdString();
}

MessageAnswer FakeDialogs::ShowMessage(const MessageBox& box) {
    messages_.push_back(box);
    // Worked out before the queue check so the tolerated and the failing paths return the same
    // thing: a YesNo box falls back to its own default answer, and every other button set falls
    // back to Ok.
    const MessageAnswer unscripted =
        box.buttons == MessageButtons::YesNo ? box.defaultAnswer : MessageAnswer::Ok;
    if (messageAnswers_.empty()) {
        if (!acceptUnscripted_) {
            ADD_FAILURE() << "unscripted message box: " << box.title.toStdString() << " / "
                          << box.text.toStdString();
        }
        return unscripted;
    }
    const MessageAnswer answer = messageAnswers_.front();
    messageAnswers_.pop_front();
    return answer;
}

FontChoice FakeDialogs::ShowFontDialog(const QString& name, double size) {
    fontDialogs_.push_back({name, size});
    if (fontAnswers_.empty()) {
        ADD_FAILURE() << "unscripted font dialog";
        return {name, size};
    }
    const std::optional<FontChoice> answer = fontAnswers_.front();
    fontAnswers_.pop_front();
    // A nullopt entry, queued by AnswerFontUnchanged, returns the preset name and size like the
    // empty-queue fallback does, but without failing the test.
    return answer ? *answer : FontChoice{name, size};
}

bool FakeDialogs::ShowPrinterDialog(PrinterSetup& setup) {
    ++printerDialogs_;
    if (printerAnswers_.empty()) {
        ADD_FAILURE() << "unscripted printer dialog";
        return true;
    }
    const PrinterAnswer answer = printerAnswers_.front();
    printerAnswers_.pop_front();
    if (answer.accept) {
        // The caller's document name is saved and put back, so the scripted setup replaces every
        // other field; for example, AnswerPrinter(true, 3) gives a default setup with 3 copies and
        // the caller's name.
        const QString name = setup.documentName;
        setup = answer.chosen;
        setup.documentName = name;
    }
    return answer.accept;
}

QString FakeDialogs::ShowSaveFileDialog(const SaveFileRequest& request) {
    saveDialogs_.push_back(request);
    if (saveAnswers_.empty()) {
        ADD_FAILURE() << "unscripted save dialog";
        return QString();
    }
    const QString answer = saveAnswers_.front();
    saveAnswers_.pop_front();
    return answer;
}

bool FakeDialogs::OpenFolder(const QString& folder) {
    openedFolders_.push_back(folder);
    if (openFolderAnswers_.empty()) {
        return true;
    }
    const bool opens = openFolderAnswers_.front();
    openFolderAnswers_.pop_front();
    return opens;
}

void FakeDialogs::ClearRecord() {
    messages_.clear();
    fontDialogs_.clear();
    printerDialogs_ = 0;
    saveDialogs_.clear();
    openedFolders_.clear();
}
