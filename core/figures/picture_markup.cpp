/*
 * Builds the markup that places a picture, and a variant that scales a picture into a box while
 * keeping its width-to-height ratio.
 */
#include "core/figures/picture_markup.h"

#include "core/services/number_text.h"
#include "core/services/random_values.h"

std::string PictureMarkup(const std::string& name, double widthMm, double heightMm) {
  return "#IMG('" + name + "'DXmm=" + StandardNumberText(widthMm) + ":DYmm=" + StandardNumberText(heightMm) +
         ":#IMG)";
}

std::string FittedPictureMarkup(const std::string& name, double width, double height, double boxWidthMm,
                                double boxHeightMm) {
  // Example: 400 x 300 into a 50 x 30 box gives w = 400*30/300 = 40, which is at most 50, so 40 x
  // 30; into a 30 x 30 box w would be 40 > 30, so w = 30 and h = 300*30/400 = 22.5.
  double h = boxHeightMm, w = RoundAtExponent(width * boxHeightMm / height, -2);
  if (w > boxWidthMm) {
    w = boxWidthMm;
    h = RoundAtExponent(height * boxWidthMm / width, -2);
  }
  return PictureMarkup(name, w, h);
}
