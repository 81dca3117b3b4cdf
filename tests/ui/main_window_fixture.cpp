/*
 * Sets up each main-window test: SetUp resets the program state, gives the test its own folder and
 * settings file, swaps in the memory clipboard and installs page hooks, and TearDown undoes these
 * steps in reverse. The page hooks fake three problems a page; DrawPage writes markup for the
 * current page and runs it through the real RenderMarkup, so marks and the mark table come from
 * the renderer. Open builds, shows and activates the window once. The input helpers send real Qt
 * events to the window's canvas.
 */
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "tests/ui/main_window_fixture.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include "document/collection.h"
#include "document/undo.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "render/page_frame.h"
#include "render/render_markup.h"
#include "tests/test_support.h"
#include "ui/common/page_canvas.h"
#include "ui/main/window_hooks.h"

namespace {

constexpr int kProblemsPerPage = 3;

std::string PageMarkup(int page) {
  std::string text;
  for (int k = 1; k <= kProblemsPerPage; ++k) {
    // Problems are numbered on from earlier pages: page 2 holds problems 4, 5 and 6.
    const int problem = (page - 1) * kProblemsPerPage + k;
    // The last page may be short; with 7 problems, page 3 holds only problem 7.
    if (problem > ProblemCount()) break;
    char mark[12];
    // The mark is three digits with leading zeros, for example 7 becomes 007; 12 bytes hold any
    // int with its sign and the terminating zero.
    std::snprintf(mark, sizeof mark, "%03d", problem);
    text += std::string("#MARK=") + mark + "&+B" + std::to_string(problem) + ".&-B " + Problem(problem).Statement +
            "&LFSolve it and give the answer in its simplest form.&LF&LF";
  }
  return text;
}

}  // namespace

void MainWindowTest::SetUp() {
  testing_support::ResetProgramState();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  folder = testing_support::FreshFolder(std::string(info->test_suite_name()) + "." + info->name());
  platform::SetSettingsFile(folder / "settings.ini");
  previousClipboard_ = platform::SetClipboardBackend(&clipboard);
  Doc() = DocumentState{};
  Page().MarkTable.clear();
  Hooks() = WindowHooks{};
  // Page count is a rounded-up division: 7 problems give (7 + 2) / 3 = 3 pages, and 0 problems
  // give 0.
  Hooks().PageCount = [] { return (ProblemCount() + kProblemsPerPage - 1) / kProblemsPerPage; };
  // The mark number is taken as the problem number, matching the marks written by PageMarkup.
  Hooks().ProblemOfMark = [](long markId) { return static_cast<int>(markId); };
  Hooks().DrawPage = [this](const RenderTarget& target, PageFrame& frame) {
    ++pagesShown;
    double size = 0;
    RenderMarkup(PageMarkup(Doc().CurrentPage), size, target, frame);
  };
}

void MainWindowTest::TearDown() {
  // The window is destroyed before the hooks and the document are reset, so its unloading still
  // runs against the test's state.
  window.reset();
  Hooks() = WindowHooks{};
  Doc() = DocumentState{};
  platform::SetClipboardBackend(previousClipboard_);
  // Settings are pointed back to a file in the temp folder, away from this test's folder.
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  testing_support::ResetProgramState();
}

AnsweringWindow& MainWindowTest::Open(std::vector<std::string> arguments) {
  window = std::make_unique<AnsweringWindow>(std::move(arguments));
  window->resize(1244, 747);
  window->show();
  // The one explicit activation is what arms the automatic update timer that the update tests wait
  // on.
  window->Form_Activate();
  QApplication::processEvents();
  return *window;
}

void MainWindowTest::Close() {
  window->close();
  window.reset();
}

void MainWindowTest::MakeCollection(int n) {
  for (int i = 1; i <= n; ++i) {
    ProblemRecord& r = Problem(i);
    r = ProblemRecord{};
    r.ModuleName = "ANEU_MATE_NRP";
    r.TypeNumber = 1;
    r.Statement = "Work out 12 + " + std::to_string(i) + " and write the sum in words.";
    r.Solution = "&LF";
  }
  Doc().Header.ProblemCount = n;
  LayOutCollection(1);
  EnterCollectionState();
  SetUNDO("");
}

void MainWindowTest::Resize(int width, int height) {
  window->resize(width, height);
  QApplication::processEvents();
}

void MainWindowTest::Key(int key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window->Canvas(), static_cast<Qt::Key>(key), modifiers);
}

void MainWindowTest::Wheel(int rotation) {
  const QPointF at(100, 100);
  // The wheel event carries the rotation as a vertical angle delta at canvas point (100, 100).
  QWheelEvent e(at, window->Canvas()->mapToGlobal(at), QPoint(), QPoint(0, rotation), Qt::NoButton, Qt::NoModifier,
                Qt::NoScrollPhase, false);
  QApplication::sendEvent(window->Canvas(), &e);
}

void MainWindowTest::ClickCanvas(int y, Qt::MouseButton button) {
  QTest::mouseClick(window->Canvas(), button, Qt::NoModifier, QPoint(200, y));
}

std::vector<std::string>& MainWindowTest::Messages() { return testing_support::Messages().messages; }
