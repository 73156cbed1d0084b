#pragma once

#include <QPointer>
#include <QProxyStyle>

class QApplication;
class QFocusFrame;
class QWidget;

// The ring's band, in pixels, and the gap between the control's edge and it:
// the ring reaches this far outside the control.
inline constexpr int kFocusRingWidth = 2;
inline constexpr int kFocusRingGap = 1;
inline constexpr int kFocusRingReach = kFocusRingGap + kFocusRingWidth;

// The Fusion style with a clear focus ring: a band of the highlight colour
// drawn around the control that has the focus, a little outside its edge, so
// that it shows the same on boxes, lists and buttons whatever their colours.
class FocusRingStyle : public QProxyStyle {
    Q_OBJECT

public:
    FocusRingStyle();

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
};

// Puts the focus ring around whichever control gets the focus, on any window
// but a drop-down's list.
class FocusRing : public QObject {
    Q_OBJECT

public:
    explicit FocusRing(QApplication& app);

private:
    void Follow(QWidget* focused);

    QPointer<QFocusFrame> frame_;  // goes with the window it was last in
};
