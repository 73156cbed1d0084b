#pragma once

#include <cstdint>
#include <memory>

struct GlobalVariables;

// A twelve-company industry B in period 3 as the instructor's program would
// return it to company 3: plausible values in every cell that the report
// prints, different for each company and SBU. Write it with ResultsFileWriter.
std::unique_ptr<GlobalVariables> RealisticIndustry();

inline constexpr std::int16_t kRealisticCompany = 3;
