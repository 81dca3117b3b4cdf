// Collections whose embedded pictures share a name with a picture already on
// hand (another collection's, a stock picture): each collection keeps showing,
// pasting and saving its own bytes.
#include <gtest/gtest.h>

#include <map>

#include "core/generation/generate_problem.h"
#include "core/pictures/picture_cache.h"
#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/clipboard_commands.h"
#include "document/clipboard_pictures.h"
#include "document/clipboard_text.h"
#include "document/col_format.h"
#include "document/col_tags.h"
#include "document/collection_file.h"
#include "document/file_commands.h"
#include "generators/registry.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "platform/random.h"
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

// A save never cuts a picture's name to the width of the file's directory: the
// file would name another picture, or none. It refuses, and says which name.
TEST_F(PictureNamesTest, ASaveRefusesAPictureNameItWouldCut) {
  const std::string longName = std::string(33, 'q') + ".gif";
  testing_support::WriteFile(platform::QlTempFolder() / longName, kRed);
  MakeCollection(2);
  Problem(2).Statement = "B #IMG('" + longName + "'DXmm=20:DYmm=10:#IMG)";
  const std::string path = (Folder() / "long.col").string();
  EXPECT_FALSE(SaveCollection(path));
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0], SharedText("CantSaveImageName") + "\r\n" + longName);
  EXPECT_FALSE(fs::exists(path));
}

// Two running copies of the program: each has a temporary folder, and so a
// qltemp, of its own. The test goes on as one copy or the other; what it
// wrote as one copy stays in that copy's folder.
class RunningCopiesTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    for (const char* copy : {"first", "second", "third"}) fs::create_directories(Folder() / copy);
    BecomeCopy("first");
  }
  void TearDown() override {
    platform::SetTempFolder({});
    ForgetPictures();
    DocumentTest::TearDown();
  }
  // Goes on as the copy of that name, with its qltemp and an empty picture cache.
  void BecomeCopy(const char* copy) {
    platform::SetTempFolder(Folder() / copy);
    ForgetPictures();
  }
  // Copies problem p of the collection at `path`, opened as the first copy.
  void CopyFrom(const std::string& path, int p) {
    BecomeCopy("first");
    ASSERT_TRUE(OpenCollection(path));
    host.selection = {p};
    CopyCommand();
  }
};

