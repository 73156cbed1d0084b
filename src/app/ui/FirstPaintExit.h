#pragma once

#include <QObject>

// For start-up benchmarks: ends the program once the watched window has
// painted for the first time.
class FirstPaintExit : public QObject {
public:
    explicit FirstPaintExit(QObject* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
