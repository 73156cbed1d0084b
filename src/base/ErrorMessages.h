#pragma once

#include <QString>

#include <cstdint>

#include "base/Dialogs.h"

// The message box that ReportErrorHandler shows for a failure number.
MessageBox ErrorMessageFor(std::int16_t number, const QString& description);

inline const QString kLineBreak = QStringLiteral("\r\n");
