/*
 * Provides small widgets for the wizard pages. One is a label that turns raw mouse presses and
 * releases into click and double-click signals. Another is a rectangle overlay with an optional
 * fill and a border, which lets mouse events pass through. There is also a panel that paints a
 * lined background under caption frames, and a font helper scaled to screen twips.
 */
#include "ui/wizard/wizard_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/canvas.h"
#include "ui/wizard/caption_frame.h"

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  // down_ is armed only by the left button, but pressed is emitted for any button.
  down_ = e->button() == Qt::LeftButton;
  emit pressed(e->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  emit released();
  // A click needs a left press followed by a release inside the label, so dragging out first
  // cancels it.
  const bool click = down_ && rect().contains(e->position().toPoint());
  down_ = false;
  if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  // Clearing down_ stops the release after a double-click from also emitting clicked.
  down_ = false;
  emit doubleClicked();
}

ShapeWidget::ShapeWidget(QWidget* parent, QRect rect, std::optional<QColor> fill, QColor border, int borderWidth)
    : QWidget(parent), fill_(fill), border_(border), borderWidth_(borderWidth) {
  setGeometry(rect);
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (fill_) p.fillRect(rect(), *fill_);
  const int w = borderWidth_;
  // Four strips borderWidth_ thick are painted inside the rect, over the fill. With a height of 40
  // and w=2, the bottom strip covers rows 38–39.
  p.fillRect(0, 0, width(), w, border_);
  p.fillRect(0, height() - w, width(), w, border_);
  p.fillRect(0, 0, w, height(), border_);
  p.fillRect(width() - w, 0, w, height(), border_);
}

StepPanel::StepPanel(QWidget* parent) : QWidget(parent) {}

void StepPanel::AddCaptionFrame(QRectF rect, const std::string& caption, bool active) {
  frames_.push_back({rect, QString::fromStdString(caption), active});
  update();
}

void StepPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.setPen(QColor(229, 229, 229));
  // Draws fixed 766-pixel lines at y=0,2,…,482, which is 242 lines, whatever the panel's size.
  for (int y = 0; y <= 482; y += 2) p.drawLine(0, y, 766, y);
  for (const Frame& f : frames_) DrawCaptionFrame(p, f.Rect, f.Caption, f.Active);
}

QFont WizardFont(double designPoints, bool bold) {
  QFont f("Arial");
  // The size scales by twips per pixel over 15. At 15 the points are unchanged. At 12, a design
  // size of 10 becomes 8.
  f.setPointSizeF(designPoints * platform::ScreenTwipsPerPixelX() / 15.0);
  f.setBold(bold);
  return f;
}
