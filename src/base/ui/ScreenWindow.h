#pragma once

#include <QColor>
#include <QDialog>

class QCloseEvent;

// A top-level screen: fixed client size in twips (unless resizable), no close
// box, minimise, maximise or window menu. The window manager may ignore those
// hints, so close requests and Esc are refused too: the screen's own buttons
// are the only way out. A dialog, so that Enter presses the default button,
// but a window of its own (not one tied to another), so that the task bar
// lists it and a screen minimised all the same can be found and restored.
class ScreenWindow : public QDialog {
    Q_OBJECT

public:
    struct Frame {
        QString name;
        QString caption;
        int widthTwips = 0;
        int heightTwips = 0;
        QColor background;  // invalid: the style's window colour
        bool resizable = false;
    };

    explicit ScreenWindow(const Frame& frame);

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};
