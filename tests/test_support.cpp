#include "tests/test_support.h"

#include <fstream>

#include "core/generation/catalogue.h"
#include "core/generation/problem_context.h"
#include "core/text/education_system.h"
#include "core/text/generator_texts.h"
#include "core/text/missed_keys.h"
#include "core/text/shared_texts.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace testing_support {

fs::path BuiltProgramFolder() { return fs::path(OMBRIX_TEST_PROGRAM_FOLDER); }

fs::path FreshFolder(const std::string& name) {
  const fs::path p = platform::TempFolder() / "tests" / name;
  std::error_code ec;
  fs::remove_all(p, ec);
  fs::create_directories(p);
  return p;
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string CrLf(std::initializer_list<std::string> lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\r\n";
  return out;
}

platform::RecordingMessageSink& Messages() {
  static platform::RecordingMessageSink sink;
  return sink;
}

void ResetProgramState() {
  platform::SetProgramFolder(BuiltProgramFolder());
  ResetGeneratorTexts();
  SysEdu() = EducationSystemState{};
  Catalogue() = CatalogueState{};
  Ctx() = ProblemContext{};
  SharedTexts() = SharedTextTable{};
  MissedKeys() = MissedKeyRecorder{};
  Messages().messages.clear();
}

}  // namespace testing_support
