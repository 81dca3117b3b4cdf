#include "ui/main/install_hooks.h"

#include <QApplication>

#include "ui/main/main_dialogs.h"
#include "ui/main/window_hooks.h"
#include "ui/wizard/wizard_entry.h"

void InstallWindowHooks() {
  WindowHooks& h = Hooks();
  h.ShowWizard = [](std::vector<ArbolItem>& tree) { return RunCollectionWizard(QApplication::activeWindow(), tree); };
  h.ShowStartWindow = [] { return RunMainStartWindow(); };
  h.ShowSplash = [] { ShowMainSplash(); };
  h.ShowAbout = [] { ShowMainAbout(); };
  h.ShowVersionNotice = [](const std::string& version, const std::string& address) {
    ShowMainVersionNotice(version, address);
  };
}
