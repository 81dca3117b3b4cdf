// Pictures placed in markup at a size, and fitted into a box keeping their aspect.
#include <gtest/gtest.h>

#include "core/figures/picture_markup.h"

namespace {

TEST(PictureMarkup, FitsTheBoxKeepingTheAspect) {
  struct Case {
    double width, height, boxWidth, boxHeight;
    const char* expected;
  } cases[] = {
      // As tall as the box when that is narrow enough ...
      {100, 100, 36, 18, "#IMG('f.jpg'DXmm=18:DYmm=18:#IMG)"},
      {640, 700, 51, 51, "#IMG('f.jpg'DXmm=46.6:DYmm=51:#IMG)"},
      // ... otherwise as wide as the box, the free side rounded to tenths.
      {300, 200, 51, 51, "#IMG('f.jpg'DXmm=51:DYmm=34:#IMG)"},
      {250, 52, 36, 18, "#IMG('f.jpg'DXmm=36:DYmm=7.5:#IMG)"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FittedPictureMarkup("f.jpg", c.width, c.height, c.boxWidth, c.boxHeight), c.expected) << c.width;
}

}  // namespace
