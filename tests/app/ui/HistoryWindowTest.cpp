/*
 * Drives the history and standings window through the shared screen fixture. Each test writes the
 * HistoryFolder fixture, reaches the main menu as company 3 of industry B in period 2, opens the
 * window from its menu button, and checks what it shows, saves or prints. The helpers at the top
 * turn a fixture row into the value a chart tab plots, the order the standings list rows in, and
 * the text the window gives a company. Expectations are therefore computed from the same
 * HistoryPeriods data the window read. Saves, printing and messages go through the fixture's
 * dialogs_ and destination_, and each test sets a dialog's answer before the click that raises it.
 */
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "app/CommandLine.h"
#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "app/ui/HistoryWindow.h"
#include "base/ui/ScreenLayout.h"
#include "support/HistoryFolder.h"
#include "support/LinuxOnly.h"
#include "support/ResultsFileWriter.h"
#include "support/WorkbookLines.h"
#include "support/ui/ScreenFixture.h"
#include "support/ui/ScreenLayoutCheck.h"

namespace {

// kTeamName is given to company 3 in SetUp. kTeamLabel is how the window names that company: its
// number with the name in brackets. Every other company shows only "Co. N", as CompanyText builds
// it.
const QString kTeamName = QStringLiteral("Acme Widgets");
const QString kTeamLabel = QStringLiteral("Co. 3 (Acme Widgets)");
// Tab captions in tab order. Index i here is also index i of TabValue's array, so the two must
// change together.
const char* const kMeasureTabs[] = {"Sales", "Profit after tax", "Stock price", "Market value",
                                    "Earnings per share"};

// A fixture row's value of the measure on tab tab.
double TabValue(int tab, const HistoryRow& row) {
    const double values[] = {row.sales, row.profitAfterTax, row.stockPrice,
                             row.stockPrice * ReportedShares(row),
                             QString::fromLatin1(row.earningsPerShare).toDouble()};
    return values[tab];
}

// The fixture's rows of period in the order that its standings list them.
std::vector<HistoryRow> RankOrder(const HistoryPeriod& period) {
    // Sorts a copy so the fixture's own row order stays as it is. stable_sort keeps rows of equal
    // rank in fixture order, which is the order ties are expected in.
    std::vector<HistoryRow> rows = period.rows;
    std::stable_sort(rows.begin(), rows.end(),
                     [](const HistoryRow& a, const HistoryRow& b) { return a.rank < b.rank; });
    return rows;
}

QString CompanyText(const HistoryRow& row) {
    // Only kHistoryCompany, the team's company, carries the name. For example company 1 gives "Co.
    // 1", and company 3 gives kTeamLabel.
    return row.company == kHistoryCompany ? kTeamLabel : QStringLiteral("Co. %1").arg(row.company);
}

// The team's folder of HistoryFolder, the menu of industry B, company 3 in
// period 2 and the team's name known, as after reading the decision file.
class HistoryWindowTest : public ScreenFixture {
protected:
    // The folder must exist before WriteHistoryFolder fills it. Industry and company are chosen on
    // the configuration screen before StartToMenu gives the period and folder. The name is set
    // last, in the decisions globals, and every expectation that uses kTeamLabel depends on it.
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        WriteHistoryFolder(Folder());
        StartToConfiguration();
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kIndustry, QStringLiteral("B"));
        Choose(ScreenId::ConfigFiles, ConfigurationScreen::kCompany, QStringLiteral("3"));
        StartToMenu(QStringLiteral("2"), Folder());
        ASSERT_TRUE(screens_.IsVisible(ScreenId::Main));
        globals_->Decisions.CompanyNames(kHistoryCompany) = kTeamName;
    }

    // Tests append file names straight onto this path, such as Folder() + "Data3.B6", so it ends
    // with a separator.
    QString Folder() const { return context_.locations.sharedFolder; }

    // Each call clicks the menu button again. It returns the History screen as loaded, or null
    // when nothing loaded.
    QWidget* Open() {
        Click(ScreenId::Main, MainMenu::kHistory);
        return screens_.Loaded(ScreenId::History);
    }

    template <typename Control>
    Control* Get(const QString& name) {
        // Looks the control up by object name on the History screen; the result is null when no
        // such control exists.
        return Find<Control>(ScreenId::History, name);
    }

    // The chart of tab, shown as the user shows it.
    QChartView* Chart(int tab) {
        // Returns null if either control is missing. Otherwise it sets the tab and takes the view
        // from the stack's current page, so a tab bar that fails to switch the stack makes the
        // caller read the wrong chart.
        auto* tabs = Get<QTabBar>(HistoryAndStandings::kChartTabs);
        auto* charts = Get<QStackedWidget>(HistoryAndStandings::kCharts);
        if (tabs == nullptr || charts == nullptr) {
            return nullptr;
        }
        tabs->setCurrentIndex(tab);
        return charts->currentWidget()->findChild<QChartView*>();
    }

    // The table's rows as shown, one text per cell.
    QList<QStringList> ShownRows() {
        // Reads display text from the view's model rather than from the fixture, so a sort applied
        // through the view or the Sort by list shows up in the order of the rows returned.
        QList<QStringList> rows;
        auto* table = Get<QTableView>(HistoryAndStandings::kStandings);
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < model->columnCount(); ++column) {
                cells << model->index(row, column).data().toString();
            }
            rows << cells;
        }
        return rows;
    }
};

