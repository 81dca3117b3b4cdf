// Small widgets the windows share: labels that report mouse presses and
// clicks, drawn shapes (filled rectangles and frames), the wizard's striped
// step panels with their caption frames, and the screen-scaled fonts.
#pragma once

#include <QColor>
#include <QLabel>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

// A label whose mouse presses, releases, clicks and double clicks are signals.
class ClickLabel : public QLabel {
  Q_OBJECT

 public:
  explicit ClickLabel(QWidget* parent = nullptr) : QLabel(parent) {}

 signals:
  void pressed(Qt::MouseButton button);
  void released();
  void clicked();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool down_ = false;
};

// A filled rectangle with a border, or a border alone; it takes no mouse input.
class ShapeWidget : public QWidget {
 public:
  ShapeWidget(QWidget* parent, QRect rect, std::optional<QColor> fill, QColor border, int borderWidth = 1);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  std::optional<QColor> fill_;
  QColor border_;
  int borderWidth_;
};

// A step panel: white with a light grey line on every even row, and the
// caption frames drawn over it.
class StepPanel : public QWidget {
 public:
  explicit StepPanel(QWidget* parent);
  void AddCaptionFrame(QRectF rect, const std::string& caption, bool active);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  struct Frame {
    QRectF Rect;
    QString Caption;
    bool Active;
  };
  std::vector<Frame> frames_;
};

// Arial at a design size in points, scaled for the screen (twips per pixel / 15).
QFont ScreenFont(double designPoints, bool bold = false);
