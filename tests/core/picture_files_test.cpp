// Finding a picture by name without regard to case, as folders change.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <unordered_set>

#include "core/pictures/picture_files.h"
#include "core/text/text_util.h"
#include "platform/program_env.h"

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

// Renaming a picture in markup touches only the name of the constructs that
// name it (in any case, with blanks around it or not), and the reader of
// picture names then finds the new name there.
TEST(PictureFiles, RenamingAPictureChangesOnlyItsNameInEveryConstruct) {
  std::string markup =
      "A #IMG('fig1.gif'DXmm=20:DYmm=10:#IMG) B #IMG(' FIG1.GIF 'DXmm=5:DYmm=-5:DIST#IMG)&LF"
      "#IMG('other.gif'DXmm=1:DYmm=1:#IMG) fig1.gif #IMG('fig1.gif";
  ASSERT_TRUE(RenameMarkupPictures(markup, {{"FIG1.GIF", "fig1_2.gif"}}));
  EXPECT_EQ(markup,
            "A #IMG('fig1_2.gif'DXmm=20:DYmm=10:#IMG) B #IMG('fig1_2.gif'DXmm=5:DYmm=-5:DIST#IMG)&LF"
            "#IMG('other.gif'DXmm=1:DYmm=1:#IMG) fig1.gif #IMG('fig1.gif");
  EXPECT_EQ(MarkupPictureNames(markup), (std::vector<std::string>{"fig1_2.gif", "other.gif"}));
  EXPECT_FALSE(RenameMarkupPictures(markup, {{"NONE.GIF", "x.gif"}}));
}

// An "#IMG(" that the markup shows as text ("##" draws a "#", "&#" a sign,
// "^#" a raised "#") names no picture: reading names for a save and renaming
// a picture leave it alone, while a construct after such a pair is found.
TEST(PictureFiles, AnImgTagShownAsTextIsNoPicture) {
  const std::string picture = "#IMG('fig1.gif'DXmm=20:DYmm=10:#IMG)";
  const std::vector<std::string> fig1 = {"fig1.gif"}, none;
  const struct {
    std::string before;
    std::vector<std::string> names;
  } cases[] = {
      {"", fig1},     {"#", none},   {"##", fig1}, {"###", none}, {"&", none},
      {"&&", fig1},   {"&#", fig1},  {"^", none},  {"_", none},   {"^^", fig1},
      {"a_b ", fig1}, {"#IMG('x.gif'#IMG)#", {"x.gif"}},
  };
  for (const auto& c : cases) {
    std::string markup = "Text " + c.before + picture + " and fig1.gif";
    SCOPED_TRACE(markup);
    EXPECT_EQ(MarkupPictureNames(markup), c.names);
    std::string renamed = markup;
    const bool names = c.names.size() == 1 && c.names[0] == "fig1.gif";
    EXPECT_EQ(RenameMarkupPictures(renamed, {{"FIG1.GIF", "fig1_2.gif"}}), names);
    if (names) markup.replace(markup.find("fig1.gif"), 8, "fig1_2.gif");
    EXPECT_EQ(renamed, markup);
  }
}

// The one rule for names that differ only in case, whichever way a folder is
// looked into (name by name, or listed once for a whole collection): the file
// spelled exactly as asked, else the first in byte order of the names, never
// the folder's own listing order.
TEST(PictureFiles, OfNamesThatDifferOnlyInCaseTheExactSpellingWinsElseTheFirstInByteOrder) {
  QTemporaryDir dir;
  const fs::path temp = dir.path().toStdString();
  platform::SetTempFolder(temp);
  const fs::path qltemp = platform::QlTempFolder();
  const std::vector<std::string> onDisk = {"fig.gif", "Fig.gif", "FIG.GIF", "fIg.GiF", "FiG.gIf"};
  for (const std::string& name : onDisk) std::ofstream(qltemp / name) << name;
  fs::create_directory(qltemp / "OTHER.GIF");  // a folder is no picture

  const PictureFolderListing listing;
  const struct {
    std::string asked, found;
  } cases[] = {
      {"fig.gif", "fig.gif"}, {"Fig.gif", "Fig.gif"}, {"FIG.GIF", "FIG.GIF"}, {"fIg.GiF", "fIg.GiF"},
      {"FiG.gIf", "FiG.gIf"}, {"fiG.gif", "FIG.GIF"}, {"FIG.gif", "FIG.GIF"}, {"other.gif", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.asked);
    const fs::path expected = c.found.empty() ? fs::path() : qltemp / c.found;
    EXPECT_EQ(FindPictureIn(qltemp, c.asked), expected);
    EXPECT_EQ(FindPictureFile(c.asked), expected);
    EXPECT_EQ(listing.Find(c.asked), expected);
  }
  platform::SetTempFolder({});
}