// The menu's button, beside Exit (MainMenuTest holds the whole menu's layout),
// opens the window over the menu, and Close closes it.
TEST_F(HistoryWindowTest, OpensFromItsMenuButtonBesideExit) {
    // Only the added button is checked here. The rectangle is x, y, width, height in twips, with y
    // 4560 the same as Exit's row in the full menu layout.
    const LayoutRow button[] = {
        {MainMenu::kHistory, {4215, 4560, 3000, 375}, "History and Standings"},
    };
    ExpectLayout(*screens_.Loaded(ScreenId::Main), button);

    QWidget* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(screens_.IsVisible(ScreenId::Main));
    // Close unloads the window rather than hiding it, so Loaded gives null afterwards.
    Click(ScreenId::History, HistoryAndStandings::kClose);
    EXPECT_EQ(screens_.Loaded(ScreenId::History), nullptr);
}

// On a display smaller than the window (the test display is 800 by 600), the
// window leaves room for its title bar and still holds every control whole.
TEST_F(HistoryWindowTest, FitsASmallDisplayWithRoomForItsTitleBar) {
    QWidget* window = Open();
    ASSERT_NE(window, nullptr);
    const QRect display = window->screen()->availableGeometry();
    // Without a display shorter than the window's own height, this test would prove nothing about
    // fitting.
    ASSERT_LT(display.height(), TwipsToPixels(13200)) << "the display must be the smaller";

    // window->height() leaves out the frame, so at least this many pixels are kept free above it
    // for a title bar.
    constexpr int kSmallestTitleBar = 18;
    EXPECT_LE(window->height() + kSmallestTitleBar, display.height());
    EXPECT_LE(window->width(), display.width());
    // boundedTo takes the smaller value in each dimension. It equals minimumSize only when the
    // window is at least that large both ways. For example, a minimum of 700x500 and a size of
    // 800x550 pass, but a size of 650x550 bounds to 650x500 and fails.
    EXPECT_TRUE(window->layout()->minimumSize().boundedTo(window->size()) ==
                window->layout()->minimumSize());
    // Each button's rectangle, mapped into window coordinates, must lie entirely inside the
    // window, so none is cut off at an edge.
    for (const QString& name : {HistoryAndStandings::kSaveCsv, HistoryAndStandings::kPrint,
                                HistoryAndStandings::kClose}) {
        auto* button = Get<QPushButton>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << name.toStdString();
    }
}

