#pragma once

#include <QTextStream>

#include "app/PrintAtOnceDialogs.h"

// The dialogs of a command, which has no user to answer them: the print
// prompt, the one question, is answered Yes, so the font and printer dialogs
// never come up; every other message box is written on standard error, its
// title and then its lines, so that a command says what the screens would.
class CommandDialogs : public PrintAtOnceDialogs {
public:
    explicit CommandDialogs(QTextStream& err) : err_(err) {}

    MessageAnswer ShowMessage(const MessageBox& box) override;

private:
    QTextStream& err_;
};
