#pragma once

#include <QString>

#include <cstdint>

#include "base/BoundedArray.h"
#include "base/Value.h"

// Everything that the period report prints, as the instructor's program
// returns it. Declared bounds start at 0 and leave spare room; use starts at 1.
struct ResultsRecord {
    BoundedArray<double, 81, 13> CompanyResults;            // (item, company)
    BoundedArray<double, 61, 6, 13> SbuResults;             // (item, slot, company)
    BoundedArray<double, 81> Parameters;                    // (item)
    BoundedArray<std::int16_t, 17, 8> EconomicIndices;      // (period, region)
    BoundedArray<QString, 5> NewsLines;                     // (line)
    BoundedArray<Value, 9> IndustryRatios;                  // (ratio 1..9, see Ratio below)
    BoundedArray<std::int16_t, 13> IndustrySalesPersons;    // (SBU type)
    BoundedArray<std::int16_t, 13> IndustryServicePersons;  // (SBU type)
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

// Slot indexes of the SBU arrays.
namespace Slot {
inline constexpr int Venture = 4;
inline constexpr int CompanyTotal = 5;
}  // namespace Slot
