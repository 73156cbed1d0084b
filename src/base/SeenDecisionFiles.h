#pragma once

#include <QDateTime>
#include <QString>

#include <map>
#include <optional>

#include "base/FileStamp.h"

// What the run has seen of the team's decision files, so that Save never
// replaces unasked a file that a teammate saved from another session.
struct SeenDecisionFiles {
    // Each file as the run last read or wrote it, by its path.
    std::map<QString, FileStamp> lastSeen;
    // The file that the run last saved, and when.
    QString lastSaved;
    QDateTime lastSavedAt;
};
