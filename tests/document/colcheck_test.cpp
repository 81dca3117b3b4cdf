// The colcheck tool: dump a file, write it back from the dump.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/files.h"
#include "tests/document/col_samples.h"
#include "tests/test_support.h"

namespace {

namespace fs = std::filesystem;

std::string RunColcheck(const std::string& args, int& status) {
  const fs::path out = testing_support::FreshFolder("colcheck_out") / "stdout.txt";
  const std::string cmd = (testing_support::BuiltProgramFolder() / "colcheck").string() + " " + args + " > '" +
                          out.string() + "' 2>&1";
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

// A PDF that cannot be written whole (past the file-size limit) is a failure
// with the program's message, not a crash by the limit's signal and not a
// success.
TEST(Colcheck, APdfPastTheFileSizeLimitIsAFailureNotAKill) {
  const fs::path folder = testing_support::FreshFolder("colcheck_limit");
  const fs::path in = folder / "in.col";
  testing_support::WriteFile(in, col_samples::Sample().Build());
  int status = 0;
  const std::string out =
      RunColcheck("pdf '" + in.string() + "' '" + (folder / "out.pdf").string() + "'", status);
  ASSERT_EQ(status, 0) << out;
  // The same print with the file size limited to 4 KB, the signal as the
  // shell leaves it (default: the process would be ended).
  const fs::path log = folder / "limited.txt";
  const std::string cmd = "sh -c 'trap - XFSZ; ulimit -f 8; exec \"$0\" pdf \"$1\" \"$2\"' '" +
                          (testing_support::BuiltProgramFolder() / "colcheck").string() + "' '" + in.string() +
                          "' '" + (folder / "limited.pdf").string() + "' > '" + log.string() + "' 2>&1";
  const int limited = std::system(cmd.c_str());
  std::string said;
  platform::ReadWholeFile(log, said);
  ASSERT_TRUE(WIFEXITED(limited)) << said;
  EXPECT_EQ(WEXITSTATUS(limited), 1) << said;
  EXPECT_NE(said.find("could not be printed"), std::string::npos) << said;
}

}  // namespace
