/*
 * Ends the application with status 0 soon after the watched window first paints. It does this by
 * filtering the window's events, and it is parented to the window.
 */
#include "app/ui/FirstPaintExit.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

FirstPaintExit::FirstPaintExit(QObject* window) : QObject(window) {
    window->installEventFilter(this);
}

bool FirstPaintExit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        // With the filter gone, the exit is queued only once, even if more paint events arrive
        // before it runs.
        watched->removeEventFilter(this);
        // After the paint has reached the screen.
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    }
    return false;
}
