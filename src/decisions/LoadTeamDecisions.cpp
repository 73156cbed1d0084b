/*
 * Checks that the session's decision file exists and reads it for the session's company, so the
 * menu can correct or print the team's decisions. A Failure thrown while reading goes to
 * ReportFailure and the result is false.
 */
#include "decisions/LoadTeamDecisions.h"

#include "base/Dialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/ReportErrorHandler.h"
#include "base/TeamFiles.h"
#include "decisions/DecisionFile.h"

bool LoadTeamDecisions(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator) {
    const QString decisionFile = DecisionFile(globals.Session);
    if (!TeamFileExists(decisionFile)) {
        dialogs.ShowMessage(
            {QStringLiteral("Decision file ") + decisionFile + QStringLiteral(" does not exit !"),
             QStringLiteral("File does not exit"), MessageIcon::Error, MessageButtons::Ok});
        // Returns before any read, so globals keep whatever decisions they already held.
        return false;
    }
    try {
        ReadDecisionFile(globals, globals.Session.CompanyNo);
    } catch (const Failure& failure) {
        ReportFailure(dialogs, navigator, failure, FailureSource::DecisionFile);
        return false;
    }
    return true;
}
