#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "printing/PageDevice.h"

// A printout as its device received it (fonts, lines, page ends, and the
// items and marks of a device that keeps them), kept to be laid out later, as
// often as needed: on paper, in a PDF file, on screen, in a workbook.
struct RecordedPrintout {
    struct Entry {
        enum class Kind { Font, Line, PageEnd, Text, Figure, Heading, Section } kind;
        QString text;  // the line, the font's name, the text item or the section's name
        double size = 0;
        int column = 0;  // of an item
        ::Figure figure{};
    };

    std::vector<Entry> entries;

    bool HasLines() const;
};

// Sends the printout to device as one document.
void Replay(const RecordedPrintout& printout, PageDevice& device);

// Records one document; when it ends, hands it to finished.
class RecordingPageDevice : public PageDevice {
public:
    explicit RecordingPageDevice(std::function<void(RecordedPrintout)> finished);

    bool KeepsItems() const override { return true; }
    void WriteText(int column, const QString& text) override;
    void WriteFigure(int column, const Figure& figure) override;
    void BeginHeading() override;
    void BeginSection(const QString& name) override;

    void SetFont(const QString& name, double size) override;
    void BeginDocument() override;
    void WriteLine(const QString& line) override;
    void EndPage() override;
    void EndDocument() override;

private:
    std::function<void(RecordedPrintout)> finished_;
    RecordedPrintout printout_;
};
