#pragma once

#include <QString>

#include <cstdint>

// The error routine's message box for a failure as a command writes it on
// standard error: the title, then each line of the text.
QString CommandMessage(std::int16_t number, const QString& description);
