// Pictures kept from one render to the next: read anew when their file
// changes, within the memory cap, only those of the collection kept.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "core/pictures/picture_cache.h"
#include "platform/program_env.h"
#include "platform/qt_canvas.h"
#include "tests/render/render_fixture.h"

namespace {

namespace fs = std::filesystem;

void WritePicture(const std::string& name, int w, int h, QColor colour = Qt::blue, const char* format = "PNG") {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(colour);
  ASSERT_TRUE(image.save(QString::fromStdString((platform::QlTempFolder() / name).string()), format));
}

class PictureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::EmptyQlTemp();
    ForgetPictures();
  }
  void TearDown() override {
    SetPictureMemoryCap(256u << 20);
    ForgetPictures();
  }
};

// Each step changes the file (or not) and looks the name up again.
TEST_F(PictureCacheTest, AFileWrittenAnewOrRemovedIsReadAnew) {
  struct Step {
    const char* what;
    int w, h;        // the file written first; 0: removed; -1: left alone
    int expectW;     // the size found; 0: none
    bool sameObject; // the picture found before is kept
    bool changes;    // what was measured with the pictures no longer holds
  } steps[] = {
      {"not there yet", 0, 0, 0, false, false},
      {"written", 200, 100, 200, false, true},
      {"looked up again", -1, 0, 200, true, false},
      {"written anew with another size", 100, 300, 100, false, true},
      {"looked up again", -1, 0, 100, true, false},
      {"written anew, the same size, later", 100, 300, 100, false, true},
      {"looked up again", -1, 0, 100, true, false},
      {"removed", 0, 0, 0, false, true},
  };
  std::shared_ptr<platform::Picture> before;
  int written = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.w > 0) {
      const fs::path file = platform::QlTempFolder() / "swap.png";
      std::error_code ec;
      const auto was = fs::last_write_time(file, ec);
      // Uncompressed, so that a picture of the same size in another colour
      // takes as many bytes; the file is found by its content, not its name.
      WritePicture("swap.png", s.w, s.h, written++ % 2 ? Qt::red : Qt::blue, "BMP");
      // A file written anew within the file system's clock tick keeps its
      // time: give it a later one, as a picture replaced by hand has.
      if (!ec) fs::last_write_time(file, was + std::chrono::seconds(2));
    }
    if (s.w == 0) fs::remove(platform::QlTempFolder() / "swap.png");
    const std::uint64_t changes = PictureChanges();
    // The markup names pictures in capitals; the file is found all the same.
    const std::shared_ptr<platform::Picture> found = CachedPicture("SWAP.PNG");
    EXPECT_EQ(PictureChanges() != changes, s.changes);
    if (s.expectW == 0) {
      EXPECT_EQ(found, nullptr);
    } else {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->Width(), s.expectW);
      EXPECT_EQ(found == before, s.sameObject);
    }
    before = found;
  }
}

// Drawn pictures hold their pixels; past the cap those used longest ago let
// them go, and are read again when painted next.
TEST_F(PictureCacheTest, PixelsStayWithinTheCapAndComeBackWhenPainted) {
  const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::magenta};
  std::string markup;
  for (int k = 0; k < 4; ++k) {
    WritePicture("p" + std::to_string(k) + ".png", 300, 300, colours[k]);
    markup += "#IMG('p" + std::to_string(k) + ".png'DXmm=30:DYmm=30:#IMG)";
  }
  constexpr std::size_t kOnePicture = 300 * 300 * 4;
  SetPictureMemoryCap(2 * kOnePicture + kOnePicture / 2);
  auto page = platform::ImageCanvas::Create(800, 400);
  const auto draw = [&] {
    page->Clear(platform::Rgb(255, 255, 255));
    PageFrame frame;
    double size = 12;
    ASSERT_TRUE(RenderMarkup(markup, size, RenderTarget::Screen(*page, 1.0), frame, EnglishRenderEnv()));
  };
  // 30 mm is 113 pixels at 100 %: the middle of picture k lies at x = 60 + 56 + 113 k.
  const auto expectColours = [&] {
    for (int k = 0; k < 4; ++k) {
      const QColor c = colours[k];
      EXPECT_EQ(page->PixelAt(60 + 56 + 113 * k, 120), platform::Rgb(c.red(), c.green(), c.blue())) << k;
    }
  };
  EXPECT_EQ(PictureMemoryInUse(), 0u);  // a layout reads no pixels
  draw();
  expectColours();
  for (int k = 0; k < 4; ++k) CachedPicture("p" + std::to_string(k) + ".png");
  EXPECT_LE(PictureMemoryInUse(), 2 * kOnePicture + kOnePicture / 2);
  EXPECT_GE(PictureMemoryInUse(), kOnePicture);
  draw();
  expectColours();
}

// A canvas that notes the most picture memory held whenever a picture is painted.
class PeakPictureMemoryCanvas : public RecordingCanvas {
 public:
  using RecordingCanvas::RecordingCanvas;
  void PaintPicture(const platform::Picture& p, double x, double y, double w, double h) override {
    peak = std::max(peak, PictureMemoryInUse());
    ++painted;
    RecordingCanvas::PaintPicture(p, x, y, w, h);
  }
  std::size_t peak = 0;
  int painted = 0;
};

// The pictures of one line are painted one after another: those painted
// before let their pixels go past the cap as the next ones are read, so the
// line holds the cap and the picture being painted, not all of its pictures.
TEST_F(PictureCacheTest, OneLineOfLargePicturesHoldsNoMoreThanTheCap) {
  constexpr int kPictures = 8;
  constexpr std::size_t kOnePicture = 300 * 300 * 4;
  std::string markup;
  for (int k = 0; k < kPictures; ++k) {
    WritePicture("big" + std::to_string(k) + ".png", 300, 300);
    markup += "#IMG('big" + std::to_string(k) + ".png'DXmm=5:DYmm=5:#IMG)";
  }
  SetPictureMemoryCap(2 * kOnePicture + kOnePicture / 2);
  PeakPictureMemoryCanvas page;
  PageFrame frame;
  double size = 12;
  ASSERT_TRUE(RenderMarkup(markup, size, RenderTarget::Screen(page, 1.0), frame, EnglishRenderEnv()));
  ASSERT_EQ(page.painted, kPictures);
  EXPECT_LE(page.peak, 3 * kOnePicture);
  EXPECT_LE(PictureMemoryInUse(), 2 * kOnePicture + kOnePicture / 2);
}

TEST_F(PictureCacheTest, OnlyThePicturesOfTheCollectionStay) {
  WritePicture("kept.png", 20, 10);
  WritePicture("left.png", 20, 10);
  const auto kept = CachedPicture("kept.png"), left = CachedPicture("left.png");
  KeepOnlyPictures({"KEPT.png", "missing.png"});
  EXPECT_EQ(CachedPicture("kept.png"), kept);
  EXPECT_NE(CachedPicture("left.png"), left);
}

}  // namespace
