#include "app/ui/PlatformStart.h"

#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"

namespace {

// Windows' own platform needs no display and draws with the system's fonts;
// Qt's offscreen platform has no fonts there.
#ifdef Q_OS_WIN
constexpr char kDrawingPlatform[] = "windows";
#else
constexpr char kDrawingPlatform[] = "offscreen";
#endif

// What is written when Qt's start fails; set only while an application starts.
QByteArray startFailureMessage;
QtMessageHandler handlerBefore = nullptr;

void ExitOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg) {
        if (handlerBefore != nullptr) {
            handlerBefore(type, context, message);
        }
        return;
    }
    std::fputs(startFailureMessage.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(kExitFailure);
}

QString EnvironmentText(const char* name) {
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QStringLiteral("%1 is not set").arg(QLatin1String(name))
                           : QStringLiteral("%1 is \"%2\"").arg(QLatin1String(name), value);
}

template <typename Application, typename... Arguments>
std::unique_ptr<Application> StartGuarded(const QString& failure, Arguments&... arguments) {
    startFailureMessage = QStringLiteral("brav4student: %1\n").arg(failure).toLocal8Bit();
    handlerBefore = qInstallMessageHandler(ExitOnFatalMessage);
    auto application = std::make_unique<Application>(arguments...);
    qInstallMessageHandler(handlerBefore);
    return application;
}

}  // namespace

std::unique_ptr<ScreenApplication> StartScreensApplication(int& argc, char** argv) {
    return StartGuarded<ScreenApplication>(
        QStringLiteral("the screens need a display, and none could be opened (%1, %2). Start "
                       "the program on a desktop, or under xvfb-run.")
            .arg(EnvironmentText("QT_QPA_PLATFORM"), EnvironmentText("DISPLAY")),
        argc, argv);
}

std::unique_ptr<QGuiApplication> StartDrawingApplication(char** argv) {
    // Qt keeps a reference to the count for the application's life.
    static int programNameOnly = 1;
    qputenv("QT_QPA_PLATFORM", kDrawingPlatform);
    return StartGuarded<QGuiApplication>(
        QStringLiteral("cannot draw the printout: Qt's %1 platform could not be started.")
            .arg(QLatin1String(kDrawingPlatform)),
        programNameOnly, argv);
}
