#pragma once

#include <QApplication>
#include <QGuiApplication>

#include <memory>

#include "base/ui/ScreenApplication.h"

// Qt ends the process with abort() when it cannot open its platform: xcb with
// no DISPLAY or an X server that does not answer, a platform name that no
// plugin has. These start Qt so that such a failure ends the program with
// status 1 and a clear message on standard error instead.

// The screens' application, on the platform that the environment chooses.
std::unique_ptr<ScreenApplication> StartScreensApplication(int& argc, char** argv);

// The application of a command that draws pages (PDF, the system printer):
// always on a platform that needs no display, since it shows no window,
// whatever QT_QPA_PLATFORM says: Qt's offscreen platform, or Windows' own. Qt sees none of the
// command's arguments, which are the command's own.
std::unique_ptr<QGuiApplication> StartDrawingApplication(char** argv);
