#pragma once

#include <QList>
#include <QString>

// Where a team's files may lie on this system, chosen when the program is
// built: on Windows the drive letters and the folder on C:, elsewhere their
// counterparts.

// The fixed entries of the configuration screen's location list, each a folder
// path ending with the path separator: the team's history folder, the
// removable medium and the shared folder.
struct FixedLocations {
    QString historyFolder;
    QString removableFolder;
    QString sharedFolder;
};

// On Windows C:\BravStudentHistory\, A:\ and K:\. Elsewhere the history
// folder is BravStudentHistory in the user's home folder; the removable medium
// is the first volume mounted under /media or /run/media (the user's own mount
// folder when none is); the shared folder is /mnt/.
FixedLocations SystemFixedLocations();

// The configuration screen's hint beside the location list and the menu's
// advice on errors 52 and 53, which name the places of the list.
QString LocationListHint();
QString MenuLocationAdvice();

// A drive of the browse screen's drive list: its root folder as Qt writes it
// ("C:/", "/media/usb") and the text shown for it.
struct Drive {
    QString root;
    QString shown;
};

// The machine's drives, sorted by root: on Windows every drive letter, with
// or without a medium; elsewhere the mounted volumes.
QList<Drive> MachineDrives();
