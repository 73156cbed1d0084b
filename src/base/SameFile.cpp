#include "base/SameFile.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <optional>

#include "base/Failure.h"

namespace {

struct FileIdentity {
    dev_t device;
    ino_t inode;

    bool operator==(const FileIdentity&) const = default;
};

std::optional<FileIdentity> IdentityOf(const QString& path) {
    struct stat status {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

}  // namespace

bool IsSameFile(const QString& first, const QString& second) {
    const std::optional<FileIdentity> identity = IdentityOf(first);
    return identity && identity == IdentityOf(second);
}

void RefuseOutputOverInputs(const QString& output, const QStringList& inputs) {
    for (const QString& input : inputs) {
        if (IsSameFile(output, input)) {
            throw Failure(
                FailureNumber::PathFileAccessError,
                QStringLiteral("Path/File access error: the output %1 is the input "
                               "file %2")
                    .arg(QDir::toNativeSeparators(output), QDir::toNativeSeparators(input)));
        }
    }
}