// Each opening reads the folder again: a results file that came in since shows.
TEST_F(HistoryWindowTest, ReadsTheFolderAgainEachTimeItOpens) {
    Open();
    // The fixture's periods read are 1, 2, 5 and 6, because 3 and 4 are left out.
    ASSERT_EQ(Get<QComboBox>(HistoryAndStandings::kPeriod)->count(), 4);
    // Copying period 6's results as period 7 adds a file the first opening never saw.
    QFile::copy(Folder() + QStringLiteral("Data3.B6"), Folder() + QStringLiteral("Data3.B7"));
    Open();
    SettleUnloads();
    auto* periods = Get<QComboBox>(HistoryAndStandings::kPeriod);
    ASSERT_EQ(periods->count(), 5);
    // The newly found period becomes the choice, since it is now the latest.
    EXPECT_EQ(periods->currentText(), QStringLiteral("Period 7"));
}

// A line per company, broken where periods are left out (3 and 4 of the
// fixture), so that no line stands for a value that was never read.
TEST_F(HistoryWindowTest, ChartsEachMeasureWithALinePerCompanyBrokenAtPeriodsLeftOut) {
    Open();
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(kMeasureTabs[tab]);
        EXPECT_EQ(Get<QTabBar>(HistoryAndStandings::kChartTabs)->tabText(tab),
                  QLatin1String(kMeasureTabs[tab]));
        QChartView* view = Chart(tab);
        ASSERT_NE(view, nullptr);
        // Each series adds one run under its name. A company whose line is broken has several
        // series with the same name, so it gets several runs.
        std::map<QString, QList<QList<QPointF>>> runsByName;
        double teamWidth = 0;
        double widestOther = 0;
        for (QAbstractSeries* abstract : view->chart()->series()) {
            auto* series = qobject_cast<QLineSeries*>(abstract);
            ASSERT_NE(series, nullptr);
            runsByName[series->name()] << series->points();
            // Holds the thickest pen seen, kept apart for the team and for all other companies.
            double& widest = series->name() == kTeamLabel ? teamWidth : widestOther;
            widest = std::max(widest, series->pen().widthF());
        }
        std::map<QString, QList<QList<QPointF>>> expected;
        int previousPeriod = 0;
        for (const HistoryPeriod& period : HistoryPeriods()) {
            for (const HistoryRow& row : period.rows) {
                QList<QList<QPointF>>& runs = expected[CompanyText(row)];
                // A run starts at a company's first point and wherever the period does not follow
                // the last one read. With periods 1, 2, 5, 6: at 5 the previous period is 2, and 5
                // is not 3, so the runs are [1, 2] and [5, 6].
                if (runs.isEmpty() || period.period != previousPeriod + 1) {
                    runs << QList<QPointF>();
                }
                runs.back() << QPointF(period.period, TabValue(tab, row));
            }
            previousPeriod = period.period;
        }
        // Four companies, one name each however many runs they have.
        ASSERT_EQ(runsByName.size(), 4u);
        EXPECT_EQ(expected[kTeamLabel].size(), 2) << "periods 1-2 and 5-6";
        for (const auto& [name, runs] : expected) {
            SCOPED_TRACE(name.toStdString());
            // operator[] adds an empty entry for a name never drawn, so the size check below fails
            // instead of reading past the end.
            const QList<QList<QPointF>> shown = runsByName[name];
            ASSERT_EQ(shown.size(), runs.size());
            for (qsizetype run = 0; run < runs.size(); ++run) {
                ASSERT_EQ(shown[run].size(), runs[run].size());
                for (qsizetype at = 0; at < runs[run].size(); ++at) {
                    // x is a period number and compared exactly. y may be a product such as market
                    // value, so it gets a tolerance.
                    EXPECT_EQ(shown[run][at].x(), runs[run][at].x());
                    EXPECT_NEAR(shown[run][at].y(), runs[run][at].y(), 1e-6);
                }
            }
        }
        // The team's line is drawn thicker than any other company's.
        EXPECT_GT(teamWidth, widestOther);
    }
}

