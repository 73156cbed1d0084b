/*
 * Reads one results file straight into the session, decision and results records of the global
 * variables, field by field in the file's fixed order. ReadResultsFile opens the file, and
 * ReadResultsItems runs a ResultsFileReader over any device. The reader writes each value as soon
 * as it reads it, so after a failure partway through, the values read before it stay in the
 * records. The team's own results and decisions fill the given company's slots. Later passes write
 * a few cells for every company in the industry, using the company count read earlier in the same
 * file.
 */
#include "results/ResultsFile.h"

#include <QDir>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ItemReader.h"
#include "base/TeamFiles.h"

namespace {

// These are item counts per block, fixed by the file layout: the team's company items, items per
// SBU slot, the team's SBU slots, news lines, industry parameters, SBU types, and the SBU slots
// read for every company.
constexpr int kCompanyItems = 70;
constexpr int kSbuItems = 50;
constexpr int kSbuSlots = 5;
constexpr int kNewsLines = 4;
constexpr int kParameters = 80;
constexpr int kSbuTypes = 4;
constexpr int kCompanySbuSlots = 4;

// A results file is a few kilobytes (about 30 with long news lines); reading
// stops at 1 MiB. A field that is not a number reads as 0.
constexpr ItemRules kResultsFileRules{1024 * 1024, TextInNumberField::ReadsAsZero};

// The fields in the order that the instructor's program writes them; steps
// that read a cell again replace the earlier value.
class ResultsFileReader {
public:
    // The reader holds references into globals, so globals must outlive it. company is the slot
    // that receives the team's own results and decisions.
    ResultsFileReader(GlobalVariables& globals, std::int16_t company, QIODevice& device,
                      const QString& path)
        : session_(globals.Session),
          decisions_(globals.Decisions),
          results_(globals.Results),
          company_(company),
          reader_(device, path, kResultsFileRules),
          path_(path) {}

    void Read() {
        ReadIndustryAndPeriod();
        // The company count is stored in the session before ReadEveryCompany, which reads it back
        // from there to know how many companies follow.
        session_.CompanyCount = reader_.ReadInteger16();
        ReadTeamResults();
        for (int line = 1; line <= kNewsLines; ++line) {
            results_.NewsLines(line) = reader_.ReadText();
        }
        reader_.ReadText();  // "Decision File Follows"
        ReadTeamDecisions();
        reader_.ReadText();  // "Parameter Section Follows"
        ReadIndustryFigures();
        ReadEveryCompany();
        // The incident letters are the last field; nothing after them is read.
        session_.IncidentLetters = reader_.ReadText();
    }

private:
    // The letter names the decision file that Save writes later and the period
    // picks the row of the economic indices: both are checked before either
    // reaches the session, which holds only A to Z without O and the periods
    // the indices have room for.
    void ReadIndustryAndPeriod() {
        const QString industry = reader_.ReadText();
        if (!IsIndustryLetter(industry)) {
            throw Failure(FailureNumber::TypeMismatch,
                          QStringLiteral("The results file %1 is damaged: its industry is not a "
                                         "letter from A to Z without O.")
                              .arg(QDir::toNativeSeparators(path_)));
        }
        const std::int16_t period = reader_.ReadInteger16();
        if (!IsSessionPeriod(period)) {
            throw Failure(FailureNumber::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range: the results file %1 is for "
                                         "period %2; periods run from 1 to %3.")
                              .arg(QDir::toNativeSeparators(path_))
                              .arg(period)
                              .arg(kLastIndexPeriod));
        }
        session_.Industry = industry;
        session_.Period = period;
    }

    void ReadTeamResults() {
        for (int i = 1; i <= kCompanyItems; ++i) {
            // The team's block is 70 company items, then 5 slots of 50 items each, read slot by
            // slot: 320 numbers in all.
            results_.CompanyResults(i, company_) = reader_.ReadNumber();
        }
        for (int s = 1; s <= kSbuSlots; ++s) {
            for (int i = 1; i <= kSbuItems; ++i) {
                results_.SbuResults(i, s, company_) = reader_.ReadNumber();
            }
        }
    }

    void ReadTeamDecisions() {
        // The corporate decisions come first, then the SBU decisions of each of the 5 slots in
        // turn.
        for (int i = 1; i <= Corp::Count; ++i) {
            decisions_.CorpDecisions(i, company_) = reader_.ReadNumber();
        }
        for (int s = 1; s <= kSbuSlots; ++s) {
            for (int i = 1; i <= Sbu::Count; ++i) {
                decisions_.SbuDecisions(i, s, company_) = reader_.ReadNumber();
            }
        }
    }

