// Collection files named on the command line or dropped on the page: opened
// by the very bytes of their names, also when those are not UTF-8.
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "document/collection.h"
#include "document/collection_file.h"
#include "platform/program_start.h"
#include "tests/test_support.h"
#include "tests/ui/main_window_fixture.h"

namespace {

namespace fs = std::filesystem;

class FileNames : public MainWindowTest {
 protected:
  // A collection file of two problems at `path`; the document is emptied again.
  void WriteCollection(const fs::path& path) {
    fs::create_directories(path.parent_path());
    MakeCollection(2);
    ASSERT_TRUE(SaveCollection(path.string()));
    Doc() = DocumentState{};
  }
};

// A Latin-1 name (bytes E9 for é) named relative to the folder the program
// was started in: opened, and kept in the recent files as an absolute path
// (its folder resolved lexically), under its own bytes.
TEST_F(FileNames, ACommandLinePathOpensByItsBytesAndIsKeptAbsolute) {
  const fs::path file = fs::canonical(folder) / "sub" / "r\xE9sum\xE9.col";
  WriteCollection(file);
  fs::create_directories(folder / "start");
  {
    testing_support::ScopedCurrentFolder started(folder / "start");
    Open({"../sub/r\xE9sum\xE9.col"});
  }
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Doc().CollectionPath, file.string());
  EXPECT_EQ(Doc().RecentFiles[0], file.string());
  EXPECT_EQ(window->windowTitle().toStdString(), Doc().WindowTitle + "  -  résumé.col");
}

// A drop gives file URLs, whose paths are the names' bytes percent-encoded.
TEST_F(FileNames, ADroppedFileOpensByTheBytesOfItsName) {
  const fs::path file = folder / "r\xE9sum\xE9.col";
  WriteCollection(file);
  AnsweringWindow& w = Open();
  QMimeData data;
  data.setData("text/uri-list", "file://" + QByteArray::fromStdString(file.string()).toPercentEncoding("/") + "\r\n");
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&w, &drop);
  EXPECT_TRUE(Messages().empty()) << Messages()[0];
  EXPECT_EQ(Doc().CollectionPath, file.string());
  EXPECT_EQ(ProblemCount(), 2);
}

// The second file of a command line goes to a new window; when that window
// cannot be started, the teacher is told which file and why.
TEST_F(FileNames, ASecondFileThatCannotGoToANewWindowSaysWhy) {
  const fs::path first = folder / "first.col", second = folder / "quote\"second.col";
  WriteCollection(first);
  WriteCollection(second);
  const struct {
    fs::path program;
    int error;  // 0: started
  } cases[] = {{"/bin/true", 0}, {folder / "no-such-program", ENOENT}, {first, EACCES}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program);
    platform::SetThisProgram(c.program);
    Messages().clear();
    AnsweringWindow& w = Open({first.string(), second.string()});
    EXPECT_EQ(Doc().CollectionPath, first.string());
    const std::vector<std::string> told =
        c.error ? std::vector<std::string>{w.GetL_win("NewWindowNotStarted") + "\r\n" + second.string() + "\r\n" +
                                           c.program.string() + ": " + std::strerror(c.error)}
                : std::vector<std::string>{};
    EXPECT_EQ(Messages(), told);
    Close();
  }
}

}  // namespace
