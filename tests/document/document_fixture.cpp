/*
 * Prepares and restores the shared state of each document test. SetUp resets the program and the
 * document, applies the main window's texts, swaps in the recording host, the memory clipboard and
 * the scripted dialogs while keeping the previous ones, and makes a folder named after the test.
 * TearDown puts back the previous backends and clears the document. The helpers build one-letter
 * collections and read back their order.
 */
#include "document/collection_layout.h"
#include "tests/document/document_fixture.h"

#include "core/text/shared_texts.h"
#include "core/text/window_texts.h"
#include "platform/program_env.h"
#include "tests/test_support.h"

void DocumentTest::SetUp() {
  testing_support::ResetProgramState();
  Doc() = DocumentState{};
  WindowTextStore mai("MAI");
  ApplyMainWindowTexts(mai);
  // Each setter returns the backend it replaces, which TearDown restores.
  previousHost_ = SetDocumentHost(&host);
  previousClipboard_ = platform::SetClipboardBackend(&clipboard);
  previousDialogs_ = platform::SetFileDialogBackend(&dialogs);
  folder_ = testing_support::FreshFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Emptied so that pictures from an earlier test cannot block extraction here, since extraction
  // never overwrites a file that is already there.
  platform::EmptyQlTemp();
}

void DocumentTest::TearDown() {
  SetDocumentHost(previousHost_);
  platform::SetClipboardBackend(previousClipboard_);
  platform::SetFileDialogBackend(previousDialogs_);
  Doc() = DocumentState{};
}

ProblemRecord MakeRecord(const std::string& statement, const std::string& solution) {
  ProblemRecord r;
  r.ModuleName = "ANEU_MATE_NRP";
  r.TypeNumber = 1;
  r.SerialNumber = 12;
  r.VariantNumber = 345;
  r.ItemCount = 4;
  r.GroupSize = 1;
  r.GroupIndex = 1;
  r.Statement = statement;
  r.Solution = solution;
  return r;
}

// Thirty line ends, so that the next problem starts on a new page, as onePerPage needs.
std::string DocumentTest::TallFiller() {
  std::string filler;
  for (int k = 0; k < 30; ++k) filler += "&LF";
  return filler;
}

void DocumentTest::MakeCollection(int n, bool onePerPage) {
  DocumentState& d = Doc();
  d.Header.PROINI = 1;
  d.Header.PAGINI = 1;
  d.Header.POSSOL = 1;
  d.Header.PROSUF = ")";
  d.Header.COLRESPRO = 16777215;
  d.Header.TITULO = "Fractions";
  for (int i = 1; i <= n; ++i) {
    // Letters wrap after 26: problem 27 is "A" again, so Order() tells problems apart only up to
    // 26.
    const std::string name(1, static_cast<char>('A' + (i - 1) % 26));
    Problem(i) = MakeRecord(onePerPage ? name + TallFiller() : name, std::string(1, static_cast<char>('a' + (i - 1) % 26)));
  }
  d.Header.ProblemCount = n;
  // The count is set before layout. The layout's page is then cleared from host.layouts so tests
  // see only their own.
  LayOutCollection(1);
  host.layouts.clear();
}

std::string DocumentTest::Order() const {
  std::string s;
  for (int i = 1; i <= ProblemCount(); ++i) {
    const std::string& statement = Problem(i).Statement;
    // Without "&LF", find gives npos and substr keeps the whole statement. With TallFiller only
    // the letter remains.
    s += statement.substr(0, statement.find("&LF"));
  }
  return s;
}

std::string DocumentTest::WriteSample(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path p = folder_ / name;
  testing_support::WriteFile(p, bytes);
  return p.string();
}

std::vector<std::string>& DocumentTest::Messages() { return testing_support::Messages().messages; }
