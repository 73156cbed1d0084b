#pragma once

#include <QString>

#include <cstdint>

// The session settings that every screen, file routine and printout reads.
struct SessionState {
    QString Industry;
    std::int16_t Period = 0;
    std::int16_t CompanyNo = 0;
    QString FileLocation;  // ends with the path separator
    std::int16_t CompanyCount = 0;
    bool CorrectingDecisions = false;
    bool BrowseForDecisions = false;
    QString IncidentLetters;
    std::int16_t MaxIncidentResponse = 0;
};

inline const QString kPeriodOneIncidentLetters = QStringLiteral("ABCDEFGHIJKLMN");

// A folder path as a file location: in the system's own separators, ending
// with one ("/" on Linux, "\" on Windows; a root such as "/" or "C:\" already
// does).
QString FileLocationOf(const QString& folderPath);

// The main menu's load step, run when the menu loads and when a command starts
// its session as the menu would: period 1 gets its incident letters, and the
// decision screens start out entering decisions, not correcting them.
void RunMainMenuLoadStep(SessionState& session);

// FileLocation + "Team" + company + "." + Industry + Period, for CompanyNo.
QString DecisionFile(const SessionState& session);
QString DecisionFile(const SessionState& session, std::int16_t company);

// FileLocation + "Data" + CompanyNo + "." + Industry + Period.
QString ResultsFile(const SessionState& session);

// The printouts' names, without a folder: "Report" + company + "." + Industry
// + Period, and "Recap" the same way for CompanyNo.
QString ReportName(const SessionState& session, std::int16_t company);
QString RecapName(const SessionState& session);

// True for a letter that the configuration screen offers: A to Z without O.
// Nothing else may go into the session, whose letter names the team's files.
bool IsIndustryLetter(const QString& text);

// The periods and companies that the configuration screen offers, 1 to 12. A
// file that names another company is refused before it reaches the session.
inline constexpr std::int16_t kLastPeriod = 12;
inline constexpr std::int16_t kLastCompany = 12;
bool IsOfferedCompany(std::int16_t company);

// The instructor's program may run more periods than the screen offers: a
// results file's period reaches the session as far as the economic indices
// have room (16), and a decision file saved in such a period reads back.
inline constexpr std::int16_t kLastIndexPeriod = 16;
bool IsSessionPeriod(std::int16_t period);
