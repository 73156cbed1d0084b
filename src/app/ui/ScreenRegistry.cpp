/*
 * Binds each screen id to a factory that builds that screen's widget against the shared
 * application context, so Screens can later create any screen from its id alone; the History
 * window is registered here like the system's screens.
 */
#include "app/ui/ScreenRegistry.h"

#include <memory>

#include "app/ui/FrmBrowse.h"
#include "app/ui/FrmConfigFiles.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmTitle.h"
#include "app/ui/HistoryWindow.h"
#include "base/ui/AppContext.h"
#include "base/ui/Screens.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"

namespace {

template <typename Screen>
Screens::ScreenFactory FactoryFor(AppContext& context) {
    // The lambda captures context by reference, not a copy, so every screen built later shares the
    // one context, which is why the context must outlive the factories.
    return [&context]() -> std::unique_ptr<QWidget> { return std::make_unique<Screen>(context); };
}

}  // namespace

void RegisterScreens(Screens& screens, AppContext& context) {
    screens.Register(ScreenId::Title, FactoryFor<FrmTitle>(context));
    screens.Register(ScreenId::ConfigFiles, FactoryFor<FrmConfigFiles>(context));
    screens.Register(ScreenId::Browse, FactoryFor<FrmBrowse>(context));
    screens.Register(ScreenId::Main, FactoryFor<FrmMain>(context));
    screens.Register(ScreenId::Decision1, FactoryFor<FrmDecision1>(context));
    screens.Register(ScreenId::Decision2, FactoryFor<FrmDecision2>(context));
    screens.Register(ScreenId::History, FactoryFor<HistoryWindow>(context));
}
