#pragma once

#include <QString>
#include <QStringList>

// The rows of every sheet of the workbook at path, read back with openpyxl
// (a reader that is not the writer): one line per row, the cells' values
// joined by a blank. Empty when the file does not read as a workbook.
QStringList WorkbookLines(const QString& path);

// The names of the workbook's sheets, in order.
QStringList WorkbookSheetNames(const QString& path);
