/*
 * Builds the expected standard-error text for a failure: the message box title, then each text
 * line, each ending in a newline.
 */
#include "support/CommandMessage.h"

#include <QStringList>

#include "base/ErrorMessages.h"

QString CommandMessage(std::int16_t number, const QString& description) {
    const MessageBox box = ErrorMessageFor(number, description);
    return box.title + QLatin1Char('\n') + box.text.split(kLineBreak).join(QLatin1Char('\n')) +
           QLatin1Char('\n');
}
