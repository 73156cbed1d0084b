#pragma once

#include "base/Failure.h"

class QPagedPaintDevice;

// The resolution that printouts are drawn at: 20 device pixels to the point,
// so that a whole point size is a whole pixel size and the font is not rounded
// to a slightly larger one, which would let the columns drift.
inline constexpr int kPaintResolution = 1440;

// What a painted printout is drawn on (a printer, a PDF writer) and how the
// finished document is handed over.
class PaintTarget {
public:
    virtual ~PaintTarget() = default;

    virtual QPagedPaintDevice& Device() = 0;
    // Why a painter could not begin on Device().
    virtual Failure BeginFailure() const = 0;
    // Called once the painter has ended: hands the document over and raises a
    // Failure when it is refused. A target destroyed without it discards the
    // document.
    virtual void Deliver() = 0;
};
