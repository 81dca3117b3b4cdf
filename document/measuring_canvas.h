// A page that measures text with the real fonts and draws nothing: the
// scratch surface of pagination.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/canvas.h"

class MeasuringCanvas : public platform::Canvas {
 public:
  // A page of the given size in screen pixels.
  MeasuringCanvas(int widthPixels, int heightPixels);
  ~MeasuringCanvas() override;

  double TextWidth(std::string_view utf8) override;
  double TextHeight(std::string_view utf8) override;
  double Ascent() override;
  void Print(std::string_view utf8) override { x_ += TextWidth(utf8); }
  void Line(double, double, double, double, platform::Colour) override {}
  using Canvas::Line;
  void Polyline(const std::vector<platform::Point>&, platform::Colour) override {}
  void Box(double, double, double, double, platform::Colour) override {}
  void FillBox(double, double, double, double, platform::Colour) override {}
  void Circle(double, double, double, platform::Colour) override {}
  void PaintPicture(const platform::Picture&, double, double, double, double) override {}
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  double TwipsPerPixelX() const override { return platform::ScreenTwipsPerPixelX(); }
  double TwipsPerPixelY() const override { return platform::ScreenTwipsPerPixelY(); }
  bool IsPrinter() const override { return false; }

 private:
  platform::Canvas& Measure();
  std::unique_ptr<platform::Canvas> fonts_;  // a one-pixel picture: its text metrics
  std::uint64_t fontsFor_ = ~std::uint64_t{0};  // the font changes when fonts_ was last given the font
  double width_, height_;
};

// The page at 100 % (page_size.h) as the screen shows it, measuring with the
// program's fonts: the one every layout and the title's lines are measured on.
MeasuringCanvas& ScratchPage();
