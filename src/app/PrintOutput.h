#pragma once

#include <QString>

#include <memory>
#include <optional>

class PrintDestination;

// The option that names a command's printout.
inline constexpr char kOutputOption[] = "output";

// Where a command's printout goes, as its --output names it.
enum class OutputKind { Printer, Pdf, Text };

// The one rule for the printout an --output value asks for: none (an empty
// value) the system printer, a name ending in .pdf a PDF file, one ending in
// .txt the text form, in any letter case. Empty for any other name. Both
// programs decide by it: the one with Qt Core only writes text, and leaves
// PDF files and the printer to the screens program.
std::optional<OutputKind> OutputKindFor(const QString& output);

// Makes the destination of a printout of kind at path.
using DestinationFactory = std::unique_ptr<PrintDestination> (*)(OutputKind kind,
                                                                 const QString& path);

// The text form for Text. Without Qt Gui there is nothing else to print on:
// any other kind raises Failure 68, device unavailable.
std::unique_ptr<PrintDestination> TextDestinationFor(OutputKind kind, const QString& path);
