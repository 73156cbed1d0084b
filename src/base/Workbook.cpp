/*
 * Writes a Workbook record as an .xlsx file through libxlsxwriter. WriteWorkbookFile hands the
 * work to ReplaceFileWhole, whose callback builds an XlsxWriter on the new file's name under a "C"
 * numeric locale and calls Write. Write sets the title, writes each sheet in order (cells, then
 * sheet settings, then charts), and closes the workbook. Every library error becomes a Failure
 * naming the user's path rather than the new file's.
 */
#include "base/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <clocale>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "base/Failure.h"
#include "base/OutputFile.h"
#include "base/SystemErrors.h"

namespace {

// The library writes its numbers with the C library's printf, which follows
// the numeric locale that Qt set from the user's: a decimal comma would give
// a file that no spreadsheet reads.
class CNumericLocale {
public:
    // The name is copied into a std::string because the pointer setlocale returns may be
    // overwritten by the next setlocale call, which follows at once.
    CNumericLocale() : saved_(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "C");
    }
    CNumericLocale(const CNumericLocale&) = delete;
    CNumericLocale& operator=(const CNumericLocale&) = delete;
    // Restores the user's numeric locale however the writing ends, including when a Failure is
    // thrown.
    ~CNumericLocale() { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

// The library takes a column's width in characters of its own default font
// (digits of 7 pixels) and adds a padding of 5 pixels; the file holds the
// width with the padding, which is what columnWidths gives.
double LibraryWidth(double width) {
    constexpr double kDigit = 7;
    constexpr double kPadding = 5;
    // Widths of 2 and more lose the padding expressed in digits (5/7, about 0.714): 5 becomes
    // about 4.29. Smaller widths are scaled by 7/12: 1 becomes about 0.58.
    return width >= 2 ? width - kPadding / kDigit : width * kDigit / (kDigit + kPadding);
}

// Frees a workbook that was never closed, such as when a Failure leaves the constructor or Write
// early.
struct FreeWorkbook {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

class XlsxWriter {
public:
    XlsxWriter(const Workbook& book, const QString& newFile, const QString& path)
        : book_(book), path_(path) {
        // Its passing files go beside the output, on the disk that has room for it.
        tmpdir_ = QFile::encodeName(QFileInfo(newFile).absolutePath());
        // options.tmpdir only points into tmpdir_, which is a member so that the bytes outlive
        // this constructor.
        lxw_workbook_options options{};
        options.tmpdir = tmpdir_.data();
        workbook_.reset(workbook_new_opt(QFile::encodeName(newFile).constData(), &options));
        if (!workbook_) {
            // The library reports no reason here, so the system's last error code names the cause.
            throw FailureFromLastError(path_);
        }
        if (!book.fontName.isEmpty()) {
            // The first format is the workbook's own, which sets the unit of the column widths.
            SetFont(STAILQ_FIRST(workbook_->formats));
        }
    }

    void Write() {
        lxw_doc_properties properties{};
        // The QByteArray is kept in a local so that its bytes stay valid while the library reads
        // them.
        const QByteArray title = book_.title.toUtf8();
        properties.title = const_cast<char*>(title.constData());
        Check(workbook_set_properties(workbook_.get(), &properties));
        for (const Worksheet& sheet : book_.sheets) {
            WriteSheet(sheet);
        }
        // Cleared so that a close failure leaving no system code is reported as a device I/O error
        // rather than as an earlier, unrelated error.
        SetLastErrorCode(0);
        // workbook_close frees the workbook whether it succeeds or not, so ownership is released
        // first to keep FreeWorkbook from freeing it again.
        const lxw_error closed = workbook_close(workbook_.release());
        if (closed != LXW_NO_ERROR) {
            throw FailureFromLastError(path_);
        }
    }

private:
    // Turns any library error into a DeviceIoError that quotes the library's own message and the
    // user's path.
    void Check(lxw_error error) const {
        if (error != LXW_NO_ERROR) {
            throw Failure(FailureNumber::DeviceIoError,
                          QStringLiteral("Device I/O error: %1: %2")
                              .arg(QString::fromLatin1(lxw_strerror(error)),
                                   QDir::toNativeSeparators(path_)));
        }
    }

    void SetFont(lxw_format* format) const {
        if (!book_.fontName.isEmpty()) {
            format_set_font_name(format, book_.fontName.toUtf8().constData());
            format_set_font_size(format, book_.fontSize);
        }
    }

    // Formats are made once per pair of number format and boldness and reused: two non-bold cells
    // with "#,##0" share one format. Each format gets the workbook font, since a format of its own
    // replaces the workbook's.
    lxw_format* Format(const SheetCell& cell) {
        const std::pair<QString, bool> key{cell.numberFormat, cell.bold};
        auto found = formats_.find(key);
        if (found == formats_.end()) {
            lxw_format* format = workbook_add_format(workbook_.get());
            SetFont(format);
            if (!cell.numberFormat.isEmpty()) {
                format_set_num_format(format, cell.numberFormat.toUtf8().constData());
            }
            if (cell.bold) {
                format_set_bold(format);
            }
            found = formats_.emplace(key, format).first;
        }
        return found->second;
    }

    void WriteSheet(const Worksheet& sheet) {
        const QByteArray name = sheet.name.toUtf8();
        // Validated first so that a bad name raises a Failure with the library's reason before the
        // sheet is added.
        Check(workbook_validate_sheet_name(workbook_.get(), name.constData()));
        lxw_worksheet* worksheet = workbook_add_worksheet(workbook_.get(), name.constData());
        if (book_.rowHeight > 0) {
            worksheet_set_default_row(worksheet, book_.rowHeight, LXW_FALSE);
        }
        // Widths apply from column 0 in order, one column at a time.
        for (std::size_t column = 0; column < sheet.columnWidths.size(); ++column) {
            const auto at = static_cast<lxw_col_t>(column);
            Check(worksheet_set_column(worksheet, at, at, LibraryWidth(sheet.columnWidths[column]),
                                       nullptr));
        }
        for (const SheetCell& cell : sheet.cells) {
            const auto row = static_cast<lxw_row_t>(cell.row);
            const auto column = static_cast<lxw_col_t>(cell.column);
            // Merging writes an empty string over the whole range, so the real content must be
            // written to the first cell afterwards, as the next step does.
            if (cell.columnSpan > 1) {
                // The content written over the merged range's first cell.
                Check(worksheet_merge_range(
                    worksheet, row, column, row,
                    static_cast<lxw_col_t>(cell.column + cell.columnSpan - 1), "", Format(cell)));
            }
            // A cell holds either a number or a text, so anything that is not a double is read as
            // the QString.
            if (const auto* number = std::get_if<double>(&cell.content)) {
                Check(worksheet_write_number(worksheet, row, column, *number, Format(cell)));
            } else {
                Check(worksheet_write_string(worksheet, row, column,
                                             std::get<QString>(cell.content).toUtf8().constData(),
                                             Format(cell)));
            }
        }
        // Freezes the rows above row frozenRows and no columns.
        if (sheet.frozenRows > 0) {
            worksheet_freeze_panes(worksheet, static_cast<lxw_row_t>(sheet.frozenRows), 0);
        }
        if (sheet.autoFilter) {
            const CellRange& range = *sheet.autoFilter;
            Check(worksheet_autofilter(worksheet, static_cast<lxw_row_t>(range.firstRow),
                                       static_cast<lxw_col_t>(range.firstColumn),
                                       static_cast<lxw_row_t>(range.lastRow),
                                       static_cast<lxw_col_t>(range.lastColumn)));
        }
        if (sheet.fitToPageWidth) {
            // One page wide and, with 0, any number of pages tall.
            worksheet_fit_to_pages(worksheet, 1, 0);
        }
        if (sheet.landscape) {
            worksheet_set_landscape(worksheet);
        }
        if (sheet.printArea) {
            const CellRange& range = *sheet.printArea;
            Check(worksheet_print_area(worksheet, static_cast<lxw_row_t>(range.firstRow),
                                       static_cast<lxw_col_t>(range.firstColumn),
                                       static_cast<lxw_row_t>(range.lastRow),
                                       static_cast<lxw_col_t>(range.lastColumn)));
        }
        // Charts come last and read cells of this sheet by its name, so the name passed in must be
        // the one the sheet was added under.
        for (const SheetChart& chart : sheet.charts) {
            InsertChart(worksheet, name, chart);
        }
    }

    void InsertChart(lxw_worksheet* worksheet, const QByteArray& sheetName,
                     const SheetChart& data) {
        lxw_chart* chart = workbook_add_chart(workbook_.get(), LXW_CHART_LINE);
        // The titles are kept in locals so that their bytes stay valid across the setter calls.
        const QByteArray title = data.title.toUtf8();
        const QByteArray xTitle = data.xTitle.toUtf8();
        const QByteArray yTitle = data.yTitle.toUtf8();
        chart_title_set_name(chart, title.constData());
        chart_axis_set_name(chart->x_axis, xTitle.constData());
        chart_axis_set_name(chart->y_axis, yTitle.constData());
        chart_show_blanks_as(chart, LXW_CHART_BLANKS_AS_GAP);
        chart_legend_set_position(chart, LXW_CHART_LEGEND_RIGHT);
        const auto first = static_cast<lxw_row_t>(data.firstRow);
        const auto last = static_cast<lxw_row_t>(data.lastRow);
        const auto categories = static_cast<lxw_col_t>(data.categoryColumn);
        // Every series shares the category column over rows first to last and takes its values
        // from its own column over the same rows. Its legend name is the cell of its column in
        // headerRow.
        for (const SheetChart::Series& line : data.series) {
            lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
            const auto column = static_cast<lxw_col_t>(line.column);
            chart_series_set_categories(series, sheetName.constData(), first, categories, last,
                                        categories);
            chart_series_set_values(series, sheetName.constData(), first, column, last, column);
            chart_series_set_name_range(series, sheetName.constData(),
                                        static_cast<lxw_row_t>(data.headerRow), column);
            if (line.standsOut) {
                lxw_chart_line wide{};
                wide.width = 4.5;
                chart_series_set_line(series, &wide);
                chart_series_set_marker_type(series, LXW_CHART_MARKER_CIRCLE);
                chart_series_set_marker_size(series, 7);
            } else {
                chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
            }
        }
        // Drawn at one and a half times the library's default size, its top left corner at the
        // anchor cell.
        lxw_chart_options placing{};
        placing.x_scale = 1.5;
        placing.y_scale = 1.5;
        Check(worksheet_insert_chart_opt(worksheet, static_cast<lxw_row_t>(data.anchorRow),
                                         static_cast<lxw_col_t>(data.anchorColumn), chart,
                                         &placing));
    }

    const Workbook& book_;
    QString path_;
    QByteArray tmpdir_;
    std::unique_ptr<lxw_workbook, FreeWorkbook> workbook_;
    std::map<std::pair<QString, bool>, lxw_format*> formats_;
};

}  // namespace

void WriteWorkbookFile(const Workbook& book, const QString& path) {
    ReplaceFileWhole(
        path,
        [&](const QString& newFile) {
            // Held over the whole write, close included, so that every number the library prints
            // uses a decimal point.
            const CNumericLocale numbers;
            // The new file's name receives the bytes, while path is passed along for the messages
            // of any failure.
            XlsxWriter(book, newFile, path).Write();
        },
        SyncToDisk::No);
}
