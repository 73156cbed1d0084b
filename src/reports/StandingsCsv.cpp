/*
 * Writes the standings as CSV from one fixed column table, which the workbook also reads through
 * StandingsColumns. Each column pairs a header with a captureless lambda that pulls one number
 * from a company's standing in a period. StandingsCsv walks the table once for the header line and
 * then once for each company row.
 */
#include "reports/StandingsCsv.h"

#include <QStringList>

#include <cmath>

#include "base/NumberText.h"

namespace {

// A per-share figure to the seven significant digits that its text shows.
double PerShare(double dollars) {
    // NaN and infinities pass through unrounded.
    return std::isfinite(dollars) ? RoundToSignificantDigits(dollars, 7) : dollars;
}

// The order here fixes the CSV header and the workbook's column order alike. The lambdas capture
// nothing, so each converts to the plain function pointer that StandingsColumn holds.
constexpr StandingsColumn kColumns[] = {
    {.header = "period",
     .number = [](std::int16_t period,
                  const CompanyStanding&) { return static_cast<double>(period); }},
    {.header = "company",
     .number = [](std::int16_t,
                  const CompanyStanding& s) { return static_cast<double>(s.company); }},
    {.header = "sales",
     .number = [](std::int16_t, const CompanyStanding& s) { return s.figures.sales; }},
    {.header = "profit_after_tax",
     .number = [](std::int16_t, const CompanyStanding& s) { return s.figures.profitAfterTax; }},
    {.header = "dividends_paid",
     .number = [](std::int16_t, const CompanyStanding& s) { return s.figures.dividendsPaid; }},
    {.header = "stock_price",
     .number = [](std::int16_t, const CompanyStanding& s) { return s.figures.stockPrice; }},
    {.header = "shares_outstanding",
     .number = [](std::int16_t, const CompanyStanding& s) { return s.sharesOutstanding; }},
    {.header = "earnings_per_share",
     .number = [](std::int16_t, const CompanyStanding& s) { return PerShare(s.earningsPerShare); },
     .perShare = true},
    {.header = "dividends_per_share",
     .number = [](std::int16_t, const CompanyStanding& s) { return PerShare(s.dividendsPerShare); },
     .perShare = true},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run of the program.
std::span<const StandingsColumn> StandingsColumns() {
    return kColumns;
}

QByteArray StandingsCsv(const std::vector<PeriodStandings>& standings) {
    QStringList headers;
    for (const StandingsColumn& column : kColumns) {
        headers << QLatin1String(column.header);
    }
    QString text = headers.join(QLatin1Char(',')) + QLatin1Char('\n');
    // With no periods, the output is the header line alone.
    for (const PeriodStandings& period : standings) {
        for (const CompanyStanding& standing : period.companies) {
            QStringList fields;
            for (const StandingsColumn& column : kColumns) {
                fields << PlainNumberText(column.number(period.period, standing));
            }
            text += fields.join(QLatin1Char(',')) + QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}
