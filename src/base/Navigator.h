#pragma once

// The screen changes that the shared routines make: the error routine sends
// the user from the menu to the configuration screen.
class Navigator {
public:
    virtual ~Navigator() = default;

    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;
    virtual void ShowConfigFiles() = 0;
};

// For a run without screens (the commands): the switches change nothing.
class NoScreens : public Navigator {
public:
    void ShowMainMenu() override {}
    void HideMainMenu() override {}
    void ShowConfigFiles() override {}
};
