#pragma once

#include <QString>
#include <QTemporaryDir>

// A folder on a file system of its own, for faults that only a real device
// shows: a tiny tmpfs that fills up, or a folder mounted read-only. Mounting
// needs root (CI runs as root) and Linux, and happens only in the test's own
// mount namespace (platform/PrivateMounts.h), so that no mount outlives the
// test, even one that crashes; IsMounted() says whether it worked, and Why()
// why not.
class MountedFolder {
public:
    // A tmpfs of sizeBytes.
    static MountedFolder Tmpfs(int sizeBytes);
    // A read-only view of a folder holding files: the files are written first,
    // then the folder is mounted read-only over itself.
    static MountedFolder ReadOnly(const QList<QPair<QString, QByteArray>>& files);

    MountedFolder(MountedFolder&& other) noexcept;
    MountedFolder& operator=(MountedFolder&&) = delete;
    ~MountedFolder();

    bool IsMounted() const { return usable_; }
    const QString& Why() const { return why_; }
    // The folder with a closing "/".
    QString Location() const { return folder_.path() + QLatin1Char('/'); }
    QString PathOf(const QString& name) const { return Location() + name; }
    // Fills the file system up to its last byte with a file named filler.
    bool Fill();

private:
    MountedFolder() = default;
    bool Run(const QStringList& arguments);

    QTemporaryDir folder_;
    bool mounted_ = false;  // to unmount
    bool usable_ = false;   // mounted as asked
    QString why_;
};