    void ReadIndustryFigures() {
        for (int i = 1; i <= kParameters; ++i) {
            results_.Parameters(i) = reader_.ReadNumber();
        }
        for (int r = 1; r <= Region::Count; ++r) {
            // The indices are read region by region, and within each region for every period from
            // 1 to kLastIndexPeriod, as 16-bit integers.
            for (int p = 1; p <= kLastIndexPeriod; ++p) {
                results_.EconomicIndices(p, r) = reader_.ReadInteger16();
            }
        }
        for (int ratio = 1; ratio <= Ratio::Count; ++ratio) {
            results_.IndustryRatios(ratio) = reader_.ReadValue();
        }
        reader_.ReadValue();  // "Market Research Info Follows"
        // Each SBU type has nine fields, read together type by type rather than grouped by field.
        for (int t = 1; t <= kSbuTypes; ++t) {
            results_.IndustrySalesPersons(t) = reader_.ReadInteger16();
            results_.IndustryServicePersons(t) = reader_.ReadInteger16();
            results_.IndustryMarketing(t) = reader_.ReadNumber();
            results_.IndustryOpsTechnology(t) = reader_.ReadNumber();
            results_.IndustryNewProductResearch(t) = reader_.ReadNumber();
            results_.IndustryUnitSales(t) = reader_.ReadNumber();
            results_.IndustryCapacity(t) = reader_.ReadNumber();
            results_.SbuTypeFirmCount(t) = reader_.ReadInteger16();
            results_.IndustryDefectiveGoods(t) = reader_.ReadNumber();
        }
    }

    // A count beyond the record's room fails at the first company without
    // one (subscript out of range); a count of 0 or less reads no company.
    void ReadEveryCompany() {
        const int count = session_.CompanyCount;
        // Each pass below runs over every company before the next pass starts, so the file groups
        // these fields by pass, not by company. The team's own company is among them, so its cells
        // are replaced here too.
        for (int c = 1; c <= count; ++c) {
            results_.CompanyResults(CompanyItem::VentureHeld, c) = reader_.ReadNumber();
            results_.CompanyResults(CompanyItem::ReadWithSbuSale, c) = reader_.ReadNumber();
            results_.CompanyResults(CompanyItem::SaleOfSbu, c) = reader_.ReadNumber();
        }
        for (int c = 1; c <= count; ++c) {
            // ReadWithSbuSale and SaleOfSbu were already read in the pass above; these values
            // replace them.
            results_.CompanyResults(CompanyItem::ReadWithSbuSale, c) = reader_.ReadNumber();
            results_.CompanyResults(CompanyItem::SaleOfSbu, c) = reader_.ReadNumber();
            decisions_.CorpDecisions(Corp::SbuAdvertisedForSale, c) = reader_.ReadNumber();
            decisions_.CorpDecisions(Corp::SbuTypeWanted, c) = reader_.ReadNumber();
        }
        for (int c = 1; c <= count; ++c) {
            // Only 4 SBU slots are read per company here, against 5 for the team's own results.
            for (int s = 1; s <= kCompanySbuSlots; ++s) {
                results_.SbuResults(SbuItem::EndingCapacity, s, c) = reader_.ReadNumber();
            }
        }
        for (int c = 1; c <= count; ++c) {
            results_.CompanyResults(CompanyItem::ProfitAfterTaxes, c) = reader_.ReadNumber();
            results_.CompanyResults(CompanyItem::StockPrice, c) = reader_.ReadNumber();
            // Company sales go into the company-total slot of the SBU results.
            results_.SbuResults(SbuItem::Sales, Slot::CompanyTotal, c) = reader_.ReadNumber();
        }
        for (int c = 1; c <= count; ++c) {
            for (int s = 1; s <= kCompanySbuSlots; ++s) {
                decisions_.SbuDecisions(Sbu::Price, s, c) = reader_.ReadNumber();
            }
        }
        for (int c = 1; c <= count; ++c) {
            for (int s = 1; s <= kCompanySbuSlots; ++s) {
                decisions_.SbuDecisions(Sbu::ExportArea1, s, c) = reader_.ReadNumber();
                decisions_.SbuDecisions(Sbu::ExportArea2, s, c) = reader_.ReadNumber();
            }
        }
        // Two industry-wide averages sit between the per-company passes.
        results_.IndustryAvgTurnover = reader_.ReadNumber();
        results_.IndustryAvgHrBudget = reader_.ReadNumber();
        for (int c = 1; c <= count; ++c) {
            results_.CompanyResults(CompanyItem::SharesOutstanding, c) = reader_.ReadNumber();
            results_.CompanyResults(CompanyItem::DividendsPaid, c) = reader_.ReadNumber();
            decisions_.CorpDecisions(Corp::SellToCompany, c) = reader_.ReadNumber();
            decisions_.CorpDecisions(Corp::SellingPrice, c) = reader_.ReadNumber();
            decisions_.CorpDecisions(Corp::SbuBeingSold, c) = reader_.ReadNumber();
            // SbuTypeWanted is read here a second time, and this value is the one kept.
            decisions_.CorpDecisions(Corp::SbuTypeWanted, c) = reader_.ReadNumber();
        }
    }

    SessionState& session_;
    DecisionRecord& decisions_;
    ResultsRecord& results_;
    const std::int16_t company_;
    ItemReader reader_;
    const QString path_;
};

}  // namespace

void ReadResultsFile(GlobalVariables& globals, const QString& path, std::int16_t company) {
    // The file closes when the unique_ptr goes out of scope, whether reading ends normally or a
    // failure is thrown.
    const std::unique_ptr<QFile> file = OpenTeamFileForReading(path);
    ReadResultsItems(globals, company, *file, path);
}

void ReadResultsItems(GlobalVariables& globals, std::int16_t company, QIODevice& device,
                      const QString& path) {
    // path names the file in the industry and period failure messages and is also passed to the
    // item reader.
    ResultsFileReader(globals, company, device, path).Read();
}
