// A polyline on the page picture is one path with the lines' round ends and
// joins: it draws the marks its segments draw one by one as lines, each pixel
// of ink within a pixel of where the lines put it, and about as dark: a path
// is blended once where two lines overlap at a corner, which lightens a thin
// zigzag of short teeth by a fifth.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/qt_canvas.h"

namespace {

int Grey(platform::Colour c) { return static_cast<int>(((c & 0xFF) + ((c >> 8) & 0xFF) + ((c >> 16) & 0xFF)) / 3); }

TEST(CanvasPolyline, DrawsTheMarksOfItsSegmentsDrawnAsLines) {
  // A zigzag of 2 mm teeth, as a cut is marked, and a steep one; pens of one
  // to three pixels.
  const struct {
    double tooth, rise;
    int pen;
  } cases[] = {{113.4, 56.7, 1}, {113.4, 56.7, 3}, {60, 400, 2}};
  constexpr int kWidth = 480, kHeight = 60;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pen);
    std::vector<platform::Point> zigzag{{150, 600}};
    for (double x = 150; x + c.tooth <= 7000; x += c.tooth) {
      zigzag.push_back({x + c.tooth / 2, 600 - c.rise});
      zigzag.push_back({x + c.tooth, 600});
    }
    auto path = platform::ImageCanvas::Create(kWidth, kHeight), lines = platform::ImageCanvas::Create(kWidth, kHeight);
    for (platform::ImageCanvas* canvas : {path.get(), lines.get()}) canvas->SetDrawWidth(c.pen);
    path->Polyline(zigzag, 0x404040);
    for (size_t k = 1; k < zigzag.size(); ++k)
      lines->Line(zigzag[k - 1].x, zigzag[k - 1].y, zigzag[k].x, zigzag[k].y, 0x404040);
    // Ink of one picture with no ink of the other within a pixel of it.
    const auto alone = [&](const platform::ImageCanvas& one, const platform::ImageCanvas& other) {
      int count = 0;
      for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
          if (Grey(one.PixelAt(x, y)) >= 160) continue;
          bool near = false;
          for (int dy = -1; dy <= 1 && !near; ++dy)
            for (int dx = -1; dx <= 1 && !near; ++dx) {
              const int nx = x + dx, ny = y + dy;
              near = nx >= 0 && ny >= 0 && nx < kWidth && ny < kHeight && Grey(other.PixelAt(nx, ny)) < 200;
            }
          if (!near) ++count;
        }
      return count;
    };
    EXPECT_EQ(alone(*path, *lines), 0);
    EXPECT_EQ(alone(*lines, *path), 0);
    long darkPath = 0, darkLines = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        darkPath += 255 - Grey(path->PixelAt(x, y));
        darkLines += 255 - Grey(lines->PixelAt(x, y));
      }
    EXPECT_GT(darkPath, 20'000);
    EXPECT_NEAR(static_cast<double>(darkPath), static_cast<double>(darkLines), 0.25 * static_cast<double>(darkLines));
  }
}

}  // namespace
