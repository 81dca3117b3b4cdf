// Selecting a problem on the page: a click inverts the problem's band across
// the text column and opens the context panel; the next click removes it.
#include <QCursor>

#include "document/collection.h"
#include "document/collection_layout.h"
#include "platform/canvas.h"
#include "render/page_frame.h"
#include "ui/main/context_panel.h"
#include "ui/main/edit_panel.h"
#include "ui/main/form_main.h"
#include "ui/common/page_canvas.h"
#include "ui/main/window_hooks.h"

namespace {

// Rounds to the nearest pixel, so 1440 twips at 15 twips per pixel give 96.
int ToPixels(double twips, double twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

}  // namespace

// Inverting the same band twice restores the page exactly.
void FormMain::InvertRegion(int i) {
  // The band spans the text column, from the left margin to the page width less the right margin,
  // and runs from MarkTop to MarkBottom, all converted from twips.
  const MarkEntry& m = Page().MarkTable[static_cast<size_t>(i)];
  platform::ImageCanvas& c = picture1_->Picture();
  const double tx = c.TwipsPerPixelX(), ty = c.TwipsPerPixelY();
  const PageMargins& margins = Page().Margins;
  const int left = ToPixels(margins.MarginLeft, tx);
  const int right = ToPixels(c.WidthPixels() * tx - margins.MarginRight, tx);
  c.InvertRect(left, ToPixels(m.MarkTop, ty), right + 1, ToPixels(m.MarkBottom, ty) + 1);
  picture1_->update();
}

void FormMain::Picture1_MouseDown(Qt::MouseButton button, double x, double y) {
  // The context panel closes on every click, even one that is then ignored.
  picContex_->hide();
  auto& marks = Page().MarkTable;
  if (marks.empty() || ProblemCount() == 0 || Doc().AppBusy) return;
  if (button == Qt::RightButton) {
    // The right button opens the page menu at the cursor and leaves the selection unchanged.
    menus_.cmnu_Edicion->popup(QCursor::pos());
    return;
  }
  // If a band is already selected, the click only clears it and disables Cut and Copy, so picking
  // another band takes a second click.
  for (size_t i = 0; i < marks.size(); ++i) {
    if (!marks[i].MarkSelected) continue;
    InvertRegion(static_cast<int>(i));
    marks[i].MarkSelected = false;
    Doc().ToolbarEnabled[Toolbar::Cut] = Doc().ToolbarEnabled[Toolbar::Copy] = false;
    ActualizarBotones();
    return;
  }
  // y is in the marks' units. A band matches when y lies between its top and bottom, both ends
  // included, and the first match wins.
  const float fy = static_cast<float>(y);
  for (size_t i = 0; i < marks.size(); ++i) {
    if (static_cast<float>(marks[i].MarkTop) > fy || fy > static_cast<float>(marks[i].MarkBottom)) continue;
    InvertRegion(static_cast<int>(i));
    marks[i].MarkSelected = true;
    const platform::ImageCanvas& c = picture1_->Picture();
    // The panel is placed against the band's right end, given in the margins' units.
    LoadContextEditDialog(Page().Margins.MarginLeft, marks[i].MarkTop, c.Width() - Page().Margins.MarginRight);
    Doc().ToolbarEnabled[Toolbar::Cut] = Doc().ToolbarEnabled[Toolbar::Copy] = true;
    ActualizarBotones();
    return;
  }
}

void FormMain::Picture1_DblClick() {
  if (Page().MarkTable.empty() || ProblemCount() == 0 || Doc().AppBusy) return;
  picContex_->hide();
  // The edit panel opens only when a band is selected.
  for (const MarkEntry& m : Page().MarkTable) {
    if (!m.MarkSelected) continue;
    PreviewLoadDialog();
    break;
  }
}

std::vector<int> FormMain::SelectedProblems() {
  std::vector<int> problems;
  // Each selected mark's id maps to a problem number, through the hook when it is set, else on the
  // current page, in MarkTable order.
  for (const MarkEntry& m : Page().MarkTable)
    if (m.MarkSelected)
      problems.push_back(Hooks().ProblemOfMark ? Hooks().ProblemOfMark(m.MarkId)
                                               : ProblemOfMark(Doc().CurrentPage, m.MarkId));
  return problems;
}

void FormMain::LoadContextEditDialog(double x, double y, double rightEnd) {
  constexpr int kWidth = 220, kHeight = 148;
  const double tpp = platform::ScreenTwipsPerPixelX();
  // The panel's right edge sits 8 pixels inside the band's end: at 15 twips per pixel a 9000-twip
  // end is 600 pixels, so with the canvas at x 50 the panel starts at 422.
  int left = picture1_->x() + static_cast<int>(std::lround(rightEnd / tpp)) - kWidth - 8;
  // It never comes closer than 24 pixels to the client area's right edge.
  left = std::min(left, InnerWidth() - kWidth - 24);
  int top = static_cast<int>(std::lround(y / platform::ScreenTwipsPerPixelY())) + picture1_->y() + 5;
  // Wholly inside the page view: clear of the bottom strip too.
  top = std::min(top, std::min(InnerHeight() - 22, picture2_->y() - 2) - kHeight);
  // It never goes above y 75.
  top = std::max(top, 75);
  picContex_->LayOut(tpp / 15);
  picContex_->move(left, top);
  picContex_->show();
  picContex_->raise();
}

void FormMain::LblCtx_Click(int index) {
  // Copy keeps the panel open; every other entry closes it before running.
  if (index != 0) picContex_->hide();
  switch (index) {
    case 0:
      // Each entry triggers the matching Edit menu action, so the panel and the menu share one
      // handler.
      menus_.mnu_Edicion_Copy->trigger();
      break;
    case 1:
      menus_.mnu_Edicion_Paste->trigger();
      break;
    case 2:
      menus_.mnu_Edicion_Del->trigger();
      break;
    case 3:
      menus_.mnu_Edicion_INS->trigger();
      break;
    case 4:
      menus_.mnu_Edicion_Editar->trigger();
      break;
    default:
      break;
  }
}

// The problem edit panel, for the selected problem when exactly one is selected.
void FormMain::PreviewLoadDialog() {
  picContex_->hide();
  EditPanel& panel = EditPanelMade();
  panel.PreviewLoadDialog();
  panel.Preview()->setFocus();
}
