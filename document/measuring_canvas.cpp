/*
 * Measures text with the real fonts on a one-pixel image canvas and ignores drawing, while the
 * page size is the given pixels converted to screen twips.
 */
#include "document/measuring_canvas.h"

#include "document/page_size.h"
#include "platform/qt_canvas.h"

MeasuringCanvas::MeasuringCanvas(int widthPixels, int heightPixels)
    : fonts_(platform::ImageCanvas::Create(1, 1)),
      width_(widthPixels * platform::ScreenTwipsPerPixelX()),
      height_(heightPixels * platform::ScreenTwipsPerPixelY()) {}

MeasuringCanvas::~MeasuringCanvas() = default;

platform::Canvas& MeasuringCanvas::Measure() {
  // The font is handed to the image canvas only when FontChanges() differs from the value it was
  // last set for. The all-ones start value forces the first set.
  if (fontsFor_ != FontChanges()) {
    fonts_->SetFont(Font());
    fontsFor_ = FontChanges();
  }
  return *fonts_;
}

double MeasuringCanvas::TextWidth(std::string_view utf8) { return Measure().TextWidth(utf8); }
double MeasuringCanvas::TextHeight(std::string_view utf8) { return Measure().TextHeight(utf8); }
double MeasuringCanvas::Ascent() { return Measure().Ascent(); }

MeasuringCanvas& ScratchPage() {
  static MeasuringCanvas page(kPageWidthPixels, kPageHeightPixels);
  return page;
}
