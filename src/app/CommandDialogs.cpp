/*
 * Answers a yes/no box with Yes without writing anything. Every other box is written to the error
 * stream, title first and then its lines, and answered with Ok.
 */
#include "app/CommandDialogs.h"

#include <QStringList>

#include "base/ErrorMessages.h"

MessageAnswer CommandDialogs::ShowMessage(const MessageBox& box) {
    if (box.buttons == MessageButtons::YesNo) {
        return MessageAnswer::Yes;
    }
    err_ << box.title << '\n';
    for (const QString& line : box.text.split(kLineBreak)) {
        err_ << line << '\n';
    }
    return MessageAnswer::Ok;
}
