#pragma once

#include <QString>

// A folder as a file location: its path ending with "/". The root "/"
// already ends with it.
inline QString FolderLocationText(const QString& folderPath) {
    return folderPath.endsWith(QLatin1Char('/')) ? folderPath : folderPath + QLatin1Char('/');
}
