// What the main window reads at start and writes when it closes, the start
// window's answers, and the texts it reads.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include <filesystem>

#include "core/text/education_system.h"
#include "core/text/missed_keys.h"
#include "document/collection.h"
#include "platform/settings_store.h"
#include "tests/test_support.h"
#include "tests/ui/main_window_fixture.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/skin_frame.h"
#include "ui/common/ui_pictures.h"
#include "ui/main/edit_panel.h"
#include "ui/main/window_hooks.h"

namespace {

using StartUp = MainWindowTest;

TEST_F(StartUp, FirstRunWithAnEmptySettingsStore) {
  MissedKeys().Start();
  FormMain& w = Open();
  EXPECT_EQ(MissedKeys().Missed, std::vector<std::string>{}) << "every window text the window reads exists";
  EXPECT_FALSE(w.ShowEditButtons());
  EXPECT_TRUE(w.Menus().mnu_Help_Upd_Set_7->isChecked());
  EXPECT_FALSE(w.Menus().mnu_Help_Upd_Set_1->isChecked() || w.Menus().mnu_Help_Upd_Set_30->isChecked());
  EXPECT_FALSE(w.Menus().zep04->isVisible());
  EXPECT_TRUE(w.ShowStartWindowSetting());
  EXPECT_EQ(w.windowTitle().toStdString(), "QuerlinSoftware - Ombrix - Roviv and Zuvovur");
}

// The darkest grey level among the caption band's pixels that the caption
// changed on a button picture, 256 when it changed none.
int DarkestCaptionPixel(const QImage& withCaption, const QImage& file) {
  int darkest = 256;
  for (int y = 0; y < file.height(); ++y)
    for (int x = 0; x < file.width(); ++x) {
      const QRgb a = withCaption.pixel(x, y), b = file.pixel(x, y);
      if (a == b) continue;
      EXPECT_GE(y, 39) << "the caption stays in its band under the icon";
      darkest = std::min(darkest, qGray(a));
    }
  return darkest;
}

// The start makes what its first window shows; the rest is made at its first
// use: the edit panel, the page's pixels, the printer's name, the looks of
// the toolbar buttons that are not shown.
TEST_F(StartUp, WhatTheStartDoesNotShowIsMadeAtItsFirstUse) {
  FormMain& w = Open();
  EXPECT_EQ(w.findChild<EditPanel*>("PicEdiPro"), nullptr);

  // The empty page is white at its size, on the screen and as a picture.
  const QImage shown = w.Canvas()->grab().toImage();
  const QImage picture = w.Canvas()->Snapshot();
  EXPECT_EQ(picture.size(), w.Canvas()->size());
  for (const QImage* image : {&shown, &picture})
    for (const QPoint p : {QPoint(0, 0), QPoint(image->width() / 2, image->height() / 2),
                           QPoint(image->width() - 1, image->height() - 1)})
      EXPECT_EQ(image->pixel(p), qRgb(255, 255, 255));
  EXPECT_EQ(w.Canvas()->Picture().PixelAt(10, 10), platform::Rgb(255, 255, 255));

  // The print button's tooltip names the printer once it is asked for.
  PictureButton* print = w.ToolButton(9);
  QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), print->mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(print, &tip);
  QToolTip::hideText();
  const std::string tooltip = print->toolTip().toStdString();
  const std::string lead = w.GetL_win("File_Print", true) + " (";
  ASSERT_EQ(tooltip.rfind(lead, 0), 0u) << tooltip;
  EXPECT_GT(tooltip.size(), lead.size() + 1);
  EXPECT_EQ(tooltip.back(), ')');

  // Each look of a button carries the caption when it is first drawn: black,
  // grey on the disabled look of a button that is disabled at start.
  const struct {
    int button;
    PictureButton::Look look;
    const char* file;
    int darkestFrom, darkestTo;
  } looks[] = {{0, PictureButton::Normal, "ImgNOR0", 0, 90},
               {0, PictureButton::Hover, "ImgOVER0", 0, 90},
               {0, PictureButton::Pressed, "ImgDOWN0", 0, 90},
               {2, PictureButton::Disabled, "ImgDISAB2", 100, 180}};
  for (const auto& l : looks) {
    SCOPED_TRACE(l.file);
    const QImage file = LoadUiPicture(l.file);
    const QImage& made = w.ToolButton(l.button)->PictureOf(l.look);
    ASSERT_FALSE(file.isNull());
    ASSERT_EQ(made.size(), file.size());
    const int darkest = DarkestCaptionPixel(made, file);
    EXPECT_GE(darkest, l.darkestFrom);
    EXPECT_LE(darkest, l.darkestTo);
  }
}

