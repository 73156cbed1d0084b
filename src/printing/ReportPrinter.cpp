#include "printing/ReportPrinter.h"

#include "base/NumberText.h"

#include <type_traits>

ReportPrinter::ReportPrinter(PageDevice& device)
    : device_(device), keepsItems_(device.KeepsItems()) {}

void ReportPrinter::SetFontName(const QString& name) {
    fontName_ = name;
    device_.SetFont(fontName_, fontSize_);
}

void ReportPrinter::SetFontSize(double size) {
    fontSize_ = size;
    device_.SetFont(fontName_, fontSize_);
}

// Any output opens the document; a page break waits until something is
// written on the new page, so that NewPage followed by EndDoc adds no page.
void ReportPrinter::Touch() {
    if (!documentOpen_) {
        device_.BeginDocument();
        documentOpen_ = true;
    }
    for (; pendingPageBreaks_ > 0; --pendingPageBreaks_) {
        device_.EndPage();
    }
    lineOpen_ = true;
}

namespace {

// A control character (a form feed, a line end, a tab) would break the line
// or the page of the text form and the PDF: it prints as a blank.
template <typename Char>
char16_t Printable(Char c) {
    const auto code = static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(c));
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) ? u' ' : code;
}

}  // namespace

// Items are short: a plain loop copies them faster than a call to memcpy.
template <typename Char>
void ReportPrinter::Append(const Char* in, qsizetype size) {
    Touch();
    const qsizetype at = line_.size();
    line_.resize(at + size);
    char16_t* const out = reinterpret_cast<char16_t*>(line_.data()) + at;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = Printable(in[i]);
    }
}

// The text item just appended from column on, as it printed.
void ReportPrinter::PassText(int column) {
    if (keepsItems_) {
        device_.WriteText(column, line_.sliced(column - 1));
    }
}

void ReportPrinter::Put(const QString& text) {
    const int column = Column();
    Append(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
    PassText(column);
}

void ReportPrinter::Put(QLatin1String text) {
    const int column = Column();
    Append(text.data(), text.size());
    PassText(column);
}

void ReportPrinter::PutNumber(double number) {
    NumberChars buffer;
    const std::string_view text = PrintedNumberChars(number, buffer);
    const int column = Column();
    Append(text.data(), static_cast<qsizetype>(text.size()));
    if (keepsItems_) {
        device_.WriteFigure(column, {line_.sliced(column - 1), number, Figure::Form::Signed});
    }
}

void ReportPrinter::Put(const Value& value) {
    if (value.IsText()) {
        Put(value.Text());
    } else {
        PutNumber(value.Number());
    }
}

void ReportPrinter::Put(const Figure& figure) {
    const int column = Column();
    Append(reinterpret_cast<const char16_t*>(figure.text.utf16()), figure.text.size());
    if (keepsItems_) {
        device_.WriteFigure(column, figure);
    }
}

void ReportPrinter::Put(const TextOrFigure& item) {
    std::visit([this](const auto& alternative) { Put(alternative); }, item);
}

void ReportPrinter::Put(Tab tab) {
    Touch();
    const int column = tab.column < 1 ? 1 : tab.column;
    if (Column() > column) {
        EndLine();
        Touch();
    }
    line_.resize(column - 1, QLatin1Char(' '));
}

void ReportPrinter::Put(Spc spc) {
    Touch();
    if (spc.count > 0) {
        line_.resize(line_.size() + spc.count, QLatin1Char(' '));
    }
}

void ReportPrinter::EndLine() {
    Touch();
    device_.WriteLine(line_);
    line_.resize(0);  // keeps the room for the next line
    lineOpen_ = false;
    PassMarks();
}

void ReportPrinter::PassMarks() {
    for (const Mark& mark : pendingMarks_) {
        if (mark.heading) {
            device_.BeginHeading();
        } else {
            device_.BeginSection(mark.section);
        }
    }
    pendingMarks_.clear();
}

void ReportPrinter::BeginHeading() {
    if (keepsItems_) {
        pendingMarks_.push_back({.heading = true});
        if (!lineOpen_) {
            PassMarks();
        }
    }
}

void ReportPrinter::BeginSection(const QString& name) {
    if (keepsItems_) {
        pendingMarks_.push_back({.section = name});
        if (!lineOpen_) {
            PassMarks();
        }
    }
}

// A page break is not output: it opens no document, so a printout that only
// breaks pages hands nothing to the printer.
void ReportPrinter::NewPage() {
    if (lineOpen_) {
        EndLine();
    }
    ++pendingPageBreaks_;
}

void ReportPrinter::EndDoc() {
    if (lineOpen_) {
        EndLine();
    }
    if (documentOpen_) {
        device_.EndDocument();
    }
    documentOpen_ = false;
    pendingPageBreaks_ = 0;
}
