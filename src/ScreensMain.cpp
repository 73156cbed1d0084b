/*
 * Runs a command when the arguments name one and returns its status; otherwise it starts the
 * screens. It builds the application, the shared globals, the dialogs, a print destination and the
 * screen registry, then shows the title screen and runs the event loop. While the loop runs,
 * failures are reported through the dialogs and screens.
 */
#include <cstring>
#include <memory>

#include "app/ui/ScreensCommandLine.h"
#include "app/ui/DesktopIdentity.h"
#include "app/ui/FirstPaintExit.h"
#include "app/ui/PlatformStart.h"
#include "app/ui/ScreenRegistry.h"
#include "base/GlobalVariables.h"
#include "base/platform/Platform.h"
#include "base/ui/AppContext.h"
#include "base/ui/Appearance.h"
#include "base/ui/QtDialogs.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/Screens.h"
#include "printing/ui/PrinterOrScreenDestination.h"

int main(int argc, char** argv) {
    ReportFileFaultsAsFailures();
    if (const std::optional<int> status = RunScreensProgramCommand(argc, argv)) {
        return *status;
    }
    const bool exitAfterFirstPaint =
        argc == 2 && std::strcmp(argv[1], kExitAfterFirstPaintOption) == 0;
    const std::unique_ptr<ScreenApplication> app = StartScreensApplication(argc, argv);
    SetDesktopIdentity(*app);
    ApplyAppearance(*app);
    // Only Exit ends the program; the screens refuse to close.
    app->setQuitOnLastWindowClosed(false);

    auto globals = std::make_unique<GlobalVariables>();
    QtDialogs dialogs;
    PrinterOrScreenDestination printer(dialogs,
                                       [&globals] { return globals->Session.FileLocation; });
    Screens screens;
    AppContext context{*globals, dialogs, screens, printer, SystemFixedLocations()};
    RegisterScreens(screens, context);
    app->ReportFailuresTo(dialogs, screens);

    QWidget* title = screens.Show(ScreenId::Title);
    if (exitAfterFirstPaint && title != nullptr) {
        new FirstPaintExit(title);  // owned by the title screen
    }
    const int status = app->exec();
    // Reporting is detached before the dialogs and screens, which were declared after the
    // application, are destroyed at the end of main.
    app->ReportNowhere();
    return status;
}
