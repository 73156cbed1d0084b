#pragma once

#include <QString>

#include <optional>

#include "base/BoundedArray.h"
#include "base/DecisionRecord.h"
#include "base/Dialogs.h"

struct SessionState;

// The team's decisions of the period before the session's, as its decision
// file holds them, by record index.
struct LastPeriodDecisions {
    BoundedArray<double, Corp::Count> corp;
    BoundedArray<double, Sbu::Count, Sbu::ScreenSlots> sbu;
    QString companyName;
};

// The decision file of the period before the session's: Team3.B1 for company 3
// of industry B in period 2. Periods 2 to 12 have one.
QString LastPeriodDecisionFile(const SessionState& session);

// Reads LastPeriodDecisionFile into a record of its own, so that the session
// and the run's decision record stay as they are. The cells are those of the
// company that the file names. Raises the reading's failures.
LastPeriodDecisions ReadLastPeriodDecisions(const SessionState& session);

// ReadLastPeriodDecisions, or none in period 1 and when the file is missing or
// cannot be read: for showing last period beside the boxes, which then show
// nothing of it.
std::optional<LastPeriodDecisions> LastPeriodDecisionsIfReadable(const SessionState& session);

// The message box that names the file looked for when there is none.
MessageBox LastPeriodFileMissing(const SessionState& session);