// The exact value of a point, on hover and, kept under the chart, on click.
TEST_F(HistoryWindowTest, APointShowsItsExactValue) {
    // The offscreen platform moves the pointer into the first window that
    // holds the point, whatever stands in front: the menu steps aside.
    screens_.Hide(ScreenId::Main);
    QWidget* window = Open();
    // A fixed size, an active window and a plot area wider than 100 pixels come first. Without
    // them mapToPosition could map into a chart not yet laid out.
    window->resize(800, 600);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QChartView* view = Chart(2);
    ASSERT_TRUE(QTest::qWaitFor([view] { return view->chart()->plotArea().width() > 100; }));
    QLineSeries* team = nullptr;
    for (QAbstractSeries* series : view->chart()->series()) {
        if (series->name() == kTeamLabel) {
            team = qobject_cast<QLineSeries*>(series);
        }
    }
    ASSERT_NE(team, nullptr);
    // The team's stock price in period 2 is 45.5. The point is mapped from chart values to chart,
    // then to scene, then to view coordinates, which are where the mouse is moved.
    const QPointF inChart = view->chart()->mapToPosition(QPointF(2, 45.5), team);
    const QPoint at = view->mapFromScene(view->chart()->mapToScene(inChart));

    QTest::mouseMove(view->viewport(), at);
    const QString expected =
        QStringLiteral("Stock price ($) of %1, period 2: 45.5").arg(kTeamLabel);
    EXPECT_EQ(QToolTip::text(), expected);
    // The same text must stay in the readout label after a click, while the tooltip shows it only
    // on hover.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Get<QLabel>(HistoryAndStandings::kReadout)->text(), expected);
}

TEST_F(HistoryWindowTest, StandingsOfTheLatestPeriodFirstThenOfAnyChosenOne) {
    Open();
    auto* periods = Get<QComboBox>(HistoryAndStandings::kPeriod);
    // The latest period read, 6, is the one shown first.
    ASSERT_EQ(periods->currentText(), QStringLiteral("Period 6"));
    // The last period, then HistoryPeriods()[1], which is period 2; the loop leaves period 2
    // chosen.
    for (const HistoryPeriod& period : {HistoryPeriods().back(), HistoryPeriods()[1]}) {
        periods->setCurrentText(QStringLiteral("Period %1").arg(period.period));
        QList<QStringList> expected;
        for (const HistoryRow& row : RankOrder(period)) {
            // An empty change gives an empty cell. A rise gets a plus sign, as in +2; a fall keeps
            // its minus, as in -1; zero is not above 0 and shows as 0.
            const QString change = !row.rankChange ? QString()
                                   : *row.rankChange > 0
                                       ? QStringLiteral("+%1").arg(*row.rankChange)
                                       : QString::number(*row.rankChange);
            expected << QStringList{QString::number(row.rank), change, CompanyText(row)};
        }
        QList<QStringList> shown = ShownRows();
        for (QStringList& row : shown) {
            // Only rank, change and company are compared here; the measure columns are checked
            // once below.
            row = row.mid(0, 3);
        }
        EXPECT_EQ(shown, expected) << "period " << period.period;
    }
    // The top row of period 2, the period left chosen by the loop. Measures show with thousands
    // separators and earnings per share with two decimals.
    EXPECT_EQ(ShownRows()[0].mid(3),
              (QStringList{"123,456,789", "2,000", "45.5", "45,500,000", "2.00"}));
}

