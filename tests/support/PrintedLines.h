#pragma once

#include <QStringList>

#include <functional>

class ReportPrinter;

// Runs print on a ReportPrinter over a text page device, ends the document and
// returns the printed lines; each page end shows as a line holding "\f".
QStringList PrintedLines(const std::function<void(ReportPrinter&)>& print);
