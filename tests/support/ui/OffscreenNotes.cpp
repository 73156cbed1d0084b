/*
 * Installs a Qt message handler, once per process, that drops the offscreen platform's notes
 * starting with "This plugin does not support " and passes every other message to the handler that
 * was installed before.
 */
#include "support/ui/OffscreenNotes.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support "))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        // With no earlier handler, the message is formatted with Qt's message pattern and written
        // to standard error.
        std::fputs(qPrintable(qFormatLogMessage(type, context, message) + QLatin1Char('\n')),
                   stderr);
    }
}

}  // namespace

void SilenceOffscreenPlatformNotes() {
    // The static's initialiser runs only on the first call, so later calls do not install the
    // handler again and make it its own previous handler.
    static const bool installed =
        (previousHandler = qInstallMessageHandler(DropPlatformNotes), true);
    (void)installed;
}
