/*
 * Compares files by the identity that IdentityOf gives, and refuses an output that is one of the
 * inputs.
 */
#include "base/SameFile.h"

#include <QDir>

#include "base/Failure.h"
#include "base/platform/Platform.h"

bool IsSameFile(const QString& first, const QString& second) {
    const std::optional<FileIdentity> identity = IdentityOf(first);
    // A first path with no identity gives false even when the second has none too, so two missing
    // files never count as the same.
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