TEST_F(HistoryWindowTest, StandingsSortByAnyColumnFromTheListOrTheHeading) {
    Open();
    auto* sortBy = Get<QComboBox>(HistoryAndStandings::kSortBy);
    // Sales ranks period 6, largest first: 3300, 2600, 2100, 500.
    Choose(ScreenId::History, HistoryAndStandings::kSortBy, QStringLiteral("Sales (000 $)"));
    QStringList companies;
    for (const QStringList& row : ShownRows()) {
        companies << row[2];
    }
    // Period 6 by sales, largest first: 3300, 2600, 2100, 500.
    EXPECT_EQ(companies, (QStringList{kTeamLabel, "Co. 2", "Co. 1", "Co. 4"}));

    auto* table = Get<QTableView>(HistoryAndStandings::kStandings);
    // Sorting from the heading on column 2, the company, compares text. "Co. 3 (Acme Widgets)"
    // therefore falls between "Co. 2" and "Co. 4". The Sort by list must follow the heading's
    // choice.
    table->horizontalHeader()->setSortIndicator(2, Qt::AscendingOrder);
    companies.clear();
    for (const QStringList& row : ShownRows()) {
        companies << row[2];
    }
    EXPECT_EQ(companies, (QStringList{"Co. 1", "Co. 2", kTeamLabel, "Co. 4"}));
    EXPECT_EQ(sortBy->currentText(), QStringLiteral("Company"));
}

TEST_F(HistoryWindowTest, NamesThePeriodsLeftOutInOneLine) {
    Open();
    // Every period left out is named with its reason in a single label.
    EXPECT_EQ(Get<QLabel>(HistoryAndStandings::kLeftOut)->text(),
              QStringLiteral("Periods left out: 3 (no file), 4 (error 62)"));
}

