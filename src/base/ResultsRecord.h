#pragma once

#include <QString>

#include <cstdint>

#include "base/BoundedArray.h"
#include "base/RecordBounds.h"
#include "base/Value.h"

// Everything that the period report prints, as the instructor's program
// returns it. Declared bounds start at 0 and leave spare room; use starts at 1.
struct ResultsRecord {
    BoundedArray<double, 81, kLastRecordCompany> CompanyResults;  // (CompanyItem, company)
    BoundedArray<double, 61, 6, kLastRecordCompany> SbuResults;   // (SbuItem, slot, company)
    BoundedArray<double, 81> Parameters;                          // (Parameter)
    BoundedArray<std::int16_t, 17, 8> EconomicIndices;            // (period, region)
    BoundedArray<QString, 5> NewsLines;                           // (line)
    BoundedArray<Value, 9> IndustryRatios;                        // (ratio 1..9, see Ratio below)
    BoundedArray<std::int16_t, 13> IndustrySalesPersons;          // (SBU type)
    BoundedArray<std::int16_t, 13> IndustryServicePersons;        // (SBU type)
    BoundedArray<double, 13> IndustryMarketing;
    BoundedArray<double, 13> IndustryOpsTechnology;
    BoundedArray<double, 13> IndustryNewProductResearch;
    BoundedArray<double, 13> IndustryUnitSales;
    BoundedArray<double, 13> IndustryCapacity;
    BoundedArray<std::int16_t, 13> SbuTypeFirmCount;
    BoundedArray<double, 13> IndustryDefectiveGoods;
    double IndustryAvgTurnover = 0;
    double IndustryAvgHrBudget = 0;
};

namespace Region {
inline constexpr int Nafta = 1;
inline constexpr int Asean = 2;
inline constexpr int EuropeanUnion = 3;
inline constexpr int Mercosur = 4;
inline constexpr int China = 5;
inline constexpr int Domestic = 6;
inline constexpr int Count = 6;
}  // namespace Region

namespace Ratio {
inline constexpr int Ros = 1;
inline constexpr int Roe = 2;
inline constexpr int Roa = 3;
inline constexpr int Roi = 4;
inline constexpr int Eps = 5;
inline constexpr int DebtToEquity = 6;
inline constexpr int LiabilityTurnover = 7;
inline constexpr int AssetTurnover = 8;
inline constexpr int CurrentRatio = 9;
inline constexpr int Count = 9;
}  // namespace Ratio

// Slot indexes of the SBU arrays: 1 to 3 the company's SBUs, 4 the venture.
namespace Slot {
inline constexpr int CompanyTotal = 5;
}  // namespace Slot

// The items of CompanyResults that the program reads by name. The file holds
// items 1 to 70 of the team's company; those marked "every company" are also
// read for each company of the industry. Money is in thousands of dollars.
enum class CompanyItem : int {
    Cash = 1,  // also the cash flow's ending cash
    AccountsReceivable = 2,
    ShortTermInvestment = 3,  // on the inflow side of the cash flow
    CurrentAssets = 5,
    BeginningCash = 6,
    OverdraftLoan = 7,
    NetFixedAssets = 8,
    AccountsPayable = 9,
    TotalLoanBalance = 10,
    AccountsPayableLastPeriod = 11,
    AccountsReceivableLastPeriod = 12,
    TotalBondBalance = 13,
    TotalLiabilities = 14,
    CommonStock = 15,
    StockPrice = 17,         // every company
    SharesOutstanding = 18,  // every company
    RetainedEarnings = 19,
    BondInterestExpense = 20,
    LoanPrincipalPayment = 21,
    LoanInterestExpense = 22,
    BondPrincipalPayment = 23,
    LoanInterestRateThisPeriod = 24,  // per period
    ProfitBeforeTaxes = 25,
    Taxes = 26,
    ProfitAfterTaxes = 27,  // every company
    DividendsPaid = 28,     // every company
    ProfitsRetained = 29,
    InterestIncome = 30,
    OtherExpenses = 31,
    SbuPurchase = 34,
    ReadWithSbuSale = 36,  // every company; stored only, nothing prints it
    SaleOfSbu = 37,        // every company
    SbuSaleProfitOrLoss = 38,
    ShortTermInvestmentBought = 46,
    VenturePurchase = 47,
    VentureHeld = 48,                 // the venture's number, every company
    LoanInterestRateNextPeriod = 65,  // per period
};

// The items of SbuResults(item, slot, company) that the program reads by name.
// The file holds items 1 to 50 of slots 1 to 5 of the team's company.
enum class SbuItem : int {
    UnitSales = 1,
    Sales = 2,  // in thousands of dollars; the company total of every company
    CostOfSales = 3,
    Depreciation = 4,
    BeginningCapacity = 5,  // in units, as are the capacities below
    EndingCapacity = 6,     // every company
    EstimatedLostSales = 7,
    EmployeeTurnoverPercent = 8,
    AccumulatedDepreciation = 10,
    BuildingsAndEquipment = 11,
    Salespersons = 13,
    ServicePersons = 14,
    SalesAndServiceExpense = 15,
    CapacityPurchased = 16,  // with an SBU or a venture
    HumanResourceDevelopment = 18,
    Overhead = 20,
    ProductInnovationIndex = 22,
    Profits = 24,
    NonDomesticSalesPercent1 = 40,  // of the first export area
    DefectiveGoodsPercent = 41,
    CurrencyExchangeCost1 = 42,
    ExportArea1OnRecord = 43,  // compared with the export area decision
    NonDomesticSalesPercent2 = 46,
    CurrencyExchangeCost2 = 47,
    ExportAreaChangeCost = 48,  // opening or changing export areas
    PlantLocation = 49,         // of SBU 1
};

// The items of Parameters that the program reads by name.
enum class Parameter : int {
    PrimeRate = 3,  // per period
};
