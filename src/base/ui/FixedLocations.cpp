#include "base/ui/FixedLocations.h"

#include <QDir>
#include <QStorageInfo>
#include <QStringList>

#include <algorithm>

#include "base/SessionState.h"

namespace {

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
    if (!mounted.isEmpty()) {
        return FileLocationOf(*std::min_element(mounted.begin(), mounted.end()));
    }
    return QStringLiteral("/media/") + QDir::home().dirName() + QLatin1Char('/');
}

}  // namespace

FixedLocations SystemFixedLocations() {
    return FixedLocations{FileLocationOf(QDir::homePath()) + QStringLiteral("BravStudentHistory/"),
                          RemovableFolder(), QStringLiteral("/mnt/")};
}
