// Selecting a problem on the page, the context panel, the toolbar's layout
// and the menus and buttons of the two window states.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include "document/clipboard_commands.h"
#include "document/clipboard_text.h"
#include "document/collection.h"
#include "document/collection_states.h"
#include "document/undo.h"
#include "platform/clipboard.h"
#include "render/page_frame.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/test_support.h"
#include "ui/main/context_panel.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"

namespace {

using Selection = MainWindowTest;
using WindowStates = MainWindowTest;

// 15 twips make one pixel at 96 dpi (1440 / 96); the fraction is dropped, so 1507 twips gives 100.
int PixelY(double twips) { return static_cast<int>(twips / 15); }

// A mark's top and bottom are in twips; its middle, turned into pixels, is a row that surely
// belongs to the second problem.
TEST_F(Selection, ClickInvertsTheProblemAndASecondClickRestoresThePage) {
  FormMain& w = Open();
  MakeCollection(3);
  w.mnu_setup_zoom_Click(2);
  ASSERT_EQ(Page().MarkCount(), 3);
  const QImage before = w.Canvas()->Snapshot();
  const MarkEntry second = Page().MarkTable[1];
  const int y = PixelY((second.MarkTop + second.MarkBottom) / 2);
  // A 16 mm margin at 96 dpi: 16 / 25.4 × 96 ≈ 60.5, kept as 60 px.
  const int marginPx = static_cast<int>(16 / 25.4 * 96);

  ClickCanvas(y);
  EXPECT_TRUE(Page().MarkTable[1].MarkSelected);
  EXPECT_EQ(w.SelectedProblems(), std::vector<int>{2});
  const QImage selected = w.Canvas()->Snapshot();
  // Points 5 px inside each margin and at x 400 on the 796 px canvas; masking with 0xFFFFFF drops
  // the alpha so only the colour bits, each flipped, are compared.
  for (const QPoint p : {QPoint(marginPx + 5, y), QPoint(400, y), QPoint(796 - marginPx - 5, y)})
    EXPECT_EQ(selected.pixel(p) & 0xFFFFFF, ~before.pixel(p) & 0xFFFFFF) << p.x();
  // The selection covers only the text band: the margin and the first problem's rows keep their
  // pixels.
  EXPECT_EQ(selected.pixel(3, y), before.pixel(3, y)) << "the left margin stays";
  EXPECT_EQ(selected.pixel(400, PixelY(Page().MarkTable[0].MarkTop) + 2),
            before.pixel(400, PixelY(Page().MarkTable[0].MarkTop) + 2));
  EXPECT_TRUE(Child<ContextPanel>(&w, "PicContex")->isVisible());
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Cut] && Doc().ToolbarEnabled[Toolbar::Copy]);

  // With a selection present a click only clears it, even on another problem; a second inversion
  // of the same band gives the original picture back pixel for pixel.
  ClickCanvas(PixelY(Page().MarkTable[0].MarkTop) + 3);  // anywhere: only removes the selection
  EXPECT_EQ(w.Canvas()->Snapshot(), before) << "the second inversion restores every pixel";
  EXPECT_TRUE(w.SelectedProblems().empty());
  EXPECT_FALSE(Child<ContextPanel>(&w, "PicContex")->isVisible());
  EXPECT_FALSE(Doc().ToolbarEnabled[Toolbar::Cut] || Doc().ToolbarEnabled[Toolbar::Copy]);

  // With nothing selected, the same click now selects; problems are numbered from 1, so the first
  // mark is problem 1 and the second is 2.
  ClickCanvas(PixelY(Page().MarkTable[0].MarkTop) + 3);
  EXPECT_EQ(w.SelectedProblems(), std::vector<int>{1});
}

