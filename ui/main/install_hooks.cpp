#include "ui/main/install_hooks.h"

#include <QApplication>

#include "platform/settings_store.h"
#include "ui/main/form_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/window_hooks.h"
#include "ui/settings/frm_setup.h"
#include "ui/wizard/wizard_entry.h"

namespace {

// The settings dialog over the main window: it shows and sets the window's
// editing buttons and start-window option.
bool ShowSettings(bool appMode) {
  FormMain* main = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* m = qobject_cast<FormMain*>(w)) main = m;
  MainWindowOptions options;
  options.ShowEditButtons = main && main->ShowEditButtons();
  options.ShowStartWindow = platform::GetSetting("INI_WIN", "SHOW", "1") != "0";
  const bool accepted = RunSettingsDialog(QApplication::activeWindow(), appMode, &options);
  if (accepted && main) main->SetShowEditButtons(options.ShowEditButtons);
  return accepted;
}

}  // namespace

void InstallWindowHooks() {
  WindowHooks& h = Hooks();
  h.ShowWizard = [](std::vector<ArbolItem>& tree) { return RunCollectionWizard(QApplication::activeWindow(), tree); };
  h.ShowStartWindow = [] { return RunMainStartWindow(); };
  h.CollectionProperties = [] { return ShowSettings(false); };
  h.ProgramSettings = [] { return ShowSettings(true); };
  h.ShowSplash = [] { ShowMainSplash(); };
  h.ShowAbout = [] { ShowMainAbout(); };
  h.ShowVersionNotice = [](const std::string& version, const std::string& address) {
    ShowMainVersionNotice(version, address);
  };
}
