/*
 * Builds the team's file and printout names from the session's folder, industry letter, period and
 * company, and checks the letters, periods and companies a session may hold. Every name has one
 * shape, prefix, company, a point, industry and period, so only the prefix tells the files apart.
 */
#include "base/SessionState.h"

#include <QDir>

namespace {

QString TeamName(const SessionState& session, const char* prefix, std::int16_t company) {
    // For prefix "Team", company 3, industry "B" and period 2, this gives "Team3.B2".
    return QLatin1String(prefix) + QString::number(company) + QLatin1Char('.') + session.Industry +
           QString::number(session.Period);
}

QString TeamFileName(const SessionState& session, const char* prefix, std::int16_t company) {
    return session.FileLocation + TeamName(session, prefix, company);
}

}  // namespace

QString FileLocationOf(const QString& folderPath) {
    const QString folder = QDir::toNativeSeparators(folderPath);
    // A separator is added only when it is missing, so a root such as "/" never becomes "//".
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

void RunMainMenuLoadStep(SessionState& session) {
    if (session.Period == 1) {
        // Only period 1 resets the incident letters; later periods keep whatever the session
        // holds.
        session.IncidentLetters = kPeriodOneIncidentLetters;
    }
    session.CorrectingDecisions = false;
}

QString DecisionFile(const SessionState& session) {
    return DecisionFile(session, session.CompanyNo);
}

QString DecisionFile(const SessionState& session, std::int16_t company) {
    return TeamFileName(session, "Team", company);
}

QString ResultsFile(const SessionState& session) {
    return TeamFileName(session, "Data", session.CompanyNo);
}

QString ReportName(const SessionState& session, std::int16_t company) {
    return TeamName(session, "Report", company);
}

QString RecapName(const SessionState& session) {
    return TeamName(session, "Recap", session.CompanyNo);
}

bool IsIndustryLetter(const QString& text) {
    return text.size() == 1 && text[0] >= QLatin1Char('A') && text[0] <= QLatin1Char('Z') &&
           text[0] != QLatin1Char('O');
}

bool IsSessionPeriod(std::int16_t period) {
    return period >= 1 && period <= kLastIndexPeriod;
}

bool IsOfferedCompany(std::int16_t company) {
    return company >= 1 && company <= kLastCompany;
}
