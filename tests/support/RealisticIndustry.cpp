/*
 * Builds complete GlobalVariables fixtures for report tests. RealisticIndustry fills every
 * company, SBU, decision, parameter and industry cell with values from Spread, then overwrites
 * chosen cells with fixed or per-company values. The two variants start from that object and
 * change only a few cells: one adds company 3's notices, the other shifts trend figures by how far
 * the period is from 3. No randomness is involved, so two calls build equal objects.
 */
#include "support/RealisticIndustry.h"

#include "base/GlobalVariables.h"
#include "reports/IncidentMessages.h"

#include <algorithm>
#include <utility>

namespace {

// Values that differ by cell without being random, so a run is repeatable.
double Spread(int a, int b, int c, double base, double step) {
    // The index mix taken modulo 11 picks one of eleven steps, so results lie between base and
    // base + 10 × step. For example, company 1's cash uses Spread(1, 1, 2, 2500, 125): 7 + 13 + 6
    // = 26, and 26 % 11 = 4, which gives 3000.
    return base + step * ((a * 7 + b * 13 + c * 3) % 11);
}

// The incident letter and whole response whose message has the most lines,
// the widest of those.
std::pair<QChar, int> LongestIncidentMessage() {
    // The pairs compare lexicographically: more lines wins and the wider message breaks ties.
    // Because the test is strictly greater, the first of equal candidates stays. If every message
    // were empty, A with response 0 would remain.
    std::pair<QChar, int> longest{QLatin1Char('A'), 0};
    std::pair<qsizetype, qsizetype> longestSize{0, 0};
    for (const QChar letter : QStringLiteral("ABCDEFGHIJKLMN")) {
        for (int response = 0; response <= 9; ++response) {
            const QStringList lines = IncidentMessageLines(QString(letter), response);
            qsizetype widest = 0;
            for (const QString& line : lines) {
                widest = std::max(widest, line.size());
            }
            const std::pair<qsizetype, qsizetype> size{lines.size(), widest};
            if (size > longestSize) {
                longestSize = size;
                longest = {letter, response};
            }
        }
    }
    return longest;
}

}  // namespace

