// The two window states (no collection, collection open), the check marks of
// the option menus and the settings menu's toggles.
#include <QLabel>
#include <QMenuBar>

#include "core/generation/catalogue.h"
#include "core/text/education_system.h"
#include "core/text/text_util.h"
#include "document/clipboard_commands.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "render/page_frame.h"
#include "ui/main/context_panel.h"
#include "ui/common/qt_text.h"
#include "ui/main/form_main.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"

namespace {

// The bar entry's visibility and enabled state always change together.
void ShowMenu(QMenu* menu, bool shown) {
  menu->menuAction()->setVisible(shown);
  menu->menuAction()->setEnabled(shown);
}

}  // namespace

// With no collection open, only File and Help stay in the bar, document commands are disabled and
// the page area is emptied.
void FormMain::NoColeccion() {
  MainMenus& m = menus_;
  tbToolbar1_->setEnabled(true);
  menuBar()->setEnabled(true);
  ShowMenu(m.mnu_File, true);
  ShowMenu(m.mnu_Help, true);
  ShowMenu(m.mnu_Edicion, false);
  ShowMenu(m.mnu_COLEC, false);
  ShowMenu(m.mnu_setup, false);
  for (QAction* a : {m.mnu_File_Print, m.mnu_File_Save, m.mnu_File_SaveAs}) a->setEnabled(false);
  for (PictureButton* b : {imgLPage2_, imgRPage2_}) {
    b->setEnabled(false);
    b->hide();
  }
  lbPage2_->clear();
  lbPageTIT_->clear();
  picture1_->Clear();
  picture1_->show();
  // Clearing the marks drops any band selection, so none survives onto the empty page.
  Page().MarkTable.clear();
  picContex_->hide();
  setWindowTitle(QString::fromStdString(Doc().WindowTitle));
  // Undo through Paste are the five edit buttons, in toolbar order.
  for (size_t b = Toolbar::Undo; b <= Toolbar::Paste; ++b) toolbarVisible_[b] = false;
  SetBusyPointer(false);
  ActualizarBotones();
}

// With a collection open, all five menus show and the document commands are enabled.
void FormMain::HayColeccion() {
  MainMenus& m = menus_;
  tbToolbar1_->setEnabled(true);
  menuBar()->setEnabled(true);
  for (QMenu* menu : {m.mnu_File, m.mnu_Help, m.mnu_Edicion, m.mnu_COLEC, m.mnu_setup}) ShowMenu(menu, true);
  for (QAction* a : {m.mnu_setup_Colecc, m.mnu_File_Print, m.mnu_File_Save, m.mnu_File_SaveAs}) a->setEnabled(true);
  // Paste is only ever enabled here, never disabled; otherwise it keeps the state
  // PollClipboardTick last gave it.
  if (ClipboardHoldsProblem()) m.mnu_Edicion_Paste->setEnabled(true);
  for (PictureButton* b : {imgLPage2_, imgRPage2_}) {
    b->setEnabled(true);
    b->show();
  }
  // The edit buttons follow the Setup menu's check mark.
  for (size_t b = Toolbar::Undo; b <= Toolbar::Paste; ++b) toolbarVisible_[b] = m.mnu_setup_BotEdic->isChecked();
  SetBusyPointer(false);
  ActualizarBotones();
}

// Rebuilds the check marks from stored state: the solution placements, the two Setup toggles and
// the education system.
void FormMain::ActualizaMenusCheckeados() {
  MainMenus& m = menus_;
  QAction* placements[] = {m.mnu_COLEC_SinSol, m.mnu_COLEC_SolDespPro, m.mnu_COLEC_SolJuntasFinal,
                           m.mnu_COLEC_SolPagAparte};
  for (QAction* a : placements) a->setChecked(false);
  m.mnu_setup_WIN_INI->setChecked(showStartWindow_);
  m.mnu_setup_BotEdic->setChecked(showEditButtons_);
  const int possol = Doc().Header.POSSOL;
  // POSSOL indexes the placements array in its order, so 2 checks SolJuntasFinal; a value outside
  // 0 to 3 leaves all four unchecked.
  if (possol >= 0 && possol <= 3) placements[possol]->setChecked(true);
  bool any = false;
  for (QAction* a : m.mnu_setup_SYSEDU_IDX) {
    // Items match on their literal name, ignoring case; every match gets checked.
    const bool match = txt::EqualsNoCase(LiteralMenuName(a->text()), sysEduName_);
    a->setChecked(match);
    any = any || match;
  }
  // With no match, the first item is checked.
  if (!any && !m.mnu_setup_SYSEDU_IDX.empty()) m.mnu_setup_SYSEDU_IDX[0]->setChecked(true);
}

void FormMain::mnu_setup_BotEdic_Click() {
  if (Doc().AppBusy) return;
  SetShowEditButtons(!showEditButtons_);
}

// The field, the check mark and the toolbar layout change together.
void FormMain::SetShowEditButtons(bool shown) {
  showEditButtons_ = shown;
  menus_.mnu_setup_BotEdic->setChecked(showEditButtons_);
  ActualizarBotones();
}

void FormMain::mnu_setup_WIN_INI_Click() {
  // While busy, the check mark is reset to the stored flag, so the click changes nothing.
  if (Doc().AppBusy) {
    menus_.mnu_setup_WIN_INI->setChecked(showStartWindow_);
    return;
  }
  showStartWindow_ = !showStartWindow_;
  menus_.mnu_setup_WIN_INI->setChecked(showStartWindow_);
  // Stored as "1" or "0" under INI_WIN, key SHOW.
  platform::SaveSetting("INI_WIN", "SHOW", showStartWindow_ ? "1" : "0");
}

void FormMain::mnu_setup_SYSEDU_IDX_Click(int index) {
  auto& items = menus_.mnu_setup_SYSEDU_IDX;
  // Bad indexes stop before any lookup; sysEduKeys_ is read at the same index, so it must be at
  // least as long as the items.
  if (index < 0 || index >= static_cast<int>(items.size())) return;
  if (Doc().AppBusy) {
    // While busy, every check mark is rebuilt from the stored name, undoing the click.
    ActualizaMenusCheckeados();
    return;
  }
  const std::string key = sysEduKeys_[static_cast<size_t>(index)];
  // Index 0 stores an empty name; any other index stores the item's literal menu text.
  sysEduName_ = index == 0 ? "" : LiteralMenuName(items[static_cast<size_t>(index)]->text());
  ChooseEducationSystem(key);
  // Exactly one item ends up checked: the clicked one.
  for (size_t k = 0; k < items.size(); ++k) items[k]->setChecked(static_cast<int>(k) == index);
}

void FormMain::UpdatePeriodClick(const std::string& days) {
  // A value other than "1", "7" or "30" is still saved but leaves all three items unchecked.
  platform::SaveSetting("CheckUPDATE", "PERIOD", days);
  menus_.mnu_Help_Upd_Set_1->setChecked(days == "1");
  menus_.mnu_Help_Upd_Set_7->setChecked(days == "7");
  menus_.mnu_Help_Upd_Set_30->setChecked(days == "30");
}

void FormMain::PollClipboardTick() {
  // Paste is only touched when PollClipboard returns true.
  if (PollClipboard()) menus_.mnu_Edicion_Paste->setEnabled(Doc().PasteEnabled);
}

void FormMain::CommandLater() {
  if (Doc().AppBusy) return;
  platform::ShowMessage(GetL_win("NotYetAvailable"), platform::MsgButtons::Ok, platform::MsgIcon::Information);
}
