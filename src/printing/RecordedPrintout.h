#pragma once

#include <QString>

#include <functional>
#include <vector>

#include "printing/PageDevice.h"

// A printout as its device received it (fonts, lines and page ends), kept to
// be laid out later, as often as needed: on paper, in a PDF file, on screen.
struct RecordedPrintout {
    struct Entry {
        enum class Kind { Font, Line, PageEnd } kind;
        QString text;  // the line, or the font's name
        double size = 0;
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

    void SetFont(const QString& name, double size) override;
    void BeginDocument() override;
    void WriteLine(const QString& line) override;
    void EndPage() override;
    void EndDocument() override;

private:
    std::function<void(RecordedPrintout)> finished_;
    RecordedPrintout printout_;
};
