#pragma once

#include <QString>
#include <QStringList>

// The incident of a period: character number period (1-based) of the incident
// letters, or the empty text when there is no such character.
QString IncidentLetterOf(const QString& incidentLetters, int period);

// The message lines that tell a team how its response to an incident turned
// out: none for a letter outside A to N, and none for a response of 0 to an
// incident that is answered with a whole number.
QStringList IncidentMessageLines(const QString& letter, double response);
