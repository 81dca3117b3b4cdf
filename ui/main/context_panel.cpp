/*
 * Builds a small floating action panel with a grey body, a blue title bar that drags it, a close
 * button that hides it and a column of five clickable action labels. Each label turns darker blue
 * while the left button is held on it and reports its own index through ActionClicked when
 * clicked; SetCaption gives it its text. The panel watches its own title bar through eventFilter:
 * a press records where the cursor is relative to the panel, each move repositions the panel
 * inside its parent, and a release ends the drag.
 */
#include "ui/main/context_panel.h"

#include <QMouseEvent>

#include "platform/canvas.h"
#include "ui/common/picture_button.h"
#include "ui/common/skin_widgets.h"
#include "ui/common/widget_colours.h"

namespace {

// LayOut keeps this size at every font scale, so the five actions must fit at 24-pixel steps from
// y 28: the last one ends at 28 + 4*24 + 22 = 146, inside 148.
constexpr int kPanelWidth = 220;
constexpr int kPanelHeight = 148;

// An action is blue, darker while the mouse button is held on it.
void PaintAction(QLabel* action, bool held) {
  const QColor c = held ? QColor(0, 99, 189) : QColor(3, 155, 237);
  action->setStyleSheet(
      QString("QLabel { background-color: rgb(%1,%2,%3); color: white; }").arg(c.red()).arg(c.green()).arg(c.blue()));
}

}  // namespace

ContextPanel::ContextPanel(QWidget* parent) : QWidget(parent) {
  FillBackground(this, QColor(224, 224, 224));
  label11_ = new QLabel(this);
  FillBackground(label11_, QColor(3, 155, 237));
  label11_->setCursor(Qt::SizeAllCursor);
  // This filter is what turns the title bar into a drag handle.
  label11_->installEventFilter(this);
  imgCloseCtx_ = MakeCloseButton(this);
  connect(imgCloseCtx_, &PictureButton::clicked, this, [this] { hide(); });
  for (size_t i = 0; i < lblCtx_.size(); ++i) {
    ClickLabel* action = lblCtx_[i] = new ClickLabel(this);
    PaintAction(action, false);
    action->setCursor(Qt::PointingHandCursor);
    // Only a left press darkens the label, but any release restores it, so a right click leaves
    // the colour as it was.
    connect(action, &ClickLabel::pressed, this, [action](Qt::MouseButton b) {
      if (b == Qt::LeftButton) PaintAction(action, true);
    });
    connect(action, &ClickLabel::released, this, [action] { PaintAction(action, false); });
    connect(action, &ClickLabel::clicked, this, [this, i] {
      // ActionClicked may be unset; the index it gets is the label's position in lblCtx_, 0 to 4.
      if (ActionClicked) ActionClicked(static_cast<int>(i));
    });
  }
  LayOut(1.0);
  hide();
}

// The index is not checked and must lie between 0 and 4.
void ContextPanel::SetCaption(int index, const QString& text) { lblCtx_[static_cast<size_t>(index)]->setText(text); }

void ContextPanel::LayOut(double fontScale) {
  resize(kPanelWidth, kPanelHeight);
  // The title bar runs from the left edge up to 3 pixels short of the close button, which sits 3
  // pixels from the right edge.
  label11_->setGeometry(2, 2, kPanelWidth - imgCloseCtx_->width() - 6, 22);
  imgCloseCtx_->move(kPanelWidth - imgCloseCtx_->width() - 3, 2);
  QFont f("Arial");
  f.setPointSizeF(10 * fontScale);
  for (size_t i = 0; i < lblCtx_.size(); ++i) {
    lblCtx_[i]->setGeometry(2, 28 + 24 * static_cast<int>(i), 216, 22);
    lblCtx_[i]->setFont(f);
  }
}

bool ContextPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched != label11_) return false;
  // Only mouse events are QMouseEvents: look at the type before casting.
  const auto globalPos = [event] { return static_cast<QMouseEvent*>(event)->globalPosition().toPoint(); };
  switch (event->type()) {
    case QEvent::MouseButtonPress:
      panelDragActive_ = true;
      // The cursor-to-panel offset is kept so that each later move subtracts it and the grabbed
      // point stays under the cursor.
      dragRef_ = globalPos() - pos();
      return true;
    case QEvent::MouseMove: {
      // Moves with no press on the title bar are passed on.
      if (!panelDragActive_) return false;
      const QPoint p = globalPos() - dragRef_;
      // Clamping: a panel 220 wide in a 500-wide parent, dragged to x 400, gets left = 500 - 220 =
      // 280; a negative x becomes 0.
      int left = std::max(0, p.x()), top = std::max(0, p.y());
      const QWidget* area = parentWidget();
      if (width() + left > area->width()) left = area->width() - width();
      if (height() + top > area->height()) top = area->height() - height();
      move(left, top);
      return true;
    }
    case QEvent::MouseButtonRelease:
      panelDragActive_ = false;
      return true;
    default:
      return false;
  }
}
