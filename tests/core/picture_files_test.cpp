// Finding a picture by name without regard to case, as folders change.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/pictures/picture_files.h"

namespace fs = std::filesystem;

namespace {

void Touch(const fs::path& file) { std::ofstream(file) << "x"; }

TEST(PictureFiles, ANameIsFoundWithoutRegardToCaseAsTheFolderChanges) {
  QTemporaryDir dir;
  const fs::path folder = dir.path().toStdString();
  Touch(folder / "Fig.GIF");
  EXPECT_EQ(FindPictureIn(folder, "fig.gif"), folder / "Fig.GIF");
  EXPECT_EQ(FindPictureIn(folder, "Fig.GIF"), folder / "Fig.GIF");
  EXPECT_TRUE(FindPictureIn(folder, "other.gif").empty());

  // A folder last written long ago: its listing is kept, and a file added
  // after it (which writes the folder) is still found.
  fs::last_write_time(folder, fs::file_time_type::clock::now() - std::chrono::hours(1));
  EXPECT_TRUE(FindPictureIn(folder, "late.png").empty());
  Touch(folder / "Late.PNG");
  EXPECT_EQ(FindPictureIn(folder, "late.png"), folder / "Late.PNG");

  // A file gone while the folder's time was set back is not returned.
  const fs::file_time_type before = fs::last_write_time(folder);
  fs::last_write_time(folder, before - std::chrono::hours(2));
  EXPECT_EQ(FindPictureIn(folder, "FIG.gif"), folder / "Fig.GIF");
  fs::remove(folder / "Fig.GIF");
  fs::last_write_time(folder, before - std::chrono::hours(2));
  EXPECT_TRUE(FindPictureIn(folder, "fig.gif").empty());

  // Names that would leave the folder are never looked for.
  for (const char* bad : {"../Fig.GIF", "sub/Late.PNG", ".hidden", ""})
    EXPECT_TRUE(FindPictureIn(folder, bad).empty()) << bad;
}

}  // namespace
