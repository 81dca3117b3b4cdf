// Zoom, placement of the page canvas, the re-fit after a resize and page
// turning by buttons, keys and the mouse wheel.
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <cmath>

#include "document/collection.h"
#include "tests/ui/main_window_fixture.h"
#include "tests/test_support.h"
#include "ui/common/page_canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"

namespace {

using PageView = MainWindowTest;

// Resizes so that the outer width, frame included, is `outer`.
void ResizeOuter(MainWindowTest& t, FormMain& w, int outer, int height) {
  // The frame is the outer width minus the client width, so resizing the client to outer minus
  // frame makes frameGeometry().width() equal `outer`; with a 16 px frame and outer 1024, the
  // client becomes 1008 wide.
  const int frame = w.frameGeometry().width() - w.width();
  w.resize(outer - frame, height);
  // Processing events here lets the resize event and its layout pass run before the caller reads
  // geometry, zoom or the refresh timer.
  QApplication::processEvents();
}

// Gives -1 when page width is checked, without looking at the fixed items; otherwise the index of
// the one checked fixed item, -100 when none is checked and -200 when more than one is.
int Checked(FormMain& w) {
  if (w.Menus().mnu_setup_zoomANCHO->isChecked()) return -1;
  // -100 marks "none yet"; a second checked item finds `found` already set and turns it into -200,
  // so a stray extra check mark cannot pass as a valid index.
  int found = -100;
  for (int k = 0; k < 8; ++k)
    if (w.Menus().mnu_setup_zoomFixed[static_cast<size_t>(k)]->isChecked()) found = found == -100 ? k : -200;
  return found;
}

// At zoom 1.0 the canvas is 796 px wide, and each fixed width is 796 times the zoom (0.75 gives
// 597, 2.5 gives 1990); the picture must match the widget, and each click must draw exactly one
// page.
TEST_F(PageView, FixedZoomsSizeTheCanvasAndCheckOneItem) {
  FormMain& w = Open();
  MakeCollection(9);
  const struct {
    int item;
    double zoom;
    int width, height;
  } cases[] = {{0, 0.5, 398, 562}, {1, 0.75, 597, 844}, {2, 1.0, 796, 1125}, {3, 1.25, 995, 1406},
               {4, 1.5, 1194, 1688}, {5, 1.75, 1393, 1969}, {6, 2.0, 1592, 2250}, {7, 2.5, 1990, 2812}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.zoom);
    // Taken before every click, so a zoom that draws twice or not at all fails its own case.
    const int drawn = pagesShown;
    w.mnu_setup_zoom_Click(c.item);
    EXPECT_DOUBLE_EQ(w.PageZoom(), c.zoom);
    EXPECT_EQ(w.Canvas()->width(), c.width);
    EXPECT_EQ(w.Canvas()->height(), c.height);
    EXPECT_EQ(w.Canvas()->Picture().WidthPixels(), c.width);
    EXPECT_EQ(Checked(w), c.item);
    EXPECT_EQ(pagesShown, drawn + 1);
  }
  // Busy: nothing changes, the check mark stays where it was.
  Doc().AppBusy = true;
  // While busy, both zoom entries are ignored, so the last case's 2.5 and its check on item 7
  // stay.
  w.mnu_setup_zoom_Click(0);
  w.mnu_setup_zoomANCHO_Click();
  Doc().AppBusy = false;
  EXPECT_DOUBLE_EQ(w.PageZoom(), 2.5);
  EXPECT_EQ(Checked(w), 7);
}

