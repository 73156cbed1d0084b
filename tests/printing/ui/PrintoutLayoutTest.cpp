#include <gtest/gtest.h>

#include <QRectF>
#include <QStringList>

#include "printing/ui/PageGeometry.h"
#include "printing/ui/PrintoutLayout.h"

namespace {

using Kind = RecordedPrintout::Entry::Kind;

QSizeF PrintableSize(QPageSize::PageSizeId paper) {
    return PrintoutPageLayout(std::nullopt, QPageSize(paper)).paintRect(QPageLayout::Point).size();
}

RecordedPrintout Lines(const QString& font, double size, const QStringList& lines) {
    RecordedPrintout printout;
    printout.entries.push_back({Kind::Font, font, size});
    for (const QString& line : lines) {
        printout.entries.push_back({Kind::Line, line});
    }
    return printout;
}

struct Sheet {
    const char* name;
    QPageSize::PageSizeId paper;
    int columns;  // of 10-point courier between the margins of 0.25 in
    // Lines between the top and bottom margins of 0.25 in, 10.4 and 9.5 points apart.
    int linesAtUsualPitch;
    int linesSetCloser;
};

class AcrossTheSheet : public testing::TestWithParam<Sheet> {};

// As many columns as fit keep the font's width, a trailing blank too; a line
// one column wider is narrowed on its own just enough to fit, and the other
// lines keep their columns.
TEST_P(AcrossTheSheet, TenPointCourierHasItsColumnsAndOnlyAWiderLineIsNarrowed) {
    const QSizeF printable = PrintableSize(GetParam().paper);
    const QString fitting(GetParam().columns, QLatin1Char('8'));
    for (const QString& font : {QStringLiteral("Courier New"), QStringLiteral("courier new")}) {
        const PrintoutPages pages = LayOutPrintout(
            Lines(font, 10, {fitting + QStringLiteral("   "), fitting + QLatin1Char('8')}),
            printable);
        ASSERT_EQ(pages.pages.size(), 1u);
        const PrintoutPages::Font& used = pages.fonts.back();
        EXPECT_EQ(used.narrowing, 1) << font.toStdString();
        EXPECT_EQ(used.font.pointSizeF(), 10);
        EXPECT_LE(GetParam().columns * used.column, printable.width() + 1);
        const PrintoutPages::Line& fits = pages.pages[0][0];
        const PrintoutPages::Line& wider = pages.pages[0][1];
        EXPECT_EQ(fits.narrowing, 1);
        EXPECT_LT(wider.narrowing, 1);
        EXPECT_GT(wider.narrowing, 0.97);
        EXPECT_EQ(wider.lowering, 1);
        EXPECT_LE((GetParam().columns + 1) * used.column * wider.narrowing, printable.width() + 1);
    }
}

// A page of up to 72 lines fits one sheet at 10 points from one line to the
// next of 10.4 points; a page a few lines longer is set closer, down to 9.5
// points, and one longer still overflows onto a second sheet at 10.4.
TEST_P(AcrossTheSheet, PagesOfTenPointLinesFitOneSheetOrOverflow) {
    struct Row {
        int lines;
        std::size_t sheets;
        bool closer;
    };
    const Row rows[] = {{72, 1, false},
                        {GetParam().linesAtUsualPitch, 1, false},
                        {GetParam().linesAtUsualPitch + 1, 1, true},
                        {GetParam().linesSetCloser, 1, true},
                        {GetParam().linesSetCloser + 1, 2, false}};
    for (const Row& row : rows) {
        const QStringList lines(row.lines, QStringLiteral("line"));
        const PrintoutPages pages = LayOutPrintout(Lines(QStringLiteral("Courier New"), 10, lines),
                                                   PrintableSize(GetParam().paper));
        EXPECT_EQ(pages.pages.size(), row.sheets) << row.lines;
        const double pitch = pages.fonts.back().pitch;
        if (row.closer) {
            EXPECT_LT(pitch, 10.4) << row.lines;
            EXPECT_GE(pitch, 9.5) << row.lines;
        } else {
            EXPECT_DOUBLE_EQ(pitch, 10.4) << row.lines;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Papers, AcrossTheSheet,
                         testing::Values(Sheet{"Letter", QPageSize::Letter, 96, 72, 79},
                                         Sheet{"A4", QPageSize::A4, 93, 77, 84}),
                         [](const testing::TestParamInfo<Sheet>& info) { return info.param.name; });

// A font chosen too large for the tables' 80 columns is narrowed as a whole,
// to three quarters and then made smaller, so that the widest line still
// fits; lines beyond a page overflow onto the next.
TEST(PrintoutLayout, LargeChosenFontKeepsEveryColumnOnTheSheet) {
    const QSizeF printable = PrintableSize(QPageSize::A4);
    const QStringList lines(100, QString(91, QLatin1Char('W')));
    for (const double size : {14.0, 24.0, 72.0}) {
        const PrintoutPages pages =
            LayOutPrintout(Lines(QStringLiteral("Courier New"), size, lines), printable);
        const PrintoutPages::Font& font = pages.fonts.back();
        EXPECT_LE(91 * font.column, printable.width() + 1) << size;
        EXPECT_GE(font.narrowing, 0.75) << size;
        EXPECT_GT(pages.pages.size(), 1u) << size;
        for (const PrintoutPages::Page& page : pages.pages) {
            EXPECT_LE(page.back().top + font.pitch, printable.height()) << size;
        }
    }
}

struct PlanRow {
    const char* name;
    int first;
    int last;
    int copies;
    bool collate;
    std::vector<std::size_t> pages;
};

class PagesOut : public testing::TestWithParam<PlanRow> {};

TEST_P(PagesOut, FollowTheRangeAndCopies) {
    const PlanRow& row = GetParam();
    EXPECT_EQ(PagesToPrint(3, row.first, row.last, row.copies, row.collate), row.pages);
}

INSTANTIATE_TEST_SUITE_P(
    ThreePages, PagesOut,
    testing::Values(PlanRow{"All", 0, 0, 1, true, {0, 1, 2}},
                    PlanRow{"Range", 2, 3, 1, true, {1, 2}},
                    PlanRow{"RangePastTheEnd", 3, 9, 1, true, {2}},
                    PlanRow{"RangeBeyondTheEnd", 4, 9, 1, true, {}},
                    PlanRow{"CopiesCollated", 0, 0, 2, true, {0, 1, 2, 0, 1, 2}},
                    PlanRow{"CopiesUncollated", 1, 2, 2, false, {0, 0, 1, 1}}),
    [](const testing::TestParamInfo<PlanRow>& info) { return info.param.name; });

}  // namespace
