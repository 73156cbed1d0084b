#pragma once

#include <QString>

#include <cstdint>

class Dialogs;
class Navigator;

// Shows the one message box for a failure number and waits for the answer;
// for 53 (file not found) the menu is hidden and the configuration screen shown.
void ReportErrorHandler(Dialogs& dialogs, Navigator& navigator, std::int16_t number,
                        const QString& description);