TEST_F(HistoryWindowTest, SavesTheCsvThatTheCommandWrites) {
    // The history command's CSV output is captured as the text the window's save must reproduce
    // byte for byte.
    const CommandResult command = RunCommandCapturing(
        {"history", "--folder", Folder(), "--industry", "B", "--company", "3"}, CoreDestinationFor);
    ASSERT_EQ(command.status, kExitSuccess);

    Open();
    // Two dialogs are queued, one answered empty and one with a path; the suggested path is
    // checked on the first.
    dialogs_.AnswerSaveFile(QString());
    Click(ScreenId::History, HistoryAndStandings::kSaveCsv);
    dialogs_.AnswerSaveFile(Folder() + QStringLiteral("standings"));
    Click(ScreenId::History, HistoryAndStandings::kSaveCsv);

    ASSERT_EQ(dialogs_.SaveFileDialogs().size(), 2u);
    EXPECT_EQ(dialogs_.SaveFileDialogs()[0].suggestedPath, Folder() + "History3.B.csv");
    // The answer "standings" had no ending; the file saved takes .csv.
    QFile saved(Folder() + QStringLiteral("standings.csv"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), command.out);
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(HistoryWindowTest, SavesTheWorkbookThatTheCommandWrites) {
    // The workbook is read back and compared as lines of cell text through WorkbookLines.
    READS_BACK_ON_LINUX("Python's openpyxl");
    const QString written = Folder() + QStringLiteral("written.xlsx");
    ASSERT_EQ(RunCommandCapturing({"history", "--folder", Folder(), "--industry", "B", "--company",
                                   "3", "--output", written},
                                  CoreDestinationFor)
                  .status,
              kExitSuccess);

    Open();
    dialogs_.AnswerSaveFile(Folder() + QStringLiteral("standings"));
    Click(ScreenId::History, HistoryAndStandings::kSaveWorkbook);

    ASSERT_EQ(dialogs_.SaveFileDialogs().size(), 1u);
    EXPECT_EQ(dialogs_.SaveFileDialogs()[0].suggestedPath, Folder() + "History3.B.xlsx");
    // The same workbook, but that the window names the team as its decision
    // file does, which the command does not read.
    const QString saved = WorkbookLines(Folder() + QStringLiteral("standings.xlsx")).join('\n');
    // The command does not read the decision file, so its sheets name the team only "Co. 3".
    // Replacing the bracketed name must leave exactly the command's workbook, with one named
    // occurrence on each of the five measure sheets.
    const QRegularExpression namedTeam(QStringLiteral("Co\\. 3 \\([^)]+\\)"));
    EXPECT_EQ(saved.count(namedTeam), 5) << "a sheet for each measure";
    EXPECT_EQ(QString(saved).replace(namedTeam, QStringLiteral("Co. 3")),
              WorkbookLines(written).join('\n'));
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(HistoryWindowTest, SavesTheShownChartAsAnImage) {
    Open();
    // Tab 2 is stock price, and its name is what ends up in the suggested file name.
    Chart(2);
    const QString path = Folder() + QStringLiteral("chart.png");
    dialogs_.AnswerSaveFile(path);
    Click(ScreenId::History, HistoryAndStandings::kSaveChart);

    ASSERT_EQ(dialogs_.SaveFileDialogs().size(), 1u);
    EXPECT_EQ(dialogs_.SaveFileDialogs()[0].suggestedPath, Folder() + "History3.B-stock-price.png");
    const QImage image(path, "PNG");
    const QWidget* sheet = Get<QStackedWidget>(HistoryAndStandings::kCharts)->currentWidget();
    // The image is the shown chart page in device pixels; its size is the widget's size scaled by
    // devicePixelRatio.
    EXPECT_EQ(image.size(), sheet->size() * sheet->devicePixelRatio());
}

// A results file named in the save dialog by a slip of the hand stays as it
// was: the saved file takes its own type's ending.
TEST_F(HistoryWindowTest, ASaveNeverReplacesATeamFile) {
    const struct {
        // The reference binds to the HistoryAndStandings name constants, which outlive the array.
        const QString& button;
        const char* saved;
    } saves[] = {{HistoryAndStandings::kSaveCsv, "Data3.B1.csv"},
                 {HistoryAndStandings::kSaveChart, "Data3.B1.png"}};
    const QString teamFile = Folder() + QStringLiteral("Data3.B1");
    QFile before(teamFile);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray results = before.readAll();
    Open();
    for (const auto& save : saves) {
        SCOPED_TRACE(save.button.toStdString());
        // Each save is answered with the team's results file itself. The results must be left byte
        // for byte as read before, with the output written beside them under its own ending.
        dialogs_.AnswerSaveFile(teamFile);
        Click(ScreenId::History, save.button);
        EXPECT_TRUE(QFileInfo(Folder() + QLatin1String(save.saved)).isFile());
        QFile after(teamFile);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), results);
    }
    EXPECT_TRUE(dialogs_.Messages().empty());
}

TEST_F(HistoryWindowTest, FailuresOfASaveGoToTheErrorRoutine) {
    Open();
    // The folder none does not exist, so the write fails and goes through the error routine. The
    // Ok answer closes the message box it raises.
    dialogs_.AnswerSaveFile(Folder() + QStringLiteral("none/standings.csv"));
    dialogs_.AnswerMessage(MessageAnswer::Ok);
    Click(ScreenId::History, HistoryAndStandings::kSaveCsv);
    ASSERT_EQ(dialogs_.Messages().size(), 1u);
    EXPECT_TRUE(dialogs_.Messages()[0].text.startsWith(QStringLiteral("Error Number: 76\r\n")));
    // A failed save leaves the window open.
    EXPECT_TRUE(screens_.IsVisible(ScreenId::History));
}

