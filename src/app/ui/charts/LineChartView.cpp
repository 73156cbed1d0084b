// The chart module: the only code that links Qt Charts, loaded by the screens
// the first time they show a chart.
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QLabel>
#include <QLineSeries>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/ui/LineChart.h"

namespace {

constexpr double kStandOutWidth = 4;
constexpr double kLineWidth = 1.5;
constexpr int kLegendColumns = 6;

// The data point of line nearest to where the pointer is, on screen.
const ChartPoint* NearestPoint(QChart& chart, QLineSeries* series, const ChartLine& line,
                               const QPointF& at) {
    const QPointF pointer = chart.mapToPosition(at, series);
    const ChartPoint* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    for (const ChartPoint& point : line.points) {
        const QPointF place = chart.mapToPosition(QPointF(point.x, point.y), series);
        const double distance = std::hypot(place.x() - pointer.x(), place.y() - pointer.y());
        if (distance < best) {
            best = distance;
            nearest = &point;
        }
    }
    return nearest;
}

// A series of points whose x follow one another by one, so that a line is
// never drawn across a period that has no value.
QLineSeries* AddRun(QChart& chart, const ChartLine& line, std::size_t first, std::size_t end) {
    auto* series = new QLineSeries(&chart);
    series->setName(line.name);
    for (std::size_t at = first; at < end; ++at) {
        series->append(line.points[at].x, line.points[at].y);
    }
    QPen pen(line.colour);
    pen.setWidthF(line.standsOut ? kStandOutWidth : kLineWidth);
    series->setPen(pen);
    series->setPointsVisible(true);
    chart.addSeries(series);
    return series;
}

// The line as one series per run of following periods.
std::vector<QLineSeries*> AddLine(QChart& chart, const ChartLine& line) {
    std::vector<QLineSeries*> runs;
    std::size_t first = 0;
    for (std::size_t at = 1; at <= line.points.size(); ++at) {
        if (at == line.points.size() || line.points[at].x != line.points[at - 1].x + 1) {
            runs.push_back(AddRun(chart, line, first, at));
            first = at;
        }
    }
    return runs;
}

// Whole periods on the x axis, with half a period of room at either end; the
// y axis spans the values, widened to round numbers.
void SetAxes(QChart& chart, const LineChartData& data) {
    double xMin = std::numeric_limits<double>::infinity();
    double xMax = -xMin;
    double yMin = xMin;
    double yMax = xMax;
    for (const ChartLine& line : data.lines) {
        for (const ChartPoint& point : line.points) {
            xMin = std::min(xMin, point.x);
            xMax = std::max(xMax, point.x);
            yMin = std::min(yMin, point.y);
            yMax = std::max(yMax, point.y);
        }
    }
    auto* x = new QValueAxis(&chart);
    x->setTitleText(data.xTitle);
    x->setLabelFormat(QStringLiteral("%.0f"));
    x->setTickType(QValueAxis::TicksDynamic);
    x->setTickAnchor(0);
    x->setTickInterval(1);
    if (std::isfinite(xMin)) {
        x->setRange(xMin - 0.5, xMax + 0.5);
    }
    auto* y = new QValueAxis(&chart);
    y->setTitleText(data.yTitle);
    if (std::isfinite(yMin)) {
        y->setRange(yMin, yMax == yMin ? yMin + 1 : yMax);
    }
    y->applyNiceNumbers();
    // As many decimals as the ticks need: whole thousands need none.
    const double interval = (y->max() - y->min()) / std::max(y->tickCount() - 1, 1);
    int decimals = 0;
    for (double scaled = interval; decimals < 4 && std::fabs(scaled - std::round(scaled)) > 1e-6;
         scaled *= 10) {
        ++decimals;
    }
    y->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series : chart.series()) {
        series->attachAxis(x);
        series->attachAxis(y);
    }
}

void Paint(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, colour);
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

// Qt's own legend drops entries that do not fit beside or below the plot;
// this one wraps them over rows, a short stroke of each line's colour and
// width before its name, so that it shows every company at any size.
QWidget* MakeLegend(const LineChartData& data, QWidget* parent) {
    auto* legend = new QWidget(parent);
    legend->setObjectName(QStringLiteral("legend"));
    auto* grid = new QGridLayout(legend);
    const int strokeLength = legend->fontMetrics().height();
    int at = 0;
    for (const ChartLine& line : data.lines) {
        auto* stroke = new QWidget(legend);
        QColor colour = line.colour;
        colour.setAlpha(255);
        Paint(*stroke, colour);
        stroke->setFixedSize(strokeLength, static_cast<int>(line.standsOut ? kStandOutWidth : 2));
        auto* name = new QLabel(line.name, legend);
        QFont font = name->font();
        font.setBold(line.standsOut);
        name->setFont(font);
        auto* entry = new QHBoxLayout;
        entry->addWidget(stroke);
        entry->addWidget(name, 1);
        grid->addLayout(entry, at / kLegendColumns, at % kLegendColumns);
        ++at;
    }
    return legend;
}

}  // namespace

extern "C" Q_DECL_EXPORT QWidget* BravMakeLineChart(const LineChartData& data,
                                                    const PointClicked& clicked, QWidget* parent) {
    auto* chart = new QChart;
    // The window's own font throughout: easier to read beside the window's
    // text, and no further sizes of the face to load.
    QFont bold = parent->font();
    bold.setBold(true);
    chart->setTitleFont(bold);
    chart->setTitle(data.title);
    chart->setLocalizeNumbers(true);
    chart->legend()->hide();
    chart->setBackgroundRoundness(0);
    // The line that stands out is drawn last, over the others.
    std::vector<const ChartLine*> order;
    for (const ChartLine& line : data.lines) {
        order.push_back(&line);
    }
    std::stable_partition(order.begin(), order.end(),
                          [](const ChartLine* line) { return !line->standsOut; });
    for (const ChartLine* line : order) {
        for (QLineSeries* series : AddLine(*chart, *line)) {
            // The handlers keep their own copy: the data is the caller's.
            QObject::connect(series, &QLineSeries::hovered, chart,
                             [chart, series, copy = *line](const QPointF& at, bool entered) {
                                 const ChartPoint* point = NearestPoint(*chart, series, copy, at);
                                 if (entered && point != nullptr) {
                                     QToolTip::showText(QCursor::pos(), point->text);
                                 } else {
                                     QToolTip::hideText();
                                 }
                             });
            QObject::connect(
                series, &QLineSeries::clicked, chart,
                [chart, series, copy = *line, clicked](const QPointF& at) {
                    if (const ChartPoint* point = NearestPoint(*chart, series, copy, at)) {
                        clicked(point->text);
                    }
                });
        }
    }
    SetAxes(*chart, data);
    for (QAbstractAxis* axis : chart->axes()) {
        axis->setLabelsFont(parent->font());
        axis->setTitleFont(bold);
    }
    // One white sheet of chart and legend, which is also what a saved image shows.
    auto* sheet = new QWidget(parent);
    Paint(*sheet, Qt::white);
    sheet->setAccessibleName(data.title);
    auto* view = new QChartView(chart, sheet);
    view->setObjectName(QStringLiteral("chartView"));
    view->setRenderHint(QPainter::Antialiasing);
    view->setFrameShape(QFrame::NoFrame);
    view->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(sheet);
    layout->addWidget(view, 1);
    layout->addWidget(MakeLegend(data, sheet));
    return sheet;
}
