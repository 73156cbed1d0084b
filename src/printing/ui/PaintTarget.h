#pragma once

#include "app/Failure.h"

class QPagedPaintDevice;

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