TEST_F(HistoryWindowTest, PrintsThroughTheProgramsPrintingAfterThePrinterDialog) {
    Open();
    // A cancelled printer dialog must not open the destination at all.
    dialogs_.AnswerPrinter(false);
    Click(ScreenId::History, HistoryAndStandings::kPrint);
    EXPECT_EQ(destination_.OpenCount(), 0);
    dialogs_.AnswerPrinter(true);
    Click(ScreenId::History, HistoryAndStandings::kPrint);
    ASSERT_EQ(destination_.OpenCount(), 1);
    // The job's name, and on screen the window's title and the offered PDF name.
    EXPECT_EQ(destination_.LastSetup().documentName, QStringLiteral("History3.B"));
    const QStringList lines = destination_.Text().split(QLatin1Char('\n'));
    // The printed lines carry the window's header, indented by ten spaces: the industry and team,
    // then the periods left out.
    EXPECT_TRUE(lines.contains(QStringLiteral("          Industry B          ") + kTeamLabel));
    EXPECT_TRUE(
        lines.contains(QStringLiteral("          Periods left out: 3 (no file), 4 (error 62)")));
}

// The history reads into records of its own: the period report printed after
// it is the report printed before it.
TEST_F(HistoryWindowTest, LeavesTheSessionAsItWas) {
    // The Yes answer goes to the message that printing the report raises.
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Main, MainMenu::kPrintReport);
    const QString before = destination_.Text();
    ASSERT_FALSE(before.isEmpty());
    const SessionState session = Session();

    Open();
    Click(ScreenId::History, HistoryAndStandings::kClose);
    dialogs_.AnswerMessage(MessageAnswer::Yes);
    Click(ScreenId::Main, MainMenu::kPrintReport);
    const QString both = destination_.Text();
    // destination_ keeps all text printed, so the second report, printed after the history window
    // was opened and closed, must repeat the first exactly.
    EXPECT_EQ(both, before + before);
    EXPECT_EQ(Session().Period, session.Period);
    EXPECT_EQ(Session().CompanyCount, session.CompanyCount);
    EXPECT_EQ(Session().IncidentLetters, session.IncidentLetters);
}

// Tab goes round every control once and leaves the table as it leaves a list.
TEST_F(HistoryWindowTest, TabGoesRoundEveryControl) {
    QWidget* window = Open();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* first = Get<QTabBar>(HistoryAndStandings::kChartTabs);
    first->setFocus();
    QStringList chain;
    // The 20-step cap ends the loop if focus never comes back to the first control. The loop
    // breaks as soon as it does, so each control is recorded once.
    for (int step = 0; step < 20; ++step) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        chain << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == first) {
            break;
        }
    }
    EXPECT_EQ(chain, (QStringList{HistoryAndStandings::kChartTabs, HistoryAndStandings::kPeriod,
                                  HistoryAndStandings::kSortBy, HistoryAndStandings::kStandings,
                                  HistoryAndStandings::kSaveCsv, HistoryAndStandings::kSaveWorkbook,
                                  HistoryAndStandings::kSaveChart, HistoryAndStandings::kPrint,
                                  HistoryAndStandings::kClose}));
}

TEST_F(HistoryWindowTest, WithoutAResultsFileSaysSoAndOffersNothingToSave) {
    // Every file of industry B goes, the results files among them.
    for (const QString& name : QDir(Folder()).entryList({QStringLiteral("*.B*")}, QDir::Files)) {
        ASSERT_TRUE(QFile::remove(Folder() + name));
    }
    Open();
    // With a single period left out the label reads "Period" in the singular.
    EXPECT_EQ(Get<QLabel>(HistoryAndStandings::kLeftOut)->text(),
              QStringLiteral("Period left out: 1 (no file)"));
    EXPECT_TRUE(ShownRows().isEmpty());
    // With no rows read, every button that saves or prints is disabled.
    for (const QString& name : {HistoryAndStandings::kSaveCsv, HistoryAndStandings::kSaveWorkbook,
                                HistoryAndStandings::kSaveChart, HistoryAndStandings::kPrint}) {
        EXPECT_FALSE(Get<QPushButton>(name)->isEnabled()) << name.toStdString();
    }
}

}  // namespace
