#include "base/ui/ScreenApplication.h"

#include <cstdio>
#include <exception>
#include <new>

#include "base/Failure.h"
#include "base/ReportErrorHandler.h"

namespace {

constexpr std::int16_t kOutOfMemory = 7;
constexpr std::int16_t kInternalError = 51;

}  // namespace

ScreenApplication::ScreenApplication(int& argc, char** argv) : QApplication(argc, argv) {}

void ScreenApplication::ReportFailuresTo(Dialogs& dialogs, Navigator& navigator) {
    dialogs_ = &dialogs;
    navigator_ = &navigator;
}

void ScreenApplication::ReportNowhere() {
    dialogs_ = nullptr;
    navigator_ = nullptr;
}

bool ScreenApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const Failure& failure) {
        Report(failure.Number(), failure.Description());
    } catch (const std::bad_alloc&) {
        Report(kOutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        Report(kInternalError,
               QStringLiteral("Internal error: ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        Report(kInternalError, QStringLiteral("Internal error"));
    }
    return false;
}

void ScreenApplication::Report(std::int16_t number, const QString& description) {
    if (dialogs_ == nullptr || navigator_ == nullptr) {
        std::fprintf(stderr, "Error Number: %d\n%s\n", number,
                     description.toLocal8Bit().constData());
        return;
    }
    ReportErrorHandler(*dialogs_, *navigator_, number, description);
}