TEST_F(PageView, PageWidthFollowsTheOuterWidthWithinItsLimits) {
  FormMain& w = Open();
  EXPECT_EQ(Checked(w), -1) << "the first activation applies page width";
  EXPECT_FALSE(w.FitWidthPending());
  // Below 0.5 and above 3.0 the width fit is clamped: 400 gives 352 / 796 ≈ 0.44, raised to 0.5,
  // and 3000 gives 2952 / 796 ≈ 3.7, lowered to 3.0.
  const struct {
    int outer;
    double zoom;
  } cases[] = {{1024, (1024.0 - 20 - 28) / 796}, {400, 0.5}, {3000, 3.0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outer);
    ResizeOuter(*this, w, c.outer, 700);
    ASSERT_EQ(w.frameGeometry().width(), c.outer);
    w.mnu_setup_zoomANCHO_Click();
    EXPECT_NEAR(w.PageZoom(), c.zoom, 1e-12);
  }
  // 1024 minus the 48 px taken by the window makes a 976 px canvas; its height follows the page's
  // proportions, about 1125 × 976 / 796 ≈ 1379.
  ResizeOuter(*this, w, 1024, 700);
  w.mnu_setup_zoomANCHO_Click();
  EXPECT_EQ(w.Canvas()->width(), 976);
  EXPECT_EQ(w.Canvas()->height(), 1379);
}

TEST_F(PageView, CanvasIsCentredWhenItFitsAndScrolledWhenNot) {
  FormMain& w = Open();
  MakeCollection(3);
  w.mnu_setup_zoom_Click(0);  // 398 x 562
  // The room is the outer width less 20 and 8 px; a 398 px canvas in it sits half the leftover
  // width from the left.
  const int room = w.frameGeometry().width() - 20 - 8;
  EXPECT_EQ(w.Canvas()->x(), (room - 398) / 2);
  EXPECT_FALSE(w.HScroll1()->Shown());
  EXPECT_FALSE(w.VScroll1()->Shown());
  EXPECT_EQ(w.Shadow()->geometry(), w.Canvas()->geometry().translated(2, 2));

  // 1592 × 2250 does not fit, so the canvas is pinned at (8, 60) and both bars appear. Their
  // ranges run from that corner down to the farthest negative offset: with a 1024 px window the
  // horizontal maximum is 1024 - 8 - 1592 - 26 = -602.
  w.mnu_setup_zoom_Click(6);  // 1592 x 2250
  EXPECT_EQ(w.Canvas()->pos(), QPoint(8, 60));
  ASSERT_TRUE(w.HScroll1()->Shown());
  ASSERT_TRUE(w.VScroll1()->Shown());
  EXPECT_EQ(w.HScroll1()->Minimum(), 8);
  EXPECT_EQ(w.HScroll1()->Maximum(), w.frameGeometry().width() - 8 - 1592 - 26);
  EXPECT_EQ(w.VScroll1()->Minimum(), 60);
  EXPECT_EQ(w.VScroll1()->Maximum(), Child<QWidget>(&w, "Desk")->height() - 30 - 2250);
  // Moving the window's bar the usual way moves the page the other way.
  w.VScroll1()->Bar()->setValue(w.VScroll1()->Bar()->maximum());
  EXPECT_EQ(w.Canvas()->y(), w.VScroll1()->Maximum());
  EXPECT_EQ(w.Canvas()->y() + w.Canvas()->height(), Child<QWidget>(&w, "Desk")->height() - 30);
  w.HScroll1()->Bar()->setValue(w.HScroll1()->Bar()->maximum());
  EXPECT_EQ(w.Canvas()->x(), w.HScroll1()->Maximum());
  EXPECT_EQ(w.Shadow()->geometry(), w.Canvas()->geometry().translated(2, 2));
  // A layout pass puts the page back at its top left corner.
  w.Form_Resize();
  EXPECT_EQ(w.Canvas()->pos(), QPoint(8, 60));
}

