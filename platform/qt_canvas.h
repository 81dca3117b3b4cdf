// Canvases over QPainter: a picture in memory (the page canvas, the preview,
// the check sheet) and paper (a PDF file). Text is measured the same way on
// both (kerning off, no hinting, no ligatures), so lines break alike.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/canvas.h"

namespace platform {

class ImageCanvas : public Canvas {
 public:
  // A white picture of the given size in pixels at the screen's twips per pixel.
  static std::unique_ptr<ImageCanvas> Create(int widthPixels, int heightPixels);
  virtual void Clear(Colour background) = 0;
  virtual bool SavePng(const std::filesystem::path& path) = 0;
  virtual int WidthPixels() const = 0;
  virtual int HeightPixels() const = 0;
  // RGB colour of one pixel (for tests of what was drawn).
  virtual Colour PixelAt(int x, int y) const = 0;
  // Characters printed so far that no font had a glyph for.
  virtual int MissingGlyphs() const = 0;
  // The pixels as 0xffRRGGBB words, WidthPixels() to a row, rows top down
  // (for showing the picture in a window).
  virtual const std::uint32_t* Pixels() const = 0;
  // Complements the colour of every pixel with left <= x < right and
  // top <= y < bottom (clipped to the picture); doing it twice restores them.
  virtual void InvertRect(int left, int top, int right, int bottom) = 0;
};

class PaperCanvas : public Canvas {
 public:
  // A PDF file with pages of the given size in twips, drawn at `dpi` (the
  // printer's pixels, which set the pen widths). nullptr when it cannot be opened.
  static std::unique_ptr<PaperCanvas> CreatePdf(const std::filesystem::path& path, double widthTwips,
                                                double heightTwips, int dpi = 600);
  virtual bool NewPage() = 0;
  // Ends the document; false when writing failed.
  virtual bool Finish() = 0;
  virtual int MissingGlyphs() const = 0;
};

}  // namespace platform
