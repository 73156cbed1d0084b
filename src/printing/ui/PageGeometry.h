#pragma once

#include <QPageLayout>
#include <QPageSize>

#include <optional>

#include "base/Dialogs.h"

// The page geometry of every printout, the one place that decides it for the
// printer, the PDF file and the screen.

// A character's advance may reach this far into the side margin: the ink of
// the last character stops short of its advance (Liberation Mono's advance is
// 0.6001 em, so 96 columns of 10 points take 576.09 of Letter's 576 points).
inline constexpr double kMarginOverhangPoints = 1;

// Letter where the regional settings measure in inches, else A4.
QPageSize RegionalPaper();

// The paper, orientation and margins chosen, or upright fallback paper with
// the printout's margins.
QPageLayout PrintoutPageLayout(const std::optional<PaperChoice>& chosen, const QPageSize& fallback);

// A page layout as the printer dialog reports it.
PaperChoice PaperOf(const QPageLayout& layout);

// From one line to the next: 1.04 times the font size, so that 72 lines of 10
// points take 10.4 in and a page of the text form fits on one Letter or A4
// sheet between the top and bottom margins.
inline constexpr double kLinePitchPerPoint = 1.04;
double LinePitch(double pointSize);
