#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/Navigator.h"

enum class ScreenId { Title, ConfigFiles, Browse, Main, Decision1, Decision2, History };

// Every screen, in the order that Exit unloads them.
inline constexpr ScreenId kEveryScreen[] = {
    ScreenId::Title,     ScreenId::ConfigFiles, ScreenId::Browse, ScreenId::Main,
    ScreenId::Decision1, ScreenId::Decision2,   ScreenId::History};

// Owns the program's screens, each loaded at most once. Show loads a screen
// that is not loaded (its factory builds it and runs its load step), then makes
// it visible and brings it to the front; Hide keeps its state; Unload discards
// it, so the next Show loads it afresh.
class Screens : public Navigator {
public:
    using ScreenFactory = std::function<std::unique_ptr<QWidget>()>;

    // endProgram runs after Exit has unloaded every screen; by default it ends
    // the event loop with QCoreApplication::exit(0).
    Screens();
    explicit Screens(std::function<void()> endProgram);
    ~Screens() override;

    Screens(const Screens&) = delete;
    Screens& operator=(const Screens&) = delete;

    void Register(ScreenId id, ScreenFactory factory);

    // The shown screen, or null when no factory is registered for id.
    QWidget* Show(ScreenId id);
    void Hide(ScreenId id);
    void Unload(ScreenId id);
    void UnloadAll();

    // Unloads every screen, one after the other, then ends the program.
    void ExitProgram();

    // The loaded screen, or null.
    QWidget* Loaded(ScreenId id) const;
    bool IsVisible(ScreenId id) const;

    template <typename Screen>
    Screen* LoadedAs(ScreenId id) const {
        return qobject_cast<Screen*>(Loaded(id));
    }

    void ShowMainMenu() override;
    void HideMainMenu() override;
    void ShowConfigFiles() override;

private:
    std::function<void()> endProgram_;
    std::map<ScreenId, ScreenFactory> factories_;
    std::map<ScreenId, std::unique_ptr<QWidget>> loaded_;
    // Screens unloaded from inside one of their own handlers die once control
    // is back in the event loop; any still waiting go with this object.
    std::vector<QPointer<QWidget>> discarded_;
};
