// Pictures named in markup, on the fixed-metrics canvas (H = 300 at 12 points).
#include <gtest/gtest.h>

#include <QImage>

#include "platform/program_env.h"
#include "tests/test_support.h"
#include "tests/render/render_fixture.h"

namespace {

constexpr double kMm = 1440 / 25.4;

void WriteWidePicture() {
  QImage image(200, 100, QImage::Format_RGB32);
  image.fill(Qt::blue);
  image.save(QString::fromStdString((platform::QlTempFolder() / "wide.png").string()), "PNG");
}

}  // namespace

TEST(Pictures, KeepProportionsUnlessStretchedAndStandOnTheLine) {
  WriteWidePicture();
  const struct {
    const char* markup;
    double w, h;
  } cases[] = {
      {"#IMG('WIDE.PNG'DXmm=20:DYmm=20:#IMG)", 20 * kMm, 10 * kMm},
      {"#IMG('wide.png'DXmm=20:DYmm=20:DIST#IMG)", 20 * kMm, 20 * kMm},
      {"#IMG('Wide.Png'dxmm=40:dymm=10:#IMG)", 20 * kMm, 10 * kMm},
  };
  for (const auto& c : cases) {
    RenderFixture f;
    const BoxRecord line = f.DrawLine(c.markup, 1000, 1000);
    const auto pics = f.canvas.Of(DrawOp::Picture);
    ASSERT_EQ(pics.size(), 1u) << c.markup;
    EXPECT_NEAR(pics[0].x2 - pics[0].x1, c.w, 1e-6) << c.markup;
    EXPECT_NEAR(pics[0].y2 - pics[0].y1, c.h, 1e-6) << c.markup;
    EXPECT_NEAR(pics[0].y2, 1000 + 300, 1e-6) << c.markup;  // stands on the bottom of the text
    EXPECT_NEAR(line.Above, c.h - 300, 1e-6) << c.markup;
    EXPECT_TRUE(f.canvas.Of(DrawOp::Box).empty()) << c.markup;
  }
}

TEST(Pictures, AnythingUnreadableOrUnsafeDrawsThePlaceholder) {
  WriteWidePicture();
  testing_support::WriteFile(platform::QlTempFolder() / "broken.gif", "not a picture");
  const struct {
    const char* markup;
    double w, h;
  } cases[] = {
      {"#IMG('missing.gif'DXmm=20:DYmm=10:#IMG)", 20 * kMm, 10 * kMm},
      {"#IMG('broken.gif'DXmm=20:DYmm=10:#IMG)", 20 * kMm, 10 * kMm},
      {"#IMG('../qltemp/wide.png'DXmm=20:DYmm=10:#IMG)", 20 * kMm, 10 * kMm},
      {"#IMG('wide.png'DXmm=40:#IMG)", 1440, 1080},        // no height: the fixed placeholder
      {"#IMG(''DXmm=20:DYmm=10:#IMG)", 20 * kMm, 10 * kMm},
      {"#IMG(wide.png#IMG)", 1440, 1080},                  // no name at all
      {"#IMG('x'DXmm=99999:DYmm=1:#IMG)", 1000 * kMm, 1 * kMm},  // sizes are clamped
  };
  for (const auto& c : cases) {
    RenderFixture f;
    f.DrawLine(c.markup, 1000, 1000);
    EXPECT_TRUE(f.canvas.Of(DrawOp::Picture).empty()) << c.markup;
    const auto fills = f.canvas.Of(DrawOp::Fill);
    ASSERT_EQ(fills.size(), 1u) << c.markup;
    EXPECT_NEAR(fills[0].x2 - fills[0].x1, c.w, 1e-6) << c.markup;
    EXPECT_NEAR(fills[0].y2 - fills[0].y1, c.h, 1e-6) << c.markup;
    EXPECT_EQ(fills[0].colour, platform::Rgb(240, 240, 240));
    const auto lines = f.canvas.Of(DrawOp::Line);
    ASSERT_EQ(lines.size(), 2u) << c.markup;
    EXPECT_EQ(lines[0].colour, platform::Rgb(255, 0, 0));
    EXPECT_EQ(f.canvas.Of(DrawOp::Box).size(), 1u) << c.markup;
  }
}

TEST(Pictures, HangingPictureTakesNoHeightInTheLine) {
  WriteWidePicture();
  RenderFixture f;
  const BoxRecord line = f.DrawLine("a#IMG('wide.png'DXmm=20:DYmm=-20:#IMG)", 1000, 1000);
  EXPECT_NEAR(line.Above, 0, 1e-6);
  EXPECT_NEAR(line.Below, 300, 1e-6);
  const auto pics = f.canvas.Of(DrawOp::Picture);
  ASSERT_EQ(pics.size(), 1u);
  EXPECT_NEAR(pics[0].y2 - pics[0].y1, 10 * kMm, 1e-6);
}
