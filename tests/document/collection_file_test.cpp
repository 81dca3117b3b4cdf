// Saving and opening collection files: atomic saves, scratch reads, pictures,
// caption and recent files.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "core/text/shared_texts.h"
#include "document/col_format.h"
#include "document/collection_file.h"
#include "document/undo.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "tests/document/col_samples.h"
#include "tests/document/document_fixture.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;
using namespace col_samples;

class CollectionFileTest : public DocumentTest {
 protected:
  static std::string Read(const std::string& path) {
    std::string bytes;
    platform::ReadWholeFile(path, bytes);
    return bytes;
  }
};

TEST_F(CollectionFileTest, OpenThenSaveGivesTheSameBytesThroughTheExtractedPictures) {
  const std::string original = Sample().Build();
  const std::string path = WriteSample("hand.col", original);
  ASSERT_TRUE(OpenCollection(path));
  EXPECT_EQ(Doc().CollectionPath, path);
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_EQ(host.caption, Doc().WindowTitle + "  -  hand.col");
  EXPECT_EQ(Doc().RecentFiles[0], path);
  EXPECT_EQ(host.layouts, std::vector<int>{1});
  EXPECT_EQ(Problem(1).Statement, "3 × 4 = ?&LF#IMG('zeta.jpg'#IMG)");
  EXPECT_TRUE(platform::FileExists(platform::QlTempFolder() / "zeta.jpg"));

  const std::string copy = (Folder() / "copy.col").string();
  Doc().CollectionModified = true;
  ASSERT_TRUE(SaveCollection(copy));
  EXPECT_FALSE(Doc().CollectionModified);
  EXPECT_EQ(Read(copy), original);
}

TEST_F(CollectionFileTest, ExtractionNeverOverwritesAPictureThatIsThere) {
  testing_support::WriteFile(platform::QlTempFolder() / "ZETA.JPG", "mine");
  ASSERT_TRUE(OpenCollection(WriteSample("a.COL", Sample().Build())));
  EXPECT_EQ(Read((platform::QlTempFolder() / "ZETA.JPG").string()), "mine");
  EXPECT_FALSE(platform::FileExists(platform::QlTempFolder() / "zeta.jpg"));
  EXPECT_TRUE(platform::FileExists(platform::QlTempFolder() / "Alpha.gif"));
}

TEST_F(CollectionFileTest, ABadFileLeavesTheOpenCollectionAsItWas) {
  MakeCollection(3);
  Doc().CollectionPath = "/kept/path.col";
  host.selection = {1};
  SetUNDO("Delete");
  HandFile evil = Sample();
  evil.pictures[0].name = "../escaped.gif";
  HandFile many = Sample();
  many.paramLines.assign(501, ParamLine("ANEU_MATE_NRP", "0010120345040101", 1));
  // A directory whose first length reads 0: the pictures after it would shift.
  std::string shifted = Sample().Build();
  shifted.replace(shifted.find("Alpha.gif") + 40, 8, "0       ");
  const std::string files[] = {
      WriteSample("evil.col", evil.Build()), WriteSample("many.col", many.Build()),
      WriteSample("shifted.col", shifted), WriteSample("tail.col", Sample().Build() + "\r\n"),
      WriteSample("short.col", Sample().Build().substr(0, 300)), WriteSample("wrong.txt", Sample().Build()),
      (Folder() / "missing.col").string(),
  };
  for (const std::string& f : files) {
    Messages().clear();
    EXPECT_FALSE(OpenCollection(f)) << f;
    ASSERT_EQ(Messages().size(), 1u) << f;
    EXPECT_EQ(Messages()[0], SharedText("InvalidFile"));
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(Doc().CollectionPath, "/kept/path.col");
    EXPECT_TRUE(Doc().Undo.Available);
  }
  EXPECT_FALSE(platform::FileExists(platform::QlTempFolder().parent_path() / "escaped.gif"));
  EXPECT_FALSE(platform::FileExists(Folder() / "escaped.gif"));
  EXPECT_EQ(host.emptyStates, 0);
}

TEST_F(CollectionFileTest, ABadFileWithoutAnOpenCollectionLeavesTheEmptyState) {
  EXPECT_FALSE(OpenCollection(WriteSample("bad.col", "#CABECERA(nothing")));
  EXPECT_EQ(host.emptyStates, 1);
  EXPECT_EQ(ProblemCount(), 0);
}

