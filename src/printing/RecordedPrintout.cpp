/*
 * RecordingPageDevice appends one Entry per call it receives, in the order of the calls, and at
 * EndDocument hands the finished RecordedPrintout to its callback. Replay later sends those
 * entries to any PageDevice between its own BeginDocument and EndDocument. Items and marks reach
 * that device only when it keeps items; fonts, lines and page ends always reach it.
 */
#include "printing/RecordedPrintout.h"

#include <algorithm>
#include <utility>

using Kind = RecordedPrintout::Entry::Kind;

// False for a printout of only fonts, items, marks or page ends.
bool RecordedPrintout::HasLines() const {
    return std::any_of(entries.begin(), entries.end(),
                       [](const Entry& entry) { return entry.kind == Kind::Line; });
}

void Replay(const RecordedPrintout& printout, PageDevice& device) {
    // Asked once, and the answer decides every item and mark below.
    const bool keepsItems = device.KeepsItems();
    device.BeginDocument();
    for (const RecordedPrintout::Entry& entry : printout.entries) {
        switch (entry.kind) {
            case Kind::Text:
                if (keepsItems) {
                    device.WriteText(entry.column, entry.text);
                }
                break;
            case Kind::Figure:
                if (keepsItems) {
                    device.WriteFigure(entry.column, entry.figure);
                }
                break;
            case Kind::Heading:
                if (keepsItems) {
                    device.BeginHeading();
                }
                break;
            case Kind::Section:
                if (keepsItems) {
                    device.BeginSection(entry.text);
                }
                break;
            case Kind::Font:
                device.SetFont(entry.text, entry.size);
                break;
            case Kind::Line:
                device.WriteLine(entry.text);
                break;
            case Kind::PageEnd:
                device.EndPage();
                break;
        }
    }
    device.EndDocument();
}

RecordingPageDevice::RecordingPageDevice(std::function<void(RecordedPrintout)> finished)
    : finished_(std::move(finished)) {}

void RecordingPageDevice::SetFont(const QString& name, double size) {
    printout_.entries.push_back({Kind::Font, name, size});
}

// Records nothing: Replay opens each replay with its own BeginDocument.
void RecordingPageDevice::BeginDocument() {}

void RecordingPageDevice::WriteText(int column, const QString& text) {
    printout_.entries.push_back({Kind::Text, text, 0, column});
}

void RecordingPageDevice::WriteFigure(int column, const Figure& figure) {
    printout_.entries.push_back({Kind::Figure, QString(), 0, column, figure});
}

void RecordingPageDevice::BeginHeading() {
    printout_.entries.push_back({Kind::Heading, QString()});
}

void RecordingPageDevice::BeginSection(const QString& name) {
    printout_.entries.push_back({Kind::Section, name});
}

void RecordingPageDevice::WriteLine(const QString& line) {
    printout_.entries.push_back({Kind::Line, line});
}

void RecordingPageDevice::EndPage() {
    printout_.entries.push_back({Kind::PageEnd, QString()});
}

// A font set before the next document's first line is still in force there.
void RecordingPageDevice::EndDocument() {
    // The exchange leaves printout_ empty for the next document, which then starts with a copy of
    // the last Font entry; the finished printout keeps all its own fonts, and one without a font
    // leaves the next one empty.
    RecordedPrintout finished = std::exchange(printout_, RecordedPrintout{});
    const auto lastFont =
        std::find_if(finished.entries.rbegin(), finished.entries.rend(),
                     [](const RecordedPrintout::Entry& entry) { return entry.kind == Kind::Font; });
    if (lastFont != finished.entries.rend()) {
        printout_.entries.push_back(*lastFont);
    }
    finished_(std::move(finished));
}
