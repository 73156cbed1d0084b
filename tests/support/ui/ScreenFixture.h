#pragma once

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

#include "base/GlobalVariables.h"
#include "base/ui/AppContext.h"
#include "base/ui/Screens.h"
#include "printing/PrintDestination.h"
#include "support/FakeDialogs.h"

// Takes every menu printout as text and counts the documents opened.
class RecordingPrintDestination : public PrintDestination {
public:
    std::unique_ptr<PageDevice> Open(const PrinterSetup& setup) override;

    int OpenCount() const { return openCount_; }
    QString Text() const { return QString::fromUtf8(text_.data()); }
    // What the last print was opened with.
    const PrinterSetup& LastSetup() const { return lastSetup_; }

private:
    QBuffer text_;
    PrinterSetup lastSetup_;
    int openCount_ = 0;
};

// The program's screens over a fresh GlobalVariables, the dialogs fake, a
// recording print destination and fixed locations inside a temporary home
// folder. Exit is counted instead of ending the test run.
class ScreenFixture : public testing::Test {
protected:
    ScreenFixture();
    ~ScreenFixture() override;

    // The control named name on the loaded screen id; fails the test when
    // the screen is not loaded or has no such control.
    template <typename Control>
    Control* Find(ScreenId id, const QString& name) {
        QWidget* screen = screens_.Loaded(id);
        if (screen == nullptr) {
            ADD_FAILURE() << "screen not loaded: " << name.toStdString();
            return nullptr;
        }
        auto* control = screen->findChild<Control*>(name);
        if (control == nullptr) {
            ADD_FAILURE() << "no control " << name.toStdString();
        }
        return control;
    }

    // Presses the button as the user does.
    void Click(ScreenId id, const QString& button);
    // Chooses entry from the list as the user does.
    void Choose(ScreenId id, const QString& list, const QString& entry);
    // Finishes the deletion of unloaded screens.
    static void SettleUnloads();

    // From the start to the configuration screen.
    void StartToConfiguration();
    // From the start to the menu with period and location chosen.
    void StartToMenu(const QString& period, const QString& location);
    // A plain window in place of the corporate decisions screen.
    void UseStandInDecisionScreen();

    QString Home() const { return home_.path() + QLatin1Char('/'); }
    SessionState& Session() { return globals_->Session; }

    std::unique_ptr<GlobalVariables> globals_ = std::make_unique<GlobalVariables>();
    FakeDialogs dialogs_;
    RecordingPrintDestination destination_;
    QTemporaryDir home_;
    int endRequests_ = 0;
    Screens screens_{[this] { ++endRequests_; }};
    AppContext context_;
};
