/*
 * Finds and reads the previous period's decision file for the session's company into a separate
 * GlobalVariables. It copies out the corporate cells, the SBU cells and the name. A variant gives
 * nothing when there is no earlier period or when reading fails.
 */
#include "decisions/LastPeriodDecisions.h"

#include <QDir>

#include <memory>

#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"

QString LastPeriodDecisionFile(const SessionState& session) {
    // The session is copied and its period stepped back by one, so the caller's session is left
    // unchanged; period 5 looks for period 4's file.
    SessionState before = session;
    --before.Period;
    return DecisionFile(before);
}

LastPeriodDecisions ReadLastPeriodDecisions(const SessionState& session) {
    auto read = std::make_unique<GlobalVariables>();
    read->Session = session;
    --read->Session.Period;
    // ReadDecisionFile may replace company with the number stored in the file, and the cells below
    // are then taken for that company.
    std::int16_t company = session.CompanyNo;
    ReadDecisionFile(*read, company);

    LastPeriodDecisions last;
    const DecisionRecord& record = read->Decisions;
    for (int i = 1; i <= Corp::Count; ++i) {
        last.corp(i) = record.CorpDecisions(i, company);
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k <= Sbu::Count; ++k) {
            last.sbu(k, s) = record.SbuDecisions(k, s, company);
        }
    }
    last.companyName = record.CompanyNames(company);
    return last;
}

std::optional<LastPeriodDecisions> LastPeriodDecisionsIfReadable(const SessionState& session) {
    // Period 1 and anything lower have no earlier file, so nothing is read.
    if (session.Period <= 1) {
        return std::nullopt;
    }
    try {
        return ReadLastPeriodDecisions(session);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

MessageBox LastPeriodFileMissing(const SessionState& session) {
    return {QStringLiteral("Last period's decision file ") +
                QDir::toNativeSeparators(LastPeriodDecisionFile(session)) +
                QStringLiteral(" was not found."),
            QStringLiteral("Last Period's Decisions"), MessageIcon::Error, MessageButtons::Ok};
}
