// The settings menu: the entries that open the settings dialog, the
// education system and the check marks kept across a restart; opening the
// menu puts the floating panels away.
#include <QMenu>

#include "document/collection.h"
#include "platform/settings_store.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/test_support.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/main/window_hooks.h"

namespace {

using SettingsMenus = MainWindowTest;

// The program settings say they are not available until their hook is set;
// the collection's properties are the window's own dialog, asked every time.
TEST_F(SettingsMenus, ProgramSettingsSayTheyAreNotBuiltYetUntilConnected) {
  // This window lets the test set `properties`; the stub counts its calls and returns no header,
  // as Cancel would.
  AnsweringWindow& w = Open();
  MakeCollection(7);
  int properties = 0;
  w.properties = [&properties]() -> std::optional<CollectionHeader> {
    ++properties;
    return std::nullopt;
  };
  // The program settings have no hook yet, so they show one "not available" message, while the
  // collection's properties are asked once.
  w.Menus().mnu_setup_App->trigger();
  w.Menus().mnu_setup_Colecc->trigger();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find("not available"), std::string::npos);
  EXPECT_EQ(properties, 1);
  Messages().clear();
  // While busy, neither entry shows a message or calls the properties.
  Doc().AppBusy = true;
  w.Menus().mnu_setup_App->trigger();
  w.Menus().mnu_setup_Colecc->trigger();
  Doc().AppBusy = false;
  EXPECT_TRUE(Messages().empty()) << "nothing while busy";
  EXPECT_EQ(properties, 1) << "nothing while busy";
}

TEST_F(SettingsMenus, ProgramSettingsLayTheCollectionOutAgainOnlyAfterOk) {
  FormMain& w = Open();
  MakeCollection(7);
  bool answer = false;
  // The hook gets the window it opens over and stores a setting as the dialog would; no header
  // means Cancel, the collection's header means OK.
  Hooks().ProgramSettings = [&](FormMain& over) -> std::optional<CollectionHeader> {
    EXPECT_EQ(&over, &w);
    platform::SaveSetting("INI_WIN", "SHOW", "0");  // the dialog stores its choices
    if (!answer) return std::nullopt;
    return Doc().Header;
  };
  const int drawn = pagesShown;
  w.mnu_setup_App_Click();
  EXPECT_EQ(pagesShown, drawn) << "Cancel leaves the layout";
  // WIN_INI's check is read again from the stored "0" even after Cancel.
  EXPECT_FALSE(w.Menus().mnu_setup_WIN_INI->isChecked()) << "the check marks follow the dialog";
  answer = true;
  w.mnu_setup_App_Click();
  EXPECT_GT(pagesShown, drawn) << "OK lays it out again";
}

TEST_F(SettingsMenus, NoEducationSystemStoresAnEmptyKey) {
  FormMain& w = Open();
  auto& items = w.Menus().mnu_setup_SYSEDU_IDX;
  ASSERT_GE(items.size(), 2u);
  // Entry 1 stores a system name; the busy click on entry 0 must leave it checked.
  w.mnu_setup_SYSEDU_IDX_Click(1);
  EXPECT_FALSE(platform::GetSetting("SYSEDU", "cmbtext").empty());
  Doc().AppBusy = true;
  w.mnu_setup_SYSEDU_IDX_Click(0);
  Doc().AppBusy = false;
  EXPECT_TRUE(items[1]->isChecked()) << "nothing while busy";
  w.mnu_setup_SYSEDU_IDX_Click(0);
  // With "x" as the default, an empty result shows the key is stored with an empty value, not left
  // missing.
  EXPECT_EQ(platform::GetSetting("SYSEDU", "cmbtext", "x"), "");
  EXPECT_TRUE(w.SysEduName().empty());
  for (size_t k = 0; k < items.size(); ++k) EXPECT_EQ(items[k]->isChecked(), k == 0) << k;
}

TEST_F(SettingsMenus, ChecksAreKeptAcrossARestart) {
  {
    // The inner scope opens, changes and closes a first window, so the next Open must read the
    // choices back from the stored settings.
    FormMain& w = Open();
    w.mnu_setup_WIN_INI_Click();
    w.Menus().mnu_Help_Upd_Set_30->trigger();
    w.mnu_setup_BotEdic_Click();
    w.mnu_setup_SYSEDU_IDX_Click(1);
    Close();
  }
  FormMain& w = Open();
  EXPECT_FALSE(w.Menus().mnu_setup_WIN_INI->isChecked());
  EXPECT_TRUE(w.Menus().mnu_Help_Upd_Set_30->isChecked());
  EXPECT_FALSE(w.Menus().mnu_Help_Upd_Set_7->isChecked());
  EXPECT_TRUE(w.Menus().mnu_setup_BotEdic->isChecked());
  EXPECT_TRUE(w.Menus().mnu_setup_SYSEDU_IDX[1]->isChecked());
}

TEST_F(SettingsMenus, OpeningTheMenuPutsTheFloatingPanelsAway) {
  FormMain& w = Open();
  MakeCollection(3);
  // Shows the edit panel so there is a floating panel for the menu to put away.
  w.PreviewLoadDialog();
  ASSERT_TRUE(Child<EditPanel>(&w, "PicEdiPro")->isVisible());
  Doc().AppBusy = true;
  // The menu puts the panels away even while busy.
  emit w.Menus().mnu_setup->aboutToShow();
  Doc().AppBusy = false;
  EXPECT_FALSE(Child<EditPanel>(&w, "PicEdiPro")->isVisible());
  EXPECT_FALSE(Child<ContextPanel>(&w, "PicContex")->isVisible());
  EXPECT_EQ(w.WheelTarget(), 1);
}

}  // namespace
