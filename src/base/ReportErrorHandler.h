#pragma once

#include <QString>

#include <cstdint>

#include "base/ErrorMessages.h"

class Dialogs;
class Failure;
class Navigator;

// Shows the one message box for a failure number and waits for the answer;
// for 53 (file not found) the menu is hidden and the configuration screen shown.
void ReportErrorHandler(Dialogs& dialogs, Navigator& navigator, std::int16_t number,
                        const QString& description,
                        FailureSource source = FailureSource::ResultsOrPrinter);

// The error routine for a caught failure, with its own number and description:
// the one way that screens, commands and report runs report a failure.
void ReportFailure(Dialogs& dialogs, Navigator& navigator, const Failure& failure,
                   FailureSource source = FailureSource::ResultsOrPrinter);
