#pragma once

// The screen changes that the shared routines make: the error routine sends
// the user to the configuration screen, the report action unloads the menu.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;
    virtual void UnloadMainMenu() = 0;
    virtual void ShowConfigFiles() = 0;
};
