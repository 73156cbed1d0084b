#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "printing/PageDevice.h"
#include "printing/ui/PaintTarget.h"

// Draws a printout's lines on the pages of a paint target, one character per
// column of the font: the column width is the font's character advance (for a
// proportional font, its average character width), the line height its line
// spacing. A line below the last one of the page goes to the next page; the
// characters of a line beyond the printable width are cut off, not wrapped.
//
// The document is only recorded until it ends and is drawn then, so a
// printout that stops half-way never reaches the printer or the file.
class PaintedPageDevice : public PageDevice {
public:
    explicit PaintedPageDevice(std::unique_ptr<PaintTarget> target);

    void SetFont(const QString& name, double size) override;
    void BeginDocument() override;
    void WriteLine(const QString& line) override;
    void EndPage() override;
    void EndDocument() override;

private:
    struct Entry {
        enum class Kind { Font, Line, PageEnd } kind;
        QString text;  // the line, or the font's name
        double size = 0;
    };

    void Draw();

    std::unique_ptr<PaintTarget> target_;
    std::vector<Entry> entries_;
};
