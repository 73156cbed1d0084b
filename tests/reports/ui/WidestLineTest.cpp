#include <gtest/gtest.h>

#include <QRectF>
#include <QSet>

#include <memory>

#include "base/GlobalVariables.h"
#include "printing/RecordingDestination.h"
#include "printing/ReportPrintStart.h"
#include "printing/ui/PageGeometry.h"
#include "printing/ui/PrintoutLayout.h"
#include "reports/DecisionRecap.h"
#include "reports/PeriodReport.h"
#include "support/RealisticIndustry.h"

namespace {

// Every printout that the worst cases produce: the report of the industry
// with every notice in periods 2 to 4 (the manual's notes come in 2 and 4),
// once for every incident letter and response; and the recap with a name of
// 39 characters and every value as wide as its box allows.
std::vector<RecordedPrintout> WorstCasePrintouts() {
    std::vector<RecordedPrintout> printouts;
    RecordingDestination recording;
    for (const std::int16_t period : {2, 3, 4}) {
        for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMN")) {
            for (int response = 0; response <= 9; ++response) {
                auto g = RealisticIndustryWithEveryNotice();
                g->Session.Period = period;
                g->Session.IncidentLetters = QString(14, letter);
                g->Decisions.CorpDecisions(13, kRealisticCompany) = response;
                // Ten companies that want an SBU: the list grows by seven
                // columns a company and ten reach the narrower sheet's edge;
                // more are narrowed to fit like any line wider than the sheet.
                for (int c = 1; c <= 10; ++c) {
                    g->Decisions.CorpDecisions(8, c) = 1 + c % 4;
                }
                g->Session.CompanyNo = kRealisticCompany;
                PrintPeriodReport(*g, PresetReportPrintChoice(), recording, kRealisticCompany, 1);
                printouts.push_back(recording.Printout());
            }
        }
    }
    auto recap = RealisticIndustryWithEveryNotice();
    recap->Session.CompanyNo = kRealisticCompany;
    for (int i = 1; i <= 14; ++i) {
        recap->Decisions.CorpDecisions(i, kRealisticCompany) = 99999999;
    }
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 15; ++i) {
            recap->Decisions.SbuDecisions(i, s, kRealisticCompany) = -9999;
        }
    }
    PrintDecisionRecap(recording, *recap);
    printouts.push_back(recording.Printout());
    return printouts;
}

// The line without its trailing blanks, which print nothing.
QString Visible(const QString& line) {
    qsizetype end = line.size();
    while (end > 0 && line[end - 1] == QLatin1Char(' ')) {
        --end;
    }
    return line.left(end);
}

// The most columns of 10-point courier across the paper's printable width:
// the widest line that is not narrowed.
qsizetype ColumnsAcross(QPageSize::PageSizeId paper) {
    const QSizeF printable =
        PrintoutPageLayout(std::nullopt, QPageSize(paper)).paintRect(QPageLayout::Point).size();
    const auto narrowed = [&printable](qsizetype columns) {
        RecordedPrintout line;
        line.entries.push_back(
            {RecordedPrintout::Entry::Kind::Font, QStringLiteral("Courier New"), 10});
        line.entries.push_back({RecordedPrintout::Entry::Kind::Line, QString(columns, 'x')});
        return LayOutPrintout(line, printable).pages[0][0].narrowing < 1;
    };
    qsizetype columns = 1;
    while (columns < 200 && !narrowed(columns + 1)) {
        ++columns;
    }
    return columns;
}

// The incident lines wider than a sheet: every message line prints from
// column 5, after four blanks.
const QString kCampaignLine = QStringLiteral(
    "    managers to donate to the upcoming political campaign created a critical morale problem "
    "among managers.");
const QString kFringeLine = QStringLiteral(
    "    Your action in incident F is on the fringe of being illegal. In order to cover your "
    "actions,");
const QString kPromotingLine = QStringLiteral(
    "    Your action in Incident F is a good method of promoting your firm's products and "
    "services.");

struct SheetRow {
    const char* name;
    QPageSize::PageSizeId paper;
    QSet<QString> wider;
};

class WidestLine : public testing::TestWithParam<SheetRow> {};

// Every line that the printouts' statements produce fits across the sheet at
// the printouts' own 10-point fonts, but for the incident lines that are
// longer than a sheet is wide, which are narrowed on their own to fit.
// A statement that grows past the sheet fails here.
TEST_P(WidestLine, OnlyTheLongestIncidentLinesAreWiderThanTheSheet) {
    static const std::vector<RecordedPrintout> printouts = WorstCasePrintouts();
    const qsizetype columns = ColumnsAcross(GetParam().paper);
    QSet<QString> wider;
    qsizetype widest = 0;
    for (const RecordedPrintout& printout : printouts) {
        for (const RecordedPrintout::Entry& entry : printout.entries) {
            const QString shown = Visible(entry.text);
            widest = std::max(widest, shown.size());
            if (entry.kind == RecordedPrintout::Entry::Kind::Line && shown.size() > columns) {
                wider.insert(shown);
            }
        }
    }
    EXPECT_EQ(wider, GetParam().wider);
    EXPECT_EQ(widest, kCampaignLine.size());
}

INSTANTIATE_TEST_SUITE_P(
    Papers, WidestLine,
    testing::Values(SheetRow{"Letter", QPageSize::Letter, {kCampaignLine}},
                    SheetRow{"A4", QPageSize::A4, {kCampaignLine, kFringeLine, kPromotingLine}}),
    [](const testing::TestParamInfo<SheetRow>& info) { return info.param.name; });

}  // namespace
