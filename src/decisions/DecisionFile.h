#pragma once

#include <QByteArray>
#include <QIODevice>

#include <cstdint>

struct GlobalVariables;

// The 77 lines of the decision file for company, from the session and the record.
QByteArray DecisionFileBytes(const GlobalVariables& globals, std::int16_t company);

// Writes DecisionFile for company, replacing any earlier file only when the
// new one is complete.
void WriteDecisionFile(GlobalVariables& globals, std::int16_t company);

// Reads DecisionFile built with company; company takes the number stored in
// the file. A failure ends the reading with what was read kept.
void ReadDecisionFile(GlobalVariables& globals, std::int16_t& company);

// The reading itself, from an open device; path names it in failures.
void ReadDecisionItems(GlobalVariables& globals, std::int16_t& company, QIODevice& device,
                       const QString& path);

// No incident response and a market research budget of 31 for every company
// of the industry (none while CompanyCount is 0).
void SetPeriodOneDefaults(GlobalVariables& globals);
