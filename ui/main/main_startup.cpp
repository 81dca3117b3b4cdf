// The main window's loading, activation, closing and unloading, and the two
// timers that finish the start: the first layout and the start window.
#include <QApplication>
#include <QPrinterInfo>
#include <QTimer>
#include <algorithm>

#include "core/generation/notation.h"
#include "core/generation/notation_settings.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "document/clipboard_commands.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/collection_file.h"
#include "document/collection_states.h"
#include "document/command_line.h"
#include "document/file_commands.h"
#include "document/recent_files.h"
#include "document/undo.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "ui/common/page_viewer.h"
#include "ui/common/mouse_wheel.h"
#include "ui/main/context_panel.h"
#include "ui/common/qt_text.h"
#include "ui/main/form_main.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/main/window_hooks.h"


// Keeps the window disabled while the settings, notation, education systems and command-line files
// load, then enables it. It ends by leaving the window with an empty collection.
void FormMain::Form_Load() {
  resize(1244, 747);
  setEnabled(false);
  splashShown_ = false;

  SetLanguage();

  const std::string show = platform::GetSetting("INI_WIN", "SHOW", "1");
  showStartWindow_ = show != "0";
  // With the start window turned off in the settings it counts as handled, so Form_Activate does
  // not start timer6_ for it.
  if (!showStartWindow_) startWindowHandled_ = true;
  menus_.mnu_setup_WIN_INI->setChecked(showStartWindow_);

  for (QAction* a : menus_.developerItems) a->setVisible(false);

  // A stored "1" or "30", after trimming, checks that item. Any other value, such as "14" or
  // nothing stored, checks the 7 item.
  const std::string period = txt::Trim(platform::GetSetting("CheckUPDATE", "PERIOD", "7"));
  menus_.mnu_Help_Upd_Set_1->setChecked(period == "1");
  menus_.mnu_Help_Upd_Set_30->setChecked(period == "30");
  menus_.mnu_Help_Upd_Set_7->setChecked(period != "1" && period != "30");

  LoadNotationSettings(Notation(), texts_);
  LoadEducationSystems();

  Doc().LayoutItemCount = 0;
  Doc().Header.ProblemCount = 0;
  pageView_->SetZoom(1.0);
  fitWidthPending_ = true;

  toolbarVisible_.fill(true);
  Doc().ToolbarEnabled.fill(true);
  // Toolbar buttons from Save to Copy, in enum order, start disabled; the rest start enabled.
  for (size_t b = Toolbar::Save; b <= Toolbar::Copy; ++b) Doc().ToolbarEnabled[b] = false;

  // Stored "N" (or nothing readable) hides the edit buttons; the toggle turns
  // the opposite start value into the stored state.
  showEditButtons_ = platform::GetSetting("Ver", "EdicBotones", "N") == "N";
  mnu_setup_BotEdic_Click();

  setWindowTitle(QString::fromStdString(Doc().WindowTitle));
  lastWindowState_ = windowState();
  // Hidden at load, which matches the no-collection state that RefreshCommandItems also applies to
  // these menus' items.
  menus_.mnu_Edicion->menuAction()->setVisible(false);
  menus_.mnu_COLEC->menuAction()->setVisible(false);
  menus_.mnu_setup_Colecc->setEnabled(false);

  // Printing always has the PDF file printer; the print button's tooltip
  // names the printer a print job goes to first, asked of the printing system
  // when the tooltip is first shown (PrinterTooltipDue).
  printerTooltipSet_ = false;

  Doc().CollectionPath.clear();
  resizeInProgress_ = 0;

  LoadFileSettings();

  Doc().QueuedFiles.clear();
  // Command-line arguments are processed after the file settings are loaded and before the window
  // is enabled.
  if (!arguments_.empty()) ProcesaCommand(ArgumentsFromStartFolder(arguments_));

  setEnabled(true);
  FijarTextoLabelsPicTool();
  wheelTarget_ = 1;

  const bool problemOnClipboard = ClipboardHoldsProblem();
  Doc().PasteEnabled = problemOnClipboard;
  // A problem already on the clipboard sets both the paste flag and the Paste button at start.
  if (problemOnClipboard) Doc().ToolbarEnabled[Toolbar::Paste] = true;

  EmptyCollection(false);
  vScroll1_->SetShown(false);
}

// Runs once, since this flag is also set by SetPrintTooltip. An empty default printer name falls
// back to the localized PDF printer text.
void FormMain::PrinterTooltipDue() {
  if (printerTooltipSet_) return;
  printerTooltipSet_ = true;
  std::string printer = QPrinterInfo::defaultPrinterName().toStdString();
  if (printer.empty()) printer = GetL_win("PDFPrinter");
  picToolB_[Toolbar::Print]->setToolTip(QString::fromStdString(GetL_win("File_Print", true) + " (" + printer + ")"));
}

