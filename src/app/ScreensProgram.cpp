#include "app/ScreensProgram.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "app/CommandLine.h"

int ExecScreensProgram(char** argv) {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        std::fprintf(stderr, "brav4student: cannot find its own folder to start %s: %s\n",
                     kScreensProgramName, error.message().c_str());
        return kExitFailure;
    }
    const std::string screens = (self.parent_path() / kScreensProgramName).string();
    // argv[0] stays, so the screens keep this program's name.
    execv(screens.c_str(), argv);
    std::fprintf(stderr, "brav4student: cannot start the screens program %s: %s\n", screens.c_str(),
                 std::strerror(errno));
    return kExitFailure;
}
