#pragma once

#include <QIODevice>
#include <QString>

#include <cstdint>

struct GlobalVariables;

// Reads the results file at path into the results record for the team's
// company, replacing Industry, Period, CompanyCount and IncidentLetters of the
// session and the decision cells that the file carries. A failure ends the
// reading at the failing field with what was read kept; the file is closed
// whatever happens. Nothing after the incident letters is read.
void ReadResultsFile(GlobalVariables& globals, const QString& path, std::int16_t company);

// The reading itself, from an open device; path names it in failures.
void ReadResultsItems(GlobalVariables& globals, std::int16_t company, QIODevice& device,
                      const QString& path);
