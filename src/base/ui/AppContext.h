#pragma once

#include "base/ui/FixedLocations.h"

struct GlobalVariables;
class Dialogs;
class PrintDestination;
class Screens;

// What every screen works with: the one shared module, the dialogs (the
// menu's dlgFileOpen among them), the screens, where menu printouts go and
// the fixed folders of the location list.
struct AppContext {
    GlobalVariables& globals;
    Dialogs& dialogs;
    Screens& screens;
    PrintDestination& printDestination;
    FixedLocations locations;
};
