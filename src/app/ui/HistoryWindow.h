#pragma once

#include "base/ui/ScreenWindow.h"
#include "reports/Standings.h"

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableView;
class StandingsModel;
struct AppContext;

// The History and Standings window's controls by name, for the window and its
// tests.
namespace HistoryAndStandings {
inline const QString kWindow = QStringLiteral("historyWindow");
inline const QString kHeading = QStringLiteral("lblHeading");
inline const QString kChartTabs = QStringLiteral("tabCharts");
inline const QString kCharts = QStringLiteral("stackCharts");
inline const QString kReadout = QStringLiteral("lblReadout");
inline const QString kPeriod = QStringLiteral("cboPeriod");
inline const QString kSortBy = QStringLiteral("cboSortBy");
inline const QString kStandings = QStringLiteral("tblStandings");
inline const QString kLeftOut = QStringLiteral("lblLeftOut");
inline const QString kSaveCsv = QStringLiteral("cmdSaveCsv");
inline const QString kSaveWorkbook = QStringLiteral("cmdSaveWorkbook");
inline const QString kSaveChart = QStringLiteral("cmdSaveChart");
inline const QString kPrint = QStringLiteral("cmdPrint");
inline const QString kClose = QStringLiteral("cmdClose");
}  // namespace HistoryAndStandings

// The History and Standings window, opened from the main menu; not one of
// the system's screens. Every company of the industry across the periods of
// the team's folder, one chart per measure and the standings of a chosen
// period, with the periods left out named. Reads the results files into
// records of its own; the session's records stay as they were.
class HistoryWindow : public ScreenWindow {
    Q_OBJECT

public:
    explicit HistoryWindow(AppContext& context);

private:
    QWidget* MakeCharts();
    void MakeChart(int tab);
    QWidget* MakeStandings();
    QWidget* MakeButtons();

    void ShowPeriod(int index);
    void SortBy(int column);
    void OnSaveCsv();
    void OnSaveWorkbook();
    void OnSaveChart();
    void OnPrint();

    // The file that the user chooses to save to, proposing name in the
    // team's folder; empty when the user cancels.
    QString AskForFile(const QString& title, const QString& name, const QString& filter);

    AppContext& context_;
    TeamHistory history_;
    QTabBar* chartTabs_ = nullptr;
    QStackedWidget* charts_ = nullptr;
    QLabel* readout_ = nullptr;
    QComboBox* periods_ = nullptr;
    QComboBox* sortBy_ = nullptr;
    StandingsModel* model_ = nullptr;
    QTableView* table_ = nullptr;
};
