#include <windows.h>

#include <shellapi.h>

#include <array>

#include "base/platform/Platform.h"
#include "base/platform/windows/WideNames.h"

namespace {

// The same standard handle for the started program, which it can inherit.
OwnedHandle InheritableCopy(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    HANDLE copy = nullptr;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE ||
        !DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE,
                         DUPLICATE_SAME_ACCESS)) {
        return OwnedHandle();
    }
    return OwnedHandle(copy);
}

}  // namespace

// Without this Windows asks, in a box of its own, for a disk to be put into
// an empty drive, and the program waits for the answer.
void ReportFileFaultsAsFailures() {
    SetErrorMode(GetErrorMode() | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
}

QStringList ProgramArgumentsOf(int, char**) {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    QStringList arguments;
    for (int at = 1; at < count; ++at) {
        arguments << QString::fromWCharArray(words[at]);
    }
    LocalFree(words);
    return arguments;
}

QString ProgramFileName(const QString& name) {
    return name + QStringLiteral(".exe");
}

QString OwnProgramPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD size =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (size == 0) {
            return QString();
        }
        if (size < path.size()) {
            path.resize(size);
            return QDir::fromNativeSeparators(QString::fromStdWString(path));
        }
        path.resize(path.size() * 2);
    }
}

// Windows cannot put one program in the place of another: the program is
// started with this one's command line, so that it sees the same arguments
// and name, and with its standard handles, and this one waits for it.
std::optional<int> RunInstead(const QString& path, char**) {
    std::array<OwnedHandle, 3> standard{InheritableCopy(STD_INPUT_HANDLE),
                                        InheritableCopy(STD_OUTPUT_HANDLE),
                                        InheritableCopy(STD_ERROR_HANDLE)};
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = standard[0].Get();
    startup.hStdOutput = standard[1].Get();
    startup.hStdError = standard[2].Get();
    std::wstring commandLine = GetCommandLineW();
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(WideName(path).c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                        nullptr, nullptr, &startup, &started)) {
        return std::nullopt;
    }
    const OwnedHandle process(started.hProcess);
    CloseHandle(started.hThread);
    for (OwnedHandle& handle : standard) {
        handle.Close();
    }
    DWORD status = 1;
    WaitForSingleObject(process.Get(), INFINITE);
    GetExitCodeProcess(process.Get(), &status);
    return static_cast<int>(status);
}
