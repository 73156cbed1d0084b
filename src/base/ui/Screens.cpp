/*
 * Keeps one factory and at most one live widget for each ScreenId. Show builds a screen on its
 * first use, centres it on the primary display, then brings it forward. Unload takes the widget
 * out of the loaded map and hands it to Qt's deferred deletion, and a guarded pointer tracks it
 * until it dies. ExitProgram unloads in kEveryScreen order and only then calls the end callback,
 * so every screen is gone before the event loop is asked to end.
 */
#include "base/ui/Screens.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// Centres the screen's current size on the primary display's available area, which leaves out task
// bars; with no primary screen the screen stays where it is.
void CentreOnDisplay(QWidget& screen) {
    const QScreen* display = QGuiApplication::primaryScreen();
    if (display == nullptr) {
        return;
    }
    QRect placed(QPoint(0, 0), screen.size());
    placed.moveCenter(display->availableGeometry().center());
    screen.move(placed.topLeft());
}

}  // namespace

Screens::Screens() : Screens([] { QCoreApplication::exit(0); }) {}

Screens::Screens(std::function<void()> endProgram) : endProgram_(std::move(endProgram)) {}

Screens::~Screens() {
    // The owned screens are deleted first; screens that Qt has already deleted leave a null
    // QPointer, and deleting null does nothing.
    loaded_.clear();
    for (const QPointer<QWidget>& screen : discarded_) {
        delete screen.data();
    }
}

void Screens::Register(ScreenId id, ScreenFactory factory) {
    // Registering an id again replaces its factory; a screen already loaded stays until it is
    // unloaded.
    factories_[id] = std::move(factory);
}

QWidget* Screens::Show(ScreenId id) {
    QWidget* screen = Loaded(id);
    if (screen == nullptr) {
        const auto factory = factories_.find(id);
        if (factory == factories_.end()) {
            return nullptr;
        }
        std::unique_ptr<QWidget> made = factory->second();
        screen = made.get();
        // Centring happens only when the screen is built, so a screen that is hidden and shown
        // again keeps the place the user gave it.
        CentreOnDisplay(*screen);
        loaded_[id] = std::move(made);
    }
    // A screen that the window manager let the user minimise comes back too.
    screen->setWindowState(screen->windowState() & ~Qt::WindowMinimized);
    screen->show();
    screen->raise();
    screen->activateWindow();
    return screen;
}

void Screens::Hide(ScreenId id) {
    if (QWidget* screen = Loaded(id)) {
        screen->hide();
    }
}

void Screens::Unload(ScreenId id) {
    const auto found = loaded_.find(id);
    if (found == loaded_.end()) {
        return;
    }
    // The caller may be one of the screen's own handlers: hide it now and
    // delete it once that handler has returned.
    QWidget* screen = found->second.release();
    loaded_.erase(found);
    screen->hide();
    screen->deleteLater();
    // Screens whose deferred deletion has already run are pruned here, so discarded_ holds only
    // those still waiting.
    discarded_.erase(std::remove_if(discarded_.begin(), discarded_.end(),
                                    [](const QPointer<QWidget>& gone) { return gone.isNull(); }),
                     discarded_.end());
    discarded_.emplace_back(screen);
}

void Screens::UnloadAll() {
    for (const ScreenId id : kEveryScreen) {
        Unload(id);
    }
}

void Screens::ExitProgram() {
    UnloadAll();
    endProgram_();
}

QWidget* Screens::Loaded(ScreenId id) const {
    const auto found = loaded_.find(id);
    return found == loaded_.end() ? nullptr : found->second.get();
}

bool Screens::IsVisible(ScreenId id) const {
    const QWidget* screen = Loaded(id);
    return screen != nullptr && screen->isVisible();
}

void Screens::ShowMainMenu() {
    Show(ScreenId::Main);
}

void Screens::HideMainMenu() {
    Hide(ScreenId::Main);
}

void Screens::ShowConfigFiles() {
    Show(ScreenId::ConfigFiles);
}
