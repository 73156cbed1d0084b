#pragma once

#include <QString>

#include <memory>
#include <optional>

class PrintDestination;

// The option that names a command's printout.
inline constexpr char kOutputOption[] = "output";

// Where a command's printout goes, as its --output names it.
enum class OutputKind { Printer, Pdf, Text, Workbook };

// The one rule for the printout an --output value asks for: none (an empty
// value) the system printer, a name ending in .pdf a PDF file, one ending in
// .txt the text form, one ending in .xlsx a spreadsheet workbook, in any
// letter case. Empty for any other name. Both programs decide by it: the one
// with Qt Core only writes text and workbooks, and leaves PDF files and the
// printer to the screens program.
std::optional<OutputKind> OutputKindFor(const QString& output);

// Whether a printout of kind is drawn on pages, which needs Qt Gui.
bool DrawsOnPages(OutputKind kind);

// Makes the destination of a printout of kind at path.
using DestinationFactory = std::unique_ptr<PrintDestination> (*)(OutputKind kind,
                                                                 const QString& path);

// The text form for Text, the workbook for Workbook. Without Qt Gui there is
// nothing else to print on: any other kind raises Failure 68, device unavailable.
std::unique_ptr<PrintDestination> CoreDestinationFor(OutputKind kind, const QString& path);
