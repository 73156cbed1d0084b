#include "app/ui/HistoryWindow.h"

#include <QBuffer>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QTabBar>
#include <QTableView>
#include <QVBoxLayout>

#include "app/ui/HistoryPresentation.h"
#include "app/ui/LineChart.h"
#include "app/ui/StandingsModel.h"
#include "base/GlobalVariables.h"
#include "base/OutputFile.h"
#include "base/Workbook.h"
#include "base/ui/AppContext.h"
#include "base/ui/FocusRing.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"
#include "reports/StandingsCsv.h"
#include "reports/StandingsPrintout.h"
#include "reports/StandingsWorkbook.h"

namespace {

const QString kReadoutHint =
    QStringLiteral("Point at a line to read its values; click a point to keep its value here.");

// 900 by 880 pixels at 100 %: a chart whose twelve lines can be told apart
// above the standings of twelve companies. A smaller display gets a window
// that fits it (below).
constexpr int kWindowWidthTwips = 13500;
constexpr int kWindowHeightTwips = 13200;
// The window's texts, between the screens' 7.8 and 9.6 points: it holds more
// text than a screen, and its headings stand out in 9.6.
constexpr double kFontPoints = 9;
// The charts take three parts of the height shared with the standings' two,
// and keep that share as the window is resized.
constexpr int kChartsShare = 3;
constexpr int kStandingsShare = 2;
// A quarter of an inch between the period and the sort choices, which are two
// things and read as two.
constexpr int kBetweenChoicesTwips = 360;
// Room above and below a table row's text, so that rows read apart.
constexpr int kRowPadding = 6;
// The title bar and frame: a title bar's height below and above, half as much
// on either side; known exactly only once the window is shown.
constexpr int kFrameAllowanceTitleBars = 2;

// The focus ring stands outside a control; a control at the edge of its box
// would have it cut. A pixel more keeps it off the box's edge.
constexpr int kRoomForFocusRing = kFocusRingReach + 1;

void SetRoomForFocusRing(QLayout& layout) {
    layout.setContentsMargins(kRoomForFocusRing, kRoomForFocusRing, kRoomForFocusRing,
                              kRoomForFocusRing);
}

QString TeamName(const GlobalVariables& globals) {
    const std::int16_t company = globals.Session.CompanyNo;
    return decltype(DecisionRecord::CompanyNames)::InBounds(company)
               ? globals.Decisions.CompanyNames(company)
               : QString();
}

// "sales", "profit-after-tax" ...: the measure in a file name.
QString FileNamePart(Measure measure) {
    return MeasureName(measure).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
}

QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

}  // namespace

HistoryWindow::HistoryWindow(AppContext& context)
    : ScreenWindow({.name = HistoryAndStandings::kWindow,
                    .caption = QStringLiteral("History and Standings"),
                    .widthTwips = kWindowWidthTwips,
                    .heightTwips = kWindowHeightTwips,
                    .background = kScreenGrey,
                    .resizable = true}),
      context_(context),
      history_(ReadTeamHistory(context.globals.Session, TeamName(context.globals))) {
    setFont(ScreenFont(kFontPoints));
    auto* heading = new QLabel(
        QStringLiteral("HISTORY AND STANDINGS  -  Industry %1, %2")
            .arg(history_.industry, CompanyLabel(history_.company, history_.companyName)),
        this);
    heading->setObjectName(HistoryAndStandings::kHeading);
    heading->setAlignment(Qt::AlignCenter);
    heading->setFrameStyle(QFrame::Box | QFrame::Plain);
    heading->setFont(BoldFont96());
    SetBackground(*heading, kYellow);

    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("splitHistory"));
    split->setChildrenCollapsible(false);
    split->addWidget(MakeCharts());
    split->addWidget(MakeStandings());
    split->setStretchFactor(0, kChartsShare);
    split->setStretchFactor(1, kStandingsShare);
    // In shares; the splitter scales them to its height, and whole thousands
    // keep its rounding from moving the share.
    split->setSizes({kChartsShare * 1000, kStandingsShare * 1000});

    auto* leftOut = new QLabel(LeftOutSummary(history_.leftOut), this);
    leftOut->setObjectName(HistoryAndStandings::kLeftOut);
    leftOut->setWordWrap(true);
    QStringList reasons;
    for (const LeftOutPeriod& period : history_.leftOut) {
        reasons << QStringLiteral("Period %1: error %2, %3")
                       .arg(period.period)
                       .arg(period.failureNumber)
                       .arg(period.description);
    }
    leftOut->setToolTip(reasons.join(QLatin1Char('\n')));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(split, 1);
    layout->addWidget(leftOut);
    layout->addWidget(MakeButtons());

    // A small or highly scaled display gets a window that fits it, title bar
    // and frame included (their size is known only once the window is shown).
    if (const QScreen* display = QGuiApplication::primaryScreen()) {
        const int frameAllowance =
            kFrameAllowanceTitleBars * style()->pixelMetric(QStyle::PM_TitleBarHeight);
        resize(size().boundedTo(display->availableGeometry().size() -
                                QSize(frameAllowance / 2, frameAllowance)));
    }

    periods_->setCurrentIndex(periods_->count() - 1);
    ShowPeriod(periods_->currentIndex());
    chartTabs_->setFocus();
}