TEST_F(Selection, ClicksThatSelectNothing) {
  FormMain& w = Open();
  MakeCollection(3);
  w.mnu_setup_zoom_Click(2);
  const QImage before = w.Canvas()->Snapshot();
  // 20 px below the last mark's bottom is past every problem, so nothing is selected.
  ClickCanvas(PixelY(Page().MarkTable[2].MarkBottom) + 20);  // below the last problem
  EXPECT_TRUE(w.SelectedProblems().empty());
  // A click while busy is ignored and leaves the canvas untouched.
  Doc().AppBusy = true;
  ClickCanvas(PixelY(Page().MarkTable[0].MarkTop) + 3);
  Doc().AppBusy = false;
  EXPECT_TRUE(w.SelectedProblems().empty());
  EXPECT_EQ(w.Canvas()->Snapshot(), before);
  // Turning the page draws it anew: the selection is gone.
  MakeCollection(6);
  ClickCanvas(PixelY(Page().MarkTable[0].MarkTop) + 3);
  w.ImgRPage2_Click();
  EXPECT_TRUE(w.SelectedProblems().empty());
}

TEST_F(Selection, ContextPanelCopyStaysOpenAndPasteInsertsAtTheSelection) {
  FormMain& w = Open();
  MakeCollection(3);
  w.mnu_setup_zoom_Click(2);
  ClickCanvas(PixelY(Page().MarkTable[1].MarkTop) + 3);
  ContextPanel* panel = Child<ContextPanel>(&w, "PicContex");
  const QRect canvas = w.Canvas()->geometry();
  // The panel is 220 × 148, must stay inside the canvas's right edge and no higher than y 75.
  EXPECT_EQ(panel->size(), QSize(220, 148));
  EXPECT_LE(panel->geometry().right(), canvas.right());
  EXPECT_GE(panel->y(), 75);
  // Entry 0 copies: the panel stays open, the clipboard holds the problem and Paste becomes
  // available.
  w.LblCtx_Click(0);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(ClipboardHoldsProblem());
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Paste]);
  // Entry 1 pastes: the panel closes and the collection grows from 3 to 4, with the copy sharing
  // the selected problem's statement.
  w.LblCtx_Click(1);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Problem(2).Statement, Problem(3).Statement);
}

TEST_F(WindowStates, ToolbarPacksTheShownButtons) {
  FormMain& w = Open();
  // The x of every shown tool button, in button order.
  auto lefts = [&w] {
    std::vector<int> xs;
    for (int i = 0; i < kToolButtons; ++i)
      if (!w.ToolButton(i)->isHidden()) xs.push_back(w.ToolButton(i)->x());
    return xs;
  };
  // Turn the edit buttons off first, so the test starts from a known state.
  if (w.ShowEditButtons()) w.mnu_setup_BotEdic_Click();
  // Seven buttons packed 68 px apart from 15: 15, 83, ..., 423.
  EXPECT_EQ(lefts(), (std::vector<int>{15, 83, 151, 219, 287, 355, 423})) << "no collection";
  w.mnu_setup_BotEdic_Click();
  EXPECT_EQ(lefts(), (std::vector<int>{15, 83, 151, 219, 287, 355, 423})) << "edit buttons need a collection";
  MakeCollection(3);
  // With a collection and the edit buttons on, all 12 show; button 11 sits at 15 + 11 × 68 = 763.
  EXPECT_EQ(w.ToolButton(11)->x(), 763);
  // The page arrow follows the last shown button 83 px to its right: 763 + 83 = 846 here, and 423
  // + 83 = 506 once the edit buttons hide.
  EXPECT_EQ(Child<PictureButton>(&w, "ImgLPage2")->x(), 846);
  EXPECT_EQ(lefts().size(), 12u);
  w.mnu_setup_BotEdic_Click();
  EXPECT_EQ(lefts(), (std::vector<int>{15, 83, 151, 219, 287, 355, 423}));
  EXPECT_EQ(Child<PictureButton>(&w, "ImgLPage2")->x(), 506);
  const QLabel* pageNumber = Child<QLabel>(&w, "LbPage2");
  // The right arrow follows the page number label with a 2 px gap.
  EXPECT_EQ(Child<PictureButton>(&w, "ImgRPage2")->x(), pageNumber->x() + pageNumber->width() + 2);
}

