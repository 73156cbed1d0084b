#pragma once

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

// The text of a PDF in its character columns (pdftotext -layout -fixed 6, for
// 10-point fixed-pitch text); a page break shows as "\f" before the first
// line of a page.
QStringList PdfTextLines(const QString& pdfPath);

int PdfPageCount(const QString& pdfPath);

// The size of the PDF's first page, in points.
QSizeF PdfPageSize(const QString& pdfPath);

// The box around every word on every page, in points from the top left of
// its page: whether all the text lies inside the margins.
QRectF PdfTextBounds(const QString& pdfPath);

// Whether the file reads as a PDF with pages, without failing the test: a
// file that another process is still writing does not.
bool IsCompletePdf(const QString& pdfPath);

// The text form of a printout, as the text file destination wrote it.
QStringList TextFormLines(const QString& textPath);

// The PDF shows the text form's lines in order, every character in its
// column. pdftotext drops blank lines and trailing blanks and adds the page
// margin in front, so the non-blank lines are compared, each shifted by the
// margin that the first one shows.
testing::AssertionResult SameColumns(const QStringList& pdfLines, const QStringList& textLines);

// The PDF's lines lie on the rows of the text form: on each page, the lines
// with text are as many line heights apart as the text form has lines between
// them, so no blank line is lost or added. Pages may break elsewhere.
testing::AssertionResult SameRows(const QString& pdfPath, const QStringList& textLines);
