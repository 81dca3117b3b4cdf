// The menu bar and the pop-up menus of the main window, by the names the
// window's code uses.
#pragma once

#include <QAction>
#include <QMenu>
#include <array>
#include <vector>

// Pointers into the Qt menus made by FormMain::BuildMenus. Each starts null until that runs, and
// the menus, as Qt parents, own the items.
struct MainMenus {
  QMenu* mnu_File = nullptr;
  QAction* mnu_File_New = nullptr;
  QAction* mnu_File_Open = nullptr;
  QAction* mnu_File_MuliColPer = nullptr;
  QAction* mnu_File_Save = nullptr;
  QAction* mnu_File_SaveAs = nullptr;
  QAction* mnu_File_Print = nullptr;
  QAction* mnu_File_Print_folder = nullptr;
  // Index 0 is not filled. BuildMenus and RecentFilesChanged use indices 1 to 9, and item n shows
  // RecentFiles[n-1].
  std::array<QAction*, 10> mnu_File_Reciente{};  // items 1..9
  // The separator above Exit, shown only while at least one recent item is visible.
  QAction* zep04 = nullptr;
  QAction* mnu_File_Exit = nullptr;

  QMenu* mnu_Edicion = nullptr;
  QAction* mnu_Edicion_Undo = nullptr;
  QAction* mnu_Edicion_Redo = nullptr;
  QAction* mnu_Edicion_Cut = nullptr;
  QAction* mnu_Edicion_Copy = nullptr;
  QAction* mnu_Edicion_Paste = nullptr;
  QAction* mnu_Edicion_Del = nullptr;
  QMenu* mnu_Edicion_Movera = nullptr;
  // Indices 0..3 are move to beginning, to end, up and down, in the order RefreshCommandItems
  // enables them. F2 and F3 belong to items 2 and 3.
  std::array<QAction*, 4> mnu_Edicion_Mover{};
  QAction* mnu_Edicion_REGEN1 = nullptr;
  QAction* mnu_Edicion_INS = nullptr;
  QAction* mnu_Edicion_Editar = nullptr;

  QMenu* mnu_COLEC = nullptr;
  QAction* mnu_COLEC_RECREAR = nullptr;
  QAction* mnu_COLEC_SinSol = nullptr;
  QAction* mnu_COLEC_SolDespPro = nullptr;
  QAction* mnu_COLEC_SolJuntasFinal = nullptr;
  QAction* mnu_COLEC_SolPagAparte = nullptr;
  QAction* mnu_COLEC_Prop = nullptr;

  QMenu* mnu_setup = nullptr;
  QAction* mnu_setup_BotEdic = nullptr;
  QMenu* mnu_setup_zoom = nullptr;
  QAction* mnu_setup_zoomANCHO = nullptr;
  std::array<QAction*, 8> mnu_setup_zoomFixed{};  // 50 % .. 250 %
  QAction* mnu_setup_WIN_INI = nullptr;
  QMenu* mnu_setup_SYSEDU = nullptr;
  // One checkable item per education-system choice, rebuilt by LoadEducationSystems; item i
  // selects choice i.
  std::vector<QAction*> mnu_setup_SYSEDU_IDX;
  QAction* mnu_setup_Colecc = nullptr;
  QAction* mnu_setup_App = nullptr;

  QMenu* mnu_Help = nullptr;
  QAction* mnu_Help_Manual = nullptr;
  QAction* mnu_Help_WEB = nullptr;
  QAction* mnu_Help_Contact = nullptr;
  QMenu* mnu_Help_update = nullptr;
  QAction* mnu_Help_update_now = nullptr;
  QMenu* mnu_Help_Upd_Set = nullptr;
  QAction* mnu_Help_Upd_Set_1 = nullptr;
  QAction* mnu_Help_Upd_Set_7 = nullptr;
  QAction* mnu_Help_Upd_Set_30 = nullptr;
  QAction* mnu_Help_About = nullptr;
  // Five items, each calling DeveloperListing_Click with its index 0..4; Form_Load hides all of
  // them.
  std::vector<QAction*> developerItems;  // hidden listings

  QMenu* cmnu_Edicion = nullptr;  // pop-up of the page
  QAction* cmnu_Edicion_Undo = nullptr;
  QAction* cmnu_Edicion_Redo = nullptr;
  QAction* cmnu_Edicion_Cut = nullptr;
  QAction* cmnu_Edicion_Copy = nullptr;
  QAction* cmnu_Edicion_Paste = nullptr;
  QAction* cmnu_Edicion_Del = nullptr;
  QMenu* cmnu_Edicion_MoverA = nullptr;
  // Same order as mnu_Edicion_Mover, and enabled in step with it.
  std::array<QAction*, 4> cmnu_Edicion_Mover{};
  QAction* cmnu_Edicion_REGEN1 = nullptr;
  QAction* cmnu_Edicion_INS = nullptr;
  QAction* cmnu_Edicion_Editar = nullptr;
  QAction* cmnu_Edicion_COLEC_Prop = nullptr;
};
