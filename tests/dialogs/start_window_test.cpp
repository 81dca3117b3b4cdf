// The start window: its answers, its check box stored at every close, and
// what the main window does with each answer.
#include <QCheckBox>
#include <QTest>

#include "document/collection.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "tests/dialogs/dialog_fixture.h"
#include "ui/dialogs/start_window.h"
#include "ui/main/install_hooks.h"
#include "ui/main/main_menus.h"
#include "ui/main/window_hooks.h"
#include "ui/common/skin_widgets.h"
#include "ui/wizard/frm_wizard.h"

namespace {

class StartWindowTest : public DialogTest {};

// The answer depends only on the choice, never on which of its three parts is clicked. Choices 0
// to 2 open the bundled examples by full path under the program folder. Choice 3 answers OPEN?: to
// ask for a file, and choice 4 answers WIZARD:. Every click also closes the window.
TEST_F(StartWindowTest, EveryPartOfAChoiceGivesItsAnswer) {
  const std::string examples = platform::ProgramFolder().string() + "/examples/";
  const std::string answers[5] = {"OPEN:" + examples + "Whole numbers.col", "OPEN:" + examples + "Fractions.col",
                                  "OPEN:" + examples + "Powers and roots.col", "OPEN?:", "WIZARD:"};
  for (int i = 0; i < FormIniOpt::kChoices; ++i) {
    for (int part = 0; part < 3; ++part) {
      FormIniOpt w(nullptr);
      w.show();
      // Part 0 is the choice's picture, part 1 its action line and part 2 its object line.
      ClickLabel* target = part == 0 ? w.ChoicePicture(i) : part == 1 ? w.ActionLine(i) : w.ObjectLine(i);
      QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
      EXPECT_EQ(w.StartCommand(), answers[i]) << i << " " << part;
      EXPECT_FALSE(w.isVisible());
    }
  }
}

TEST_F(StartWindowTest, APressMovesTheChoiceButNotItsShadow) {
  FormIniOpt w(nullptr);
  w.show();
  EXPECT_EQ(w.size(), QSize(509, 481));
  EXPECT_EQ(w.windowTitle(), "Ombrix - Roviv and Zuvovur");
  EXPECT_EQ(w.Heading()->text(), "What would you like to do?");
  // Choices stack from the bottom up at 60-pixel steps: choice i sits at y = 320 - 60 i, so choice
  // 4 is at 80 and choice 2 at 200.
  EXPECT_EQ(w.ChoicePicture(4)->pos(), QPoint(114, 80));
  EXPECT_EQ(w.ChoicePicture(0)->pos(), QPoint(114, 320));
  const QPoint shadow = w.Shadow(2)->pos();
  EXPECT_EQ(shadow, QPoint(116, 202));
  // A press with any button, here the right one, moves that choice's picture and both of its lines
  // one pixel right and down. The shadow stays at (116, 202), so the choice seems to sink onto it,
  // and the release moves everything back.
  QTest::mousePress(w.ObjectLine(2), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(w.ChoicePicture(2)->pos(), QPoint(115, 201));
  EXPECT_EQ(w.ObjectLine(2)->pos(), QPoint(190, 223));
  EXPECT_EQ(w.ActionLine(2)->pos(), QPoint(190, 205));
  EXPECT_EQ(w.Shadow(2)->pos(), shadow);
  QTest::mouseRelease(w.ObjectLine(2), Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(w.ChoicePicture(2)->pos(), QPoint(114, 200));
  EXPECT_EQ(w.ObjectLine(2)->pos(), QPoint(189, 222));
}

TEST_F(StartWindowTest, EveryCloseStoresTheCheckBox) {
  struct Case {
    int how;  // 0 Cancel, 1 Esc, 2 close box, 3 a choice
    bool ticked;
  } cases[] = {{0, true}, {1, false}, {2, false}, {3, false}, {3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    FormIniOpt w(nullptr);
    w.show();
    EXPECT_TRUE(w.ShowAgainBox()->isChecked()) << "the box always opens ticked";
    w.ShowAgainBox()->setChecked(c.ticked);
    // Whichever way the window closes, the box's state is stored in INI_WIN SHOW as "1" or "0" and
    // ShowStartWindow reads it back. Only a choice leaves a start command.
    if (c.how == 0) QTest::mouseClick(w.CancelButton()->CaptionLabel(), Qt::LeftButton);
    if (c.how == 1) QTest::keyClick(w.ShowAgainBox(), Qt::Key_Escape);
    if (c.how == 2) w.close();
    // kNewCollection is the choice whose answer is WIZARD:.
    if (c.how == 3) w.ImageOP_Click(FormIniOpt::kNewCollection);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.StartCommand(), c.how == 3 ? "WIZARD:" : "");
    EXPECT_EQ(platform::GetSetting("INI_WIN", "SHOW", "?"), c.ticked ? "1" : "0");
    EXPECT_EQ(w.ShowStartWindow(), c.ticked);
  }
}

// The main window's start-window timer shows the window once and acts on its answer.
TEST_F(StartWindowTest, TheAnswersRouteToTheWizardTheOpenDialogOrAnExample) {
  int wizards = 0;
  // With the splash hook cleared after the install, Timer6_Timer shows only the start window.
  InstallWindowHooks();
  Hooks().ShowSplash = nullptr;
  FormMain& w = Window();

  // The start window unticks its box and picks the new collection; the wizard that follows is
  // counted and then cancelled.
  Answer<FormIniOpt>([](FormIniOpt& s) {
    s.ShowAgainBox()->setChecked(false);
    s.ImageOP_Click(FormIniOpt::kNewCollection);
  });
  Answer<FrmWizard>([&wizards](FrmWizard& wizard) {
    ++wizards;
    wizard.CmdCancelClick();
  });
  w.Timer6_Timer();
  EXPECT_EQ(wizards, 1);
  // The setup menu's check mark follows the stored setting.
  EXPECT_FALSE(w.Menus().mnu_setup_WIN_INI->isChecked()) << "the menu mirrors the unticked box";
  EXPECT_EQ(platform::GetSetting("INI_WIN", "SHOW", "?"), "0");
  w.Timer6_Timer();  // shown at most once per run
  EXPECT_EQ(wizards, 1);

  // A fresh main window with SHOW stored as "1" shows the start window again on its first tick.
  window.reset();
  platform::SaveSetting("INI_WIN", "SHOW", "1");
  Window();
  // kSavedCollection leads to exactly one file-dialog request, and it is an open request, not a
  // save.
  Answer<FormIniOpt>([](FormIniOpt& s) { s.ImageOP_Click(FormIniOpt::kSavedCollection); });
  window->Timer6_Timer();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_FALSE(dialogs.requests[0].save) << "the open dialog";

  window.reset();
  Window();
  // Choice 1 opens the Fractions example directly, with no dialog, so its path, its 6 problems and
  // at least one page follow at once.
  Answer<FormIniOpt>([](FormIniOpt& s) { s.ImageOP_Click(1); });
  window->Timer6_Timer();
  EXPECT_EQ(Doc().CollectionPath, platform::ProgramFolder().string() + "/examples/Fractions.col");
  EXPECT_EQ(ProblemCount(), 6) << "the example is open";
  EXPECT_GE(Doc().PageCount, 1);
}

}  // namespace
