// The main window's texts: menu captions, toolbar captions and tooltips,
// labels, and the texts that other code shares.
#include <QLabel>

#include "core/text/shared_texts.h"
#include "ui/main/context_panel.h"
#include "ui/main/developer_listings.h"
#include "ui/main/edit_panel.h"
#include "ui/main/form_main.h"
#include "ui/common/picture_button.h"

namespace {

// Twelve keys in toolbar order; SetLanguage appends "TTT" for the tooltip and "CAP" for the
// caption, so "But_Open" becomes "But_OpenTTT" and "But_OpenCAP".
const char* const kButtonKeys[kToolButtons] = {"But_Open", "But_New",  "But_Save",  "But_ReCreate",
                                               "But_Undo", "But_Redo", "But_Cut",   "But_Copy",
                                               "But_Paste", "But_Print", "But_Zoom", "But_Help"};

}  // namespace

void FormMain::SetLanguage() {
  // The "MAI" texts load once; if they still are not loaded, every caption keeps its current text.
  if (!texts_.Loaded()) texts_.LoadIdioma("MAI");
  if (!texts_.Loaded()) return;
  ApplyMainWindowTexts(texts_);

  MainMenus& m = menus_;
  // With dialog set, "..." follows the looked-up text.
  auto caption = [this](QAction* a, const char* key, bool dialog = false) {
    a->setText(QString::fromStdString(GetL_win(key) + (dialog ? "..." : "")));
  };
  auto title = [this](QMenu* menu, const char* key) { menu->setTitle(QString::fromStdString(GetL_win(key))); };

  title(m.mnu_File, "File0");
  caption(m.mnu_File_New, "File_new", true);
  caption(m.mnu_File_Open, "File_Open", true);
  caption(m.mnu_File_MuliColPer, "File_MultiWS");
  caption(m.mnu_File_Save, "File_Save");
  caption(m.mnu_File_SaveAs, "File_SaveAs", true);
  caption(m.mnu_File_Print, "File_Print", true);
  caption(m.mnu_File_Print_folder, "File_Print_Fold", true);
  caption(m.mnu_File_Exit, "File_Exit");

  title(m.mnu_Edicion, "Edit0");
  caption(m.mnu_Edicion_Undo, "Edit_Undo0");
  caption(m.mnu_Edicion_Redo, "Edit_Redo0");
  caption(m.mnu_Edicion_Cut, "Edit_Cut");
  caption(m.mnu_Edicion_Copy, "Edit_Copy");
  caption(m.mnu_Edicion_Paste, "Edit_Paste");
  caption(m.mnu_Edicion_Del, "Edit_Del");
  title(m.mnu_Edicion_Movera, "Edit_MoveTO");
  // The Edit menu and the page's pop-up menu share the same Move-to title.
  title(m.cmnu_Edicion_MoverA, "Edit_MoveTO");
  const char* moves[] = {"Edit_MoveBEG", "Edit_MoveEND", "Edit_MoveUP", "Edit_MoveDOWN"};
  // The four move keys follow mnu_Edicion_Mover's indexes: beginning, end, up, down.
  for (size_t k = 0; k < 4; ++k) caption(m.mnu_Edicion_Mover[k], moves[k]);
  caption(m.mnu_Edicion_REGEN1, "Edit_ReCreatePro");
  caption(m.mnu_Edicion_INS, "Edit_PasteSimPro");
  caption(m.mnu_Edicion_Editar, "EditProb", true);
  caption(m.cmnu_Edicion_Editar, "EditProb", true);

  title(m.mnu_COLEC, "Worksheet0");
  caption(m.mnu_COLEC_RECREAR, "Worksheet_ReCreate");
  caption(m.mnu_COLEC_SinSol, "Worksheet_NoSol");
  caption(m.mnu_COLEC_SolDespPro, "Worksheet_SolAfter");
  caption(m.mnu_COLEC_SolJuntasFinal, "Worksheet_SolEnd");
  caption(m.mnu_COLEC_SolPagAparte, "Worksheet_SolPag");
  // The Worksheet and Setup menus each hold an item with the same "Worksheet_Setup" caption.
  caption(m.mnu_COLEC_Prop, "Worksheet_Setup", true);
  caption(m.mnu_setup_Colecc, "Worksheet_Setup", true);

  title(m.mnu_setup, "Setup0");
  caption(m.mnu_setup_BotEdic, "Setup_EditButtons");
  caption(m.mnu_setup_zoomANCHO, "Setup_Zoom2Page");
  caption(m.mnu_setup_WIN_INI, "Setup_WinIni");
  title(m.mnu_setup_SYSEDU, "Setup_SysEdu");
  caption(m.mnu_setup_App, "Setup_SetupApp", true);

  title(m.mnu_Help, "Help0");
  caption(m.mnu_Help_Manual, "Help_Manual", true);
  // F1 is set here, next to the manual's caption.
  m.mnu_Help_Manual->setShortcut(Qt::Key_F1);
  caption(m.mnu_Help_WEB, "Help_WebPage", true);
  caption(m.mnu_Help_Contact, "Help_Contact", true);
  title(m.mnu_Help_update, "Help_Updates");
  caption(m.mnu_Help_update_now, "Help_Updates_Now", true);
  title(m.mnu_Help_Upd_Set, "Help_Updates_Settings");
  caption(m.mnu_Help_Upd_Set_1, "Help_Updates_Settings_1day");
  caption(m.mnu_Help_Upd_Set_7, "Help_Updates_Settings_1week");
  caption(m.mnu_Help_Upd_Set_30, "Help_Updates_Settings_1month");
  caption(m.mnu_Help_About, "Help_About", true);

  // The page's pop-up menu copies the Edit menu's captions.
  const std::pair<QAction*, QAction*> twins[] = {
      {m.cmnu_Edicion_Undo, m.mnu_Edicion_Undo}, {m.cmnu_Edicion_Redo, m.mnu_Edicion_Redo},
      {m.cmnu_Edicion_Cut, m.mnu_Edicion_Cut},   {m.cmnu_Edicion_Copy, m.mnu_Edicion_Copy},
      {m.cmnu_Edicion_Paste, m.mnu_Edicion_Paste}, {m.cmnu_Edicion_Del, m.mnu_Edicion_Del},
      {m.cmnu_Edicion_REGEN1, m.mnu_Edicion_REGEN1}, {m.cmnu_Edicion_INS, m.mnu_Edicion_INS},
      {m.cmnu_Edicion_COLEC_Prop, m.mnu_COLEC_Prop}};
  // This copying has to follow the captions above, because it reads their current text.
  for (const auto& [popup, main] : twins) popup->setText(main->text());
  for (size_t k = 0; k < 4; ++k) m.cmnu_Edicion_Mover[k]->setText(m.mnu_Edicion_Mover[k]->text());

  // Tooltips are applied here. Captions are only stored, and reach the buttons when
  // FijarTextoLabelsPicTool rebuilds their pictures.
  for (int i = 0; i < kToolButtons; ++i) {
    const std::string key = kButtonKeys[i];
    toolbarTips_[static_cast<size_t>(i)] = GetL_win(key + "TTT");
    toolbarCaptions_[static_cast<size_t>(i)] = GetL_win(key + "CAP");
    picToolB_[static_cast<size_t>(i)]->setToolTip(QString::fromStdString(toolbarTips_[static_cast<size_t>(i)]));
  }

  // The page word is kept as a property, and DrawCurrentPage reads it back on every draw.
  lbPageTIT_->setProperty("pageWord", QString::fromStdString(GetL_win("Page", true)));
  // Each context panel caption gets a leading space; indexes 0 to 4 are the ones LblCtx_Click maps
  // to Copy, Paste, Delete, insert and Edit.
  picContex_->SetCaption(0, QString::fromStdString(" " + GetL_win("But_CopyCAP")));
  picContex_->SetCaption(1, QString::fromStdString(" " + GetL_win("But_PasteCAP")));
  picContex_->SetCaption(2, QString::fromStdString(" " + GetL_win("Edit_Del", true)));
  picContex_->SetCaption(3, QString::fromStdString(" " + GetL_win("Edit_PasteSimPro", true)));
  picContex_->SetCaption(4, QString::fromStdString(" " + GetL_win("EditProb", true) + "..."));
  // The edit panel gets a lookup function rather than fixed texts; this is skipped while the panel
  // does not exist.
  if (picEdiPro_) picEdiPro_->SetTexts([this](const std::string& key) { return GetL_win(key); });
  // DeveloperItemCaptions() must hold at least as many captions as there are developerItems.
  for (size_t k = 0; k < menus_.developerItems.size(); ++k)
    menus_.developerItems[k]->setText(QString::fromStdString(DeveloperItemCaptions()[k]));
}
