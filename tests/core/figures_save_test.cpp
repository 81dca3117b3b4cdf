// Saving the figure canvas as JPEG into qltemp: names, content, and failures
// when the folder cannot take the file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImageReader>
#include <filesystem>
#include <regex>
#include <set>

#include "core/figures/plot_graph.h"
#include "core/figures/save_figure.h"
#include "core/generation/generator_failure.h"
#include "platform/figure_canvas.h"
#include "platform/program_env.h"
#include "platform/random.h"

namespace fs = std::filesystem;

namespace {

class SaveFigureTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Leave a usable, empty qltemp behind whatever the test did to it.
    const fs::path q = platform::TempFolder() / "qltemp";
    std::error_code ec;
    fs::permissions(q, fs::perms::owner_all, ec);
    if (!fs::is_directory(q, ec)) fs::remove(q, ec);
    fs::create_directories(q, ec);
    platform::EmptyQlTemp();
  }
};

TEST_F(SaveFigureTest, WritesAJpegOfTheCanvasSizeUnderADatedName) {
  PlotGraph(800, 640, 45, 34, -5, 5, -4, 4, 1, 1, true, false, "X", "Y");
  const std::string name = SaveFigureAsJpeg();
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(temp20\d\d\d{5,10}1\d{5}\.jpg)"))) << name;
  EXPECT_EQ(name.find('/'), std::string::npos);
  const fs::path path = platform::QlTempFolder() / name;
  ASSERT_TRUE(fs::is_regular_file(path));

  QImageReader reader(QString::fromStdString(path.string()));
  EXPECT_EQ(reader.format(), "jpeg");
  const QImage image = reader.read();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.width(), 800);
  EXPECT_EQ(image.height(), 640);
  // The picture shows the canvas: the y axis black, the background white.
  EXPECT_LT(qGray(image.pixel(423, 40)), 60);
  EXPECT_GT(qGray(image.pixel(160, 40)), 200);
  // Only the JPEG is left in the folder.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(platform::QlTempFolder())) {
    ++files;
    EXPECT_EQ(entry.path().extension(), ".jpg");
  }
  EXPECT_EQ(files, 1);
}

TEST_F(SaveFigureTest, FiguresOfOneSecondNeverOverwriteEachOther) {
  platform::PicDIRU().SetSize(50, 40);
  std::set<std::string> names;
  for (int i = 0; i < 40; ++i) {
    // The same random number every time: only the check for a taken name keeps them apart.
    platform::SeedRandom(99);
    names.insert(SaveFigureAsJpeg());
  }
  EXPECT_EQ(names.size(), 40u);
  for (const auto& name : names) EXPECT_TRUE(fs::is_regular_file(platform::QlTempFolder() / name)) << name;
}

TEST_F(SaveFigureTest, QlTempThatIsAFileIsAFailureNotAHang) {
  const fs::path q = platform::TempFolder() / "qltemp";
  fs::remove_all(q);
  { std::FILE* f = std::fopen(q.c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
  platform::PicDIRU().SetSize(50, 40);
  EXPECT_THROW(SaveFigureAsJpeg(), GeneratorFailure);
}

TEST_F(SaveFigureTest, ReadOnlyQlTempIsAFailureNotAHang) {
  if (geteuid() == 0) GTEST_SKIP() << "Running as root: a read-only folder is still writable";
  const fs::path q = platform::QlTempFolder();
  fs::permissions(q, fs::perms::owner_read | fs::perms::owner_exec);
  platform::PicDIRU().SetSize(50, 40);
  EXPECT_THROW(SaveFigureAsJpeg(), GeneratorFailure);
  int files = 0;
  for (const auto& entry : fs::directory_iterator(q)) (void)entry, ++files;
  EXPECT_EQ(files, 0);
}

}  // namespace
