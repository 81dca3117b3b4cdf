// The Help menu: the user manual, the maker's web page and contact address,
// About, and the update check (now, and how often by itself).
#include <QTimer>

#include "document/collection.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/shell.h"
#include "ui/main/form_main.h"
#include "ui/main/open_with_shell.h"
#include "ui/common/product_identity.h"
#include "ui/main/update_check.h"
#include "ui/main/window_hooks.h"

void FormMain::mnu_Help_Manual_Click() {
  if (Doc().AppBusy) return;
  const std::string path = (platform::ProgramFolder() / ManualFileName()).string();
  if (platform::ShellOpen(path)) return;
  platform::ShowMessage(GetL_win("FileNotFoundOpen") + "\r\n" + path, platform::MsgButtons::Ok,
                        platform::MsgIcon::Warning);
}

void FormMain::mnu_Help_WEB_Click() {
  if (Doc().AppBusy) return;
  OpenWithShell(GetL_win("HomePage"));
}

void FormMain::mnu_Help_Contact_Click() {
  if (Doc().AppBusy) return;
  OpenWithShell(GetL_win("ContactWEB"));
}

void FormMain::mnu_Help_About_Click() {
  if (Doc().AppBusy) return;
  if (Hooks().ShowAbout) Hooks().ShowAbout(*this);
  else CommandLater();
}

const UpdateInfo& FormMain::Update() const { return updateCheck_->Info(); }

void FormMain::ShowVersionNotice() {
  const UpdateInfo& info = updateCheck_->Info();
  if (Hooks().ShowVersionNotice) Hooks().ShowVersionNotice(*this, info.UpdateVersion, info.UpdateAddress);
  else CommandLater();
}

// The check runs in the background; its answer decides the message.
void FormMain::mnu_Help_update_now_Click() {
  updateCheck_->Start(true, [this](UpdateOutcome outcome) {
    switch (outcome) {
      case UpdateOutcome::Found:
        ShowVersionNotice();
        break;
      case UpdateOutcome::Unreachable:
        platform::ShowMessage(GetL_win("No_updates_server"));
        break;
      default:
        platform::ShowMessage(GetL_win("No_updates"));
        break;
    }
  });
}

// Once per run, half a second after the first activation, when the period has
// passed; a newer version found is announced three seconds after the answer.
void FormMain::StartAutomaticUpdateCheck() {
  if (autoUpdateStarted_ || updateCheck_->Info().UpdateFound) return;
  autoUpdateStarted_ = true;
  updateCheck_->Start(false, [this](UpdateOutcome outcome) {
    if (outcome == UpdateOutcome::Found) timerUPD_->start();
  });
}

void FormMain::TimerUPD_Timer() {
  timerUPD_->stop();
  if (updateCheck_->Info().UpdateFound && Hooks().ShowVersionNotice) ShowVersionNotice();
}
