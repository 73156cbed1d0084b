// Opens the History and Standings window of company 3 in industry B on a team
// folder, as the menu opens it after the decision file was read:
//   bench_history_window FOLDER                            to look at it
//   bench_history_window FOLDER --exit-after-first-paint   the whole process
//   bench_history_window FOLDER --time-opening             from the title
//       screen's first paint, opens the window as the menu does and prints the
//       milliseconds from there to the window's first paint
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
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

namespace {

// Runs then once, after the window's first paint has reached the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QObject* window, std::function<void()> then)
        : QObject(window), then_(std::move(then)) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, then_);
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

int main(int argc, char** argv) {
    const char* mode = argc == 3 ? argv[2] : "";
    const bool exitAfterFirstPaint = std::strcmp(mode, "--exit-after-first-paint") == 0;
    const bool timeOpening = std::strcmp(mode, "--time-opening") == 0;
    if (argc != 2 && !exitAfterFirstPaint && !timeOpening) {
        std::fprintf(stderr,
                     "usage: bench_history_window FOLDER "
                     "[--exit-after-first-paint | --time-opening]\n");
        return 2;
    }
    QApplication app(argc, argv);
    ApplyAppearance(app);
    app.setQuitOnLastWindowClosed(false);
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

    if (!timeOpening) {
        QWidget* window = screens.Show(ScreenId::History);
        if (exitAfterFirstPaint) {
            new FirstPaintExit(window);  // owned by the window
        }
        return app.exec();
    }
    QElapsedTimer opening;
    new AfterFirstPaint(screens.Show(ScreenId::Title), [&] {
        opening.start();
        new AfterFirstPaint(screens.Show(ScreenId::History), [&] {
            std::printf("%.3f\n", opening.nsecsElapsed() / 1e6);
            QCoreApplication::exit(0);
        });
    });
    return app.exec();
}
