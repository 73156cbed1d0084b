/*
 * Both entry points end in ReportErrorHandler, which shows the message built from number,
 * description and source; for file not found it then moves from the main menu to the configuration
 * screen.
 */
#include "base/ReportErrorHandler.h"

#include "base/Dialogs.h"
#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "base/Navigator.h"

void ReportErrorHandler(Dialogs& dialogs, Navigator& navigator, std::int16_t number,
                        const QString& description, FailureSource source) {
    dialogs.ShowMessage(ErrorMessageFor(number, description, source));
    if (number == FailureNumber::FileNotFound) {
        navigator.HideMainMenu();
        navigator.ShowConfigFiles();
    }
}

void ReportFailure(Dialogs& dialogs, Navigator& navigator, const Failure& failure,
                   FailureSource source) {
    ReportErrorHandler(dialogs, navigator, failure.Number(), failure.Description(), source);
}
