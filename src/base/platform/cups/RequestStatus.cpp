#include "base/platform/PrintSystem.h"

#include <dlfcn.h>

namespace {

// IPP status codes from 0x0400 on are errors of the request or the server.
constexpr int kFirstIppError = 0x0400;

using LastErrorFunction = int (*)();
using LastErrorStringFunction = const char* (*)();

}  // namespace

// Qt's print engine hands a finished job to CUPS and drops the answer. The
// CUPS library keeps the status of the last request made by this thread.
std::optional<QString> LastPrintJobRefusal() {
    // Only the copy that Qt's print support loaded knows the last request.
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) {
        return std::nullopt;
    }
    const auto lastError = reinterpret_cast<LastErrorFunction>(dlsym(library, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorStringFunction>(dlsym(library, "cupsLastErrorString"));
    std::optional<QString> refusal;
    if (lastError != nullptr && lastError() >= kFirstIppError) {
        const char* message = lastErrorString != nullptr ? lastErrorString() : nullptr;
        refusal = message != nullptr ? QString::fromLocal8Bit(message)
                                     : QStringLiteral("the print system refused the job");
    }
    dlclose(library);
    return refusal;
}