// Each tab gets its chart when it is first shown: a chart costs more to make
// than the rest of the window, and most visits look at one or two. A tab bar
// of its own, in a layout with room around it, so that the focus ring shows
// whole around it (a tab widget puts its bar against its own edge).
QWidget* HistoryWindow::MakeCharts() {
    auto* box = new QWidget(this);
    chartTabs_ = new QTabBar(box);
    chartTabs_->setObjectName(HistoryAndStandings::kChartTabs);
    chartTabs_->setAccessibleName(QStringLiteral("Charts by measure"));
    chartTabs_->setDrawBase(false);
    chartTabs_->setExpanding(false);
    charts_ = new QStackedWidget(box);
    charts_->setObjectName(HistoryAndStandings::kCharts);
    charts_->setFrameShape(QFrame::StyledPanel);
    readout_ = new QLabel(kReadoutHint, box);
    readout_->setObjectName(HistoryAndStandings::kReadout);
    for (const Measure measure : kMeasures) {
        auto* page = new QWidget(charts_);
        page->setObjectName(QStringLiteral("page") + FileNamePart(measure));
        auto* pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        chartTabs_->addTab(MeasureName(measure));
        charts_->addWidget(page);
    }
    connect(chartTabs_, &QTabBar::currentChanged, charts_, &QStackedWidget::setCurrentIndex);
    connect(chartTabs_, &QTabBar::currentChanged, this, Reporting(this, &HistoryWindow::MakeChart));
    MakeChart(chartTabs_->currentIndex());
    auto* layout = new QVBoxLayout(box);
    SetRoomForFocusRing(*layout);
    layout->setSpacing(0);
    layout->addWidget(chartTabs_, 0, Qt::AlignLeft);
    layout->addWidget(charts_, 1);
    layout->addSpacing(kRoomForFocusRing);
    layout->addWidget(readout_);
    return box;
}

void HistoryWindow::MakeChart(int tab) {
    QWidget* page = charts_->widget(tab);
    if (page == nullptr || !page->layout()->isEmpty()) {
        return;
    }
    const Measure measure = kMeasures[tab];
    const PointClicked keep = [this](const QString& text) { readout_->setText(text); };
    QString error;
    QWidget* chart = MakeLineChart(HistoryChartData(history_, measure), keep, page, error);
    if (chart == nullptr) {
        chart = new QLabel(QStringLiteral("The chart cannot be shown: ") + error, page);
    }
    chart->setObjectName(QStringLiteral("chart") + FileNamePart(measure));
    chart->setFocusPolicy(Qt::NoFocus);
    page->layout()->addWidget(chart);
}

QWidget* HistoryWindow::MakeStandings() {
    auto* box = new QWidget(this);
    periods_ = new QComboBox(box);
    periods_->setObjectName(HistoryAndStandings::kPeriod);
    periods_->setAccessibleName(QStringLiteral("Standings for period"));
    for (const PeriodStandings& period : history_.standings) {
        periods_->addItem(QStringLiteral("Period %1").arg(period.period));
    }
    model_ = new StandingsModel(box);
    sortBy_ = new QComboBox(box);
    sortBy_->setObjectName(HistoryAndStandings::kSortBy);
    sortBy_->setAccessibleName(QStringLiteral("Sort standings by"));
    for (int column = 0; column < model_->columnCount(); ++column) {
        sortBy_->addItem(model_->headerData(column, Qt::Horizontal).toString());
    }
    table_ = new QTableView(box);
    table_->setObjectName(HistoryAndStandings::kStandings);
    table_->setAccessibleName(QStringLiteral("Standings"));
    table_->setModel(model_);
    table_->setSortingEnabled(true);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table, as it leaves a list; the arrows move inside it.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + kRowPadding);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);

    connect(periods_, &QComboBox::currentIndexChanged, this,
            Reporting(this, &HistoryWindow::ShowPeriod));
    connect(sortBy_, &QComboBox::activated, this, Reporting(this, &HistoryWindow::SortBy));
    connect(table_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, sortBy_,
            &QComboBox::setCurrentIndex);

    auto* choices = new QHBoxLayout;
    choices->addWidget(Caption(QStringLiteral("&Standings for"), periods_, box));
    choices->addWidget(periods_);
    choices->addSpacing(TwipsToPixels(kBetweenChoicesTwips));
    choices->addWidget(Caption(QStringLiteral("S&ort by"), sortBy_, box));
    choices->addWidget(sortBy_);
    choices->addStretch(1);
    auto* layout = new QVBoxLayout(box);
    SetRoomForFocusRing(*layout);
    layout->addLayout(choices);
    layout->addWidget(table_, 1);
    return box;
}