// A resize only starts a 500 ms single-shot timer; calling its handler directly stands in for the
// timer firing and must refit to (1000 - 48) / 796 without restarting it.
TEST_F(PageView, ResizeRefitsThePageWidthOnceAfterHalfASecond) {
  FormMain& w = Open();
  const double before = w.PageZoom();
  ResizeOuter(*this, w, 1000, 700);
  EXPECT_DOUBLE_EQ(w.PageZoom(), before) << "not at once";
  ASSERT_TRUE(Child<QTimer>(&w, "TimeRefreshAfterRSize")->isActive());
  EXPECT_EQ(Child<QTimer>(&w, "TimeRefreshAfterRSize")->interval(), 500);
  EXPECT_TRUE(Child<QTimer>(&w, "TimeRefreshAfterRSize")->isSingleShot());
  w.TimeRefreshAfterRSize_Timer();
  EXPECT_NEAR(w.PageZoom(), (1000.0 - 48) / 796, 1e-12);
  EXPECT_FALSE(Child<QTimer>(&w, "TimeRefreshAfterRSize")->isActive()) << "the re-fit must not keep firing";

  // A fixed zoom stays fixed after a resize.
  w.mnu_setup_zoom_Click(2);
  // The fixture's plain Resize is enough here, since only the zoom is checked, not the outer
  // width.
  Resize(1200, 700);
  w.TimeRefreshAfterRSize_Timer();
  EXPECT_DOUBLE_EQ(w.PageZoom(), 1.0);
}

TEST_F(PageView, ButtonsAndPageKeysTurnPagesWithinTheCollection) {
  FormMain& w = Open();
  MakeCollection(9);  // three pages
  w.mnu_setup_zoom_Click(6);
  DocumentState& d = Doc();
  EXPECT_EQ(Child<QLabel>(&w, "LbPage2")->text().toStdString(), "1 / 3");
  // Each step gives the page expected after that key: PageUp on page 1, PageDown on page 3, and
  // repeated Home or End stay where they are, so the turns are clamped to pages 1 to 3.
  const struct {
    int key;
    int page;
  } steps[] = {{Qt::Key_PageUp, 1},   {Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageDown, 3},
               {Qt::Key_Home, 1},     {Qt::Key_Home, 1},     {Qt::Key_End, 3},      {Qt::Key_End, 3},
               {Qt::Key_PageUp, 2}};
  for (const auto& s : steps) {
    Key(s.key);
    EXPECT_EQ(d.CurrentPage, s.page) << s.key;
    // At zoom 2.0 the page scrolls, so this checks that every turn resets the view to the page's
    // top.
    EXPECT_EQ(w.VScroll1()->Value(), w.VScroll1()->Minimum()) << "a turned page shows its top";
  }
  EXPECT_EQ(Child<QLabel>(&w, "LbPage2")->text().toStdString(), "2 / 3");
  // The right arrow button goes forward and the left one back; while busy neither click turns a
  // page.
  w.ImgRPage2_Click();
  EXPECT_EQ(d.CurrentPage, 3);
  w.ImgLPage2_Click();
  EXPECT_EQ(d.CurrentPage, 2);
  d.AppBusy = true;
  w.ImgRPage2_Click();
  d.AppBusy = false;
  EXPECT_EQ(d.CurrentPage, 2);
}

