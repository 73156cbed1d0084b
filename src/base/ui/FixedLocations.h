#pragma once

#include <QString>

// The fixed entries of the configuration screen's location list, each a folder
// path ending with "/": the team's history folder in the home folder, the
// removable medium and the shared folder.
struct FixedLocations {
    QString historyFolder;
    QString removableFolder;
    QString sharedFolder;
};

// The history folder is BravStudentHistory in the user's home folder; the
// removable medium is the first volume mounted under /media or /run/media (the
// user's own mount folder when none is); the shared folder is /mnt/.
FixedLocations SystemFixedLocations();
