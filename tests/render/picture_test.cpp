// Pictures named in markup, on the fixed-metrics canvas (H = 300 at 12 points).
#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/pictures/picture_files.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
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

// A picture whose file breaks off after its head: its size is known, its
// pixels are not.
void WriteCutPicture() {
  WriteWidePicture();
  std::ifstream in(platform::QlTempFolder() / "wide.png", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  testing_support::WriteFile(platform::QlTempFolder() / "cut.png", bytes.substr(0, bytes.size() / 2));
}

TEST(Pictures, AnythingUnreadableOrUnsafeDrawsThePlaceholder) {
  WriteCutPicture();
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
      {"#IMG('cut.png'DXmm=20:DYmm=20:#IMG)", 20 * kMm, 10 * kMm},  // laid out by its size, drawn unread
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

  // One that cannot be read after all puts its placeholder where it would have
  // been painted (one text height up), within the room the line made for it.
  WriteCutPicture();
  RenderFixture cut;
  cut.DrawLine("a#IMG('cut.png'DXmm=20:DYmm=-20:#IMG)", 1000, 1000);
  EXPECT_TRUE(cut.canvas.Of(DrawOp::Picture).empty());
  const auto fills = cut.canvas.Of(DrawOp::Fill);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_NEAR(fills[0].y1, pics[0].y1, 1e-6);
  EXPECT_NEAR(fills[0].y2, pics[0].y2, 1e-6);
  EXPECT_NEAR(fills[0].x2 - fills[0].x1, pics[0].x2 - pics[0].x1, 1e-6);
}

namespace {

// A white picture of 400 x 300 pixels crossed by black lines one pixel wide:
// rows 51, 101, ... 251 (horizontal) or columns 51, 101, ... 351 (vertical).
int WriteLinesPicture(const std::string& name, bool horizontal) {
  QImage image(400, 300, QImage::Format_RGB32);
  image.fill(Qt::white);
  int lines = 0;
  for (int at = 51; at < (horizontal ? 300 : 400); at += 50, ++lines)
    for (int along = 0; along < (horizontal ? 400 : 300); ++along)
      image.setPixel(horizontal ? along : at, horizontal ? at : along, qRgb(0, 0, 0));
  image.save(QString::fromStdString((platform::QlTempFolder() / name).string()), "PNG");
  return lines;
}

// The separate runs of rows (or columns) of the canvas holding a pixel
// visibly darker than the white page.
int DarkRuns(const platform::ImageCanvas& c, bool rows) {
  const int count = rows ? c.HeightPixels() : c.WidthPixels(), across = rows ? c.WidthPixels() : c.HeightPixels();
  int runs = 0;
  bool inRun = false;
  for (int i = 0; i < count; ++i) {
    bool dark = false;
    for (int j = 0; j < across && !dark; ++j) {
      const platform::Colour p = rows ? c.PixelAt(j, i) : c.PixelAt(i, j);
      dark = (p & 255) < 235 || (p >> 8 & 255) < 235 || (p >> 16 & 255) < 235;
    }
    if (dark && !inRun) ++runs;
    inRun = dark;
  }
  return runs;
}

}  // namespace

// A picture shown smaller than its pixels (figures are drawn finer than the
// screen) keeps every line one pixel wide at every zoom; on paper it goes
// out whole, at its own pixels.
TEST(Pictures, OnePixelLinesSurviveShrinkingOnScreenAndPrintWhole) {
  const int across = WriteLinesPicture("hlines.png", true), down = WriteLinesPicture("vlines.png", false);
  // 52.917 mm is 3000 twips: 200 screen pixels at 100 %, half the picture's width.
  for (double zoom : {1.0, 0.5, 0.38}) {
    SCOPED_TRACE(zoom);
    for (const bool horizontal : {true, false}) {
      auto screen = platform::ImageCanvas::Create(500, 600);
      PageFrame frame;
      double size = 12 * zoom;
      const std::string markup = std::string("#IMG('") + (horizontal ? "hlines" : "vlines") +
                                 ".png'DXmm=52.917:DYmm=39.688:#IMG)";
      ASSERT_TRUE(RenderMarkup(markup, size, RenderTarget::Screen(*screen, zoom), frame, EnglishRenderEnv()));
      ASSERT_FALSE(frame.Overflowed);
      EXPECT_EQ(DarkRuns(*screen, horizontal), horizontal ? across : down) << (horizontal ? "rows" : "columns");
    }
  }

  // Paper: the picture is placed with its 400 x 300 pixels, not a shrunk copy.
  const std::filesystem::path pdf = platform::TempFolder() / "lines.pdf";
  {
    auto paper = platform::PaperCanvas::CreatePdf(pdf, 11906, 16838, 72);
    ASSERT_NE(paper, nullptr);
    PageFrame frame;
    double size = 12;
    ASSERT_TRUE(RenderMarkup("#IMG('hlines.png'DXmm=52.917:DYmm=39.688:#IMG)", size, RenderTarget::Paper(*paper), frame,
                             EnglishRenderEnv()));
    ASSERT_TRUE(paper->Finish());
  }
  std::ifstream in(pdf, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(bytes.find("/Width 400"), std::string::npos);
  EXPECT_NE(bytes.find("/Height 300"), std::string::npos);
}

// A save keeps the pictures the page draws, and renaming a picture renames
// those: the reader of picture names takes whatever stands before an "#IMG("
// as the line layout does, element by element and line by line.
TEST(Pictures, TheNamesReadForSavingAreThoseTheLineLayoutDraws) {
  const std::string picture = "#IMG('F_2M_MMA.GIF'DXmm=20:DYmm=10:#IMG)";
  const struct {
    const char* before;
    bool drawn;
  } cases[] = {
      {"", true},
      // Doubled signs and codes of two characters.
      {"##", true}, {"#", false}, {"###", false}, {"&&", true}, {"&", false}, {"&#", true}, {"&##", false},
      {"&#&#", true}, {"&_", true}, {"&&_", false}, {"&&&", false}, {"&&&&", true}, {"& ", true}, {"&Q", true}, {"&=", true},
      // One-character scripts.
      {"^", false}, {"_", false}, {"^^", true}, {"__", true}, {"_^", true}, {"^&", true}, {"x_2 ", true},
      {"_\xC3\xB1", true}, {"&\xC3\xB1", true},
      // Longer codes.
      {"&+B", true}, {"&-I", true}, {"&+", true}, {"&+I_", false}, {"&E", true}, {"&E-12", true}, {"&E+", true},
      {"&E_", false}, {"&FS=12:", true}, {"&FN=Arial:", true}, {"&FC=Rojo:", true}, {"&LC=0:", true},
      {"&SP=50:", true}, {"&FF=REC,20,5.5:", true}, {"&BC=Blanco:", true},
      {"&alfa", true}, {"&ald", true}, {"&ald_", false}, {"&!=", true}, {"&comp", true}, {"&and", true},
      // A code without its ":" takes the picture's text up to the ":" in it,
      // or ends its line.
      {"&FS=12 ", false}, {"&LC=", false}, {"&FS=12&LF", true},
      // Lines.
      {"&LF", true}, {"_&LF", true}, {"&&LF", true},
  };
  for (const auto& c : cases) {
    const std::string markup = std::string("Text ") + c.before + picture + " end";
    SCOPED_TRACE(markup);
    RenderFixture f;
    f.Render(markup);
    EXPECT_EQ(f.canvas.Of(DrawOp::Picture).size(), c.drawn ? 1u : 0u);
    EXPECT_EQ(MarkupPictureNames(markup), c.drawn ? std::vector<std::string>{"F_2M_MMA.GIF"} : std::vector<std::string>{});
    std::string renamed = markup;
    EXPECT_EQ(RenameMarkupPictures(renamed, {{"F_2M_MMA.GIF", "other.gif"}}), c.drawn);
  }
}
