/*
 * Derives the page setup for printouts: the regional default paper, a layout from a stored paper
 * choice or that default, the choice read back from a layout, and the line pitch for a font size.
 */
#include "printing/ui/PageGeometry.h"

#include <QLocale>

QPageSize RegionalPaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

QPageLayout PrintoutPageLayout(const std::optional<PaperChoice>& chosen,
                               const QPageSize& fallback) {
    const QMarginsF margins(kPrintoutMarginPoints, kPrintoutMarginPoints, kPrintoutMarginPoints,
                            kPrintoutMarginPoints);
    if (!chosen) {
        return QPageLayout(fallback, QPageLayout::Portrait, margins, QPageLayout::Point);
    }
    // FuzzyMatch maps a stored size close to a standard one onto that standard size. The chosen
    // margins are used here, while the fallback gets the fixed printout margins.
    return QPageLayout(QPageSize(chosen->size, QPageSize::Point, QString(), QPageSize::FuzzyMatch),
                       chosen->landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       chosen->margins, QPageLayout::Point);
}

PaperChoice PaperOf(const QPageLayout& layout) {
    return {layout.pageSize().size(QPageSize::Point),
            layout.orientation() == QPageLayout::Landscape, layout.margins(QPageLayout::Point)};
}

double LinePitch(double pointSize) {
    return kLinePitchPerPoint * pointSize;
}
