#pragma once

#include <cstdint>

struct GlobalVariables;
class ReportPrinter;

// The period report's sections in their printed order. Each starts at column 1
// of a fresh line and leaves the position at column 1 of a fresh line; company
// is the report company. Sections that substitute cells of the results record
// (the zero share count, the zero equity cells) take the record writable.

// Page 1.
void PrintPageOneHeading(ReportPrinter& printer, const GlobalVariables& globals,
                         std::int16_t company);
void PrintOperationsManagementData(ReportPrinter& printer, const GlobalVariables& globals,
                                   std::int16_t company);
void PrintIncomeStatement(ReportPrinter& printer, const GlobalVariables& globals,
                          std::int16_t company);  // ends the page

// Page 2.
void PrintBalanceSheet(ReportPrinter& printer, const GlobalVariables& globals,
                       std::int16_t company);
void PrintCashFlowAnalysis(ReportPrinter& printer, const GlobalVariables& globals,
                           std::int16_t company);
void PrintFinancialAndOtherData(ReportPrinter& printer, GlobalVariables& globals,
                                std::int16_t company);  // ends the page

// Page 3.
void PrintMarketResearchStudies(ReportPrinter& printer, GlobalVariables& globals,
                                std::int16_t company);  // prints the 10-K when ordered
void PrintIndustry10K(ReportPrinter& printer, GlobalVariables& globals, std::int16_t company);
void PrintIndustryInformation(ReportPrinter& printer, const GlobalVariables& globals,
                              std::int16_t company);
void PrintNewsAndIncidentResponses(ReportPrinter& printer, GlobalVariables& globals,
                                   std::int16_t company);  // ends the page