// A problem copied in one running copy and pasted in another keeps its own
// picture, whatever the other copy holds under the name; saved and opened
// again in a third copy, every problem shows the bytes it came with.
TEST_F(RunningCopiesTest, APastedProblemKeepsItsPictureInAnotherRunningCopy) {
  const std::string red = WriteSample("red.col", CollectionOf({{"fig1.gif", kRed}}));
  const struct Case {
    const char* what;
    std::vector<Embedded> target;  // the pictures of the collection pasted into
    bool textAlone;                // another program left only the problem's text on the clipboard
    bool renamed;                  // the pasted problem names another picture than fig1.gif
    std::string shown;             // what the pasted problem shows
    size_t written;                // files the paste adds to the second copy's qltemp
  } cases[] = {
      {"the other copy has other bytes under the name", {{"FIG1.GIF", kBlue}}, false, true, kRed, 1},
      {"the other copy lacks the name", {{"other.gif", kGreen}}, false, false, kRed, 1},
      {"the other copy has the same bytes under the name", {{"fig1.gif", kRed}}, false, false, kRed, 0},
      {"the name is the other copy's next numbered name",
       {{"fig1.gif", kBlue}, {"fig1_2.gif", kGreen}}, false, true, kRed, 1},
      {"the text alone, as today", {{"fig1.gif", kBlue}}, true, false, kBlue, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CopyFrom(red, 1);
    if (c.textAlone) clipboard.SetText(clipboard.text);
    BecomeCopy("second");
    platform::EmptyQlTemp();
    const std::string target = WriteSample("target.col", CollectionOf(c.target));
    ASSERT_TRUE(OpenCollection(target));
    const size_t files = QlTempFiles();
    host.selection = {1};
    PasteCommand();
    ASSERT_EQ(ProblemCount(), static_cast<int>(c.target.size()) + 1);
    EXPECT_EQ(Problem(1).Statement.substr(0, 10), "Picture 1 ");
    EXPECT_EQ(!txt::EqualsNoCase(PictureNameOf(Problem(1).Statement), "fig1.gif"), c.renamed)
        << Problem(1).Statement;
    EXPECT_EQ(ShownBytes(1), c.shown);
    for (size_t i = 0; i < c.target.size(); ++i) EXPECT_EQ(ShownBytes(static_cast<int>(i + 2)), c.target[i].bytes);
    EXPECT_EQ(QlTempFiles(), files + c.written);
    EXPECT_TRUE(Messages().empty());

    const std::string saved = (Folder() / "saved.col").string();
    ASSERT_TRUE(SaveCollection(saved));
    BecomeCopy("third");
    platform::EmptyQlTemp();
    ASSERT_TRUE(OpenCollection(saved));
    EXPECT_EQ(ShownBytes(1), c.shown);
    EXPECT_EQ(SavedBytes(saved, 1), c.shown);
    for (size_t i = 0; i < c.target.size(); ++i) {
      EXPECT_EQ(ShownBytes(static_cast<int>(i + 2)), c.target[i].bytes);
      EXPECT_EQ(SavedBytes(saved, static_cast<int>(i + 2)), c.target[i].bytes);
    }
  }
}

// Pasted pictures whose names a collection file cannot hold whole take fresh
// names that it can, their markup renamed with them; names are read without
// the blanks around them, in the markup as in the pictures' data. Saved and
// opened again, every picture is there.
TEST_F(RunningCopiesTest, APastedPictureGetsANameACollectionFileKeepsWhole) {
  const std::string shared(32, 'n');  // the width of a name in the file
  const struct Case {
    const char* what;
    std::vector<Embedded> pictures;  // in the data, each named once by the pasted problem
    std::vector<std::string> named;  // as the markup spells them
    std::vector<bool> renamed;
  } cases[] = {
      {"a name one character too long", {{shared + "x.gif", kRed}}, {shared + "x.gif"}, {true}},
      {"two long names alike in their first 32 bytes",
       {{shared + "_red.gif", kRed}, {shared + "_blue.gif", kBlue}},
       {shared + "_red.gif", shared + "_blue.gif"},
       {true, true}},
      {"a name of the full width", {{shared, kRed}}, {shared}, {false}},
      {"a name in blanks", {{" fig1.gif  ", kRed}}, {"  fig1.gif "}, {false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BecomeCopy("first");
    platform::EmptyQlTemp();
    ProblemRecord pasted = MakeRecord("", "x");
    for (const std::string& name : c.named) pasted.Statement += "P #IMG('" + name + "'DXmm=20:DYmm=10:#IMG)&LF";
    std::string data;
    std::vector<EmbeddedPicture> pictures;
    for (const Embedded& e : c.pictures) pictures.push_back({e.name, e.bytes});
    ASSERT_EQ(EncodeClipboardPictures(pictures, data), ClipboardPictures::Whole);
    clipboard.SetTextAndData(BuildClipboardText(pasted), std::string(kClipboardPicturesFormat), data);

    BecomeCopy("second");
    platform::EmptyQlTemp();
    MakeCollection(1);
    host.selection = {1};
    PasteCommand();
    ASSERT_EQ(ProblemCount(), 2);
    EXPECT_TRUE(Messages().empty());
    const std::vector<std::string> names = MarkupPictureNames(Problem(1).Statement);
    ASSERT_EQ(names.size(), c.pictures.size()) << Problem(1).Statement;
    for (size_t i = 0; i < names.size(); ++i) {
      EXPECT_EQ(names[i] != txt::Trim(c.named[i]), c.renamed[i]) << names[i];
      EXPECT_LE(names[i].size(), col::kPictureNameWidth) << names[i];
      const fs::path file = FindPictureFile(names[i]);
      EXPECT_EQ(file.empty() ? "(no file)" : Read(file), c.pictures[i].bytes) << names[i];
    }

    const std::string saved = (Folder() / "saved.col").string();
    ASSERT_TRUE(SaveCollection(saved));
    BecomeCopy("third");
    platform::EmptyQlTemp();
    ASSERT_TRUE(OpenCollection(saved));
    for (size_t i = 0; i < names.size(); ++i) {
      const fs::path file = FindPictureFile(MarkupPictureNames(Problem(1).Statement).at(i));
      EXPECT_EQ(file.empty() ? "(no file)" : Read(file), c.pictures[i].bytes);
    }
  }
}

// A generated problem whose solution draws a graph names a figure that only
// the copy that generated it holds: pasted in another copy it shows the
// figure, and that copy saves it.
TEST_F(RunningCopiesTest, AGeneratedGraphGoesWithItsProblem) {
  PrepareGenerators();
  platform::SeedRandom(7);
  ProblemRecord graph = MakeRecord("", "");
  graph.ModuleName = "ANEU_MATE_INT";
  ApplyProblemCode(graph, "0190010000010101");  // areas between two curves, with a graph
  const GeneratedProblem made = GenerateProblem(graph);
  ASSERT_FALSE(made.Error);
  graph.Statement = made.Statement;
  graph.Solution = made.Solution;
  const std::vector<std::string> figures = MarkupPictureNames(graph.Solution);
  ASSERT_EQ(figures.size(), 1u) << graph.Solution;
  EXPECT_EQ(figures[0].rfind("temp", 0), 0u) << figures[0];
  const std::string figure = Read(platform::QlTempFolder() / figures[0]);
  ASSERT_FALSE(figure.empty());
  MakeCollection(2);
  Problem(2) = graph;
  host.selection = {2};
  CopyCommand();

  BecomeCopy("second");
  MakeCollection(3);
  host.selection = {3};
  PasteCommand();
  ASSERT_EQ(ProblemCount(), 4);
  EXPECT_EQ(Problem(3).Statement, graph.Statement);
  const fs::path shown = FindPictureFile(PictureNameOf(Problem(3).Solution));
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(Read(shown), figure);
  const std::string saved = (Folder() / "saved.col").string();
  EXPECT_TRUE(SaveCollection(saved));
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  ParsedCollection parsed;
  ASSERT_TRUE(ReadCollectionFile(saved, parsed));
  ASSERT_EQ(parsed.Pictures.size(), 1u);
  EXPECT_EQ(parsed.Pictures[0].Bytes, figure);
}

}  // namespace
