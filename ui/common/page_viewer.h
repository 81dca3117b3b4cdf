// A page on a grey back: the page canvas with its shadow, the two reversed
// scroll bars that move it, the fixed zoom list and the page-width zoom. The
// main window and the edit panel's preview each show their page in one; each
// places the page and sets the bars' ranges for its own layout.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenu;
class PageCanvas;
class ReversedScrollBar;

class PageViewer : public QWidget {
  Q_OBJECT

 public:
  // The fixed zoom items, 50 % to 250 %.
  static constexpr std::array<double, 8> kFixedZooms{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5};
  // A zoom item: -1 page width, 0..7 the fixed zooms.
  static constexpr int kPageWidthItem = -1;

  struct BarSteps {
    int small, large;
  };
  // The back is grey unless `backColour` is invalid (then the parent shows
  // through). The scroll bars live in the given parents, which lay them out.
  PageViewer(QWidget* parent, const QColor& backColour, QWidget* vBarParent, BarSteps vSteps, QWidget* hBarParent,
             BarSteps hSteps);
  ~PageViewer() override;

  PageCanvas* Page() const { return page_; }
  QWidget* Shadow() const { return shadow_; }
  ReversedScrollBar& VBar() const { return *vBar_; }
  ReversedScrollBar& HBar() const { return *hBar_; }

  double Zoom() const { return zoom_; }
  // Sizes the page for `zoom` (a new blank picture when the size changes).
  void SetZoom(double zoom);
  // The zoom that makes the page `widthPixels` wide, kept within
  // [least, most]; sizes the page for it and returns it.
  double FitWidth(int widthPixels, double least, double most);
  // Puts the page at (left, top), its shadow 2 pixels below and to the right.
  void MoveTo(int left, int top);
  void SetShadowColour(const QColor& colour);

  // Adds the zoom items to `menu`: page width, a separator, the fixed items
  // ("&50 %" ...). `chosen` hears the item picked (the check marks are the
  // caller's to set, with CheckZoomItem).
  void AddZoomItems(QMenu* menu, std::function<void(int item)> chosen);
  void CheckZoomItem(int item);
  int CheckedZoomItem() const { return checkedItem_; }
  QAction* PageWidthAction() const { return pageWidthAction_; }
  QAction* FixedZoomAction(int item) const { return fixedActions_[static_cast<size_t>(item)]; }

 private:
  QWidget* shadow_ = nullptr;
  PageCanvas* page_ = nullptr;
  std::unique_ptr<ReversedScrollBar> vBar_;
  std::unique_ptr<ReversedScrollBar> hBar_;
  double zoom_ = 1.0;
  int checkedItem_ = 2;
  QAction* pageWidthAction_ = nullptr;
  std::array<QAction*, 8> fixedActions_{};
};
