/*
 * Both entry points fork, run a set-up step in the child and then the work, and pass the work's
 * result back as the child's exit status. The parent waits for the child and turns a crash or a
 * failed set-up into -1.
 */
#include "support/platform/Unprivileged.h"

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>

namespace {

constexpr uid_t kNobody = 65534;
// Exit status 255 means the set-up failed, so a work result of 255 also comes back as -1.
constexpr int kSetupFailed = 255;

int RunInChild(const std::function<bool()>& setUp, const std::function<int()>& work) {
    const pid_t child = ::fork();
    if (child < 0) {
        return -1;
    }
    if (child == 0) {
        int result = kSetupFailed;
        if (setUp()) {
            try {
                // Only the low eight bits survive as an exit status, so a result of 256 comes back
                // as 0.
                result = work() & 0xff;
            } catch (const std::exception&) {
                // An escaping exception exits with 254, which the parent cannot tell apart from a
                // returned 254.
                result = kSetupFailed - 1;
            }
        }
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) == kSetupFailed) {
        return -1;
    }
    return WEXITSTATUS(status);
}

}  // namespace

int RunAsUnprivilegedUser(const std::function<int()>& work) {
    return RunInChild(
        [] {
            if (::geteuid() != 0) {
                return true;
            }
            // Groups first, then the group id, then the user id: once the user id is nobody the
            // process may no longer change its groups or group id.
            return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
                   ::setresuid(kNobody, kNobody, kNobody) == 0;
        },
        work);
}

int RunWithFileSizeLimit(long limitBytes, const std::function<int()>& work) {
    return RunInChild(
        [limitBytes] {
            const rlimit limit{static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
            // child.
            return std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR &&
                   ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        work);
}
