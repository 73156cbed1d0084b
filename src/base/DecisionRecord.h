#pragma once

#include <QString>

#include "base/BoundedArray.h"
#include "base/RecordBounds.h"

// The decisions of the industry's companies; this program fills only the
// team's own company. Index 0 of every dimension is declared but never used.
// The room is the system's own, more than is used (decisions up to 17 where 14
// are used, SBU decisions up to 16 and slots up to 6): an index past the used
// ones stays inside the record, and only one past the system's room fails
// with 9, subscript out of range, as it does in the system.
struct DecisionRecord {
    BoundedArray<double, 17, kLastRecordCompany> CorpDecisions;  // (decision 1..14, company)
    BoundedArray<double, 16, 6, kLastRecordCompany>
        SbuDecisions;                                        // (decision 1..15, slot 1..5, company)
    BoundedArray<QString, kLastRecordCompany> CompanyNames;  // (company)
};

namespace Corp {
inline constexpr int BankLoan = 1;
inline constexpr int StockSold = 2;
inline constexpr int BondsIssued = 3;
inline constexpr int Dividends = 4;
inline constexpr int InvestmentType = 5;
inline constexpr int InvestmentAmount = 6;
inline constexpr int SbuAdvertisedForSale = 7;
inline constexpr int SbuTypeWanted = 8;
inline constexpr int SellToCompany = 9;
inline constexpr int SellingPrice = 10;
inline constexpr int VentureBought = 11;
inline constexpr int MarketResearchBudget = 12;
inline constexpr int IncidentResponse = 13;
inline constexpr int SbuBeingSold = 14;
inline constexpr int Count = 14;
}  // namespace Corp

namespace Sbu {
inline constexpr int Price = 1;
inline constexpr int Marketing = 2;
inline constexpr int OperationsTechnology = 3;
inline constexpr int NewProductResearch = 4;
inline constexpr int QualityPrograms = 5;
inline constexpr int Expansion = 6;
inline constexpr int Salespersons = 7;
inline constexpr int ServicePersons = 8;
inline constexpr int HumanResourceDevelopment = 9;
inline constexpr int ExportShare1 = 10;
inline constexpr int ExportArea1 = 11;
inline constexpr int ExportShare2 = 12;
inline constexpr int ExportArea2 = 13;
inline constexpr int ForwardExchangeContract = 14;
inline constexpr int PlantLocation = 15;
inline constexpr int Count = 15;
inline constexpr int ScreenSlots = 4;  // SBUs 1..3 and the venture
}  // namespace Sbu
