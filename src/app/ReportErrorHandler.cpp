/*
 * Shows the message for a failure number; for a file not found, it also hides the main menu and
 * opens the file configuration screen.
 */
#include "app/ReportErrorHandler.h"

#include "app/Dialogs.h"
#include "app/ErrorMessages.h"
#include "app/Failure.h"
#include "app/Navigator.h"

void ReportErrorHandler(Dialogs& dialogs, Navigator& navigator, std::int16_t number,
                        const QString& description) {
    dialogs.ShowMessage(ErrorMessageFor(number, description));
    if (number == FailureNumber::FileNotFound) {
        navigator.HideMainMenu();
        navigator.ShowConfigFiles();
    }
}
