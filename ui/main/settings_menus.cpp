// The settings menu's entries that open the settings dialog: the program's
// settings and the collection's properties.
#include <filesystem>

#include "core/text/education_system.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/command_scope.h"
#include "document/edit_commands.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "ui/main/form_main.h"
#include "ui/main/window_hooks.h"

void FormMain::mnu_setup_App_Click() {
  if (Doc().AppBusy) return;
  if (!Hooks().ProgramSettings) return CommandLater();
  // OK puts the fields changed in the dialog into the open collection and
  // lays it out anew: one undo step brings back the collection as it was.
  const DocumentState& open = Doc();
  const bool withCollection = open.LayoutItemCount != 0 && ProblemCount() != 0;
  bool accepted = false;
  if (withCollection) {
    accepted = HeaderDialogWithUndo([this] { return Hooks().ProgramSettings(*this); },
                                    GetL_win("Setup_SetupApp", true), true);
  } else if (std::optional<CollectionHeader> answer = Hooks().ProgramSettings(*this)) {
    Doc().Header = *answer;
    accepted = true;
  }
  // The dialog may have chosen another education system or start-window
  // setting; the check marks follow what it stored.
  const std::string& key = SysEdu().SysEduKey;
  sysEduName_ = key.empty() ? "" : GetSystemName((platform::ProgramFolder() / key).string());
  showStartWindow_ = platform::GetSetting("INI_WIN", "SHOW", "1") != "0";
  CommandScope command;
  ActualizaMenusCheckeados();
  const DocumentState& d = Doc();
  if (accepted && d.LayoutItemCount != 0 && ProblemCount() != 0 && !d.AppBusy) LayOutCollection(0);
}

void FormMain::mnu_setup_Colecc_Click() {
  if (Doc().AppBusy) return;
  CollectionPropertiesCommand();
}
