#include "support/platform/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

bool privateMounts = false;

}  // namespace

void MakeMountsPrivate() {
    // A new namespace shares its mounts' events with the old one unless its
    // mounts are made private too.
    privateMounts = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                    ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool MountsArePrivate() {
    return privateMounts;
}
