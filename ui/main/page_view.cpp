// The page view: the canvas sized by the zoom, centred or scrolled in the
// client area, page turning by buttons, keys and the mouse wheel.
#include <QLabel>
#include <QTimer>

#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/command_scope.h"
#include "document/page_drawing.h"
#include "render/page_frame.h"
#include "render/render_target.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/main/form_main.h"
#include "ui/common/page_canvas.h"
#include "ui/common/page_viewer.h"
#include "ui/common/picture_button.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/main/window_hooks.h"

namespace {

// The toolbar strip's height; the canvas starts 5 pixels below it.
constexpr int kToolbarHeight = 55;

int Round(double v) { return static_cast<int>(txt::RoundToLong(v)); }

}  // namespace

int FormMain::OuterWidth() const { return frameGeometry().width(); }
int FormMain::InnerWidth() const { return desk_->width(); }
int FormMain::InnerHeight() const { return desk_->height(); }

double FormMain::PageZoom() const { return pageView_->Zoom(); }
QWidget* FormMain::Shadow() const { return pageView_->Shadow(); }

int FormMain::PageCount() const {
  // A PageCount hook, when set, overrides the document's count, and the page guards here go
  // through this.
  return Hooks().PageCount ? Hooks().PageCount() : Doc().PageCount;
}

void FormMain::MoveCanvasTo(int left, int top) { pageView_->MoveTo(left, top); }

// Works in two passes through resizeInProgress_. With the flag at 0, it places the canvas and
// calls itself; that inner call sees 1, resets the flag, starts timer1_ if the window state
// changed, and returns.
void FormMain::Form_Resize() {
  picContex_->hide();
  // Reapplying the current zoom fits the canvas to the new client area.
  pageView_->SetZoom(pageView_->Zoom());
  // A normal window pushed past the screen's top or left edge is moved back to 0.
  if (!isMaximized() && !isFullScreen() && (x() < 0 || y() < 0)) move(std::max(0, x()), std::max(0, y()));
  if (resizeInProgress_ == 1) {
    resizeInProgress_ = 0;
    if (windowState() != lastWindowState_) {
      lastWindowState_ = windowState();
      timer1_->start();
    }
    return;
  }
  resizeInProgress_ = 1;
  PlaceCanvas(false);
  imgBack_->resize(std::max(imgBack_->width(), tbToolbar1_->width()), kToolbarHeight);
  if (isVisible()) picture1_->setFocus();
  Form_Resize();
  // After each full pass, the zoom is refitted if page width is chosen.
  timeRefreshAfterRSize_->start();
}

// In each direction, the canvas is centred if it fits; otherwise that direction's scroll bar shows
// and the canvas sits at the range's start.
void FormMain::PlaceCanvas(bool fromTimer1) {
  const int cw = picture1_->width(), ch = picture1_->height();
  const int outer = OuterWidth();
  const int room = outer - picture3_->width() - 8;
  int left = 8;
  if (room > cw) {
    // With an outer width of 1000 and a 20-pixel right strip the room is 972, so an 800-pixel
    // canvas gets left 86.
    left = Round((room - cw) / 2.0);
    hScroll1_->SetShown(false);
  } else {
    // The range runs from 8, the canvas's left, to the outer width less the canvas width less 34.
    hScroll1_->SetRange(8, outer - 8 - cw - 26);
    hScroll1_->SetValue(8);
    QScrollBar* bar = hScroll1_->Bar();
    // From timer1_, the bar keeps its position and only stretches; otherwise it sits at (4, 2)
    // across the client area, less the vertical bar.
    if (fromTimer1) bar->setGeometry(bar->x(), bar->y(), std::max(1, outer - 29 - bar->x()), 17);
    else bar->setGeometry(4, 2, std::max(1, InnerWidth() - vScroll1_->Bar()->width() - 8), 17);
    hScroll1_->SetShown(true);
  }
  const int roomDown = picture2_->y() - tbToolbar1_->y() - kToolbarHeight - 8;
  int top = kToolbarHeight + 5;
  if (roomDown > ch) {
    top = kToolbarHeight + 5 + Round((roomDown - ch) / 2.0);
    vScroll1_->SetShown(false);
  } else {
    // Vertically, the range starts at the top offset of 60 and ends 30 pixels above the client
    // bottom, less the canvas height.
    vScroll1_->SetRange(top, InnerHeight() - 30 - ch);
    vScroll1_->SetValue(top);
    vScroll1_->Bar()->resize(vScroll1_->Bar()->width(), picture3_->height());
    vScroll1_->SetShown(true);
  }
  MoveCanvasTo(left, top);
  // The shadow always takes the canvas size.
  Shadow()->resize(cw, ch);
}