void FormMain::LoadEducationSystems() {
  // A stored choice that is not one of the program folder's own systems is no choice.
  SysEdu().SysEduKey = UsableSystemKey(platform::GetSetting("SYSEDU", "cmbtext", ""));
  sysEduName_ = SystemNameOfKey(SysEdu().SysEduKey);

  const EducationSystemChoices choices = EducationSystemChoiceList("<" + GetL_win("NoneSYSEDU") + ">");
  // The submenu is hidden when the list has a single choice or none.
  menus_.mnu_setup_SYSEDU->menuAction()->setVisible(choices.Items.size() > 1);
  sysEduKeys_ = choices.Keys;
  const std::vector<std::string>& list = choices.Items;
  const int chosen = ChosenSystemItem(choices);

  QMenu* menu = menus_.mnu_setup_SYSEDU;
  // Clearing the menu and the index list together keeps item i of both aligned with choice i on
  // every reload.
  menu->clear();
  menus_.mnu_setup_SYSEDU_IDX.clear();
  for (size_t i = 0; i < list.size(); ++i) {
    QAction* a = menu->addAction(LiteralMenuText(list[i]));
    a->setCheckable(true);
    const int index = static_cast<int>(i);
    connect(a, &QAction::triggered, this, [this, index] { mnu_setup_SYSEDU_IDX_Click(index); });
    // Only the item at the chosen index is checked; a chosen index outside the list leaves all
    // items unchecked.
    a->setChecked(index == chosen);
    menus_.mnu_setup_SYSEDU_IDX.push_back(a);
  }
}

// Item n (1..9) takes recent slot n-1, and an empty path hides the item. The separator shows only
// while some item does.
void FormMain::RecentFilesChanged() {
  const DocumentState& d = Doc();
  bool any = false;
  for (int n = 1; n <= 9; ++n) {
    QAction* item = menus_.mnu_File_Reciente[static_cast<size_t>(n)];
    const bool shown = !d.RecentFiles[static_cast<size_t>(n - 1)].empty();
    item->setText(LiteralMenuText(d.RecentCaptions[static_cast<size_t>(n - 1)]));
    item->setVisible(shown);
    any = any || shown;
  }
  menus_.zep04->setVisible(any);
}

void FormMain::Form_Activate() {
  activatedOnce_ = true;
  // The page-width zoom requested at load is applied on activation.
  if (fitWidthPending_) mnu_setup_zoomANCHO_Click();
  // The splash shows on the first activation only.
  if (!splashShown_) {
    splashShown_ = true;
    if (Hooks().ShowSplash) Hooks().ShowSplash(*this);
  }
  resizeInProgress_ = 0;
  // The wheel hook is installed again on every activation, as ShowWizard also does after its
  // dialog.
  HookMouseWheel(this, [this](int keys, int rotation, int x, int y) { MouseWheel(keys, rotation, x, y); });
  OpenDRAGDROPFiles_Command();
  // The start window waits for timer6_, which starts only when no files came on the command line
  // and the window is not yet handled.
  if (arguments_.empty() && !startWindowHandled_) timer6_->start();
  // The automatic update check waits until the start's windows are up.
  if (!autoUpdateStarted_ && !timerAutoUPD_->isActive()) timerAutoUPD_->start();
}

// Closing is refused if the save question is cancelled, or if the user declines to quit while the
// program is busy. A Yes to the busy warning marks the end as one without unload.
bool FormMain::Form_QueryUnload() {
  if (!AskToSaveChanges()) return false;
  if (!Doc().AppBusy) return true;
  const platform::MsgResult answer = platform::ShowMessage(GetL_win("WarnExitWhenAppBusy"), platform::MsgButtons::YesNo,
                                                           platform::MsgIcon::Warning);
  if (answer != platform::MsgResult::Yes) return false;
  endWithoutUnload_ = true;
  return true;
}

void FormMain::Form_Unload() {
  unloaded_ = true;
  // The check mark, rather than showEditButtons_, is what gets stored, as S or N.
  platform::SaveSetting("Ver", "EdicBotones", menus_.mnu_setup_BotEdic->isChecked() ? "S" : "N");
  SaveFileSettings();
  platform::SaveSetting("SYSEDU", "cmbtext", SysEdu().SysEduKey);
  platform::EmptyQlTemp();
}

void FormMain::Timer4_Timer() {
  timer4_->stop();
  picture3_->show();
  Form_Resize();
}

void FormMain::SuppressStartWindow() {
  startWindowHandled_ = true;
  // Stops a pending start window; Timer6_Timer tests the flag again as well.
  timer6_->stop();
}

void FormMain::Timer6_Timer() {
  timer6_->stop();
  // Tested again at timeout, because arguments or SuppressStartWindow may have changed the state
  // after the timer started.
  if (!arguments_.empty() || startWindowHandled_ || !Hooks().ShowStartWindow) return;
  const std::string command = Hooks().ShowStartWindow(*this);
  startWindowHandled_ = true;
  // "OPEN:" followed by a path opens that file, with the path taken after the 5-character prefix.
  // "OPEN?:" runs the open command and "WIZARD:" the new command; any other answer does nothing.
  if (command.rfind("OPEN:", 0) == 0) {
    const std::string path = command.substr(5);
    // The path is stored before the existence check, so it stays set even when the file is
    // missing.
    Doc().CollectionPath = path;
    if (!platform::FileExists(platform::StoredPath(path))) {
      // An example that is missing says so, rather than leaving an empty window unexplained.
      platform::ShowMessage(GetL_win("FileNotFound") + "\r\n" + ShownPath(path), platform::MsgButtons::Ok,
                            platform::MsgIcon::Warning);
      return;
    }
    OpenCollection(path);
    SetUNDO("");
    ActualizarBotones();
  } else if (command == "OPEN?:") {
    OpenCommand();
  } else if (command == "WIZARD:") {
    NewCommand();
  }
}
