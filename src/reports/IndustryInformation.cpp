/*
 * Prints the industry information section that every company sees. The heading names next period's
 * incident and adds notes for some periods, followed by the news lines, each company's export
 * areas by SBU, the ventures held, SBU sales, SBUs for sale and wanted, and the industry ratios.
 * PrintIndustryInformation calls the seven printers in that order. All of them read the shared
 * GlobalVariables through a const reference, and each block that prints ends with a blank line.
 */
#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "printing/Formatting.h"
#include "printing/ReportPrinter.h"
#include "reports/IncidentMessages.h"
#include "reports/ReportSections.h"

namespace {

// An export area number without its sign position: 0 gives "0", 3 gives "3".
Figure AreaText(double area) {
    return DigitsFigure(area);
}

// A ratio to two decimals, halves to even. A ratio beyond what a hundredfold
// 16-bit whole number holds prints the same way rather than stopping the report.
TextOrFigure RatioText(const Value& ratio) {
    // A ratio slot holding text that is not a number prints that text unchanged. Numeric text is
    // first converted with TextToReal, so it rounds the same way a stored number does: "0.125"
    // becomes 0.12.
    if (ratio.IsText() && !IsNumericText(ratio.Text())) {
        return ratio.Text();
    }
    const double number = ratio.IsText() ? TextToReal(ratio.Text()) : ratio.Number();
    return FormatPicture(RoundHalfEven(number, 2));
}

void PrintHeadingAndNotes(ReportPrinter& p, const GlobalVariables& g) {
    const int period = g.Session.Period;
    p.BeginSection(QStringLiteral("Industry Information"));
    p.Print(Spc(25), "*** INDUSTRY INFORMATION ***");
    // This is the letter for the coming period, so companies see the next incident ahead of time.
    // The news section prints the current period's letter instead.
    p.Print("    Use Incident ", IncidentLetterOf(g.Session.IncidentLetters, period + 1),
            " next period.");
    p.Print();
    // The manual notes print only in periods 1 and 2, and the currency note only in period 4.
    if (period == 1 || period == 2) {
        p.Print("    TYPOS IN THE 1st EDITION of MANUAL: Pg 10 MERSUR should be MERCOSUR.");
        p.Print("    Page v: Prime rate=8%, Loan interest=9%, Bonds=10%.   Page 31: Taxes=30%.");
    }
    if (period == 4) {
        p.Print("    World economic conditions can effect currency costs at any time.");
    }
    p.Print();
}

void PrintNews(ReportPrinter& p, const GlobalVariables& g) {
    // An empty first news line means the section prints nothing, not even its blank line.
    // Otherwise all four lines print, even when the later ones are empty.
    if (g.Results.NewsLines(1).isEmpty()) {
        return;
    }
    for (int i = 1; i <= 4; ++i) {
        p.Print(Tab(5), g.Results.NewsLines(i));
    }
    p.Print();
}

void PrintExportAreas(ReportPrinter& p, const GlobalVariables& g) {
    p.Print("    SBU#  Co#/Export Areas");
    for (int s = 1; s <= 3; ++s) {
        // Prints one line per SBU 1 to 3. For each company it shows the company number, a slash
        // and the two export areas run together, so company 2 with areas 3 and 0 reads 2/30.
        p.Print(Tab(5), SignedFigure(s), ":    ", Continued);
        for (int c = 1; c <= CompaniesInRecords(g.Session); ++c) {
            p.Print(SignedFigure(c), "/",
                    AreaText(g.Decisions.SbuDecisions(Sbu::ExportArea1, s, c)),
                    AreaText(g.Decisions.SbuDecisions(Sbu::ExportArea2, s, c)), Continued);
        }
        p.Print();
    }
    p.Print();
}

void PrintVentures(ReportPrinter& p, const GlobalVariables& g) {
    // The label shows the session's CompanyCount, while the figures run over the companies held in
    // the records, all on the same line.
    p.Print("    Ventures Owned (Co 1-", g.Session.CompanyCount, "):", Continued);
    for (int c = 1; c <= CompaniesInRecords(g.Session); ++c) {
        p.Print(g.Results.CompanyResults(CompanyItem::VentureHeld, c), Continued);
    }
    p.Print();
    p.Print();
}

void PrintSbuSales(ReportPrinter& p, const GlobalVariables& g) {
    const auto& corp = g.Decisions.CorpDecisions;
    p.Print("    SBU SALES REPORT: (Seller/SBU #/Selling Price/Purchaser)");
    for (int c = 1; c <= CompaniesInRecords(g.Session); ++c) {
        // A nonzero SellToCompany marks a sale. Only those companies get a line, with seller, SBU,
        // price and buyer at fixed Tab columns.
        if (corp(Corp::SellToCompany, c) != 0) {
            p.Print(Tab(24), FormatPicture(c, "@@"), Tab(31),
                    FormatPicture(corp(Corp::SbuBeingSold, c), "@@"), Tab(39),
                    FormatPicture(corp(Corp::SellingPrice, c), "@@@@@"), Tab(50),
                    FormatPicture(corp(Corp::SellToCompany, c), "@@"));
        }
    }
    p.Print();
}

void PrintSbusForSaleAndWanted(ReportPrinter& p, const GlobalVariables& g) {
    const auto& corp = g.Decisions.CorpDecisions;
    p.Print("    SBU'S FOR SALE: (Seller  SBU#)");
    for (int c = 1; c <= CompaniesInRecords(g.Session); ++c) {
        // A company advertising SBU 0 is left out.
        if (corp(Corp::SbuAdvertisedForSale, c) != 0) {
            p.Print(Spc(18), FormatPicture(c, "@@@@@@@"), Spc(5),
                    FormatPicture(corp(Corp::SbuAdvertisedForSale, c), "####"));
        }
    }
    p.Print();
    // Every wanted pair follows on this one line, two spaces apart. The line is still ended after
    // the loop when no company wants an SBU.
    p.Print("    SBU'S WANTED(Co/SBU#)", Continued);
    for (int c = 1; c <= CompaniesInRecords(g.Session); ++c) {
        if (corp(Corp::SbuTypeWanted, c) != 0) {
            p.Print(FormatPicture(c, "@@"), "/", FormatPicture(corp(Corp::SbuTypeWanted, c), "@@"),
                    Spc(2), Continued);
        }
    }
    p.Print();
    p.Print();
}

void PrintIndustryRatios(ReportPrinter& p, const GlobalVariables& g) {
    const auto ratio = [&g](int which) { return RatioText(g.Results.IndustryRatios(which)); };
    p.Print("    INDUSTRY RATIOS IN THE CURRENT PERIOD:");
    p.Print("    ROS     ROE     ROA     ROI      EPS     Debt/Eq     LiabTO   AssetTO  CurRatio");
    // Each ratio starts at a fixed Tab column under its heading above.
    p.Print(Tab(5), ratio(Ratio::Ros), Tab(13), ratio(Ratio::Roe), Tab(21), ratio(Ratio::Roa),
            Tab(31), ratio(Ratio::Roi), Tab(39), ratio(Ratio::Eps), Tab(48),
            ratio(Ratio::DebtToEquity), Tab(58), ratio(Ratio::LiabilityTurnover), Tab(68),
            ratio(Ratio::AssetTurnover), Tab(76), ratio(Ratio::CurrentRatio));
    p.Print();
}

}  // namespace

void PrintIndustryInformation(ReportPrinter& printer, const GlobalVariables& globals,
                              std::int16_t) {
    PrintHeadingAndNotes(printer, globals);
    PrintNews(printer, globals);
    PrintExportAreas(printer, globals);
    PrintVentures(printer, globals);
    PrintSbuSales(printer, globals);
    PrintSbusForSaleAndWanted(printer, globals);
    PrintIndustryRatios(printer, globals);
}
