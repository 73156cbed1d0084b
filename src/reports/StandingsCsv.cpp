#include "reports/StandingsCsv.h"

#include <QStringList>

#include "base/NumberText.h"
#include "reports/PerShareFigures.h"

namespace {

const QString kHeader = QStringLiteral(
    "period,company,sales,profit_after_tax,dividends_paid,stock_price,shares_outstanding,"
    "earnings_per_share,dividends_per_share");

QString Row(std::int16_t period, const CompanyStanding& standing) {
    return QStringList{PlainNumberText(period),
                       PlainNumberText(standing.company),
                       PlainNumberText(standing.figures.sales),
                       PlainNumberText(standing.figures.profitAfterTax),
                       PlainNumberText(standing.figures.dividendsPaid),
                       PlainNumberText(standing.figures.stockPrice),
                       PlainNumberText(standing.sharesOutstanding),
                       PerShareText(standing.earningsPerShare),
                       PerShareText(standing.dividendsPerShare)}
        .join(QLatin1Char(','));
}

}  // namespace

QByteArray StandingsCsv(const std::vector<PeriodStandings>& standings) {
    QString text = kHeader + QLatin1Char('\n');
    for (const PeriodStandings& period : standings) {
        for (const CompanyStanding& standing : period.companies) {
            text += Row(period.period, standing) + QLatin1Char('\n');
        }
    }
    return text.toUtf8();
}
