#pragma once

#include <QString>

#include <cstdint>

#include "base/Dialogs.h"

// Where a failure came from. The notices for 52 and 62 speak of the results
// file that the instructor's program writes; a failure of reading the team's
// decision file shows its own number and description instead.
enum class FailureSource { ResultsOrPrinter, DecisionFile };

// The message box that ReportErrorHandler shows for a failure number.
MessageBox ErrorMessageFor(std::int16_t number, const QString& description,
                           FailureSource source = FailureSource::ResultsOrPrinter);

inline const QString kLineBreak = QStringLiteral("\r\n");
