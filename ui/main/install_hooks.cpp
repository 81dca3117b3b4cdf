#include "ui/main/install_hooks.h"

#include <QApplication>

#include "ui/main/form_main.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/window_hooks.h"
#include "ui/settings/frm_setup.h"

namespace {

// The settings dialog on the program's settings, over the main window.
std::optional<CollectionHeader> ShowProgramSettings() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* main = qobject_cast<FormMain*>(w)) return main->RunSettings(true);
  return RunSettingsDialog(QApplication::activeWindow(), true);
}

}  // namespace

void InstallWindowHooks() {
  WindowHooks& h = Hooks();
  h.ShowStartWindow = [] { return RunMainStartWindow(); };
  h.ProgramSettings = ShowProgramSettings;
  h.ShowSplash = [] { ShowMainSplash(); };
  h.ShowAbout = [] { ShowMainAbout(); };
  h.ShowVersionNotice = [](const std::string& version, const std::string& address) {
    ShowMainVersionNotice(version, address);
  };
}
