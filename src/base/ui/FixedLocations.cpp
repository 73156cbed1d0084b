/*
 * Builds the fixed locations, the location hints and the drive list for the system the program is
 * built for. The Windows branch uses fixed drive letters and asks Qt for every drive letter. The
 * other branch derives its folders from the home folder and the mounted volumes. ShownDrive
 * formats each drive's text in both branches, while RemovableFolder exists only outside Windows.
 */
#include "base/ui/FixedLocations.h"

#include <QDir>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>
#include <map>

#include "base/SessionState.h"
#include "base/ui/ScreenLayout.h"

namespace {

// Adds the volume name in brackets after the root: root "/media/usb" with name "STICK" gives
// "/media/usb  [STICK]", and an empty name shows the root alone.
QString ShownDrive(const QString& root, const QString& name) {
    return name.isEmpty() ? root : QStringLiteral("%1  [%2]").arg(root, name);
}

#ifndef Q_OS_WIN
// Desktops mount USB sticks and other removable media below these folders.
QString RemovableFolder() {
    QStringList mounted;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        if (root.startsWith(QStringLiteral("/media/")) ||
            root.startsWith(QStringLiteral("/run/media/"))) {
            mounted.append(root);
        }
    }
    // The alphabetically smallest root is taken, so the choice does not depend on the order the
    // volumes are listed in: "/media/..." comes before "/run/media/...".
    if (!mounted.isEmpty()) {
        return FileLocationOf(*std::min_element(mounted.begin(), mounted.end()));
    }
    // With nothing mounted there, the last part of the home folder names the folder, so
    // /home/student gives /media/student/.
    return QStringLiteral("/media/") + QDir::home().dirName() + QLatin1Char('/');
}
#endif

}  // namespace

#ifdef Q_OS_WIN

FixedLocations SystemFixedLocations() {
    return FixedLocations{QStringLiteral("C:\\BravStudentHistory\\"), QStringLiteral("A:\\"),
                          QStringLiteral("K:\\")};
}

QString LocationListHint() {
    return QStringLiteral(" Enter your file location: A:   ") +
           UnbrokenPath(QStringLiteral("C:/BravStudentHistory")) +
           QStringLiteral(" or Browse for it>");
}

QString MenuLocationAdvice() {
    return QStringLiteral(
               "If you get an Error 52, 53, or \"File not found,\" check your file location on "
               "the \"Configuration\" screen. Are your files in A: or ") +
           UnbrokenPath(QStringLiteral("C:/BravStudentHistory?"));
}

// Every drive letter, an empty floppy or card reader too: choosing one that
// holds no medium says so.
QList<Drive> MachineDrives() {
    QList<Drive> drives;
    for (const QFileInfo& drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        // A drive with no medium is not ready and gets no name, so it shows as its root alone, for
        // example "A:\".
        const QStorageInfo volume(root);
        drives.append({root, ShownDrive(QDir::toNativeSeparators(root),
                                        volume.isReady() ? volume.name() : QString())});
    }
    return drives;
}

#else

FixedLocations SystemFixedLocations() {
    return FixedLocations{FileLocationOf(QDir::homePath()) + QStringLiteral("BravStudentHistory/"),
                          RemovableFolder(), QStringLiteral("/mnt/")};
}

QString LocationListHint() {
    return QStringLiteral(" Enter your file location: /media   ") +
           UnbrokenPath(QStringLiteral("~/BravStudentHistory")) +
           QStringLiteral(" or Browse for it>");
}

QString MenuLocationAdvice() {
    return QStringLiteral(
        "If you get an Error 52, 53, or \"File not found,\" check your file location on the "
        "\"Configuration\" screen. Are your files in /media, /mnt or ~/BravStudentHistory?");
}

QList<Drive> MachineDrives() {
    // The map sorts by root and drops duplicates: emplace keeps the first entry when a root is
    // mounted twice.
    std::map<QString, QString> drives;  // root path -> shown text, sorted by root
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid()) {
            drives.emplace(volume.rootPath(), ShownDrive(volume.rootPath(), volume.name()));
        }
    }
    QList<Drive> sorted;
    for (const auto& [root, shown] : drives) {
        sorted.append({root, shown});
    }
    return sorted;
}

#endif
