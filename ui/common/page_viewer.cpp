/*
 * Builds the page, its dark grey shadow and the two reversed bars, which move the page while
 * shown. The zoom sets the page's pixel size from its size at zoom 1 and sizes the shadow alike;
 * the zoom menu items report choices through a callback and get their check marks only through
 * CheckZoomItem.
 */
#include "ui/common/page_viewer.h"

#include <QMenu>
#include <algorithm>

#include "core/text/text_util.h"
#include "document/page_size.h"
#include "ui/common/page_canvas.h"
#include "ui/common/reversed_scroll_bar.h"
#include "ui/common/widget_colours.h"

namespace {

int Round(double v) { return static_cast<int>(txt::RoundToLong(v)); }


}  // namespace

PageViewer::PageViewer(QWidget* parent, const QColor& backColour, QWidget* vBarParent, BarSteps vSteps,
                       QWidget* hBarParent, BarSteps hSteps)
    : QWidget(parent) {
  if (backColour.isValid()) FillBackground(this, backColour);
  // Made before the page, so the page, a later sibling, is drawn above it.
  shadow_ = new QWidget(this);
  FillBackground(shadow_, QColor(64, 64, 64));
  page_ = new PageCanvas(this);
  vBar_ = std::make_unique<ReversedScrollBar>(Qt::Vertical, vBarParent, vSteps.small, vSteps.large);
  hBar_ = std::make_unique<ReversedScrollBar>(Qt::Horizontal, hBarParent, hSteps.small, hSteps.large);
  // The page follows a shown bar.
  vBar_->Changed = [this](int v) {
    // Changes of a hidden bar are ignored, so setting its range or value while hidden leaves the
    // page where it is.
    if (vBar_->Shown()) MoveTo(page_->x(), v);
  };
  hBar_->Changed = [this](int v) {
    if (hBar_->Shown()) MoveTo(v, page_->y());
  };
}

PageViewer::~PageViewer() = default;

void PageViewer::SetZoom(double zoom) {
  zoom_ = zoom;
  page_->SetPictureSize(Round(zoom * kPageWidthPixels), Round(zoom * kPageHeightPixels));
  shadow_->resize(page_->size());
}

double PageViewer::FitWidth(int widthPixels, double least, double most) {
  // The width over the page's width at zoom 1: half that width gives 0.5, then clamped to [least,
  // most].
  SetZoom(std::clamp(widthPixels / static_cast<double>(kPageWidthPixels), least, most));
  return zoom_;
}

void PageViewer::MoveTo(int left, int top) {
  page_->move(left, top);
  shadow_->move(left + 2, top + 2);
}

void PageViewer::SetShadowColour(const QColor& colour) { SetBackground(shadow_, colour); }

void PageViewer::AddZoomItems(QMenu* menu, std::function<void(int item)> chosen) {
  auto add = [&](const QString& caption, int item) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    // The lambda holds its own copies of chosen and item; it does not touch the check marks.
    connect(a, &QAction::triggered, menu, [chosen, item] { chosen(item); });
    return a;
  };
  pageWidthAction_ = add(QString(), kPageWidthItem);
  menu->addSeparator();
  // An access key only where its digit names one zoom: the items that share
  // a first digit with an earlier one go without.
  static const char* const kCaptions[] = {"&50 %", "&75 %", "&100 %", "125 %", "150 %", "175 %", "&200 %", "250 %"};
  // Item k is the zoom kFixedZooms[k], so captions and zooms must stay in the same order.
  for (size_t k = 0; k < fixedActions_.size(); ++k) fixedActions_[k] = add(kCaptions[k], static_cast<int>(k));
  // Shows the item remembered by an earlier CheckZoomItem.
  CheckZoomItem(checkedItem_);
}

void PageViewer::CheckZoomItem(int item) {
  checkedItem_ = item;
  // Before AddZoomItems there are no actions, so the item is only remembered.
  if (!pageWidthAction_) return;
  pageWidthAction_->setChecked(item == kPageWidthItem);
  for (size_t k = 0; k < fixedActions_.size(); ++k) fixedActions_[k]->setChecked(static_cast<int>(k) == item);
}