std::unique_ptr<GlobalVariables> RealisticIndustry() {
    auto g = std::make_unique<GlobalVariables>();
    SessionState& session = g->Session;
    session.Industry = QStringLiteral("B");
    session.Period = 3;
    session.CompanyCount = 12;
    session.IncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");

    ResultsRecord& r = g->Results;
    DecisionRecord& d = g->Decisions;
    for (int c = 1; c <= 12; ++c) {
        for (int i = 1; i <= 70; ++i) {
            // Every item from 1 to 70 first gets a value of at least 100, and the named items
            // below then overwrite their own cells.
            r.CompanyResults(i, c) = Spread(i, c, 1, 100, 37.5);
        }
        r.CompanyResults(CompanyItem::Cash, c) = Spread(1, c, 2, 2500, 125);
        r.CompanyResults(CompanyItem::OverdraftLoan, c) = c % 4 == 0 ? 350 : 0;
        r.CompanyResults(CompanyItem::CommonStock, c) = 8000;
        r.CompanyResults(CompanyItem::StockPrice, c) = Spread(17, c, 0, 18, 1.25);
        // Company 5 alone writes zero shares outstanding, while every other company writes 800000.
        r.CompanyResults(CompanyItem::SharesOutstanding, c) = c == 5 ? 0 : 800000;
        r.CompanyResults(CompanyItem::RetainedEarnings, c) = Spread(19, c, 0, 1500, 220);
        r.CompanyResults(CompanyItem::LoanInterestRateThisPeriod, c) = 0.0225;
        r.CompanyResults(CompanyItem::ProfitAfterTaxes, c) = Spread(27, c, 0, -300, 140);
        r.CompanyResults(CompanyItem::DividendsPaid, c) = c % 3 == 0 ? 200 : 0;
        r.CompanyResults(CompanyItem::ReadWithSbuSale, c) = 0;
        r.CompanyResults(CompanyItem::SaleOfSbu, c) = c == 4 ? 900 : 0;
        r.CompanyResults(CompanyItem::VentureHeld, c) = c % 2 == 0 ? 4 + c / 2 : 0;
        r.CompanyResults(CompanyItem::LoanInterestRateNextPeriod, c) = 0.025;
        // Results cover five SBU slots, but the decisions below cover only four.
        for (int s = 1; s <= 5; ++s) {
            for (int i = 1; i <= 50; ++i) {
                r.SbuResults(i, s, c) = Spread(i, s, c, 50, 12.5);
            }
            r.SbuResults(SbuItem::UnitSales, s, c) = Spread(1, s, c, 9000, 450);
            r.SbuResults(SbuItem::Sales, s, c) = Spread(2, s, c, 5200, 310);
            r.SbuResults(SbuItem::BeginningCapacity, s, c) = 10000;
            r.SbuResults(SbuItem::EndingCapacity, s, c) = Spread(6, s, c, 10000, 500);
            r.SbuResults(SbuItem::EmployeeTurnoverPercent, s, c) = Spread(8, s, c, 4.25, 0.5);
            r.SbuResults(SbuItem::BuildingsAndEquipment, s, c) = 12000;
            r.SbuResults(SbuItem::AccumulatedDepreciation, s, c) = Spread(10, s, c, 2000, 150);
            r.SbuResults(SbuItem::Salespersons, s, c) = 20 + s;
            r.SbuResults(SbuItem::ServicePersons, s, c) = 8 + s;
            r.SbuResults(SbuItem::DefectiveGoodsPercent, s, c) = Spread(41, s, c, 2.5, 0.25);
        }
        for (int i = 1; i <= 14; ++i) {
            d.CorpDecisions(i, c) = 0;
        }
        d.CorpDecisions(1, c) = 500;
        d.CorpDecisions(7, c) = c == 6 ? 2 : 0;
        d.CorpDecisions(8, c) = c == 9 ? 3 : 0;
        d.CorpDecisions(9, c) = c == 4 ? 7 : 0;
        d.CorpDecisions(10, c) = c == 4 ? 900 : 0;
        d.CorpDecisions(12, c) = 31;
        d.CorpDecisions(13, c) = 2;
        d.CorpDecisions(14, c) = c == 4 ? 2 : 0;
        for (int s = 1; s <= 4; ++s) {
            // Odd-numbered companies, company 3 among them, get zero for this decision in SBU 4.
            d.SbuDecisions(1, s, c) = s == 4 && c % 2 == 1 ? 0 : Spread(1, s, c, 520, 25);
            d.SbuDecisions(2, s, c) = Spread(2, s, c, 400, 50);
            d.SbuDecisions(3, s, c) = 150;
            d.SbuDecisions(4, s, c) = 120;
            d.SbuDecisions(5, s, c) = 80;
            d.SbuDecisions(6, s, c) = s == 1 ? 1000 : 0;
            d.SbuDecisions(7, s, c) = 1;
            d.SbuDecisions(8, s, c) = -1;
            d.SbuDecisions(9, s, c) = 2.5;
            d.SbuDecisions(10, s, c) = 20;
            d.SbuDecisions(11, s, c) = s;
            d.SbuDecisions(12, s, c) = 10;
            // Gives 4, 3, 2 and 6 for SBUs 1 to 4.
            d.SbuDecisions(13, s, c) = s == 4 ? 6 : 5 - s;
        }
    }
    for (int i = 1; i <= 80; ++i) {
        r.Parameters(i) = Spread(i, 0, 0, 1, 0.5);
    }
    r.Parameters(Parameter::PrimeRate) = 0.02;
    for (int p = 1; p <= 16; ++p) {
        for (int region = 1; region <= 6; ++region) {
            // Values cycle through 95 to 103; for example, period 1 in region 1 gives 95 + 2 = 97.
            r.EconomicIndices(p, region) = static_cast<std::int16_t>(95 + (p + region) % 9);
        }
    }
    r.NewsLines(1) = QStringLiteral("Interest rates are expected to rise next period.");
    r.NewsLines(2) = QStringLiteral("A new competitor, Stellar Goods, has entered NAFTA.");
    r.NewsLines(3) = QStringLiteral("The ASEAN economy is slowing, with the EU steady.");
    r.NewsLines(4) = QString();
    // The ratios are stored as numeric Values, so the writer takes its number branch for each of
    // them.
    const double ratios[] = {0.052, 0.125, 0.071, 0.094, 1.35, 0.375, 1.8, 1.1, 2.4};
    for (int i = 1; i <= 9; ++i) {
        r.IndustryRatios(i) = Value(ratios[i - 1]);
    }
    for (int t = 1; t <= 4; ++t) {
        r.IndustrySalesPersons(t) = static_cast<std::int16_t>(240 + 10 * t);
        r.IndustryServicePersons(t) = static_cast<std::int16_t>(100 + 7 * t);
        r.IndustryMarketing(t) = 4800 + 100 * t;
        r.IndustryOpsTechnology(t) = 1800 + 50 * t;
        r.IndustryNewProductResearch(t) = 1500 + 40 * t;
        r.IndustryUnitSales(t) = 108000 + 1500 * t;
        r.IndustryCapacity(t) = 125000 + 999 * t;
        // SBU type 4 counts six firms, and every other type counts twelve.
        r.SbuTypeFirmCount(t) = static_cast<std::int16_t>(t == 4 ? 6 : 12);
        r.IndustryDefectiveGoods(t) = 2.5 + 0.25 * t;
    }
    r.IndustryAvgTurnover = 6.25;
    r.IndustryAvgHrBudget = 2.4;
    // Only company 3 is given a name here.
    g->Decisions.CompanyNames(kRealisticCompany) = QStringLiteral("Gamma Industries");
    return g;
}

