// The drawing surface of pages, previews and paper, in twips (1440 per inch),
// y growing downwards. Plain C++: the Qt implementations live in qt_canvas.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// red + 256 × green + 65536 × blue; 0 is black.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(r) + 256u * static_cast<Colour>(g) + 65536u * static_cast<Colour>(b);
}

// Twips per pixel of the screen (a 96-dpi screen: 15).
double ScreenTwipsPerPixelX();
double ScreenTwipsPerPixelY();

// A picture file, ready to be painted on a canvas. Its size is known from
// the start; its pixels are read when it is first painted.
class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;   // natural size in pixels
  virtual int Height() const = 0;
  // Whether the pixels can be read (they are read now when not in memory): a
  // file whose head is sound may still break off.
  virtual bool Readable() const { return true; }
  // The memory its pixels take now: the decoded picture and the scaled copy
  // kept for the screen, in bytes.
  virtual std::size_t PixelBytes() const { return 0; }
  // Lets the pixels go; they are read again when the picture is next painted.
  virtual void ReleasePixels() {}
};

// A picture file, its format decided from the content; its pixels are read
// when first needed. nullptr when the file cannot be read, is no picture, or
// is too large to decode safely.
std::unique_ptr<Picture> LoadPicture(const std::filesystem::path& path);

// The font, pen and colour state of a canvas, kept by the base class so that
// every implementation reports what was set.
struct FontState {
  std::string Name = "Times New Roman";
  double Size = 12;  // points
  bool Italic = false;
  bool Bold = false;
  bool Underline = false;
  bool Strikethru = false;
  bool operator==(const FontState&) const = default;
};

// A point on a canvas, in its units.
struct Point {
  double x = 0, y = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  // Pen position in twips.
  double CurrentX() const { return x_; }
  double CurrentY() const { return y_; }
  void SetCurrentX(double x) { x_ = x; }
  void SetCurrentY(double y) { y_ = y; }
  void MoveTo(double x, double y) { x_ = x; y_ = y; }

  // Font. "Symbol" and "MT Extra" are symbol fonts: the characters printed in
  // them are codes of those fonts (one character per code), which the canvas
  // maps to Unicode and draws with a font that has the glyphs.
  const FontState& Font() const { return font_; }
  void SetFont(const FontState& font) {
    if (font == font_) return;
    font_ = font;
    if (font_.Size < 0) font_.Size = 0;
    ++fontChanges_;
  }
  const std::string& FontName() const { return font_.Name; }
  void SetFontName(const std::string& name) {
    if (name == font_.Name) return;
    font_.Name = name;
    ++fontChanges_;
  }
  double FontSize() const { return font_.Size; }
  // Sizes are kept to a twentieth of a point (one twip of text height).
  void SetFontSize(double points);
  bool FontItalic() const { return font_.Italic; }
  void SetFontItalic(bool on) {
    if (on == font_.Italic) return;
    font_.Italic = on;
    ++fontChanges_;
  }
  bool FontBold() const { return font_.Bold; }
  void SetFontBold(bool on) {
    if (on == font_.Bold) return;
    font_.Bold = on;
    ++fontChanges_;
  }
  bool FontUnderline() const { return font_.Underline; }
  void SetFontUnderline(bool on) { font_.Underline = on; }
  bool FontStrikethru() const { return font_.Strikethru; }
  void SetFontStrikethru(bool on) { font_.Strikethru = on; }
  // Moves on whenever the font's name, size, weight or slant changes (or
  // the whole font): what was resolved for the font holds until it moves.
  std::uint64_t FontChanges() const { return fontChanges_; }

  // Text colour, also the colour of Line without a colour.
  Colour ForeColor() const { return fore_; }
  void SetForeColor(Colour c) { fore_ = c & 0xFFFFFFu; }

  // Pen width in whole pixels (halves round to even), at least 1.
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(double pixels);

  // Measuring in the current font, in twips. TextHeight is the height of a
  // line of the font (ascent + descent), whatever the text.
  virtual double TextWidth(std::string_view utf8) = 0;
  virtual double TextHeight(std::string_view utf8) = 0;
  virtual double Ascent() = 0;

  // Prints the text with the top of its character cells at the pen; the pen
  // moves right by the text's width.
  virtual void Print(std::string_view utf8) = 0;

  virtual void Line(double x1, double y1, double x2, double y2, Colour c) = 0;
  void Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, fore_); }
  // Lines from each point to the next, drawn as one path: where two meet they
  // join round, as the round ends of two Lines would.
  virtual void Polyline(const std::vector<Point>& points, Colour c);
  // Outline and filled rectangle between two corners.
  virtual void Box(double x1, double y1, double x2, double y2, Colour c) = 0;
  virtual void FillBox(double x1, double y1, double x2, double y2, Colour c) = 0;
  virtual void Circle(double cx, double cy, double r, Colour c) = 0;
  // Paints the picture scaled into the rectangle (w, h > 0).
  virtual void PaintPicture(const Picture& picture, double x, double y, double w, double h) = 0;

  // Drawable size in twips.
  virtual double Width() const = 0;
  virtual double Height() const = 0;
  virtual double TwipsPerPixelX() const = 0;
  virtual double TwipsPerPixelY() const = 0;
  // Paper (a printer or a PDF file) rather than a picture on the screen.
  virtual bool IsPrinter() const = 0;

 protected:
  FontState font_;
  std::uint64_t fontChanges_ = 0;
  Colour fore_ = 0;
  int drawWidth_ = 1;
  double x_ = 0;
  double y_ = 0;
};

}  // namespace platform