TEST_F(PageView, ArrowsScrollThePageAndTurnAtItsEnds) {
  FormMain& w = Open();
  MakeCollection(9);
  w.mnu_setup_zoom_Click(6);
  ReversedScrollBar& v = *w.VScroll1();
  ReversedScrollBar& h = *w.HScroll1();
  Key(Qt::Key_Down);
  // One arrow step is 60 px, and the canvas moves up, so the value goes 60 below the minimum.
  EXPECT_EQ(v.Value(), v.Minimum() - 60);
  Key(Qt::Key_Up);
  EXPECT_EQ(v.Value(), v.Minimum());
  Key(Qt::Key_Up);  // at the top of page 1: nothing before it
  EXPECT_EQ(Doc().CurrentPage, 1);
  // The guard stops the loop after 99 presses, so a page that never turns fails instead of
  // hanging.
  int guard = 0;
  while (Doc().CurrentPage == 1 && ++guard < 100) Key(Qt::Key_Down);
  EXPECT_EQ(Doc().CurrentPage, 2) << "the page turns only from its very bottom";
  EXPECT_EQ(v.Value(), v.Minimum());
  Key(Qt::Key_Up);  // at the top of page 2: page 1 shown at its bottom
  EXPECT_EQ(Doc().CurrentPage, 1);
  // Going back from the top of page 2 shows page 1 at its bottom, not its top.
  EXPECT_EQ(v.Value(), v.Maximum());

  Key(Qt::Key_Right);
  // A horizontal step is 40 px: from the minimum 8, one Right gives -32, and the two Lefts return
  // to 8 because the second stops at the minimum.
  EXPECT_EQ(h.Value(), 8 - 40);
  Key(Qt::Key_Left);
  Key(Qt::Key_Left);
  EXPECT_EQ(h.Value(), 8);

  // A page that fits: the up and down arrows turn pages directly.
  w.mnu_setup_zoom_Click(0);
  ASSERT_FALSE(w.VScroll1()->Shown());
  Key(Qt::Key_Down);
  EXPECT_EQ(Doc().CurrentPage, 2);
  Key(Qt::Key_Up);
  EXPECT_EQ(Doc().CurrentPage, 1);
}

TEST_F(PageView, WheelScrollsThenTurnsAndStopsAtTheEnds) {
  FormMain& w = Open();
  MakeCollection(9);
  w.mnu_setup_zoom_Click(6);
  ReversedScrollBar& v = *w.VScroll1();
  // Wheel deltas are in eighths of a degree, 120 being one notch; at the top of the first page
  // there is nothing to go back to.
  Wheel(120);  // up at the top of page 1: stays
  EXPECT_EQ(Doc().CurrentPage, 1);
  EXPECT_EQ(v.Value(), v.Minimum());
  // A delta of -30, a quarter notch, still moves one full 60 px step.
  Wheel(-30);  // a high-resolution wheel still moves a full step
  EXPECT_EQ(v.Value(), v.Minimum() - 60);
  // Scroll to the bottom of page 1 first; the turn then needs one more notch down, and the new
  // page opens at its top.
  int guard = 0;
  while (v.Value() != v.Maximum() && ++guard < 100) Wheel(-120);
  EXPECT_EQ(Doc().CurrentPage, 1);
  Wheel(-120);
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_EQ(v.Value(), v.Minimum());
  // Less than one step below the top of page 3: up shows page 2 at its bottom at once.
  w.ImgRPage2_Click();
  // 30 px below the top is less than one 60 px step, so a notch up turns back to page 2 at once
  // and shows its bottom.
  v.SetValue(v.Minimum() - 30);
  Wheel(120);
  EXPECT_EQ(Doc().CurrentPage, 2);
  EXPECT_EQ(v.Value(), v.Maximum());
  // The last page at its bottom: no further.
  w.ImgRPage2_Click();
  // Page 3 is the last of the three, so at its bottom a notch down changes nothing.
  v.SetValue(v.Maximum());
  Wheel(-120);
  EXPECT_EQ(Doc().CurrentPage, 3);
}

// With no collection, neither the keys nor the wheel leave page 1, nothing is ever drawn and the
// page arrows stay hidden.
TEST_F(PageView, WithoutACollectionTheKeysAndTheWheelDoNothing) {
  FormMain& w = Open();
  for (int key : {Qt::Key_PageDown, Qt::Key_End, Qt::Key_Down, Qt::Key_Up, Qt::Key_Home}) Key(key);
  Wheel(-120);
  EXPECT_EQ(Doc().CurrentPage, 1);
  EXPECT_EQ(pagesShown, 0);
  EXPECT_FALSE(Child<PictureButton>(&w, "ImgLPage2")->isVisible());
}

}  // namespace
