#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The entries of the incident list: an empty entry, then "A" to "N".
QStringList IncidentEntries();

// The largest response allowed for the incident entry; 0 for the empty entry,
// for incident A (whose response has no range) and for any other text.
std::int16_t IncidentMaximum(const QString& entry);

// Incident A leaves the response unchecked.
bool IncidentHasNoRange(const QString& entry);
