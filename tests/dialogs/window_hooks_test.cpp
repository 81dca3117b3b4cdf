// The program's own window hooks (install_hooks.cpp): each opens its window
// over the main window that calls it, not over whichever main window the
// document or the window list names.
#include <QDialog>
#include <functional>
#include <string>

#include "tests/dialogs/dialog_fixture.h"
#include "ui/main/install_hooks.h"
#include "ui/main/window_hooks.h"

namespace {

class WindowHooksTest : public DialogTest {};

TEST_F(WindowHooksTest, EachWindowOpensOverTheMainWindowThatAsks) {
  FormMain& asking = Window();
  // A second main window, made last: it is the document's host now and the
  // newest top-level window.
  FormMain other;
  other.show();
  // The program's hooks, called here; the windows themselves run without a
  // splash or start window at their activation.
  InstallWindowHooks();
  const WindowHooks program = Hooks();
  Hooks().ShowSplash = nullptr;
  Hooks().ShowStartWindow = nullptr;
  const struct {
    const char* hook;
    const char* window;
    std::function<void(const WindowHooks&, FormMain&)> call;
  } cases[] = {
      {"start window", "FormIniOpt", [](const WindowHooks& h, FormMain& w) { h.ShowStartWindow(w); }},
      {"splash", "FormSplash", [](const WindowHooks& h, FormMain& w) { h.ShowSplash(w); }},
      {"About", "FormSplash", [](const WindowHooks& h, FormMain& w) { h.ShowAbout(w); }},
      {"version notice", "VersionNoticeDialog",
       [](const WindowHooks& h, FormMain& w) { h.ShowVersionNotice(w, "9.9.9", "https://example.org/new"); }},
      {"program settings", "FrmSetup", [](const WindowHooks& h, FormMain& w) { h.ProgramSettings(w); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.hook);
    std::string opened;
    QWidget* over = nullptr;
    Answer<QDialog>([&](QDialog& d) {
      opened = d.metaObject()->className();
      over = d.parentWidget();
      d.reject();
    });
    c.call(program, asking);
    EXPECT_EQ(opened, c.window);
    EXPECT_EQ(over, &asking);
  }
}

}  // namespace
