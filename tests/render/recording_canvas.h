// A canvas with fixed metrics that records what is drawn, so that geometry can
// be checked exactly without fonts: a line of text is 25 twips high per point,
// its ascent 20 twips per point, and every character 10 twips wide per point.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/text/text_util.h"
#include "platform/canvas.h"

struct DrawOp {
  enum Kind { Text, Line, Box, Fill, Circle, Picture } kind;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  platform::FontState font;
  platform::Colour colour = 0;
  int penWidth = 1;
};

class RecordingCanvas : public platform::Canvas {
 public:
  RecordingCanvas(double widthTwips = 11906, double heightTwips = 16838, bool printer = false)
      : width_(widthTwips), height_(heightTwips), printer_(printer) {}

  double TextWidth(std::string_view s) override { return static_cast<double>(txt::Len(s)) * 10 * font_.Size; }
  double TextHeight(std::string_view) override { return 25 * font_.Size; }
  double Ascent() override { return 20 * font_.Size; }
  void Print(std::string_view s) override {
    ops.push_back({DrawOp::Text, x_, y_, x_, y_, std::string(s), font_, fore_, drawWidth_});
    if (onPrint) onPrint();
    x_ += TextWidth(s);
  }
  void Line(double x1, double y1, double x2, double y2, platform::Colour c) override {
    ops.push_back({DrawOp::Line, x1, y1, x2, y2, "", font_, c, drawWidth_});
  }
  using Canvas::Line;
  void Box(double x1, double y1, double x2, double y2, platform::Colour c) override {
    ops.push_back({DrawOp::Box, x1, y1, x2, y2, "", font_, c, drawWidth_});
  }
  void FillBox(double x1, double y1, double x2, double y2, platform::Colour c) override {
    ops.push_back({DrawOp::Fill, x1, y1, x2, y2, "", font_, c, drawWidth_});
  }
  void Circle(double cx, double cy, double r, platform::Colour c) override {
    ops.push_back({DrawOp::Circle, cx, cy, r, r, "", font_, c, drawWidth_});
  }
  void PaintPicture(const platform::Picture&, double x, double y, double w, double h) override {
    ops.push_back({DrawOp::Picture, x, y, x + w, y + h, "", font_, fore_, drawWidth_});
  }
  double Width() const override { return width_; }
  double Height() const override { return height_; }
  double TwipsPerPixelX() const override { return printer_ ? 2.4 : 15; }
  double TwipsPerPixelY() const override { return printer_ ? 2.4 : 15; }
  bool IsPrinter() const override { return printer_; }

  std::vector<DrawOp> Of(DrawOp::Kind kind) const {
    std::vector<DrawOp> out;
    for (const DrawOp& op : ops)
      if (op.kind == kind) out.push_back(op);
    return out;
  }
  // The printed texts joined, in drawing order.
  std::string PrintedText() const {
    std::string s;
    for (const DrawOp& op : ops)
      if (op.kind == DrawOp::Text) s += op.text;
    return s;
  }

  std::vector<DrawOp> ops;
  std::function<void()> onPrint;  // called after each Print is recorded

 private:
  double width_, height_;
  bool printer_;
};