TEST_F(StartUp, SettingsWrittenAtShutdownAreReadAtTheNextStart) {
  {
    FormMain& w = Open();
    w.mnu_setup_BotEdic_Click();
    Doc().RecentFiles[0] = "/tmp/one.col";
    Doc().RecentCaptions[0] = "one.col";
    Doc().LastFolder = "/tmp";
    ASSERT_GE(w.Menus().mnu_setup_SYSEDU_IDX.size(), 2u);
    w.mnu_setup_SYSEDU_IDX_Click(1);
    Close();
  }
  EXPECT_EQ(platform::GetSetting("Ver", "EdicBotones"), "S");
  EXPECT_EQ(platform::GetSetting("Reciente", "Archivo1"), "/tmp/one.col");
  EXPECT_EQ(platform::GetSetting("LastPath", "Path"), "/tmp");
  const std::string system = platform::GetSetting("SYSEDU", "cmbtext");
  EXPECT_FALSE(system.empty());

  Doc() = DocumentState{};
  FormMain& w = Open();
  EXPECT_TRUE(w.ShowEditButtons());
  EXPECT_TRUE(w.Menus().mnu_setup_BotEdic->isChecked());
  EXPECT_TRUE(w.Menus().mnu_File_Reciente[1]->isVisible());
  EXPECT_EQ(w.Menus().mnu_File_Reciente[1]->text().toStdString(), "one.col");
  EXPECT_TRUE(w.Menus().zep04->isVisible());
  EXPECT_FALSE(w.SysEduName().empty());
  EXPECT_TRUE(w.Menus().mnu_setup_SYSEDU_IDX[1]->isChecked());
  EXPECT_FALSE(w.Menus().mnu_setup_SYSEDU_IDX[0]->isChecked());
}

// The stored education system is followed only when it names one of the
// program folder's own systems of sane size; a settings file that is a FIFO
// is not opened. Either way the window starts, without an education system.
TEST_F(StartUp, HostileSettingsStartWithoutAnEducationSystem) {
  namespace fs = std::filesystem;
  ASSERT_TRUE(testing_support::MakeFifo(folder / "pipe.sed"));
  testing_support::WriteFile(folder / "huge.sed", "<NOMSYS>Huge</NOMSYS>");
  fs::resize_file(folder / "huge.sed", 2ull << 30);  // sparse: 2 GiB that take no room
  testing_support::WriteFile(folder / "copy.sed", "<NOMSYS>Copy</NOMSYS>");
  const std::string keys[] = {(folder / "pipe.sed").string(), (folder / "huge.sed").string(),
                              (folder / "copy.sed").string(),
                              (testing_support::BuiltProgramFolder() / "International.sed").string()};
  for (const std::string& key : keys) {
    SCOPED_TRACE(key);
    platform::SaveSetting("SYSEDU", "cmbtext", key);
    testing_support::FinishesWithin(60, [this] { Open(); });
    EXPECT_EQ(SysEdu().SysEduKey, "");
    EXPECT_EQ(window->SysEduName(), "");
    ASSERT_GE(window->Menus().mnu_setup_SYSEDU_IDX.size(), 2u);
    EXPECT_TRUE(window->Menus().mnu_setup_SYSEDU_IDX[0]->isChecked());
    Close();
  }

  ASSERT_TRUE(testing_support::MakeFifo(folder / "settings-pipe.ini"));
  platform::SetSettingsFile(folder / "settings-pipe.ini");
  testing_support::FinishesWithin(60, [this] {
    Open();
    Close();
  });
  EXPECT_TRUE(fs::is_fifo(folder / "settings-pipe.ini"));
}

TEST_F(StartUp, StoredValuesChooseTheChecksAndTheStartWindow) {
  const struct {
    const char* period;
    int checked;  // 1, 7 or 30
  } cases[] = {{"1", 1}, {" 30 ", 30}, {"14", 7}, {"", 7}};
  for (const auto& c : cases) {
    platform::SaveSetting("CheckUPDATE", "PERIOD", c.period);
    platform::SaveSetting("INI_WIN", "SHOW", "0");
    FormMain& w = Open();
    EXPECT_EQ(w.Menus().mnu_Help_Upd_Set_1->isChecked(), c.checked == 1) << c.period;
    EXPECT_EQ(w.Menus().mnu_Help_Upd_Set_7->isChecked(), c.checked == 7) << c.period;
    EXPECT_EQ(w.Menus().mnu_Help_Upd_Set_30->isChecked(), c.checked == 30) << c.period;
    EXPECT_TRUE(w.StartWindowHandled());
    EXPECT_FALSE(w.Menus().mnu_setup_WIN_INI->isChecked());
    Close();
  }
}

