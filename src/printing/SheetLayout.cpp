#include "printing/SheetLayout.h"

#include <algorithm>
#include <variant>

#include "printing/FigureCells.h"

namespace {

// An item as the sheet places it: the printed characters that are not
// blanks, from start to end (end is start - 1 for a figure that prints
// nothing, a zero of "####"), and what its cell holds.
struct Placed {
    int printPosition = 0;
    int start = 0;
    int end = 0;
    std::variant<QString, FigureCell> content;

    bool IsFigure() const { return std::holds_alternative<FigureCell>(content); }
    int Length() const { return end - start + 1; }
};

// Blanks this many or more apart the parts of a text that stand in columns
// of their own on the page, such as the headings over a table's columns.
constexpr qsizetype kGapBetweenParts = 3;

// A figure's cell, or a cell for each part of a text; nothing for blanks.
void Place(const PrintedItem& item, std::vector<Placed>& cells) {
    const QString& text = item.text;
    qsizetype first = 0;
    while (first < text.size() && text[first] == QLatin1Char(' ')) {
        ++first;
    }
    qsizetype last = text.size();
    while (last > first && text[last - 1] == QLatin1Char(' ')) {
        --last;
    }
    Placed placed;
    placed.printPosition = item.column;
    placed.start = item.column + static_cast<int>(first);
    placed.end = item.column + static_cast<int>(last) - 1;
    if (item.figure) {
        if (const std::optional<FigureCell> cell = CellOfFigure(*item.figure)) {
            placed.content = *cell;
            cells.push_back(std::move(placed));
            return;
        }
    }
    const QString gap(kGapBetweenParts, QLatin1Char(' '));
    while (first < last) {
        qsizetype partEnd = text.indexOf(gap, first);
        if (partEnd < 0 || partEnd > last) {
            partEnd = last;
        }
        placed.printPosition = item.column + static_cast<int>(first);
        placed.start = placed.printPosition;
        placed.end = item.column + static_cast<int>(partEnd) - 1;
        placed.content = text.mid(first, partEnd - first);
        cells.push_back(placed);
        first = partEnd;
        while (first < last && text[first] == QLatin1Char(' ')) {
            ++first;
        }
    }
}

std::vector<std::vector<Placed>> PlaceRows(const std::vector<PrintedRow>& rows) {
    std::vector<std::vector<Placed>> placed;
    for (const PrintedRow& row : rows) {
        std::vector<Placed>& cells = placed.emplace_back();
        for (const PrintedItem& item : row) {
            Place(item, cells);
        }
    }
    return placed;
}

// Blank lines before the first printed line are left out.
void DropLeadingBlankRows(std::vector<std::vector<Placed>>& rows) {
    const auto firstPrinted = std::find_if(
        rows.begin(), rows.end(), [](const std::vector<Placed>& row) { return !row.empty(); });
    rows.erase(rows.begin(), firstPrinted);
}

// Where the sheet's columns begin, in print positions: at the items' print
// positions and after each figure, but neither inside a figure's digits nor
// where they begin, which would leave the figure no margin before them; a
// figure printed without blanks before it begins its own column there. The
// figures of the body are kept whole so, not those of the heading (its first
// headingRows rows), which takes the columns that the body makes.
std::vector<int> ColumnStarts(const std::vector<std::vector<Placed>>& rows,
                              std::size_t headingRows) {
    int widest = 0;
    for (const auto& row : rows) {
        for (const Placed& item : row) {
            widest = std::max({widest, item.end + 2, item.printPosition + 1});
        }
    }
    std::vector<bool> insideDigits(static_cast<std::size_t>(widest) + 1, false);
    std::vector<bool> digitsBegin(insideDigits.size(), false);
    for (std::size_t row = headingRows; row < rows.size(); ++row) {
        for (const Placed& item : rows[row]) {
            if (item.IsFigure() && item.Length() > 0) {
                digitsBegin[static_cast<std::size_t>(item.start)] = true;
                for (int at = item.start + 1; at <= item.end; ++at) {
                    insideDigits[static_cast<std::size_t>(at)] = true;
                }
            }
        }
    }
    const auto free = [&](int at) {
        const auto index = static_cast<std::size_t>(at);
        return !insideDigits[index] && !digitsBegin[index];
    };
    std::vector<int> starts;
    for (const auto& row : rows) {
        for (const Placed& item : row) {
            if (!item.IsFigure()) {
                if (free(item.start)) {
                    starts.push_back(item.start);
                }
                continue;
            }
            // A figure's column may begin anywhere in the blanks before its
            // digits: as far left as another row's figure leaves room, so that
            // the figures of one column of the page begin at the same place.
            int begin = item.printPosition;
            while (begin < item.start && !free(begin)) {
                ++begin;
            }
            if (begin < item.start || !insideDigits[static_cast<std::size_t>(begin)]) {
                starts.push_back(begin);
            }
            if (free(item.end + 1)) {
                starts.push_back(item.end + 1);
            }
        }
    }
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

// The last column that begins at or before position.
std::size_t ColumnAt(const std::vector<int>& starts, int position) {
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    return after == starts.begin() ? 0 : static_cast<std::size_t>(after - starts.begin()) - 1;
}

using Columns = std::pair<std::size_t, std::size_t>;  // the first and the last

// The columns that an item's cell takes: a figure every column that its
// digits reach; a text the column at its start, where it runs on over the
// empty cells after it. A text whose column begins before a blank that
// parts it from the item before it on the page (after a previous item's
// end) takes the next column instead, so that it keeps that blank.
Columns ColumnsOf(const std::vector<int>& starts, const Placed& item, const Placed* previous) {
    const std::size_t first = ColumnAt(starts, item.start);
    if (item.IsFigure()) {
        return {first, ColumnAt(starts, std::max(item.start, item.end))};
    }
    const bool blankBefore = previous != nullptr && item.start >= previous->end + 2;
    if (blankBefore && starts[first] < previous->end + 2 && first + 1 < starts.size()) {
        return {first + 1, first + 1};
    }
    return {first, first};
}

// The columns of each item of a row, in order.
std::vector<Columns> RowColumns(const std::vector<int>& starts, const std::vector<Placed>& row) {
    std::vector<Columns> columns;
    for (std::size_t at = 0; at < row.size(); ++at) {
        columns.push_back(ColumnsOf(starts, row[at], at > 0 ? &row[at - 1] : nullptr));
    }
    return columns;
}

// Where an item would share a column with the one before it in its row, a
// column begins at the item, even inside another row's figure, whose cell then
// spreads over both columns; but where that would divide the figures of
// several rows of the body (a table's column), the item takes the next
// column instead.
void SeparateItems(const std::vector<std::vector<Placed>>& rows, std::size_t headingRows,
                   std::vector<int>& starts) {
    const auto figuresDivided = [&](int at) {
        int count = 0;
        for (std::size_t row = headingRows; row < rows.size(); ++row) {
            count += std::count_if(rows[row].begin(), rows[row].end(), [at](const Placed& item) {
                return item.IsFigure() && item.start < at && at <= item.end;
            });
        }
        return count;
    };
    for (const auto& row : rows) {
        for (std::size_t at = 1; at < row.size(); ++at) {
            const Columns previous =
                ColumnsOf(starts, row[at - 1], at > 1 ? &row[at - 2] : nullptr);
            const int start = row[at].start;
            if (ColumnsOf(starts, row[at], &row[at - 1]).first > previous.second ||
                figuresDivided(start) > 1) {
                continue;
            }
            starts.insert(std::upper_bound(starts.begin(), starts.end(), start), start);
        }
    }
}

// How far apart two columns must begin at least.
struct Room {
    std::size_t from;
    std::size_t to;
    double distance;
};

// What a number needs beside its digits for the cell's margins, in
// characters: less than a blank, so that figures printed side by side stay
// close together.
constexpr double kFigureMargin = 0.7;

// Where each column begins in characters: at its print position where it can,
// further on where what stands in a column before it needs the room (a
// figure its digits and a margin, a text its characters up to the next item
// of its row, and the blank after it where the page has one).
std::vector<double> ColumnPositions(const std::vector<int>& starts, std::size_t columns,
                                    const std::vector<Room>& rooms) {
    std::vector<std::vector<const Room*>> into(columns);
    for (const Room& room : rooms) {
        into[room.to].push_back(&room);
    }
    std::vector<double> positions(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        double position = column < starts.size() ? starts[column] : 0;
        if (column > 0) {
            position = std::max(position, positions[column - 1] + 1);
        }
        for (const Room* room : into[column]) {
            position = std::max(position, positions[room->from] + room->distance);
        }
        positions[column] = position;
    }
    return positions;
}

// A sheet's cells, and what the layout needs to know of them.
struct Cells {
    Worksheet& sheet;
    std::vector<Room> rooms;
    std::size_t columnCount = 0;

    void Add(SheetCell cell, std::size_t last) {
        columnCount = std::max(columnCount, last + 2);
        sheet.cells.push_back(std::move(cell));
    }
};

SheetCell CellOf(const Placed& item, int row, std::size_t column) {
    SheetCell cell;
    cell.row = row;
    cell.column = static_cast<int>(column);
    if (const auto* figure = std::get_if<FigureCell>(&item.content)) {
        cell.content = figure->value;
        cell.numberFormat = figure->numberFormat;
    } else {
        cell.content = std::get<QString>(item.content);
    }
    return cell;
}

// A row's cells, each with the room that it needs.
void LayOutRow(const std::vector<int>& starts, const std::vector<Placed>& row, int rowIndex,
               Cells& cells) {
    const std::size_t rowStart = cells.sheet.cells.size();
    const std::vector<Columns> columnsOf = RowColumns(starts, row);
    std::size_t previousLast = 0;
    for (std::size_t at = 0; at < row.size(); ++at) {
        const Placed& item = row[at];
        // Past the previous item's cell in any case.
        const std::size_t first =
            at == 0 ? columnsOf[at].first : std::max(columnsOf[at].first, previousLast + 1);
        const std::size_t last = std::max(first, columnsOf[at].second);
        SheetCell cell = CellOf(item, rowIndex, first);
        if (item.IsFigure()) {
            // Where its digits and margin need more room than the page gives
            // their columns, the cell takes in the columns of its picture's
            // blanks before them.
            const double room = item.Length() + kFigureMargin;
            const double right = last + 1 < starts.size() ? starts[last + 1] : item.end + 1;
            const std::size_t leftmost =
                std::max(ColumnAt(starts, item.printPosition), at == 0 ? 0 : previousLast + 1);
            std::size_t cellFirst = first;
            while (cellFirst > leftmost && cellFirst < starts.size() &&
                   right - starts[cellFirst] < room) {
                --cellFirst;
            }
            cell.column = static_cast<int>(cellFirst);
            cell.columnSpan = static_cast<int>(last - cellFirst) + 1;
            cells.rooms.push_back({cellFirst, last + 1, room});
        }
        previousLast = last;
        cells.Add(std::move(cell), last);
    }
    // A text runs on up to the next cell of its row, with the blank after it
    // where the page has one before that cell.
    for (std::size_t at = 0; at + 1 < row.size(); ++at) {
        const Placed& item = row[at];
        if (item.IsFigure()) {
            continue;
        }
        const auto column = static_cast<std::size_t>(cells.sheet.cells[rowStart + at].column);
        const auto next = static_cast<std::size_t>(cells.sheet.cells[rowStart + at + 1].column);
        const int nextOnPage = next < starts.size() ? starts[next] : row[at + 1].start;
        const double room =
            std::max(item.Length(), std::min(nextOnPage - item.start, item.Length() + 1));
        cells.rooms.push_back({column, next, room});
    }
}

}  // namespace

Worksheet LayOutSheet(const QString& name, const std::vector<PrintedRow>& heading,
                      const std::vector<PrintedRow>& body) {
    std::vector<std::vector<Placed>> rows = PlaceRows(heading);
    DropLeadingBlankRows(rows);
    Worksheet sheet;
    sheet.name = name;
    sheet.frozenRows = static_cast<int>(rows.size());
    sheet.fitToPageWidth = true;
    std::vector<std::vector<Placed>> bodyRows = PlaceRows(body);
    DropLeadingBlankRows(bodyRows);
    std::move(bodyRows.begin(), bodyRows.end(), std::back_inserter(rows));

    const auto headingRows = static_cast<std::size_t>(sheet.frozenRows);
    std::vector<int> starts = ColumnStarts(rows, headingRows);
    if (starts.empty()) {
        return sheet;
    }
    SeparateItems(rows, headingRows, starts);
    Cells cells{sheet, {}, starts.size() + 1};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        LayOutRow(starts, rows[row], static_cast<int>(row), cells);
    }

    const std::vector<double> positions = ColumnPositions(starts, cells.columnCount, cells.rooms);
    for (std::size_t column = 0; column + 1 < positions.size(); ++column) {
        sheet.columnWidths.push_back(positions[column + 1] - positions[column]);
    }
    // The last column reaches to the end of the longest line, so that a text
    // running on past the last cell prints whole.
    double end = positions.back() + 1;
    std::size_t at = 0;
    for (const auto& row : rows) {
        for (const Placed& item : row) {
            const auto column = static_cast<std::size_t>(sheet.cells[at++].column);
            end = std::max(end, positions[column] + item.Length());
        }
    }
    sheet.columnWidths.push_back(std::max(1.0, end - positions.back()));
    // Every column that has a width, so that a text running on past the last
    // cell prints whole.
    sheet.printArea = CellRange{0, 0, static_cast<int>(rows.size()) - 1,
                                static_cast<int>(sheet.columnWidths.size()) - 1};
    return sheet;
}