TEST_F(WindowStates, MenusAndButtonsOfTheTwoStates) {
  FormMain& w = Open();
  MainMenus& m = w.Menus();
  auto shown = [](QMenu* menu) { return menu->menuAction()->isVisible(); };
  struct State {
    bool edit, print, arrows;
  };
  // Edit, Collection and Setup show only with a collection, as do Print, Save, Save As and buttons
  // 2, 3 and 9; File, Help and buttons 0, 1, 10 and 11 stay available in both states.
  auto check = [&](const State& s) {
    EXPECT_EQ(shown(m.mnu_Edicion), s.edit);
    EXPECT_EQ(shown(m.mnu_COLEC), s.edit);
    EXPECT_EQ(shown(m.mnu_setup), s.edit);
    EXPECT_TRUE(shown(m.mnu_File));
    EXPECT_TRUE(shown(m.mnu_Help));
    for (QAction* a : {m.mnu_File_Print, m.mnu_File_Save, m.mnu_File_SaveAs}) EXPECT_EQ(a->isEnabled(), s.print);
    for (int i : {2, 3, 9}) EXPECT_EQ(w.ToolButton(i)->isEnabled(), s.print) << i;
    EXPECT_EQ(Child<PictureButton>(&w, "ImgLPage2")->isVisible(), s.arrows);
    EXPECT_EQ(Child<PictureButton>(&w, "ImgRPage2")->isVisible(), s.arrows);
    for (int i : {0, 1, 10, 11}) EXPECT_TRUE(w.ToolButton(i)->isEnabled());
  };
  check({false, false, false});
  EXPECT_EQ(w.windowTitle().toStdString(), Doc().WindowTitle);
  EXPECT_TRUE(Child<QLabel>(&w, "LbPage2")->text().isEmpty());

  MakeCollection(3);
  check({true, true, true});
  // A new collection has nothing selected, so Cut and Copy start off.
  EXPECT_FALSE(Doc().ToolbarEnabled[Toolbar::Cut] || Doc().ToolbarEnabled[Toolbar::Copy]);

  // Undo snapshot with a caption, then cleared; both survive the empty state.
  w.mnu_setup_BotEdic_Click();
  // An undo snapshot with a caption turns on button 4 but not button 5.
  SetUNDO("Delete");
  w.ActualizarBotones();
  EXPECT_TRUE(w.ToolButton(4)->isEnabled());
  EXPECT_FALSE(w.ToolButton(5)->isEnabled());
  // Emptying the collection keeps the undo flag but hides button 4 along with the other edit
  // buttons.
  EmptyCollection(true);
  check({false, false, false});
  EXPECT_TRUE(Doc().ToolbarEnabled[Toolbar::Undo]) << "undo keeps its flag";
  EXPECT_TRUE(w.ToolButton(4)->isHidden());
}

TEST_F(WindowStates, PasteFollowsTheClipboard) {
  // The problem is put on the clipboard before the window opens, so Paste must be on from the
  // start.
  ProblemRecord copied;
  copied.ModuleName = "ANEU_MATE_NRP";
  copied.TypeNumber = 1;
  copied.Statement = "A copied problem";
  clipboard.SetText(BuildClipboardText(copied));
  FormMain& w = Open();
  EXPECT_TRUE(w.Menus().mnu_Edicion_Paste->isEnabled()) << "a problem on the clipboard at start";
  MakeCollection(2);
  w.mnu_setup_BotEdic_Click();
  EXPECT_TRUE(w.ToolButton(8)->isEnabled());
  clipboard.SetText("other text");
  // One poll tick rereads the clipboard; plain text that is not a problem turns Paste off in both
  // the toolbar and the menu.
  w.PollClipboardTick();
  EXPECT_FALSE(w.ToolButton(8)->isEnabled());
  EXPECT_FALSE(w.Menus().mnu_Edicion_Paste->isEnabled());
}

