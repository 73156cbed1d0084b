#pragma once

#include <QStandardItemModel>

#include "reports/Standings.h"

// The standings of one period as a table: rank, change in rank, company and
// each measure, one row per company, the team's row in bold on cream. Every
// column sorts by its value (SortRole), not by its text.
class StandingsModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum Column { RankColumn, ChangeColumn, CompanyColumn, FirstMeasureColumn };
    static constexpr int SortRole = Qt::UserRole + 1;

    explicit StandingsModel(QObject* parent);

    // Replaces the rows with the period's companies.
    void Show(const PeriodStandings& period, std::int16_t team, const QString& teamName);
};
