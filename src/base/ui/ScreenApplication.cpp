/*
 * Catches exceptions that escape Qt's event delivery. ReportCurrentException sorts each one by
 * type into a failure number and text. Report passes these to the error routine when dialogs and a
 * navigator are registered, and writes them to standard error otherwise. ReportFailuresTo and
 * ReportNowhere set and clear the two pointers that Report checks.
 */
#include "base/ui/ScreenApplication.h"

#include <cstdio>
#include <exception>
#include <new>

#include "base/Failure.h"
#include "base/ReportErrorHandler.h"

namespace {

void WriteToStandardError(std::int16_t number, const QString& description) {
    std::fprintf(stderr, "Error Number: %d\n%s\n", number, description.toLocal8Bit().constData());
}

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
    } catch (...) {
        // After reporting, notify returns false, so the event counts as unhandled and the loop
        // goes on.
        ReportCurrentException();
    }
    return false;
}

void ScreenApplication::ReportCurrentException() {
    // This is null when no application exists or it is not a ScreenApplication; the failure then
    // goes to standard error.
    auto* app = dynamic_cast<ScreenApplication*>(QCoreApplication::instance());
    const auto report = [app](std::int16_t number, const QString& description) {
        if (app == nullptr) {
            WriteToStandardError(number, description);
        } else {
            app->Report(number, description);
        }
    };
    try {
        // Rethrowing the exception in flight lets the clauses below sort it by type; this must be
        // called inside a catch handler, since a bare throw with none active ends the program.
        throw;
    } catch (const Failure& failure) {
        report(failure.Number(), failure.Description());
    } catch (const std::bad_alloc&) {
        // This is caught before std::exception, from which it derives.
        report(FailureNumber::OutOfMemory, QStringLiteral("Out of memory"));
    } catch (const std::exception& error) {
        report(FailureNumber::InternalError,
               QStringLiteral("Internal error: ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        report(FailureNumber::InternalError, QStringLiteral("Internal error"));
    }
}

void ScreenApplication::Report(std::int16_t number, const QString& description) {
    if (dialogs_ == nullptr || navigator_ == nullptr) {
        WriteToStandardError(number, description);
        return;
    }
    ReportErrorHandler(*dialogs_, *navigator_, number, description);
}
