// The strip of 22 number-box colours of the numbering step: a filled square
// per colour, 20 pixels apart, each with a dark outline.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

class ColourStrip : public QWidget {
 public:
  explicit ColourStrip(QWidget* parent) : QWidget(parent) {}
  void SetPalette(const std::array<int, 22>& colours);
  std::function<void(int x)> OnMouseDown;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;

 private:
  std::array<int, 22> colours_{};
};

// An RGB number (red + 256 × green + 65536 × blue) as a colour.
QColor FromRgbNumber(int rgb);
