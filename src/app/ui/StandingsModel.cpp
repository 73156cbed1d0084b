/*
 * Fills a table model with one period's standings. Each cell carries its shown text plus a number
 * under SortRole, which the constructor makes the model's sort role, so sorting a column follows
 * values rather than text. Show is called once per period and clears the previous rows before
 * adding the new ones.
 */
#include "app/ui/StandingsModel.h"

#include <limits>

#include "app/ui/HistoryPresentation.h"
#include "base/ui/ScreenColours.h"

namespace {

// Every cell starts right-aligned and read-only; Show moves only the company column to the left.
QStandardItem* Cell(const QString& text, double sortValue) {
    auto* item = new QStandardItem(text);
    item->setData(sortValue, StandingsModel::SortRole);
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

StandingsModel::StandingsModel(QObject* parent) : QStandardItemModel(parent) {
    QStringList headings{QStringLiteral("Rank"), QStringLiteral("Change"),
                         QStringLiteral("Company")};
    for (const Measure measure : kMeasures) {
        headings << MeasureTitle(measure);
    }
    setHorizontalHeaderLabels(headings);
    setSortRole(SortRole);
}

void StandingsModel::Show(const PeriodStandings& period, std::int16_t team,
                          const QString& teamName) {
    removeRows(0, rowCount());
    for (const CompanyStanding& standing : period.companies) {
        const bool isTeam = standing.company == team;
        // The three fixed cells come first in the order of Column, so CompanyColumn indexes the
        // company cell; the measures follow in kMeasures order, matching the headings.
        QList<QStandardItem*> row{
            Cell(QString::number(standing.rank), standing.rank),
            // No change to show sorts below every change.
            Cell(RankChangeText(standing.rankChange),
                 standing.rankChange ? *standing.rankChange : std::numeric_limits<int>::min()),
            Cell(CompanyLabel(standing.company, isTeam ? teamName : QString()), standing.company)};
        row[CompanyColumn]->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        for (const Measure measure : kMeasures) {
            const double value = MeasureValue(standing, measure);
            row << Cell(ShownValue(value, measure), value);
        }
        if (isTeam) {
            for (QStandardItem* item : row) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
                item->setBackground(kCream);
                // Black text is set together with the cream background, so the team's row stays
                // readable whatever text colour the palette gives.
                item->setForeground(QColor(Qt::black));
            }
        }
        appendRow(row);
    }
}
