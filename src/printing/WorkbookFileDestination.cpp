/*
 * Collects a printout as items rather than text lines. WriteText and WriteFigure add items to the
 * open line, and WriteLine files that line under the heading or the current section. EndDocument
 * lays out one sheet per section, each headed by the same heading rows, and writes the workbook.
 * Once a section name comes round again, copyDone_ stops all further collecting.
 */
#include "printing/WorkbookFileDestination.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/OutputFile.h"
#include "base/Workbook.h"
#include "printing/SheetLayout.h"

namespace {

// The page's font, whose fixed pitch makes a column of the page one
// character of width.
const QString kSheetFont = QStringLiteral("Courier New");
constexpr double kSheetFontSize = 10;

struct Section {
    QString name;
    std::vector<PrintedRow> rows;
};

class WorkbookDevice : public PageDevice {
public:
    WorkbookDevice(const QString& path, const QString& documentName)
        : path_(path), documentName_(documentName) {
        CheckOutputPath(path_);
    }

    bool KeepsItems() const override { return true; }
    void SetFont(const QString&, double) override {}
    void BeginDocument() override {}
    void EndPage() override {}

    void WriteText(int column, const QString& text) override {
        line_.push_back({column, text, std::nullopt});
    }
    void WriteFigure(int column, const Figure& figure) override {
        line_.push_back({column, figure.text, figure});
    }

    // The line's text is not used, since its items were already gathered. After a repeated
    // section, lines are dropped, but line_ is still cleared so that items do not pile up.
    void WriteLine(const QString&) override {
        if (!copyDone_) {
            Rows().push_back(std::move(line_));
        }
        line_.clear();
    }

    void BeginHeading() override {
        // A new heading replaces any earlier one, so the last heading printed heads every sheet.
        heading_.clear();
        inHeading_ = true;
    }

    void BeginSection(const QString& name) override {
        inHeading_ = false;
        const bool again =
            std::any_of(sections_.begin(), sections_.end(),
                        [&](const Section& section) { return section.name == name; });
        // Once set, copyDone_ stays set, so a later section with a new name does not resume
        // collecting.
        copyDone_ = copyDone_ || again;
        if (!copyDone_) {
            sections_.push_back({name, {}});
        }
    }

    // A printout can be printed again, so the file is not synced to disk.
    void EndDocument() override {
        Workbook book;
        book.title = documentName_;
        book.fontName = kSheetFont;
        book.fontSize = kSheetFontSize;
        for (const Section& section : sections_) {
            book.sheets.push_back(LayOutSheet(section.name, heading_, section.rows));
        }
        WriteWorkbookFile(book, path_);
    }

private:
    // Lines before any section make a sheet named after the printout.
    std::vector<PrintedRow>& Rows() {
        if (inHeading_) {
            return heading_;
        }
        if (sections_.empty()) {
            // This sheet is made only for the first such line; later lines before a section share
            // it, and a later section is added after it.
            sections_.push_back(
                {documentName_.isEmpty() ? QStringLiteral("Printout") : documentName_, {}});
        }
        return sections_.back().rows;
    }

    QString path_;
    QString documentName_;
    PrintedRow line_;
    std::vector<PrintedRow> heading_;
    bool inHeading_ = false;
    std::vector<Section> sections_;
    bool copyDone_ = false;
};

}  // namespace

WorkbookFileDestination::WorkbookFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> WorkbookFileDestination::Open(const PrinterSetup& setup) {
    return std::make_unique<WorkbookDevice>(path_, setup.documentName);
}
