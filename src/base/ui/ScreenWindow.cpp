/*
 * Builds a top-level dialog from a Frame, sized from twips and coloured when given a colour, and
 * turns away every way of closing it except the screen's own code.
 */
#include "base/ui/ScreenWindow.h"

#include <QCloseEvent>

#include "base/ui/ScreenLayout.h"

ScreenWindow::ScreenWindow(const Frame& frame)
    : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(frame.name);
    setWindowTitle(frame.caption);
    setFont(DialogFont());
    const QSize size(TwipsToPixels(frame.widthTwips), TwipsToPixels(frame.heightTwips));
    if (frame.resizable) {
        resize(size);
    } else {
        setFixedSize(size);
    }
    setSizeGripEnabled(false);
    if (frame.background.isValid()) {
        SetBackground(*this, frame.background);
    }
}

// Left empty, so Esc, which QDialog sends through reject, leaves the screen open.
void ScreenWindow::reject() {}

void ScreenWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
}
