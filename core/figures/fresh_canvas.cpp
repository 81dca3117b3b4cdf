/*
 * Resets the shared figure canvas from platform::PicDIRU to a known drawing state and returns that
 * same canvas, so the caller draws on it directly.
 */
#include "core/figures/fresh_canvas.h"

platform::FigureCanvas& FreshFigureCanvas(double width, double height, const std::string& fontName,
                                          double fontSize, double penWidth) {
  platform::FigureCanvas& c = platform::PicDIRU();
  c.Clear();
  c.SetSize(width, height);
  c.SetFontName(fontName);
  c.SetFontSize(fontSize);
  c.SetFontBold(false);
  c.SetFontItalic(false);
  c.SetForeColor(0);
  c.SetFillStyle(platform::FillStyle::Solid);
  c.SetDrawWidth(penWidth);
  return c;
}
