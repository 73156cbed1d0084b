// Opens the History and Standings window of company 3 in industry B on a team
// folder, as the menu opens it after the decision file was read:
//   bench_history_window FOLDER [--exit-after-first-paint]
#include <QApplication>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <memory>

#include "app/ui/FirstPaintExit.h"
#include "app/ui/ScreenRegistry.h"
#include "base/GlobalVariables.h"
#include "base/TeamFiles.h"
#include "base/ui/AppContext.h"
#include "base/ui/Appearance.h"
#include "base/ui/QtDialogs.h"
#include "base/ui/Screens.h"
#include "decisions/DecisionFile.h"
#include "printing/ui/SystemPrinterDestination.h"

int main(int argc, char** argv) {
    const bool exitAfterFirstPaint =
        argc == 3 && std::strcmp(argv[2], "--exit-after-first-paint") == 0;
    if (argc != 2 && !exitAfterFirstPaint) {
        std::fprintf(stderr, "usage: bench_history_window FOLDER [--exit-after-first-paint]\n");
        return 2;
    }
    QApplication app(argc, argv);
    ApplyAppearance(app);
    auto globals = std::make_unique<GlobalVariables>();
    SessionState& session = globals->Session;
    session.FileLocation = QDir(QString::fromLocal8Bit(argv[1])).absolutePath() + '/';
    session.Industry = QStringLiteral("B");
    session.Period = 3;
    session.CompanyNo = 3;
    if (TeamFileExists(DecisionFile(session))) {
        ReadDecisionFile(*globals, session.CompanyNo);
    }
    QtDialogs dialogs;
    SystemPrinterDestination printer;
    Screens screens;
    AppContext context{*globals, dialogs, screens, printer, SystemFixedLocations()};
    RegisterScreens(screens, context);
    QWidget* window = screens.Show(ScreenId::History);
    if (exitAfterFirstPaint) {
        new FirstPaintExit(window);  // owned by the window
    }
    return app.exec();
}
