#pragma once

#include <memory>

#include "printing/RecordedPrintout.h"
#include "printing/ui/PaintTarget.h"

// Which of a printout's pages a target gets, and how often.
struct PagePlan {
    int firstPage = 0;  // counted from 1; 0 and 0: every page
    int lastPage = 0;
    int copies = 1;  // 1 where the printer makes the copies itself
    bool collate = true;
};

// Draws a printout on the pages of a paint target as PrintoutLayout lays it
// out across the target's printable area.
//
// The document is only recorded until it ends and is drawn then, so a
// printout that stops half-way never reaches the printer or the file.
class PaintedPageDevice : public RecordingPageDevice {
public:
    PaintedPageDevice(std::unique_ptr<PaintTarget> target, const PagePlan& plan);

    // Pages need the lines only.
    bool KeepsItems() const override { return false; }

private:
    std::unique_ptr<PaintTarget> target_;
    PagePlan plan_;
};

// Draws a recorded printout on target and hands it over. A printout without
// lines, or a plan that selects none of its pages, reaches no target: a
// painter begun and ended on a printer submits a blank job.
void PaintPrintout(const RecordedPrintout& printout, PaintTarget& target, const PagePlan& plan);
