// The hidden figure canvas on which generators draw graphs, number lines,
// clocks and grids before saving them as JPEG pictures. An off-screen picture
// in pixels (origin top-left, y downwards, white background) that needs no
// window, so figures are drawn in tools and tests as in the program.
//
// Colours are the program's colour values: red + 256 * green + 65536 * blue
// (255 is red, 16711680 blue). Drawing keeps to the picture: what lies outside
// it is cut off.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

constexpr std::int32_t Rgb(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

enum class FillStyle { Solid = 0, Transparent = 1 };

// A text printed on the canvas, where it was printed (its top-left corner).
struct PrintedText {
  double x = 0, y = 0;
  std::string text;
};

class FigureCanvas {
 public:
  FigureCanvas();
  ~FigureCanvas();
  FigureCanvas(const FigureCanvas&) = delete;
  FigureCanvas& operator=(const FigureCanvas&) = delete;

  // Fills the picture with the background colour (white) and puts the text
  // position at (0, 0).
  void Clear();
  // Size in pixels (values are rounded; at least 1). What was drawn stays in
  // the part of the picture that remains; new parts are background.
  void SetSize(double width, double height);
  void SetWidth(double width);
  void SetHeight(double height);
  int Width() const;
  int Height() const;

  // Font of printed text: name, size in points, bold, italic.
  void SetFontName(const std::string& name);
  const std::string& FontName() const;
  void SetFontSize(double points);
  double FontSize() const;
  void SetFontBold(bool bold);
  bool FontBold() const;
  void SetFontItalic(bool italic);
  bool FontItalic() const;
  // Colour of printed text (black at start).
  void SetForeColor(std::int32_t colour);
  std::int32_t ForeColor() const;

  // Pen width in pixels for points, lines, boxes and circle outlines.
  void SetDrawWidth(double pixels);
  double DrawWidth() const;
  // Whether circles and boxes are filled, and with which colour
  // (transparent and black at start).
  void SetFillStyle(FillStyle style);
  FillStyle GetFillStyle() const;
  void SetFillColor(std::int32_t colour);
  std::int32_t FillColor() const;

  // A point: a filled disc as wide as the pen (one pixel for a pen of 1).
  void PSet(double x, double y, std::int32_t colour);
  // A segment from (x1, y1) to (x2, y2), or to (x1 + dx, y1 + dy).
  void Line(double x1, double y1, double x2, double y2, std::int32_t colour);
  void LineStep(double x1, double y1, double dx, double dy, std::int32_t colour);
  // A rectangle with these corners: outline in the colour, inside filled as
  // the fill style says.
  void Box(double x1, double y1, double x2, double y2, std::int32_t colour);
  // A circle outline about (x, y), filled as the fill style says.
  void Circle(double x, double y, double radius, std::int32_t colour);

  // Size in pixels of a text in the current font.
  double TextWidth(const std::string& text) const;
  double TextHeight(const std::string& text) const;
  // Top-left corner of the next printed text.
  void SetCurrentX(double x);
  void SetCurrentY(double y);
  double CurrentX() const;
  double CurrentY() const;
  // Prints the text at the text position in the fore colour; the position
  // then moves to the start of the next line, as a printed line does.
  void Print(const std::string& text);

  // Twips per pixel of the canvas: the picture has 96 pixels per inch on any
  // machine, so a figure comes out the same everywhere.
  double TwipsPerPixelX() const { return 15; }

  // The colour of one pixel; -1 outside the picture.
  std::int32_t Point(int x, int y) const;
  // The texts printed since the last Clear, in order (for checking figures).
  const std::vector<PrintedText>& PrintedTexts() const;

  // Writes the picture as a JPEG file at the given quality (0-100); false
  // when the file cannot be written.
  bool SaveJpeg(const std::filesystem::path& path, int quality) const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};

// The program's one figure canvas.
FigureCanvas& PicDIRU();

}  // namespace platform