void FormMain::Timer1_Timer() {
  timer1_->stop();
  // The flag is left at 1, so the next Form_Resize takes the short pass.
  resizeInProgress_ = 1;
  PlaceCanvas(true);
  if (isVisible()) picture1_->setFocus();
}

void FormMain::TimeRefreshAfterRSize_Timer() {
  timeRefreshAfterRSize_->stop();
  // A resize changes the width that page-width fit aims at, so the zoom is recomputed.
  if (menus_.mnu_setup_zoomANCHO->isChecked()) mnu_setup_zoomANCHO_Click();
  timeRefreshAfterRSize_->stop();
}

void FormMain::CheckZoomItem(int item) { pageView_->CheckZoomItem(item); }

void FormMain::ApplyZoom(double zoom) {
  pageView_->SetZoom(zoom);
  Form_Resize();
  Form_Resize();
  // Drawing comes after placement, so the page is drawn at the new canvas size.
  DrawCurrentPage();
}

void FormMain::mnu_setup_zoom_Click(int item) {
  // Items 0 to 7 index kFixedZooms; busy or out-of-range clicks put the check mark back on the
  // current item.
  if (Doc().AppBusy || item < 0 || item > 7) {
    CheckZoomItem(pageView_->CheckedZoomItem());
    return;
  }
  CheckZoomItem(item);
  ApplyZoom(PageViewer::kFixedZooms[static_cast<size_t>(item)]);
}

// The width that page width gives the page: the window's outer width less
// the right strip and a margin.
int FormMain::PageWidth() const { return OuterWidth() - picture3_->width() - 28; }

void FormMain::mnu_setup_zoomANCHO_Click() {
  if (Doc().AppBusy) {
    CheckZoomItem(pageView_->CheckedZoomItem());
    return;
  }
  CheckZoomItem(PageViewer::kPageWidthItem);
  fitWidthPending_ = false;
  ApplyZoom(pageView_->FitWidth(PageWidth(), 0.5, 3.0));
}

void FormMain::DrawCurrentPage() {
  // The labels and page buttons are cleared first, so a collection without problems shows neither.
  lbPageTIT_->clear();
  lbPage2_->clear();
  imgLPage2_->hide();
  imgRPage2_->hide();
  if (ProblemCount() != 0) {
    CommandScope drawing(CommandScope::Pointer);
    lbPageTIT_->setText(lbPageTIT_->property("pageWord").toString());
    // For example "3 / 10".
    lbPage2_->setText(QString("%1 / %2").arg(Doc().CurrentPage).arg(PageCount()));
    imgLPage2_->show();
    imgRPage2_->show();
    picture1_->Clear();
    const RenderTarget target = RenderTarget::Screen(picture1_->Picture(), PageZoom());
    // A page left blank has no problem regions.
    Page().Margins = target.Margins;
    Page().MarkTable.clear();
    // The DrawPage hook, when set, replaces the document's drawing.
    if (Hooks().DrawPage) Hooks().DrawPage(target, Page());
    else DrawPage(target, Doc().CurrentPage, Page());
  }
  picture1_->update();
}

void FormMain::TurnPage(int delta) {
  picContex_->hide();
  DocumentState& d = Doc();
  if (d.AppBusy || PageCount() == 0) return;
  // Back needs page 2 or later, forward a page below PageCount, so on page 5 of 5 a forward turn
  // does nothing.
  if (delta < 0 && d.CurrentPage < 2) return;
  if (delta > 0 && d.CurrentPage >= PageCount()) return;
  d.CurrentPage += delta;
  // A new page always starts at the top of the vertical range.
  vScroll1_->SetValue(vScroll1_->Minimum());
  {
    CommandScope turning(CommandScope::Busy);
    // While the page is drawn, the shadow is white and the canvas hidden; afterwards the dark
    // shadow and the canvas come back.
    pageView_->SetShadowColour(Qt::white);
    picture1_->hide();
    DrawCurrentPage();
    pageView_->SetShadowColour(QColor(64, 64, 64));
    picture1_->show();
  }
  if (isVisible()) picture1_->setFocus();
}

