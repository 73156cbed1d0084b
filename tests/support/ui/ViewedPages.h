#pragma once

#include <QList>
#include <QStringList>

class PrintoutViewer;
class QWidget;

// The lines that a viewer shows, page by page.
QList<QStringList> ViewedPages(const PrintoutViewer& viewer);

// The printout windows open over a screen.
QList<PrintoutViewer*> ViewersOver(const QWidget& screen);
