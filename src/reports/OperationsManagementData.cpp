/*
 * Prints the operations management block on page one for one company. It has four columns: SBUs 1
 * to 3 and the venture. Its rows cover capacity, depreciation, lost sales, defects, innovation,
 * both export areas with their sales and marketing shares, sales and service staff, turnover and
 * book value. Most rows go through PrintRow with a lambda per column. The lambda reads this
 * company's SBU results or SBU decisions, which are held only through const references. The
 * innovation, staff and book value rows are printed inline because their spacing or last column
 * differs.
 */
#include "reports/ReportSections.h"

#include <functional>

#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"

namespace {

constexpr int kColumns = 4;  // SBUs 1 to 3 and the venture

// A number in a ten-character field.
Figure F10(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@@"));
}

// Nine positions for the number, followed by a percent sign.
Figure Percent10(double value) {
    return FormatPicture(value, QStringLiteral("@@@@@@@@@%"));
}

// label; the value of each column; end of line.
void PrintRow(ReportPrinter& p, const char* label, const std::function<Figure(int)>& value) {
    p.Print(label, Continued);
    for (int s = 1; s <= kColumns; ++s) {
        p.Print(value(s), Continued);
    }
    p.Print();
}

// "25/10": the sign position of the service count is dropped.
QString SalesText(double salespersons, double servicePersons) {
    return PlainNumberText(salespersons) + QLatin1Char('/') +
           SignedNumberText(servicePersons).mid(1);
}

}  // namespace

void PrintOperationsManagementData(ReportPrinter& p, const GlobalVariables& g,
                                   std::int16_t company) {
    const std::int16_t n = company;
    const auto& results = g.Results;
    const auto& decisions = g.Decisions;
    auto sbu = [&](SbuItem item, int s) { return results.SbuResults(item, s, n); };
    auto decision = [&](int item, int s) { return decisions.SbuDecisions(item, s, n); };

    p.BeginSection(QStringLiteral("Operations"));
    p.Print(Spc(22), "   *** OPERATIONS MANAGEMENT DATA ***");
    p.Print();
    // The venture number the company holds heads the fourth column.
    p.Print(Spc(26), " SBU #1     SBU #2     SBU #3     VEN #",
            results.CompanyResults(CompanyItem::VentureHeld, n));
    PrintRow(p, "    Beginning Capacity   ",
             [&](int s) { return F10(sbu(SbuItem::BeginningCapacity, s)); });
    PrintRow(p, "    Plus Expansion & Purc", [&](int s) {
        // Capacity bought is added to this period's expansion decision: 200 bought and 300
        // expansion show 500.
        return F10(sbu(SbuItem::CapacityPurchased, s) + decision(Sbu::Expansion, s));
    });
    PrintRow(p, "    Capacity This Period ", [&](int s) {
        // This row is recomputed from the same parts rather than read from the record, so it
        // equals the first row plus the second.
        return F10((sbu(SbuItem::BeginningCapacity, s) + sbu(SbuItem::CapacityPurchased, s)) +
                   decision(Sbu::Expansion, s));
    });
    PrintRow(p, "    Less Depreciation    ",
             [&](int s) { return F10(sbu(SbuItem::Depreciation, s)); });
    PrintRow(p, "    Ending Capacity      ",
             [&](int s) { return F10(sbu(SbuItem::EndingCapacity, s)); });
    p.Print();
    PrintRow(p, "    Est of Lost Sales    ",
             [&](int s) { return F10(FloorWhole(sbu(SbuItem::EstimatedLostSales, s))); });
    PrintRow(p, "    % Defective Goods     ", [&](int s) {
        return Percent10(RoundHalfEven(sbu(SbuItem::DefectiveGoodsPercent, s), 1));
    });
    p.Print("    Product Innovation Index", Continued);
    // The innovation index covers SBUs 1 to 3 only; Not/Avail stands in for the venture.
    for (int s = 1; s <= 3; ++s) {
        p.Print(FormatPicture(sbu(SbuItem::ProductInnovationIndex, s), QStringLiteral("@@@@@@@")),
                Spc(3), Continued);
    }
    p.Print("Not/Avail");
    PrintRow(p, "    Export Area #        ",
             [&](int s) { return F10(decision(Sbu::ExportArea1, s)); });
    PrintRow(p, "    % Non-Domestic Sales ", [&](int s) {
        return F10(RoundHalfEven(sbu(SbuItem::NonDomesticSalesPercent1, s), 1));
    });
    PrintRow(p, "    % Mkting Non-Domestic",
             [&](int s) { return F10(decision(Sbu::ExportShare1, s)); });
    PrintRow(p, "    Export Area #        ",
             [&](int s) { return F10(decision(Sbu::ExportArea2, s)); });
    PrintRow(p, "    % Non-Domestic Sales  ", [&](int s) {
        return Percent10(RoundHalfEven(sbu(SbuItem::NonDomesticSalesPercent2, s), 1));
    });
    PrintRow(p, "    % Mkting Non-Domestic ",
             [&](int s) { return Percent10(decision(Sbu::ExportShare2, s)); });
    p.Print("    Number Sales/Serv Pers", Tab(31), Continued);
    for (int s = 1; s <= kColumns; ++s) {
        // Column 1 starts at column 31, and each later value follows a Tab to 31 + 10·s. Columns 2
        // to 4 therefore begin at 41, 51 and 61.
        p.Print(
            FormatPicture(SalesText(sbu(SbuItem::Salespersons, s), sbu(SbuItem::ServicePersons, s)),
                          QStringLiteral("@@@@@")),
            Tab(31 + 10 * s), Continued);
    }
    p.Print();
    PrintRow(p, "    Employee Turnover     ", [&](int s) {
        return Percent10(RoundHalfEven(sbu(SbuItem::EmployeeTurnoverPercent, s), 1));
    });
    p.Print();
    // Book value is buildings and equipment less accumulated depreciation, so 900 less 250 gives
    // 650. CurrencyText makes it text before the picture is applied.
    auto bookValue = [&](int s) {
        return CurrencyText(sbu(SbuItem::BuildingsAndEquipment, s) -
                            sbu(SbuItem::AccumulatedDepreciation, s));
    };
    // The first column is six wide right after the label; the rest are three spaces and seven
    // wide.
    p.Print("    Book Value this SBU(000)  ", FormatPicture(bookValue(1), QStringLiteral("@@@@@@")),
            Continued);
    for (int s = 2; s <= kColumns; ++s) {
        p.Print(Spc(3), FormatPicture(bookValue(s), QStringLiteral("@@@@@@@")), Continued);
    }
    p.Print();
    p.Print();
}
