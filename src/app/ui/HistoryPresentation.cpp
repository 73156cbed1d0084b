/*
 * Turns a team's history of standings into what the history window shows: a colour per company,
 * titled measures, values formatted for the locale, and line-chart data. HistoryChartData walks
 * every period's company standings and builds one line per company, keyed by company number. It
 * then returns the lines in ascending company order.
 */
#include "app/ui/HistoryPresentation.h"

#include <QLocale>

#include <map>

namespace {

constexpr QRgb kCompanyColours[] = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd, 0x8c564b,
                                    0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf, 0x393b79, 0xe7ba52};
// The other companies' lines are paler, so that the team's stands out.
constexpr double kOthersOpacity = 0.55;

}  // namespace

QColor CompanyColour(std::int16_t company) {
    constexpr std::size_t count = std::size(kCompanyColours);
    // Company 1 takes the first colour. Numbers past the table wrap round, so 13 takes the first
    // colour again, and 0 or below is held at the first.
    return QColor(kCompanyColours[static_cast<std::size_t>(std::max(company - 1, 0)) % count]);
}

QString MeasureTitle(Measure measure) {
    return QStringLiteral("%1 (%2)").arg(MeasureName(measure), MeasureUnit(measure));
}

QString ShownValue(double value, Measure measure) {
    // Earnings per share always shows two decimals. Every other measure shows the shortest form
    // that reads back as the same value.
    const int decimals = measure == Measure::EarningsPerShare ? 2 : QLocale::FloatingPointShortest;
    return QLocale().toString(value, 'f', decimals);
}

LineChartData HistoryChartData(const TeamHistory& history, Measure measure) {
    LineChartData data{MeasureName(measure), QStringLiteral("Period"), MeasureUnit(measure), {}};
    std::map<std::int16_t, ChartLine> lines;
    for (const PeriodStandings& period : history.standings) {
        for (const CompanyStanding& standing : period.companies) {
            const bool team = standing.company == history.company;
            ChartLine& line = lines[standing.company];
            // Set up the first time the company is met: its name, its colour and, for any company
            // but the team, the paler alpha.
            if (line.name.isEmpty()) {
                line.name = CompanyLabel(standing.company, team ? history.companyName : QString());
                line.standsOut = team;
                line.colour = CompanyColour(standing.company);
                if (!team) {
                    line.colour.setAlphaF(kOthersOpacity);
                }
            }
            const double value = MeasureValue(standing, measure);
            // The point's x is the period number. The first arg fills %1 and %2 together, then the
            // period and the value fill %3 and %4.
            line.points.push_back({static_cast<double>(period.period), value,
                                   QStringLiteral("%1 of %2, period %3: %4")
                                       .arg(MeasureTitle(measure), line.name)
                                       .arg(period.period)
                                       .arg(ShownValue(value, measure))});
        }
    }
    // The map keeps companies in ascending number, so the lines come out in that order whatever
    // order the periods listed them in.
    for (auto& [company, line] : lines) {
        data.lines.push_back(std::move(line));
    }
    return data;
}
