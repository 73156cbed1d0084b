/*
 * Creates mounted test folders by running mount on a QTemporaryDir's path. On Linux, Run first
 * checks that the process runs as root inside a mount namespace of its own; on other systems Run
 * always fails and gives a reason. mounted_ records that something must be unmounted on
 * destruction, usable_ records that the mount came out as asked, and why_ keeps the reason a step
 * failed. The move constructor clears the source's mounted_, so only one object unmounts.
 */
#include "support/MountedFolder.h"

#include <QFile>
#include <QProcess>

#ifdef Q_OS_LINUX
#include "support/platform/PrivateMounts.h"
#include "support/platform/SpecialFiles.h"
#endif

bool MountedFolder::Run(const QStringList& arguments) {
#ifdef Q_OS_LINUX
    if (!RunsAsRoot()) {
        why_ = QStringLiteral("mounting needs root");
        return false;
    }
    if (!MountsArePrivate()) {
        why_ = QStringLiteral("no mount namespace of the test's own to mount in");
        return false;
    }
#else
    why_ = QStringLiteral("the tests mount in a mount namespace of their own, on Linux only");
    return false;
#endif
    QProcess process;
    process.start(QStringLiteral("mount"), arguments);
    // A mount that takes longer than ten seconds counts as refused, just like a nonzero exit code;
    // the reason then carries whatever mount wrote to standard error.
    if (!process.waitForFinished(10000) || process.exitCode() != 0) {
        why_ = QStringLiteral("mount refused: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
        return false;
    }
    return true;
}

MountedFolder MountedFolder::Tmpfs(int sizeBytes) {
    MountedFolder folder;
    // A tmpfs needs just one mount, so both flags take the same result.
    folder.mounted_ = folder.usable_ = folder.Run(
        {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
         QStringLiteral("size=%1").arg(sizeBytes), QStringLiteral("tmpfs"), folder.folder_.path()});
    return folder;
}

MountedFolder MountedFolder::ReadOnly(const QList<QPair<QString, QByteArray>>& files) {
    MountedFolder folder;
    for (const auto& [name, bytes] : files) {
        QFile file(folder.PathOf(name));
        // Files are written before any mount, while the folder can still be written to; a short
        // write stops here with nothing mounted.
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            folder.why_ = QStringLiteral("cannot write ") + name;
            return folder;
        }
    }
    const QString path = folder.folder_.path();
    // The bind mount makes the folder a mount point of its own, and only then can the remount make
    // it read-only. mounted_ is set once the bind succeeds, so the destructor unmounts it even if
    // the remount fails.
    if (!folder.Run({QStringLiteral("--bind"), path, path})) {
        return folder;
    }
    folder.mounted_ = true;
    folder.usable_ = folder.Run({QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), path});
    return folder;
}

MountedFolder::MountedFolder(MountedFolder&& other) noexcept
    : folder_(std::move(other.folder_)),
      mounted_(other.mounted_),
      usable_(other.usable_),
      why_(std::move(other.why_)) {
    other.mounted_ = false;
}

MountedFolder::~MountedFolder() {
    if (mounted_) {
        // -l detaches the mount even while files in it are still open.
        QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_.path()});
    }
}

bool MountedFolder::Fill() {
    QFile filler(PathOf(QStringLiteral("filler")));
    if (!filler.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray block(512, 'f');
    // Writes 512-byte blocks and flushes each one, so a full device shows up as a failed write
    // instead of sitting in a buffer. The byte-at-a-time loop below then takes whatever room is
    // left under one block. The result is true once the file opens, however much was written.
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    // Whatever a byte at a time still takes.
    while (filler.write("f", 1) == 1 && filler.flush()) {
    }
    return true;
}
