#pragma once

#include <QPageLayout>
#include <QWidget>

#include "printing/ui/PrintoutLayout.h"

// A printout's laid-out pages one below the other, each drawn on a white
// sheet of its paper at the zoom (1: the paper's own size on screen).
class PrintoutCanvas : public QWidget {
public:
    // Pixels of the canvas's own colour around and between the sheets.
    static constexpr int kGap = 16;

    PrintoutCanvas(PrintoutPages pages, const QPageLayout& layout, QWidget* parent);

    const PrintoutPages& Pages() const { return pages_; }
    double Zoom() const { return zoom_; }
    void SetZoom(double zoom);

    // The sheet's width on screen at zoom 1, in pixels.
    double SheetWidthAtActualSize() const;
    // The top of page (from 0) in the canvas, and the page at a height.
    int PageTop(int page) const;
    int PageAt(int y) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double PixelsPerPoint() const;
    QSizeF SheetSize() const;  // on screen, in pixels

    PrintoutPages pages_;
    QPageLayout layout_;
    double zoom_ = 1;
};
