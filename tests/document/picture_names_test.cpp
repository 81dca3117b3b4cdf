// Collections whose embedded pictures share a name with a picture already on
// hand (another collection's, a stock picture): each collection keeps showing,
// pasting and saving its own bytes.
#include <gtest/gtest.h>

#include <map>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/clipboard_commands.h"
#include "document/col_format.h"
#include "document/col_tags.h"
#include "document/collection_file.h"
#include "document/file_commands.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "tests/document/col_samples.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace col_samples;

const std::string kRed = std::string("GIF89a red\x00\x01", 12);
const std::string kBlue = std::string("GIF89a blue\x00\x02", 13);
const std::string kGreen = "GIF89a green";

struct Embedded {
  std::string name;   // as the directory and the markup spell it
  std::string bytes;
};

// A collection of one problem per picture, each naming its picture.
std::string CollectionOf(const std::vector<Embedded>& pictures) {
  HandFile f = Sample();
  f.paramLines.clear();
  f.blocks.clear();
  f.pictures.clear();
  for (size_t i = 0; i < pictures.size(); ++i) {
    const std::string digits = txt::ZeroPad(static_cast<long long>(i + 1), 3);
    f.paramLines.push_back(ParamLine("ANEU_MATE_NRP", "0010120345040101", static_cast<int>(i + 1)));
    f.blocks += "#PRO" + digits + "(#ENU(Picture " + std::to_string(i + 1) + " #IMG('" + pictures[i].name +
                "'DXmm=20:DYmm=10:#IMG)#ENU)#SOL(x#SOL)#PRO" + digits + ")";
    f.pictures.push_back({pictures[i].name, pictures[i].bytes});
  }
  return f.Build();
}

std::string Read(const fs::path& file) {
  std::string bytes;
  platform::ReadWholeFile(file, bytes);
  return bytes;
}

std::string PictureNameOf(const std::string& markup) {
  const std::vector<std::string> names = MarkupPictureNames(markup);
  return names.size() == 1 ? names[0] : "(" + std::to_string(names.size()) + " names)";
}

// The bytes the screen and the next save take for problem i's picture.
std::string ShownBytes(int i) {
  const fs::path file = FindPictureFile(PictureNameOf(Problem(i).Statement));
  return file.empty() ? "(no file)" : Read(file);
}

// The bytes a saved file holds for the picture its problem i names.
std::string SavedBytes(const std::string& path, int i) {
  ParsedCollection parsed;
  if (!ReadCollectionFile(path, parsed)) return "(unreadable)";
  const std::string name = PictureNameOf(parsed.Problems.at(static_cast<size_t>(i - 1)).Statement);
  for (const EmbeddedPicture& p : parsed.Pictures)
    if (txt::EqualsNoCase(p.Name, name)) return p.Bytes;
  return "(not in the file)";
}

size_t QlTempFiles() {
  size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(platform::QlTempFolder())) ++n;
  return n;
}

using PictureNamesTest = DocumentTest;

TEST_F(PictureNamesTest, TwoCollectionsWithOnePictureNameEachShowAndSaveTheirOwn) {
  const std::string red = WriteSample("red.col", CollectionOf({{"fig1.gif", kRed}}));
  const std::string blue = WriteSample("blue.col", CollectionOf({{"fig1.gif", kBlue}}));
  ASSERT_TRUE(OpenCollection(red));
  EXPECT_EQ(ShownBytes(1), kRed);
  ASSERT_TRUE(OpenCollection(blue));
  EXPECT_EQ(ShownBytes(1), kBlue);
  const std::string blueName = PictureNameOf(Problem(1).Statement);
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_TRUE(Messages().empty());

  // Opening either again finds its own picture where it was put: no new copy.
  const size_t files = QlTempFiles();
  ASSERT_TRUE(OpenCollection(red));
  EXPECT_EQ(ShownBytes(1), kRed);
  ASSERT_TRUE(OpenCollection(blue));
  EXPECT_EQ(PictureNameOf(Problem(1).Statement), blueName);
  EXPECT_EQ(QlTempFiles(), files);

  // Ctrl+S writes the blue picture back into blue.col.
  Doc().CollectionModified = true;
  SaveCommand();
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_EQ(SavedBytes(blue, 1), kBlue);
  ASSERT_TRUE(OpenCollection(red));
  EXPECT_EQ(ShownBytes(1), kRed);
}

