/*
 * Fixture code for dialog tests on a real FormMain window. SetUp isolates each test in its own
 * folder and settings file, and swaps in fake file dialog and shell backends. It resets the
 * document, notation, markup tables and window hooks, and installs a fake ANEU_MATE_NRP problem
 * routine. Queued answers act on modal dialogs from zero-delay timers once ArmAnswers is called.
 * TearDown restores the backends and fails the test if an answer was never used. The PDF helpers
 * read page counts, text and word boxes through the pdfinfo and pdftotext command-line tools.
 */
#include "tests/dialogs/dialog_fixture.h"

#include <cstdlib>

#include "core/generation/notation.h"
#include "core/generation/problem_context.h"
#include "document/collection.h"
#include "document/collection_creation.h"
#include "document/collection_states.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"
#include "render/markup_tables.h"
#include "ui/main/install_hooks.h"
#include "ui/main/window_hooks.h"

void DialogTest::SetUp() {
  testing_support::ResetProgramState();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The folder is named from the suite and test names, so tests never share files.
  folder = testing_support::FreshFolder(std::string(info->test_suite_name()) + "." + info->name());
  platform::SetSettingsFile(folder / "settings.ini");
  // The previous backends are kept so that TearDown can put them back.
  previousDialogs_ = platform::SetFileDialogBackend(&dialogs);
  previousShell_ = platform::SetShellBackend(&shell);
  Doc() = DocumentState{};
  SetNotationDefaults(Notation());
  InitMarkupTables();
  Hooks() = WindowHooks{};
  InstallWindowHooks();
  // The splash and start windows are disabled after the hooks are installed, so showing the main
  // window opens no extra windows.
  Hooks().ShowSplash = nullptr;
  Hooks().ShowStartWindow = nullptr;
  // The fake routine writes a statement naming the variant, followed by eight lines, and a
  // one-line answer. It also sets ProbRoutineFound so the problem counts as generated.
  routines.Install("ANEU_MATE_NRP", 1, [] {
    ProblemContext& c = Ctx();
    c.ProbStatement = "Variant " + std::to_string(c.ProbVariant) + ": add the fractions.&LFMore text of the problem.&LF";
    for (int k = 0; k < 6; ++k) c.ProbStatement += "A line of working space.&LF";
    c.ProbSolution = "Answer " + std::to_string(c.ProbVariant) + "&LF";
    c.ProbRoutineFound = true;
  });
}

void DialogTest::TearDown() {
  // The window is destroyed before the hooks and document it may use are reset.
  window.reset();
  Hooks() = WindowHooks{};
  Doc() = DocumentState{};
  platform::SetShellBackend(previousShell_);
  platform::SetFileDialogBackend(previousDialogs_);
  platform::SetSettingsFile(platform::TempFolder() / "settings" / "settings.ini");
  testing_support::ResetProgramState();
  // An answer left in the queue means the dialog it expected never opened. The queue is cleared so
  // it does not carry over into the next test.
  EXPECT_TRUE(answers_->empty()) << "a queued answer found no dialog";
  answers_->clear();
}

FormMain& DialogTest::Window() {
  // The window is made on first use at a fixed size. Processing events lets it finish showing
  // before the test touches it.
  if (!window) {
    window = std::make_unique<FormMain>();
    window->resize(1244, 747);
    window->show();
    QApplication::processEvents();
  }
  return *window;
}

