/*
 * Test fixture that builds the program's screens on the fixture's globals, dialogs, screen
 * registry and a recording print destination, with the history, removable and shared folders fixed
 * under home_. Tests drive screens by clicking buttons and choosing list entries found by name,
 * and helper steps walk from the title screen to the configuration screen or on to the menu. The
 * destructor unloads every screen and delivers pending deletions before the application stops
 * reporting failures to this fixture.
 */
#include "support/ui/ScreenFixture.h"
#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmTitle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "app/ui/ScreenRegistry.h"
#include "base/ui/ScreenApplication.h"
#include "decisions/ui/FrmDecision1.h"
#include "printing/TextPageDevice.h"
#include "support/ui/OffscreenNotes.h"

std::unique_ptr<PageDevice> RecordingPrintDestination::Open(const PrinterSetup& setup) {
    ++openCount_;
    lastSetup_ = setup;
    // The text device is opened once and stays open, so every job printed in one test lands in the
    // same text.
    if (!text_.isOpen()) {
        text_.open(QIODevice::WriteOnly);
    }
    return std::make_unique<TextPageDevice>(text_);
}

// context_ is built from the other members, so by the language's rules they must be declared
// before it to be constructed first.
ScreenFixture::ScreenFixture()
    : context_{*globals_, dialogs_, screens_, destination_,
               FixedLocations{home_.path() + QStringLiteral("/BravStudentHistory/"),
                              home_.path() + QStringLiteral("/removable/"),
                              home_.path() + QStringLiteral("/shared/")}} {
    SilenceOffscreenPlatformNotes();
    RegisterScreens(screens_, context_);
    // Only a ScreenApplication can route failures to the fixture; under a plain core application
    // nothing is routed.
    if (auto* app = dynamic_cast<ScreenApplication*>(QCoreApplication::instance())) {
        app->ReportFailuresTo(dialogs_, screens_);
    }
}

ScreenFixture::~ScreenFixture() {
    screens_.UnloadAll();
    // Delivers posted deferred deletions now, so unloaded screens are destroyed while the
    // fixture's members they use still exist.
    SettleUnloads();
    if (auto* app = dynamic_cast<ScreenApplication*>(QCoreApplication::instance())) {
        app->ReportNowhere();
    }
}

void ScreenFixture::Click(ScreenId id, const QString& button) {
    if (auto* control = Find<QPushButton>(id, button)) {
        control->click();
    }
}

void ScreenFixture::Choose(ScreenId id, const QString& list, const QString& entry) {
    QComboBox* control = Find<QComboBox>(id, list);
    if (control == nullptr) {
        return;
    }
    const int index = control->findText(entry);
    // A failed ASSERT returns from this function only; the caller goes on after a missing entry.
    ASSERT_GE(index, 0) << "no entry " << entry.toStdString();
    control->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so it is
    // emitted here as a user's choice would.
    emit control->activated(index);
}

void ScreenFixture::SettleUnloads() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ScreenFixture::StartToConfiguration() {
    screens_.Show(ScreenId::Title);
    Click(ScreenId::Title, TitleScreen::kContinue);
    SettleUnloads();
}

void ScreenFixture::StartToMenu(const QString& period, const QString& location) {
    StartToConfiguration();
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kPeriod, period);
    Choose(ScreenId::ConfigFiles, ConfigurationScreen::kLocation, location);
    // Messages shown while the period loads are accepted without a script, then scripting is
    // strict again and their record cleared, so a test sees only its own dialogs.
    dialogs_.AcceptUnscriptedMessages(true);
    Click(ScreenId::ConfigFiles, ConfigurationScreen::kContinue);
    dialogs_.AcceptUnscriptedMessages(false);
    dialogs_.ClearRecord();
}

void ScreenFixture::UseStandInDecisionScreen() {
    // Replaces the Decision1 factory with an empty widget carrying the corporate screen's object
    // name, so lookups of that screen by name find it without building the real one.
    screens_.Register(ScreenId::Decision1, [] {
        auto screen = std::make_unique<QWidget>();
        screen->setObjectName(CorporateScreen::kScreen);
        return screen;
    });
}
