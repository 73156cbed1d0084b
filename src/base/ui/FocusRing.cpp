/*
 * Wraps the Fusion style in a proxy that draws the focus frame as a solid band of the highlight
 * colour, and keeps one QFocusFrame following the focused control. The margin metric places the
 * frame kFocusRingReach pixels outside the control. The mask hint cuts the frame down to its outer
 * band. drawControl fills whatever the mask leaves.
 */
#include "base/ui/FocusRing.h"

#include <QApplication>
#include <QFocusFrame>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

FocusRingStyle::FocusRingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int FocusRingStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const {
    if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) {
        return kFocusRingReach;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

int FocusRingStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                              QStyleHintReturn* returnData) const {
    if (hint == SH_FocusFrame_Mask && option != nullptr) {
        if (auto* mask = qstyleoption_cast<QStyleHintReturnMask*>(returnData)) {
            // The frame's rectangle minus its own inset by kFocusRingWidth: with a reach of 3 and
            // a width of 2, the outer two pixels are painted and the one pixel next to the control
            // stays clear.
            mask->region = QRegion(option->rect) -
                           QRegion(option->rect.adjusted(kFocusRingWidth, kFocusRingWidth,
                                                         -kFocusRingWidth, -kFocusRingWidth));
        }
        return 1;
    }
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void FocusRingStyle::drawControl(ControlElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    if (element == CE_FocusFrame) {
        painter->fillRect(option->rect,
                          option->palette.color(QPalette::Active, QPalette::Highlight));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

FocusRing::FocusRing(QApplication& app) : QObject(&app) {
    connect(&app, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* focused) { Follow(focused); });
}

void FocusRing::Follow(QWidget* focused) {
    // Top-level windows and anything inside a popup, such as a drop-down's list, get no ring; the
    // ring stays where it last was.
    if (focused == nullptr || focused->isWindow() || focused->window()->windowType() == Qt::Popup) {
        return;
    }
    // When the frame is destroyed along with whatever owned it, the QPointer reads null and the
    // next focus change makes a new frame.
    if (frame_.isNull()) {
        frame_ = new QFocusFrame(focused);
    }
    frame_->setWidget(focused);
}
