/*
 * Implements the shared small widgets. ClickLabel turns Qt mouse events into its own signals and
 * remembers whether the left button went down on it. ShapeWidget paints an optional fill and four
 * border strips, and lets clicks through to the widgets beneath it. StepPanel keeps its caption
 * frames in a list and redraws the striped background and every frame, in the order they were
 * added, on each paint.
 */
#include "ui/common/skin_widgets.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/canvas.h"
#include "ui/common/skin_frame.h"

void ClickLabel::mousePressEvent(QMouseEvent* e) {
  down_ = e->button() == Qt::LeftButton;
  emit pressed(e->button());
}

void ClickLabel::mouseReleaseEvent(QMouseEvent* e) {
  emit released();
  // A click needs the left button pressed on the label and released inside it. Releasing outside
  // the label, or after another button, emits only released.
  const bool click = down_ && rect().contains(e->position().toPoint());
  down_ = false;
  if (click) emit clicked();
}

void ClickLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  // Clearing the flag keeps the release that follows a double click from also emitting clicked.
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
  QImage surface(size(), QImage::Format_ARGB32);
  PaintDialogBackground(surface);
  // Later frames are drawn over earlier ones.
  for (const Frame& f : frames_)
    DrawSkinButton(surface, f.Rect.left(), f.Rect.top(), f.Rect.width(), f.Rect.height(), f.Caption.toStdString(),
                   f.Active);
  QPainter(this).drawImage(0, 0, surface);
}

QFont ScreenFont(double designPoints, bool bold) {
  QFont f("Arial");
  // Example: 10 design points with 15 twips per pixel give 10 points; with 12 twips per pixel they
  // give 8.
  f.setPointSizeF(designPoints * platform::ScreenTwipsPerPixelX() / 15.0);
  f.setBold(bold);
  return f;
}