void DialogTest::MakeCollection(int n) {
  // This ensures the main window exists before the collection is built and its state is entered.
  Window();
  CollectionHeader& h = Doc().Header;
  h = CollectionHeader{};
  h.PAGINI = 1;
  h.PROINI = 1;
  h.PROSUF = ")";
  h.POSSOL = 3;
  h.POSNUMPAG = 11;
  h.TITULO = "Fractions";
  h.ORDENA = true;
  // Each of the n problems comes from the fake routine with variant 1000 + i, so each statement is
  // distinct and can be told apart.
  for (int i = 1; i <= n; ++i) {
    ProblemRecord& r = Problem(i);
    r = ProblemRecord{};
    r.ModuleName = "ANEU_MATE_NRP";
    r.TypeNumber = 1;
    r.SerialNumber = i;
    r.VariantNumber = 1000 + i;
    r.ItemCount = 1;
    r.GroupSize = 1;
    r.GroupIndex = 1;
  }
  h.ProblemCount = n;
  CrearColeccion(1);
  EnterCollectionState();
}

namespace {

// On each pass of the event loop the callback looks for the active modal widget. If none is open
// yet it schedules itself again, up to triesLeft more times. When one is found it pops and runs
// one queued answer on it. The shared pointer keeps the queue alive across the timer callbacks.
void LookForDialog(std::shared_ptr<std::deque<std::function<void(QWidget*)>>> answers, int triesLeft) {
  QTimer::singleShot(0, [answers, triesLeft] {
    if (answers->empty()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      if (triesLeft > 0) LookForDialog(answers, triesLeft - 1);
      return;
    }
    auto act = answers->front();
    answers->pop_front();
    act(modal);
  });
}

}  // namespace

// This allows 1000 zero-delay retries for a dialog to appear.
void DialogTest::ArmAnswers() { LookForDialog(answers_, 1000); }

namespace {

// The command runs through the shell with stdout sent to a file and stderr discarded. Its exit
// status is ignored, and the file's text is returned.
std::string RunCommand(const std::string& command) {
  const std::filesystem::path out = testing_support::FreshFolder("pdf_out") / "out.txt";
  std::system((command + " > '" + out.string() + "' 2>/dev/null").c_str());
  std::string text;
  platform::ReadWholeFile(out, text);
  return text;
}

}  // namespace

int DialogTest::PdfPages(const std::filesystem::path& pdf) {
  const std::string info = RunCommand("pdfinfo '" + pdf.string() + "'");
  const size_t at = info.find("Pages:");
  // The 6 skips the length of "Pages:". Output without that line gives 0.
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

std::string DialogTest::PdfText(const std::filesystem::path& pdf, int page) {
  return RunCommand("pdftotext -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" + pdf.string() + "' -");
}

namespace {

// The 3 skips the leading space, the '=' and the opening quote after the name. A missing attribute
// reads as 0.
double Attribute(const std::string& tag, const std::string& name) {
  const size_t at = tag.find(" " + name + "=\"");
  return at == std::string::npos ? 0 : std::atof(tag.c_str() + at + name.size() + 3);
}

}  // namespace

// pdftotext -bbox writes HTML with one word tag per word. The page width comes from the first page
// tag, and each word's text is paired with its xMin, yMin, xMax and yMax box. The loop stops at
// the first tag left unclosed.
std::vector<DialogTest::PdfWord> DialogTest::PdfWords(const std::filesystem::path& pdf, int page, double& pageWidth) {
  const std::string p = std::to_string(page);
  const std::string html = RunCommand("pdftotext -bbox -f " + p + " -l " + p + " '" + pdf.string() + "' -");
  pageWidth = 0;
  if (const size_t at = html.find("<page "); at != std::string::npos)
    pageWidth = Attribute(html.substr(at, html.find('>', at) - at), "width");
  std::vector<PdfWord> words;
  for (size_t at = html.find("<word "); at != std::string::npos; at = html.find("<word ", at + 1)) {
    const size_t close = html.find('>', at);
    const size_t end = html.find("</word>", close);
    if (close == std::string::npos || end == std::string::npos) break;
    const std::string tag = html.substr(at, close - at);
    words.push_back({html.substr(close + 1, end - close - 1), Attribute(tag, "xMin"), Attribute(tag, "yMin"),
                     Attribute(tag, "xMax"), Attribute(tag, "yMax")});
  }
  return words;
}
