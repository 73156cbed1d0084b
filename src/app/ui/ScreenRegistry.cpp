#include "app/ui/ScreenRegistry.h"

#include "app/ui/AppContext.h"
#include "app/ui/Screens.h"

void RegisterScreens(Screens& screens, AppContext& context) {
    (void)screens;
    (void)context;
}
