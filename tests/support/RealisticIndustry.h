#pragma once

#include <QString>

#include <cstdint>
#include <memory>

struct GlobalVariables;

// A twelve-company industry B in period 3 as the instructor's program would
// return it to company 3: plausible values in every cell that the report
// prints, different for each company and SBU. Write it with ResultsFileWriter.
std::unique_ptr<GlobalVariables> RealisticIndustry();

// The same industry in another period: sales, profit, dividends and stock
// price move from period to period, each company on a course of its own, and
// period 3 is RealisticIndustry itself.
std::unique_ptr<GlobalVariables> RealisticIndustryInPeriod(std::int16_t period);

inline constexpr std::int16_t kRealisticCompany = 3;

// The same industry with every notice that lengthens company 3's report: a
// company name of 39 characters (the page-1 heading takes two lines), the
// overdraft sentence, the three reminders of the news section (export area,
// dividend, debt) and the incident message of the most lines, the widest of
// those, as the response to this period's incident.
std::unique_ptr<GlobalVariables> RealisticIndustryWithEveryNotice();

inline const QString kLongestCompanyName =
    QStringLiteral("Gamma Industries International Holdings");
