#include "ui/main/install_hooks.h"

#include <QApplication>

#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/page_drawing.h"
#include "ui/main/main_dialogs.h"
#include "ui/main/window_hooks.h"
#include "ui/wizard/wizard_entry.h"

void InstallWindowHooks() {
  WindowHooks& h = Hooks();
  h.PageCount = [] { return Doc().PageCount; };
  h.DrawPage = [](const RenderTarget& target, PageFrame& frame) { DrawPage(target, Doc().CurrentPage, frame); };
  h.ProblemOfMark = [](long markId) { return ProblemOfMark(Doc().CurrentPage, markId); };
  h.ShowWizard = [](std::vector<ArbolItem>& tree) { return RunCollectionWizard(QApplication::activeWindow(), tree); };
  h.ShowStartWindow = [] { return RunMainStartWindow(); };
  h.ShowSplash = [] { ShowMainSplash(); };
  h.ShowAbout = [] { ShowMainAbout(); };
  h.ShowVersionNotice = [](const std::string& version, const std::string& address) {
    ShowMainVersionNotice(version, address);
  };
}