QWidget* HistoryWindow::MakeButtons() {
    auto* box = new QWidget(this);
    const struct {
        const QString& name;
        const char* text;
        void (HistoryWindow::*handler)();
    } buttons[] = {
        {HistoryAndStandings::kSaveCsv, "Save as &CSV…", &HistoryWindow::OnSaveCsv},
        {HistoryAndStandings::kSaveWorkbook, "Save as Spreads&heet…",
         &HistoryWindow::OnSaveWorkbook},
        {HistoryAndStandings::kSaveChart, "Save chart as &PNG…", &HistoryWindow::OnSaveChart},
        {HistoryAndStandings::kPrint, "P&rint…", &HistoryWindow::OnPrint},
    };
    auto* layout = new QHBoxLayout(box);
    SetRoomForFocusRing(*layout);
    const bool anyPeriod = !history_.standings.empty();
    for (const auto& button : buttons) {
        QPushButton* made = AddButton(*box, button.name, QRect(), QString::fromUtf8(button.text),
                                      BoldFont96(), SystemMenuColour());
        made->setEnabled(anyPeriod);
        // Enter in the table or a list must not save or print.
        made->setAutoDefault(false);
        connect(made, &QPushButton::clicked, this, Reporting(this, button.handler));
        layout->addWidget(made);
    }
    layout->addStretch(1);
    QPushButton* close = AddButton(*box, HistoryAndStandings::kClose, QRect(),
                                   QStringLiteral("Close"), BoldFont96(), SystemMenuColour());
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this,
            Reporting([this] { context_.screens.Unload(ScreenId::History); }));
    layout->addWidget(close);
    return box;
}

void HistoryWindow::ShowPeriod(int index) {
    if (index < 0 || index >= static_cast<int>(history_.standings.size())) {
        return;
    }
    model_->Show(history_.standings[static_cast<std::size_t>(index)], history_.company,
                 history_.companyName);
    SortBy(sortBy_->currentIndex());
}

// Rank and company read best from the top; every other column from the
// largest value down.
void HistoryWindow::SortBy(int column) {
    const bool ascending =
        column == StandingsModel::RankColumn || column == StandingsModel::CompanyColumn;
    table_->sortByColumn(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void HistoryWindow::OnSaveCsv() {
    const QString path =
        AskForFile(QStringLiteral("Save as CSV"), HistoryName(history_) + QStringLiteral(".csv"),
                   QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    ReplaceFileWhole(path, StandingsCsv(history_.standings), SyncToDisk::No);
}

void HistoryWindow::OnSaveWorkbook() {
    const QString path = AskForFile(QStringLiteral("Save as Spreadsheet"),
                                    HistoryName(history_) + QStringLiteral(".xlsx"),
                                    QStringLiteral("Excel workbooks (*.xlsx)"));
    if (path.isEmpty()) {
        return;
    }
    WriteWorkbookFile(StandingsWorkbook(history_), path);
}

void HistoryWindow::OnSaveChart() {
    const Measure measure = kMeasures[chartTabs_->currentIndex()];
    const QString path = AskForFile(
        QStringLiteral("Save chart as PNG"),
        HistoryName(history_) + QLatin1Char('-') + FileNamePart(measure) + QStringLiteral(".png"),
        QStringLiteral("PNG images (*.png)"));
    if (path.isEmpty()) {
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    charts_->currentWidget()->grab().save(&buffer, "PNG");
    ReplaceFileWhole(path, png, SyncToDisk::No);
}

void HistoryWindow::OnPrint() {
    PrinterSetup setup;
    setup.documentName = HistoryName(history_);
    if (!context_.dialogs.ShowPrinterDialog(setup)) {
        return;
    }
    PrintStandings(context_.printDestination, setup, history_);
}

QString HistoryWindow::AskForFile(const QString& title, const QString& name,
                                  const QString& filter) {
    const QString chosen = context_.dialogs.ShowSaveFileDialog(
        {title, context_.globals.Session.FileLocation + name, filter});
    return chosen.isEmpty() ? chosen : WithSuffix(chosen, QFileInfo(name).suffix());
}
