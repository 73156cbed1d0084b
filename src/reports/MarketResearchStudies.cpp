/*
 * Prints the market research section for one company. It starts with a heading. A nonzero budget
 * then yields the studies that SelectMarketResearch picks from it, printed in the order forecast,
 * sales force and capacity, spending and averages, estimated prices, and the industry 10-K. The
 * spending block ends mid-line, and both the prices block and the 10-K begin with a line end that
 * closes it. For that reason PrintMarketResearchStudies adds a line end only when neither follows.
 */
#include "base/DecisionRecord.h"
#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/MarketResearch.h"
#include "reports/ReportSections.h"

namespace {

// The record holds the indices of periods 1 to 16; a results file may set a
// period whose forecast lies outside them, which shows as 0.
constexpr int kFirstIndexPeriod = 1;

Figure ForecastText(const ResultsRecord& results, int period, int region) {
    // The next period and the one after it are checked separately. With indices for periods 1 to
    // 16 held, period 15 prints the index of 16 and then 0.
    const bool known = period >= kFirstIndexPeriod && period <= kLastIndexPeriod;
    return FormatPicture(known ? results.EconomicIndices(period, region) : 0, "@@@@@@");
}

struct RegionLabel {
    int region;
    const char* label;
};

// Two regions to a line, each label 23 characters wide.
constexpr RegionLabel kForecastLines[][2] = {
    {{Region::Domestic, "         Domestic(US)  "}, {Region::Nafta, "         NAFTA         "}},
    {{Region::Asean, "         ASEAN         "},
     {Region::EuropeanUnion, "         European Union"}},
    {{Region::Mercosur, "         MERCOSUR      "}, {Region::China, "         China         "}},
};

// Only SBU types 1 to 3 have figures; the fourth column is printed as N/A.
constexpr int kPrintedSbuTypes = 3;
// Estimated prices cover four SBU slots, one more than the printed types.
constexpr int kPricedSlots = 4;

void PrintHeader(ReportPrinter& p, const SessionState& session, std::int16_t company) {
    p.BeginSection(QStringLiteral("Market Research"));
    p.Print();
    p.Print();
    p.Print();
    p.Print("    PERIOD", session.Period, Tab(27), "*** MARKET RESEARCH STUDIES ***", Tab(62),
            "INDUSTRY ", session.Industry, "  CO. #", company);
    p.Print("    " + QString(77, QLatin1Char('-')));
    p.Print();
}

void PrintEconomicForecast(ReportPrinter& p, const GlobalVariables& g) {
    const int next = g.Session.Period + 1;
    const int afterNext = g.Session.Period + 2;
    p.Print("    Economic Forecast next 2 periods:");
    // Three lines of two regions each, with every region's next-period and following-period index
    // side by side.
    for (const auto& line : kForecastLines) {
        for (const RegionLabel& entry : line) {
            p.Print(entry.label, ForecastText(g.Results, next, entry.region),
                    ForecastText(g.Results, afterNext, entry.region), Continued);
        }
        p.Print();
    }
}

// Only the last two characters of the count print: 107 shows as 07, and is 7.
Figure LastTwoCharacters(double count) {
    const QString text = SignedNumberText(count).right(2);
    return {text, TextToReal(text), Figure::Form::Plain};
}

// Capacity in thousands is rounded up by adding one before taking the whole part.
Figure CapacityThousandsText(double capacity) {
    // 2,500 units give 3, and exactly 3,000 gives 4.
    return DigitsFigure(FloorWhole(capacity / 1000 + 1));
}

void PrintSalesForceAndCapacity(ReportPrinter& p, const ResultsRecord& r) {
    p.Print();
    p.Print("    Total Sales/Serv Pers by SBU Type (1-4):     ", Continued);
    for (int t = 1; t <= kPrintedSbuTypes; ++t) {
        p.Print(FormatPicture(r.IndustrySalesPersons(t), "@@"), "/",
                LastTwoCharacters(r.IndustryServicePersons(t)), Spc(3), Continued);
    }
    p.Print(" N/A");
    p.Print("    Ind. Sales/Capcy in 000's units SBU 1-4:     ", Continued);
    for (int t = 1; t <= kPrintedSbuTypes; ++t) {
        // Unit sales round to whole thousands, halves to even: 2,500 gives 2 and 3,500 gives 4.
        p.Print(FormatPicture(RoundHalfEven(r.IndustryUnitSales(t) / 1000, 0), "@@@"), "/",
                CapacityThousandsText(r.IndustryCapacity(t)), Spc(1), Continued);
    }
    p.Print("  N/A");
}

void PrintSpendingRow(ReportPrinter& p, const char* label,
                      const decltype(ResultsRecord::IndustryMarketing)& spending) {
    p.Print(label, Continued);
    for (int t = 1; t <= kPrintedSbuTypes; ++t) {
        p.Print(FormatPicture(spending(t), "@@@@@@@"), Continued);
    }
    p.Print("      N/A");
}

// Leaves its last line open for whatever follows to end.
void PrintIndustrySpendingAndAverages(ReportPrinter& p, const ResultsRecord& r) {
    // The three spending rows share PrintSpendingRow: types 1 to 3 in seven-wide fields, then N/A.
    PrintSpendingRow(p, "    Total Industry Marketing (SBU 1-4 in 000$):", r.IndustryMarketing);
    PrintSpendingRow(p, "    Total Ind. Opns Technol (SBU 1-4 in 000$): ", r.IndustryOpsTechnology);
    PrintSpendingRow(
        p, "    Total Ind. New Prod Res (SBU 1-4 in 000$): ", r.IndustryNewProductResearch);
    p.Print("    Avg Ind % Defective Goods(1)            ", Spc(3), Continued);
    for (int t = 1; t <= kPrintedSbuTypes; ++t) {
        // Average defective rates round to one decimal, halves to even.
        p.Print(Spc(3), FormatPicture(RoundHalfEven(r.IndustryDefectiveGoods(t), 1), "@@@@"),
                Continued);
    }
    p.Print("     N/A");
    p.Print("       (1)Includes only the number of firms actually in an SBU");
    // This averages line is not ended here. The prices block, the 10-K or the final branch of
    // PrintMarketResearchStudies ends it.
    p.Print("    Avg Industry Human Res Budget: ",
            FormatPicture(RoundHalfEven(r.IndustryAvgHrBudget, 1)),
            "   Avg Industry Employee Turnover:",
            FormatPicture(RoundHalfEven(r.IndustryAvgTurnover, 2), "@@@@@@"), Continued);
}

// Begins with a line end, which completes an open averages line.
void PrintEstimatedPrices(ReportPrinter& p, const GlobalVariables& g) {
    const int companies = CompaniesInRecords(g.Session);
    p.Print();
    for (int s = 1; s <= kPricedSlots; ++s) {
        p.Print("    Est Prices SBU#", "#", s, ":", Continued);
        // One column per company in the records, each showing that company's price decision for
        // this slot.
        for (int c = 1; c <= companies; ++c) {
            p.Print(FormatPicture(g.Decisions.SbuDecisions(Sbu::Price, s, c), "@@@@"), Continued);
        }
        p.Print();
    }
}

}  // namespace

void PrintMarketResearchStudies(ReportPrinter& p, GlobalVariables& g, std::int16_t company) {
    PrintHeader(p, g.Session, company);
    const double budget = g.Decisions.CorpDecisions(Corp::MarketResearchBudget, company);
    // A zero budget prints only the notice and returns, so no study and no closing line end
    // follow.
    if (budget == 0) {
        p.Print(Spc(14), "Your firm did not order any market research reports.");
        return;
    }
    const MarketResearchSelection studies = SelectMarketResearch(budget);
    if (studies.EconomicForecast) {
        PrintEconomicForecast(p, g);
    }
    if (studies.SalesForceAndCapacity) {
        PrintSalesForceAndCapacity(p, g.Results);
    }
    if (studies.IndustrySpendingAndAverages) {
        PrintIndustrySpendingAndAverages(p, g.Results);
    }
    if (studies.EstimatedPrices) {
        PrintEstimatedPrices(p, g);
    }
    if (studies.Industry10K) {
        PrintIndustry10K(p, g, company);
    } else if (studies.IndustrySpendingAndAverages && !studies.EstimatedPrices) {
        p.Print();
    }
}