void FormMain::ImgLPage2_Click() { TurnPage(-1); }
void FormMain::ImgRPage2_Click() { TurnPage(+1); }

// Returns true when the key was handled.
bool FormMain::Form_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
  if (Doc().AppBusy) return false;
  DocumentState& d = Doc();
  ReversedScrollBar& v = *vScroll1_;
  ReversedScrollBar& h = *hScroll1_;
  switch (key) {
    case Qt::Key_Escape:
      HideFloatingPanels();
      return false;
    case Qt::Key_F9:  // the developer listings: Ctrl+F9, or Shift+Space
      if (modifiers != Qt::ControlModifier) return false;
      ShowDeveloperItems();
      return true;
    case Qt::Key_Space:
      if (modifiers != Qt::ShiftModifier) return false;
      ShowDeveloperItems();
      return true;
    case Qt::Key_PageUp:
      ImgLPage2_Click();
      return true;
    case Qt::Key_PageDown:
      ImgRPage2_Click();
      return true;
    case Qt::Key_Home:
      if (d.CurrentPage >= 2) {
        // Home sets page 2 and turns back once, reaching page 1 with a single redraw; End likewise
        // sets the page before last and turns forward.
        d.CurrentPage = 2;
        ImgLPage2_Click();
      }
      return true;
    case Qt::Key_End:
      if (d.CurrentPage < PageCount()) {
        d.CurrentPage = PageCount() - 1;
        ImgRPage2_Click();
      }
      return true;
    case Qt::Key_Left:
      // Scroll values run down from Minimum to Maximum; each arrow moves 40 and stops at the end.
      if (h.Shown()) h.SetValue(std::min(h.Value() + 40, h.Minimum()));
      return true;
    case Qt::Key_Right:
      if (h.Shown()) h.SetValue(std::max(h.Value() - 40, h.Maximum()));
      return true;
    case Qt::Key_Up:
      if (!v.Shown()) {
        ImgLPage2_Click();
      } else if (v.Value() == v.Minimum() && d.CurrentPage > 1) {
        ImgLPage2_Click();
        v.SetValue(v.Maximum());
      } else {
        v.SetValue(std::min(v.Value() + 60, v.Minimum()));
      }
      return true;
    case Qt::Key_Down:
      // Down scrolls 60 toward Maximum; at the bottom, or with no bar, it turns forward.
      if (v.Shown() && v.Value() != v.Maximum()) v.SetValue(std::max(v.Value() - 60, v.Maximum()));
      else ImgRPage2_Click();
      return true;
    default:
      return false;
  }
}

void FormMain::MouseWheel(int mouseKeys, int rotation, int x, int y) {
  // wheelTarget_ 2 sends the wheel to the edit panel and 1 to the page; any other value leaves the
  // page alone.
  if (wheelTarget_ == 2 && picEdiPro_) picEdiPro_->Wheel(rotation);
  if (wheelTarget_ != 1) return;
  picContex_->hide();
  ReversedScrollBar& v = *vScroll1_;
  if (!v.Shown()) return;
  // A positive rotation scrolls up 60. A step past the top turns back a page and lands at its
  // bottom, or on page 1 stops at the top.
  if (rotation > 0) {
    const int step = v.Value() + 60;
    if (step <= v.Minimum()) {
      v.SetValue(step);
    } else if (Doc().CurrentPage > 1) {
      ImgLPage2_Click();
      v.SetValue(v.Maximum());
    } else {
      v.SetValue(v.Minimum());
    }
  } else {
    const int step = v.Value() - 60;
    // Going down, with Maximum -200 and value -180 the step to -240 is too far, so the view first
    // stops at -200 and the next notch turns the page.
    if (step >= v.Maximum()) v.SetValue(step);
    else if (v.Value() == v.Maximum()) ImgRPage2_Click();
    else v.SetValue(v.Maximum());
  }
}
