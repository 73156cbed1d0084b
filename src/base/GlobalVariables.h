#pragma once

#include <cstdint>

#include "base/DecisionRecord.h"
#include "base/ResultsRecord.h"
#include "base/SeenDecisionFiles.h"
#include "base/SessionState.h"

// The run's one shared module: made at start-up and passed by reference.
struct GlobalVariables {
    SessionState Session;
    DecisionRecord Decisions;
    ResultsRecord Results;
    SeenDecisionFiles DecisionFilesSeen;

    // The period report's company and copies, kept after the run.
    std::int16_t ReportCompany = 0;
    std::int16_t ReportCopies = 0;
    std::int16_t FinishedCopies = 0;
};
