/*
 * Fills the shared hook table with lambdas that forward each hook to the FormMain method of the
 * window passed in. Callers test whether a hook is set before calling it.
 */
#include "ui/main/install_hooks.h"

#include "ui/main/form_main.h"
#include "ui/main/window_hooks.h"

void InstallWindowHooks() {
  WindowHooks& h = Hooks();
  h.ShowStartWindow = [](FormMain& window) { return window.RunStartWindow(); };
  h.ProgramSettings = [](FormMain& window) { return window.RunSettings(true); };
  h.ShowSplash = [](FormMain& window) { window.ShowSplashWindow(); };
  h.ShowAbout = [](FormMain& window) { window.ShowAboutWindow(); };
  h.ShowVersionNotice = [](FormMain& window, const std::string& version, const std::string& address) {
    window.ShowVersionNoticeWindow(version, address);
  };
}