std::unique_ptr<GlobalVariables> RealisticIndustryWithEveryNotice() {
    auto g = RealisticIndustry();
    constexpr std::int16_t c = kRealisticCompany;
    g->Decisions.CompanyNames(c) = kLongestCompanyName;
    g->Results.CompanyResults(7, c) = 350;  // overdraft
    // The first export area on record differs from the decision.
    g->Results.SbuResults(43, 1, c) = g->Decisions.SbuDecisions(11, 1, c) + 1;
    // A dividend above the profit.
    g->Decisions.CorpDecisions(4, c) = 200;
    g->Results.CompanyResults(28, c) = 200;
    g->Results.CompanyResults(27, c) = 150;
    // Loans and bonds of more than twice the equity.
    g->Results.CompanyResults(10, c) =
        3 * (g->Results.CompanyResults(15, c) + g->Results.CompanyResults(19, c));
    const auto [letter, response] = LongestIncidentMessage();
    // IncidentLetters is indexed from zero by Period - 1, so in period 3 the third letter is
    // replaced.
    g->Session.IncidentLetters[g->Session.Period - 1] = letter;
    // Corporate decision 13 carries the response that matches the chosen message.
    g->Decisions.CorpDecisions(13, c) = response;
    return g;
}

std::unique_ptr<GlobalVariables> RealisticIndustryInPeriod(std::int16_t period) {
    auto g = RealisticIndustry();
    g->Session.Period = period;
    // Period 3 gives 0, so its values stay those of RealisticIndustry; period 5 gives 2, and
    // period 1 gives -2.
    const int fromThree = period - 3;
    ResultsRecord& r = g->Results;
    for (int c = 1; c <= 12; ++c) {
        // c % 5 - 2 runs from -2 to 2; for example, company 3 gets 1 and company 5 gets -2.
        const int course = c % 5 - 2;  // from falling fast to rising fast
        // course + 3 is always between 1 and 5, so every company's sales move in the same
        // direction as fromThree. For example, company 3 in period 5 gains 4 × 350 × 2 = 2800.
        r.SbuResults(2, 5, c) += (course + 3) * 350.0 * fromThree;               // sales
        // For example, company 3 in period 5 gains 1 × 0.75 × 2 + 0.5 × 2 = 2.5.
        r.CompanyResults(17, c) += course * 0.75 * fromThree + 0.5 * fromThree;  // stock price
        r.CompanyResults(27, c) += course * 60.0 * fromThree;                    // profit
        // Only every third company changes its dividends, the same companies that pay 200 in the
        // base industry.
        r.CompanyResults(28, c) += c % 3 == 0 ? 25.0 * fromThree : 0;            // dividends
    }
    return g;
}
