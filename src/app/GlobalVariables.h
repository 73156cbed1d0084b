#pragma once

#include <cstdint>

#include "app/SessionState.h"
#include "decisions/DecisionRecord.h"
#include "results/ResultsRecord.h"

// The run's one shared module: made at start-up and passed by reference.
struct GlobalVariables {
    SessionState Session;
    DecisionRecord Decisions;
    ResultsRecord Results;

    // The period report's company and copies, kept after the run.
    std::int16_t ReportCompany = 0;
    std::int16_t ReportCopies = 0;
    std::int16_t FinishedCopies = 0;
};