TEST_F(PictureNamesTest, AProblemPastedFromTheFirstCollectionKeepsItsPicture) {
  const std::string red = WriteSample("red.col", CollectionOf({{"fig1.gif", kRed}}));
  const std::string blue = WriteSample("blue.col", CollectionOf({{"FIG1.GIF", kBlue}}));
  ASSERT_TRUE(OpenCollection(red));
  host.selection = {1};
  CopyCommand();
  ASSERT_TRUE(OpenCollection(blue));
  host.selection = {1};
  PasteCommand();
  ASSERT_EQ(ProblemCount(), 2);
  EXPECT_EQ(ShownBytes(1), kRed);
  EXPECT_EQ(ShownBytes(2), kBlue);

  const std::string both = (Folder() / "both.col").string();
  ASSERT_TRUE(SaveCollection(both));
  EXPECT_EQ(SavedBytes(both, 1), kRed);
  EXPECT_EQ(SavedBytes(both, 2), kBlue);
}

// Each case opens a collection while the folders already hold a picture of
// its picture's name (or not), then saves it elsewhere and opens that file in
// an empty qltemp: every problem must still show the bytes it came with.
TEST_F(PictureNamesTest, ANameTakenByOtherBytesGivesTheCollectionAFreeNameOfItsOwn) {
  const fs::path img = platform::ProgramFolder() / "img";
  const std::string stock = Read(img / "F_2M_MMA.GIF");
  ASSERT_FALSE(stock.empty());
  const std::string longName = "abcdefghijklmnopqrstuvwxyzAB.gif";  // the directory's 32 characters
  ASSERT_EQ(longName.size(), col::kPictureNameWidth);
  struct Case {
    const char* what;
    std::vector<Embedded> pictures;
    std::map<std::string, std::string> inQlTemp;  // files there before
    std::vector<bool> renamed;                     // per problem
    size_t written;                                // files it adds to qltemp
  } cases[] = {
      {"free name", {{"fig1.gif", kBlue}}, {}, {false}, 1},
      {"same bytes under the name", {{"fig1.gif", kBlue}}, {{"fig1.gif", kBlue}}, {false}, 0},
      {"other bytes, the name in other case", {{"fig1.gif", kBlue}}, {{"FIG1.GIF", kRed}}, {true}, 1},
      {"a stock picture's name", {{"f_2m_mma.gif", kBlue}}, {}, {true}, 1},
      {"a stock picture's name and bytes", {{"f_2m_mma.gif", stock}}, {}, {false}, 0},
      {"a name of the directory's full width", {{longName, kBlue}}, {{longName, kRed}}, {true}, 1},
      {"the next numbered name is the collection's own",
       {{"fig1.gif", kBlue}, {"fig1_2.gif", kGreen}},
       {{"fig1.gif", kRed}},
       {true, false},
       2},
      {"numbered names taken by other bytes",
       {{"fig1.gif", kBlue}},
       {{"fig1.gif", kRed}, {"fig1_2.gif", kGreen}},
       {true},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::EmptyQlTemp();
    for (const auto& [name, bytes] : c.inQlTemp) testing_support::WriteFile(platform::QlTempFolder() / name, bytes);
    const std::string path = WriteSample("case.col", CollectionOf(c.pictures));
    ASSERT_TRUE(OpenCollection(path));
    EXPECT_EQ(QlTempFiles(), c.inQlTemp.size() + c.written);
    for (size_t i = 0; i < c.pictures.size(); ++i) {
      const int p = static_cast<int>(i + 1);
      const std::string name = PictureNameOf(Problem(p).Statement);
      EXPECT_EQ(!txt::EqualsNoCase(name, c.pictures[i].name), c.renamed[i]) << name;
      EXPECT_LE(txt::Len(name), col::kPictureNameWidth) << name;
      EXPECT_EQ(ShownBytes(p), c.pictures[i].bytes) << name;
    }
    for (const auto& [name, bytes] : c.inQlTemp) EXPECT_EQ(Read(platform::QlTempFolder() / name), bytes) << name;
    EXPECT_EQ(Read(img / "F_2M_MMA.GIF"), stock);

    const std::string saved = (Folder() / "saved.col").string();
    ASSERT_TRUE(SaveCollection(saved));
    platform::EmptyQlTemp();
    ASSERT_TRUE(OpenCollection(saved));
    for (size_t i = 0; i < c.pictures.size(); ++i) EXPECT_EQ(ShownBytes(static_cast<int>(i + 1)), c.pictures[i].bytes);
  }
  EXPECT_TRUE(Messages().empty());
}

// A problem that shows an "#IMG(" as text ("##IMG(" draws "#IMG(") names no
// picture by it: opening leaves that text as it is while the picture it
// spells is renamed, and saving asks for no picture for it.
TEST_F(PictureNamesTest, AnImgTagShownAsTextIsLeftAlone) {
  testing_support::WriteFile(platform::QlTempFolder() / "fig1.gif", kRed);
  const std::string shown = "Write ##IMG('fig1.gif'DXmm=20:#IMG) or ##IMG('missing.gif'#IMG) for a picture: ";
  HandFile f = Sample();
  f.paramLines = {ParamLine("ANEU_MATE_NRP", "0010120345040101", 1)};
  f.blocks = "#PRO001(#ENU(" + shown + "#IMG('fig1.gif'DXmm=20:DYmm=10:#IMG)#ENU)#SOL(x#SOL)#PRO001)";
  f.pictures = {{"fig1.gif", kBlue}};
  ASSERT_TRUE(OpenCollection(WriteSample("shown.col", f.Build())));
  const std::string& statement = Problem(1).Statement;
  EXPECT_EQ(statement.substr(0, shown.size()), shown);
  EXPECT_EQ(ShownBytes(1), kBlue);

  const std::string saved = (Folder() / "saved.col").string();
  EXPECT_TRUE(SaveCollection(saved));
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(SavedBytes(saved, 1), kBlue);
}

TEST_F(PictureNamesTest, APictureThatCannotBeWrittenIsReportedAndTheSaveRefused) {
  testing_support::WriteFile(platform::QlTempFolder() / "fig1.gif", kRed);
  const std::string blueBytes = CollectionOf({{"fig1.gif", kBlue}, {"other.gif", kGreen}});
  const std::string blue = WriteSample("blue.col", blueBytes);
  {
    // The pictures cannot be written, as on a full disk.
    FileSizeLimit full(4);
    ASSERT_TRUE(OpenCollection(blue));
  }
  ASSERT_EQ(Messages().size(), 1u);
  const std::string& message = Messages()[0];
  EXPECT_EQ(message.rfind(SharedText("CantWriteImage"), 0), 0u) << message;
  EXPECT_NE(message.find("other.gif"), std::string::npos) << message;
  EXPECT_EQ(QlTempFiles(), 1u);  // nothing half-written stays
  // The blue picture's name must not lead to the red one.
  EXPECT_EQ(ShownBytes(1), "(no file)");

  Messages().clear();
  Doc().CollectionModified = true;
  SaveCommand();
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].rfind(SharedText("CantSaveImage"), 0), 0u);
  EXPECT_TRUE(Doc().CollectionModified);
  EXPECT_EQ(Read(blue), blueBytes);
}

}  // namespace
