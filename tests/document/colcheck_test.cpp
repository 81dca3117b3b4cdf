// The colcheck tool: dump a file, write it back from the dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "tests/document/col_samples.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs colcheck (after `prefix`, a command that runs it) with its output and
// messages in the text returned.
std::string RunColcheck(const std::string& args, int& status, const std::string& prefix = "") {
  const fs::path out = testing_support::FreshFolder("colcheck_out") / "stdout.txt";
  const std::string cmd = prefix + (testing_support::BuiltProgramFolder() / "colcheck").string() + " " + args +
                          " > '" + out.string() + "' 2>&1";
  status = std::system(cmd.c_str());
  std::string text;
  platform::ReadWholeFile(out, text);
  return text;
}

TEST(Colcheck, DumpThenWriteGivesTheSameBytes) {
  const fs::path folder = testing_support::FreshFolder("colcheck");
  const col_samples::HandFile sample = col_samples::Sample();
  const std::string original = sample.Build();
  testing_support::WriteFile(folder / "in.col", original);
  for (const auto& p : sample.pictures) testing_support::WriteFile(folder / "pics" / p.name, p.bytes);

  int status = 0;
  std::string json = RunColcheck("dump '" + (folder / "in.col").string() + "'", status);
  ASSERT_EQ(status, 0) << json;
  EXPECT_NE(json.find("\"TITULO\":\"Fractions × and ÷\""), std::string::npos);
  EXPECT_NE(json.find("{\"name\":\"Alpha.gif\",\"size\":12}"), std::string::npos);
  const size_t end = json.rfind('}');
  json.insert(end, ",\"picture_folders\":[\"" + (folder / "pics").string() + "\"]");
  testing_support::WriteFile(folder / "in.json", json);

  const std::string out = RunColcheck("write '" + (folder / "in.json").string() + "' '" + (folder / "out.col").string() + "'",
                              status);
  ASSERT_EQ(status, 0) << out;
  std::string written;
  ASSERT_TRUE(platform::ReadWholeFile(folder / "out.col", written));
  EXPECT_EQ(written, original);
}

TEST(Colcheck, RefusedFileGivesTheProgramsMessage) {
  const fs::path folder = testing_support::FreshFolder("colcheck_bad");
  testing_support::WriteFile(folder / "bad.col", "#CABECERA(#PROPARAM(");
  int status = 0;
  const std::string out = RunColcheck("dump '" + (folder / "bad.col").string() + "'", status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("not a collection file"), std::string::npos);
}

// Names in another encoding (Latin-1 bytes, as old archives give them): the
// collection is read from the name given and the PDF written under the name
// given, with no second file named with replacement characters.
TEST(Colcheck, PdfReadsAndWritesUnderTheBytesOfTheNamesGiven) {
  const fs::path folder = testing_support::FreshFolder("colcheck_latin1");
  const fs::path in = folder / "r\xE9sum\xE9.col";
  const fs::path pdf = folder / "r\xE9sum\xE9.pdf";
  testing_support::WriteFile(in, col_samples::Sample().Build());
  int status = 0;
  const std::string out = RunColcheck("pdf '" + in.string() + "' '" + pdf.string() + "'", status);
  EXPECT_EQ(status, 0) << out;
  std::string written;
  ASSERT_TRUE(platform::ReadWholeFile(pdf, written));
  EXPECT_EQ(written.rfind("%PDF", 0), 0u);
  int files = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder)) ++files;
  EXPECT_EQ(files, 2);
}

// The names in a folder, sorted.
std::vector<std::string> NamesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A PDF that cannot be written whole (past the file-size limit) is a failure
// with the program's message, not a crash by the limit's signal and not a
// success; nothing is left at a new name, and a PDF already there keeps its
// bytes.
TEST(Colcheck, APdfPastTheFileSizeLimitIsAFailureNotAKill) {
  const fs::path folder = testing_support::FreshFolder("colcheck_limit");
  const fs::path in = folder / "in.col";
  testing_support::WriteFile(in, col_samples::Sample().Build());
  int status = 0;
  const std::string out =
      RunColcheck("pdf '" + in.string() + "' '" + (folder / "out.pdf").string() + "'", status);
  ASSERT_EQ(status, 0) << out;
  std::string whole;
  ASSERT_TRUE(platform::ReadWholeFile(folder / "out.pdf", whole));
  ASSERT_GT(whole.size(), 4096u);
  for (const bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "a PDF at the name" : "a new name");
    const fs::path pdf = folder / "limited.pdf";
    if (existing) fs::copy_file(folder / "out.pdf", pdf, fs::copy_options::overwrite_existing);
    const std::vector<std::string> before = NamesIn(folder);
    // The same print with the file size limited to 4 KB, the signal as the
    // shell leaves it (default: the process would be ended).
    int limited = 0;
    const std::string said = RunColcheck("pdf '" + in.string() + "' '" + pdf.string() + "'", limited,
                                         "sh -c 'trap - XFSZ; ulimit -f 8; exec \"$0\" \"$@\"' ");
    ASSERT_TRUE(WIFEXITED(limited)) << said;
    EXPECT_EQ(WEXITSTATUS(limited), 1) << said;
    EXPECT_NE(said.find("could not be printed"), std::string::npos) << said;
    EXPECT_NE(said.find("File too large"), std::string::npos) << said;
    EXPECT_EQ(NamesIn(folder), before) << "no cut file, no temporary file";
    if (existing) {
      std::string kept;
      ASSERT_TRUE(platform::ReadWholeFile(pdf, kept));
      EXPECT_TRUE(kept == whole) << "the PDF at the name was cut to " << kept.size() << " bytes";
    }
  }
}

// What stands at the PDF's name: a file or a new name takes the PDF, a link
// staying a link to the file it names; a folder, a pipe or a device (a link to
// one among them) is refused with the reason and a failing exit, and stays as
// it was. The pipe is never opened: a wait for its reader fails the run by its
// time limit.
TEST(Colcheck, PdfReplacesOnlyAFileOrANewName) {
  const fs::path folder = testing_support::FreshFolder("colcheck_pdf_names");
  const fs::path in = folder.parent_path() / "colcheck_pdf_names.col";
  testing_support::WriteFile(in, col_samples::Sample().Build());
  for (const testing_support::WriteTarget& c : testing_support::MakeWriteTargets(folder)) {
    SCOPED_TRACE(c.name);
    int status = 0;
    const fs::path pdf = folder / c.name;
    const std::string said =
        RunColcheck("pdf '" + in.string() + "' '" + pdf.string() + "'", status, "timeout 60 ");
    ASSERT_TRUE(WIFEXITED(status)) << said;
    if (!c.written.empty()) {
      EXPECT_EQ(WEXITSTATUS(status), 0) << said;
      std::string written;
      ASSERT_TRUE(platform::ReadWholeFile(folder / c.written, written));
      EXPECT_EQ(written.rfind("%PDF", 0), 0u);
    } else {
      EXPECT_EQ(WEXITSTATUS(status), 1) << said;
      EXPECT_NE(said.find("The PDF file could not be written"), std::string::npos) << said;
      EXPECT_NE(said.find(pdf.string() + "\r\n" + c.reason), std::string::npos) << said;
    }
  }
  testing_support::ExpectWriteTargetsKept(folder);
}

}  // namespace
