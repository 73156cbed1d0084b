#pragma once

#include <QColor>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

// A line chart described in plain data, drawn by the chart module that the
// program loads the first time a chart is shown: Qt Charts then costs the
// program's start nothing.

struct ChartPoint {
    double x = 0;
    double y = 0;
    QString text;  // the exact value, shown when the point is hovered or clicked
};

struct ChartLine {
    QString name;  // the legend's text
    QColor colour;
    bool standsOut = false;  // drawn wider, on top, with its legend text in bold
    // In increasing x; the line breaks where x skips a whole number (a period
    // with no value).
    std::vector<ChartPoint> points;
};

struct LineChartData {
    QString title;
    QString xTitle;
    QString yTitle;
    std::vector<ChartLine> lines;
};

// Receives the text of a clicked point.
using PointClicked = std::function<void(const QString& text)>;

// The chart as a widget of parent, or null with the reason in error when the
// chart module cannot be loaded.
QWidget* MakeLineChart(const LineChartData& data, const PointClicked& clicked, QWidget* parent,
                       QString& error);

// The module's entry point, which MakeLineChart resolves.
using MakeLineChartFunction = QWidget* (*)(const LineChartData& data, const PointClicked& clicked,
                                           QWidget* parent);
inline constexpr char kMakeLineChartSymbol[] = "BravMakeLineChart";