// Fresh names are the numbered names: bare file names that fit the width a
// collection file gives a picture's name, keeping the extension where it fits.
TEST(PictureFiles, NumberedNamesFitTheNameWidth) {
  const struct {
    std::string name;
    int k;
    std::string numbered;
  } cases[] = {
      {"fig1.gif", 2, "fig1_2.gif"},
      {"Figure 3.JPG", 12, "Figure 3_12.JPG"},
      {"noextension", 3, "noextension_3"},
      {"abcdefghijklmnopqrstuvwxyzAB.gif", 2, "abcdefghijklmnopqrstuvwxyz_2.gif"},
      {"ñandú ñandú ñandú ñandú ñandú.gif", 10, "ñandú ñandú ñandú ñandú ñ_10.gif"},
      {"a.extensionlongerthanthenamewidth", 2, "a.extensionlongerthanthenamewi_2"},
  };
  for (const auto& c : cases) {
    FreshPictureNames fresh(32);
    std::string numbered;
    for (int k = 2; k <= c.k; ++k) numbered = fresh.Next(c.name);
    EXPECT_EQ(numbered, c.numbered) << c.name;
    EXPECT_TRUE(IsBarePictureName(numbered)) << numbered;
    EXPECT_TRUE(fresh.Fits(numbered)) << numbered;
  }
  FreshPictureNames fresh(32);
  EXPECT_TRUE(fresh.Fits("ñandú ñandú ñandú ñandú ñandú.gi"));  // 32 characters, more bytes
  EXPECT_FALSE(fresh.Fits("ñandú ñandú ñandú ñandú ñandú.gif"));
}

// Fresh names are the first numbered names that no name taken has (without
// regard to case), as walking the numbers from 2 for each name finds them:
// also for many long names cut to one stem, whose stem is cut shorter again
// once the number has two digits.
TEST(PictureFiles, FreshNamesAreTheFirstFreeNumberedNames) {
  std::vector<std::string> taken = {"fig1.gif", "FIG1_3.GIF"};
  std::vector<std::string> asked;
  const std::string shared = "abcdefghijklmnopqrstuvwxy";  // 25 characters
  for (int k = 0; k < 30; ++k) {
    // 32 characters: the first 26 the same, or only the first 25.
    asked.push_back(shared + "z" + static_cast<char>('a' + k % 26) + static_cast<char>('A' + k / 26) + ".gif");
    asked.push_back(shared + static_cast<char>('0' + k % 10) + "x" + static_cast<char>('A' + k / 10) + ".GIF");
    asked.push_back(k % 2 ? "fig1.gif" : "Fig1.GIF");
    asked.push_back("a.extensionlongerthanthenamewidth" + std::to_string(k % 3));
  }
  taken.push_back(asked[0]);
  taken.push_back(FreshPictureNames(32).Next(asked[0]));

  FreshPictureNames fresh(32);
  std::unordered_set<std::string> walked;  // by the walk over the numbers
  for (const std::string& name : taken) {
    EXPECT_TRUE(fresh.Take(name)) << name;
    walked.insert(txt::Upper(name));
  }
  EXPECT_FALSE(fresh.Take("Fig1.Gif"));
  for (const std::string& name : asked) {
    // Where nothing else is taken, one name's numbered names come in turn.
    FreshPictureNames numbers(32);
    std::string expected;
    do expected = numbers.Next(name);
    while (!walked.insert(txt::Upper(expected)).second);
    EXPECT_EQ(fresh.Next(name), expected) << name;
  }
}

}  // namespace
