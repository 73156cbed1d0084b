#pragma once

#include <memory>

#include "base/GlobalVariables.h"

// A team's decisions with values of every width: company 3 of industry B in
// period 2, a nine-digit bank loan, negative and fractional SBU values.
std::unique_ptr<GlobalVariables> SampleDecisions();