TEST_F(CollectionFileTest, AFailedSaveKeepsTheOldFileAndTheModifiedFlag) {
  MakeCollection(2);
  const std::string path = WriteSample("old.col", "old bytes");
  Problem(1).Statement = "x ≤ 3";  // not in the file's code page
  Doc().CollectionModified = true;
  EXPECT_FALSE(SaveCollection(path));
  EXPECT_EQ(Read(path), "old bytes");
  EXPECT_TRUE(Doc().CollectionModified);
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_NE(Messages()[0].find(SharedText("CharNotInFile")), std::string::npos);
  EXPECT_NE(Messages()[0].find("≤"), std::string::npos);

  Problem(1).Statement = "#IMG('nowhere.jpg'#IMG)";
  Messages().clear();
  EXPECT_FALSE(SaveCollection(path));
  EXPECT_EQ(Messages()[0], SharedText("CantSaveImage") + "\r\nnowhere.jpg");
  EXPECT_EQ(Read(path), "old bytes");

  Problem(1).Statement = "fine";
  Messages().clear();
  EXPECT_FALSE(SaveCollection((Folder() / "no such folder" / "x.col").string()));
  EXPECT_EQ(Messages()[0].rfind(SharedText("CantSaveFile"), 0), 0u);
  EXPECT_TRUE(Doc().CollectionModified);

  EXPECT_TRUE(SaveCollection(path));
  EXPECT_EQ(Read(path).substr(0, 20), "#CABECERA(#PROPARAM(");
  EXPECT_FALSE(platform::FileExists(path + "x"));
}

// Under a file-size limit (ulimit -f) a write past it ends the process by a
// signal unless the process ignores it. The save and the pictures an open
// writes out fail as on a full disk instead: the program lives on to say so,
// and the old file stays whole with no temporary file beside it. Each runs in
// a child process with the signal as a program starts with it.
TEST_F(CollectionFileTest, WritingPastTheFileSizeLimitIsReportedNotFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child process runs this test again from its start: it takes the
  // parent's folder from the environment.
  const char* given = std::getenv("OMBRIX_TEST_FILE_SIZE_LIMIT");
  const fs::path folder = given ? fs::path(given) : Folder();
  setenv("OMBRIX_TEST_FILE_SIZE_LIMIT", folder.c_str(), 1);
  const std::string old = (folder / "old.col").string();
  const std::string sample = (folder / "sample.col").string();
  testing_support::WriteFile(old, "old bytes");
  testing_support::WriteFile(sample, Sample().Build());
  // The child's stderr is a file the test reads: it is written once the limit
  // has been lifted again.
  rlimit unlimited{};
  getrlimit(RLIMIT_FSIZE, &unlimited);
  const auto limitFileSize = [unlimited] {
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit = unlimited;
    limit.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &limit);
  };
  const auto sayAndExit = [unlimited](bool asExpected) {
    setrlimit(RLIMIT_FSIZE, &unlimited);
    for (const std::string& m : testing_support::Messages().messages) std::fprintf(stderr, "%s\n", m.c_str());
    // Ended at once, as the other children of these tests end: the
    // application object on the stack of main() is not destroyed, and a leak
    // check at exit would count the font library's caches it holds.
    std::fflush(stderr);
    std::_Exit(asExpected ? 0 : 1);
  };
  EXPECT_EXIT(
      {
        MakeCollection(2);
        Doc().CollectionModified = true;
        limitFileSize();
        const bool saved = static_cast<bool>(SaveCollection(old));
        sayAndExit(!saved && Doc().CollectionModified);
      },
      testing::ExitedWithCode(0), "Error = 27\r\nFile too large");
  EXPECT_EXIT(
      {
        limitFileSize();
        sayAndExit(OpenCollection(sample));
      },
      testing::ExitedWithCode(0), "zeta.jpg \\(File too large\\)");
  unsetenv("OMBRIX_TEST_FILE_SIZE_LIMIT");
  EXPECT_EQ(Read(old), "old bytes");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"old.col", "sample.col"}));
}

TEST_F(CollectionFileTest, ThousandthProblemBlockTagsWrapAroundButReadBack) {
  // Block tags carry i modulo 1000; the largest collection stays below that.
  MakeCollection(kMaxProblems);
  const std::string path = (Folder() / "big.col").string();
  ASSERT_TRUE(SaveCollection(path));
  Doc() = DocumentState{};
  ASSERT_TRUE(OpenCollection(path));
  EXPECT_EQ(ProblemCount(), kMaxProblems);
  EXPECT_EQ(Problem(kMaxProblems).Statement, std::string(1, static_cast<char>('A' + (kMaxProblems - 1) % 26)));
}

}  // namespace
