/*
 * Reads back printout viewers' displayed text as per-page string lists, in page and line order.
 */
#include "support/ui/ViewedPages.h"

#include "printing/ui/PrintoutCanvas.h"
#include "printing/ui/PrintoutViewer.h"

QList<QStringList> ViewedPages(const PrintoutViewer& viewer) {
    QList<QStringList> pages;
    for (const PrintoutPages::Page& page : viewer.Canvas().Pages().pages) {
        QStringList lines;
        for (const PrintoutPages::Line& line : page) {
            lines << line.text;
        }
        pages << lines;
    }
    return pages;
}

QList<PrintoutViewer*> ViewersOver(const QWidget& screen) {
    // Direct children only; viewers nested deeper are skipped.
    return screen.findChildren<PrintoutViewer*>(Qt::FindDirectChildrenOnly);
}
