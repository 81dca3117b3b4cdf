/*
 * Builds the two target kinds: on screen each margin is 16 mm (≈907 twips) times the zoom, and on
 * paper, at zoom 1, each side gives up its unprintable edge (top ≈907 − 287 = 620).
 */
#include "render/render_target.h"

RenderTarget RenderTarget::Screen(platform::Canvas& canvas, double zoom) {
  const double m = kSixteenMm * zoom;
  return RenderTarget{canvas, Medium::Screen, zoom, PageMargins{m, m, m, m}};
}

RenderTarget RenderTarget::Paper(platform::Canvas& canvas) {
  return RenderTarget{canvas, Medium::Paper, 1.0,
                      PageMargins{kSixteenMm - kUnprintableEdge.MarginTop, kSixteenMm - kUnprintableEdge.MarginBottom,
                                  kSixteenMm - kUnprintableEdge.MarginLeft, kSixteenMm - kUnprintableEdge.MarginRight}};
}