// The window at rest does nothing: no timer runs, nothing is painted and the
// clipboard is not read; a copy made elsewhere still reaches Paste at once.
TEST_F(WindowStates, AnIdleWindowWaitsForTheClipboardInsteadOfPollingIt) {
  // Counts every read of the clipboard while passing it on to the memory clipboard.
  struct CountingClipboard : platform::MemoryClipboard {
    bool GetText(std::string& out) override {
      ++reads;
      return MemoryClipboard::GetText(out);
    }
    int reads = 0;
  } counting;
  // Installs the counting clipboard in place of the usual one for as long as `installed` lives.
  platform::ScopedClipboard installed(&counting);
  struct PaintCounter : QObject {
    // Returning false lets every event through; the filter only counts paints.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
    int paints = 0;
  } counter;
  FormMain& w = Open();
  MakeCollection(2);
  // The start-up timers run out (on a loaded machine a late resize can
  // start the 500 ms refresh after the first wait).
  auto timersAtRest = [&w] {
    for (QTimer* t : w.findChildren<QTimer*>())
      if (t->isActive()) return false;
    return true;
  };
  // Wait out the start-up timers, then give the late 500 ms refresh up to five seconds to finish.
  QTest::qWait(800);
  const bool atRest = QTest::qWaitFor(timersAtRest, 5000);
  EXPECT_TRUE(atRest);
  QTest::qWait(200);  // the repaint the last timer asked for
  for (QTimer* t : w.findChildren<QTimer*>())
    EXPECT_FALSE(t->isActive()) << t->objectName().toStdString() << " every " << t->interval() << " ms";
  // Reads made during start-up do not count; only the idle second afterwards must make no reads
  // and no paints.
  counting.reads = 0;
  qApp->installEventFilter(&counter);
  QTest::qWait(1000);
  qApp->removeEventFilter(&counter);
  EXPECT_EQ(counter.paints, 0);
  EXPECT_EQ(counting.reads, 0) << "the clipboard is not polled";
  EXPECT_FALSE(w.Menus().mnu_Edicion_Paste->isEnabled());

  ProblemRecord copied;
  copied.ModuleName = "ANEU_MATE_NRP";
  copied.TypeNumber = 1;
  copied.Statement = "Copied in another window";
  // No timer runs now, so Paste can only turn on because SetText's change reaches the window.
  counting.SetText(BuildClipboardText(copied));
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Menus().mnu_Edicion_Paste->isEnabled(); }, 1000));
  counting.SetText("other text");
  EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.Menus().mnu_Edicion_Paste->isEnabled(); }, 1000));

  // A change the window system did not announce counts when the window is
  // active again.
  QWidget other;
  // Another active window takes the focus away from the main window.
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Assigning `text` directly changes the clipboard without SetText, so no change is announced and
  // Paste stays off until the main window is active again.
  counting.text = BuildClipboardText(copied);
  QTest::qWait(50);
  EXPECT_FALSE(w.Menus().mnu_Edicion_Paste->isEnabled());
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_TRUE(QTest::qWaitFor([&w] { return w.Menus().mnu_Edicion_Paste->isEnabled(); }, 1000));
}

TEST_F(WindowStates, CheckMarksOfTheOptionMenus) {
  FormMain& w = Open();
  MainMenus& m = w.Menus();
  QAction* placements[] = {m.mnu_COLEC_SinSol, m.mnu_COLEC_SolDespPro, m.mnu_COLEC_SolJuntasFinal,
                           m.mnu_COLEC_SolPagAparte};
  // 0 to 3 each check their own placement; 7 and -1 match none, so all four must be unchecked.
  for (int possol : {0, 1, 2, 3, 7, -1}) {
    Doc().Header.POSSOL = possol;
    w.ActualizaMenusCheckeados();
    for (int k = 0; k < 4; ++k) EXPECT_EQ(placements[k]->isChecked(), k == possol) << possol;
  }
  ASSERT_FALSE(m.mnu_setup_SYSEDU_IDX.empty());
  // With no education system chosen, the first entry, "<None>", is checked.
  EXPECT_TRUE(m.mnu_setup_SYSEDU_IDX[0]->isChecked()) << "no system chosen: the none entry";
  EXPECT_EQ(m.mnu_setup_SYSEDU_IDX[0]->text().toStdString(), "<None>");
}

}  // namespace
