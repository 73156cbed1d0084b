#include "app/ScreensProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"

namespace {

// Beside this program in the build; in a folder of its own when installed.
std::filesystem::path ScreensProgramPath(const std::filesystem::path& folder) {
    const std::filesystem::path beside = folder / kScreensProgramName;
    const std::filesystem::path installed = folder / BRAV_SCREENS_FROM_BIN / kScreensProgramName;
    if (access(beside.c_str(), X_OK) != 0 && access(installed.c_str(), X_OK) == 0) {
        return installed.lexically_normal();
    }
    return beside;
}

}  // namespace

int ExecScreensProgram(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "brav4student: cannot find its own folder to start %s: %s\n",
                     kScreensProgramName, error.message().c_str());
        return kExitFailure;
    }
    const std::string screens = ScreensProgramPath(self.parent_path()).string();
    // argv[0] stays, so the screens keep this program's name.
    execv(screens.c_str(), argv);
    std::fprintf(stderr, "brav4student: cannot start the screens program %s: %s\n", screens.c_str(),
                 std::strerror(errno));
    return kExitFailure;
}