TEST_F(StartUp, ClosingWithUnsavedChangesOrWhileBusy) {
  FormMain& w = Open();
  MakeCollection(2);
  Doc().CollectionModified = true;
  testing_support::Messages().SetAnswer(platform::MsgResult::Cancel);
  EXPECT_FALSE(w.close()) << "Cancel keeps the window";
  Doc().CollectionModified = false;
  Doc().AppBusy = true;
  testing_support::Messages().SetAnswer(platform::MsgResult::No);
  EXPECT_FALSE(w.close());
  w.mnu_setup_BotEdic_Click();  // busy: ignored
  testing_support::Messages().SetAnswer(platform::MsgResult::Yes);
  EXPECT_TRUE(w.close()) << "Yes ends the program at once";
  testing_support::Messages().SetAnswer(platform::MsgResult::Ok);
  Doc().AppBusy = false;
  EXPECT_EQ(platform::GetSetting("Ver", "EdicBotones", "unset"), "unset") << "nothing of the unloading ran";
}

TEST_F(StartUp, StartWindowAnswers) {
  std::string answer;
  int shown = 0;
  Hooks().ShowStartWindow = [&](FormMain&) {
    ++shown;
    return answer;
  };
  const auto missing = (folder / "examples" / "missing.col").string();
  answer = "OPEN:" + missing;
  FormMain& w = Open();
  w.Timer6_Timer();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(ProblemCount(), 0);
  ASSERT_EQ(Messages().size(), 1u) << "a missing example says so";
  EXPECT_NE(Messages()[0].find(missing), std::string::npos);
  w.Timer6_Timer();
  EXPECT_EQ(shown, 1) << "at most once";
  Close();

  // Started with a collection on the command line: no start window.
  Doc() = DocumentState{};
  FormMain& w2 = Open({(folder / "x.col").string()});
  w2.Timer6_Timer();
  EXPECT_EQ(shown, 1);
}

TEST_F(StartUp, NewWithTheWizardCancelledMakesNothingAndStopsTheStartWindow) {
  AnsweringWindow& w = Open();
  int wizards = 0;
  w.wizard = [&wizards] {
    ++wizards;
    return std::nullopt;
  };
  w.Menus().mnu_File_New->trigger();
  EXPECT_EQ(wizards, 1);
  EXPECT_TRUE(Messages().empty());
  EXPECT_TRUE(w.StartWindowHandled());
  EXPECT_EQ(ProblemCount(), 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "no hourglass left behind";
}

TEST(SkinFrame, PiecesLandWhereTheFrameRuleSays) {
  QImage surface(300, 200, QImage::Format_RGB32);
  PaintDialogBackground(surface);
  EXPECT_EQ(surface.pixel(5, 4), qRgb(229, 229, 229));
  EXPECT_EQ(surface.pixel(5, 5), qRgb(255, 255, 255));
  QImage active = surface, inactive = surface;
  DrawSkinButton(active, 20.5, 51, 200.5, 101, "", true);
  DrawSkinButton(inactive, 20.5, 51, 200.5, 101, "", false);
  const QImage& skin = ActiveSkin();
  ASSERT_FALSE(skin.isNull());
  // Top 51 draws from row 50, height 101 counts as 100: bottom pieces from row 137.
  for (int dy = 0; dy < 12; ++dy)
    for (int dx = 0; dx < 12; ++dx)
      EXPECT_EQ(active.pixel(209 + dx, 137 + dy), skin.pixel(54 + dx, 43 + dy)) << dx << "," << dy;
  // The two looks differ only in the tab.
  int differing = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 300; ++x)
      if (active.pixel(x, y) != inactive.pixel(x, y)) {
        ++differing;
        EXPECT_TRUE(x >= 20 && x < 20 + 34 && y >= 50 && y < 50 + 26) << x << "," << y;
      }
  EXPECT_GT(differing, 0);
}

}  // namespace
