/*
 * Lists the *.sed files of the program folder and reads tagged text from them: the system name
 * between NOMSYS tags and subject blocks between ASIG tags. The chosen key lives in the SysEdu()
 * state. LoadSubjectCatalogue must run before LoadSubjectModules, which uses SysEduSubjectCount
 * and SysEduTextModules to fill the GenTexts() subject store. Keys are accepted only when they
 * name a listed file of bounded size. The choice list maps display names back to keys for the
 * windows.
 */
#include "core/text/education_system.h"

#include <algorithm>

#include "core/text/generator_texts.h"
#include "core/text/text_file.h"
#include "core/text/text_util.h"
#include "platform/files.h"
#include "platform/program_env.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

// A function-local static, so every caller shares one state, created on first use.
EducationSystemState& SysEdu() {
  static EducationSystemState state;
  return state;
}

namespace {

// The text between the first `open` and the first `close` tag; false when
// either is missing or the end tag lies before the start tag.
bool Tagged(const std::string& text, const std::string& open, const std::string& close, std::string& out) {
  const size_t a = text.find(open);
  const size_t b = text.find(close);
  if (a == std::string::npos || b == std::string::npos) return false;
  const size_t from = a + open.size();
  if (b < from) return false;
  out = text.substr(from, b - from);
  return true;
}

// The text of an education-system file. Only a regular file of sane size is
// read: a FIFO or a device would block the reader, a huge file would be read
// whole every time the systems are listed.
bool ReadSystemFile(const fs::path& path, std::string& text) {
  text.clear();
  std::error_code ec;
  // The error_code overloads are used, so a missing or unreadable path returns false instead of
  // throwing.
  if (path.empty() || !fs::is_regular_file(path, ec)) return false;
  const std::uintmax_t size = fs::file_size(path, ec);
  if (ec || size > kMaxSystemFileBytes) return false;
  return txt::ReadTextFile(path, text);
}

}  // namespace

std::string GetSystemName(const std::string& path) {
  std::string text;
  if (!ReadSystemFile(path, text)) return "";
  return SystemNameOf(text);
}

std::string UsableSystemKey(const std::string& key) {
  const std::vector<std::string> files = EducationSystemFiles();
  // The key must equal a listed file name exactly, so a path with folders, or a file outside the
  // program folder, is rejected.
  if (std::find(files.begin(), files.end(), key) == files.end()) return "";
  std::error_code ec;
  const std::uintmax_t size = fs::file_size(platform::ProgramFolder() / key, ec);
  return !ec && size <= kMaxSystemFileBytes ? key : "";
}

std::vector<std::string> EducationSystemFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  // If the folder cannot be opened, ec is set and the list stays empty.
  for (const auto& entry : fs::directory_iterator(platform::ProgramFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    std::error_code ignored;
    // The extension is compared after upper-casing, so ".sed", ".SED" and ".Sed" all qualify.
    if (entry.is_regular_file(ignored) && txt::Upper(txt::Right(name, 4)) == ".SED") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string SystemNameOfKey(const std::string& key) {
  if (UsableSystemKey(key).empty()) return "";
  return GetSystemName((platform::ProgramFolder() / key).string());
}

int ReadSubjectBlocks(const std::string& text, EducationSystemState& st) {
  std::string rest = text;
  int count = 0;
  while (true) {
    std::string block;
    if (!Tagged(rest, "<ASIG>", "</ASIG>", block)) break;
    // The 7 skips the length of "</ASIG>". Searching rest each time moves past one block per pass,
    // so the loop ends.
    rest = rest.substr(rest.find("</ASIG>") + 7);
    // Later blocks are still consumed but not stored, so the count stops at kMaxSubjects.
    if (count >= kMaxSubjects) continue;  // blocks past the 99th are ignored
    const int s = count + 1;
    std::string nom, modg, img, modb;
    // An incomplete block makes the result 0, although the entries of earlier blocks stay written
    // into st.
    if (!Tagged(block, "<NOM>", "</NOM>", nom)) return 0;
    if (!Tagged(block, "<MODG>", "</MODG>", modg)) return 0;
    if (!Tagged(block, "<IMG>", "</IMG>", img)) return 0;
    if (!Tagged(block, "<MODB>", "</MODB>", modb)) return 0;
    st.SysEduSubjects[s] = nom;
    st.SysEduTextModules[s] = modg;
    st.SysEduPictures[s] = img;
    st.SysEduSubjectTags[s] = txt::Upper(modb);
    count = s;
  }
  return count;
}

std::string SystemNameOf(const std::string& text) {
  std::string name;
  return Tagged(text, "<NOMSYS>", "</NOMSYS>", name) ? name : "";
}

void LoadSubjectCatalogue() {
  EducationSystemState& st = SysEdu();
  st.SysEduSubjectCount = 0;
  if (UsableSystemKey(st.SysEduKey).empty()) return;
  std::string text;
  // The result is not checked: a failed read leaves text empty, which yields 0 subjects.
  ReadSystemFile(platform::ProgramFolder() / st.SysEduKey, text);
  st.SysEduSubjectCount = ReadSubjectBlocks(text, st);
}

void LoadSubjectModules() {
  EducationSystemState& st = SysEdu();
  SubjectTextStore& store = GenTexts().Subjects;
  // Element 0 stays 0, which is the start of subject 1's entries.
  store.GenTextSubjectIndex.assign(st.SysEduSubjectCount + 1, 0);
  store.GenTextKeys.clear();
  store.GenTextValues.clear();
  for (int s = 1; s <= st.SysEduSubjectCount; ++s) {
    const fs::path path = platform::ProgramFolder() / "lang" / platform::StoredPath(st.SysEduTextModules[s]);
    // A missing or unreadable module stops the loading. The subjects from here on keep index 0,
    // and GenTextLoaded is left as it was.
    if (!platform::FileExists(path)) return;
    std::string content;
    if (!txt::ReadTextFile(path, content)) return;
    ParsedModule parsed = ParseGeneratorModule(content, true);
    if (parsed.Result == ModuleParse::SyntaxError) {
      ReportModuleSyntaxError(path.string(), parsed.BadLine);
      return;
    }
    if (parsed.Result != ModuleParse::Ok) return;
    const size_t b = store.GenTextSubjectIndex[s - 1];
    // This trims the keys and values back to the entries of subjects before s.
    store.GenTextKeys.resize(b);
    store.GenTextValues.resize(b);
    for (size_t i = 0; i < parsed.Keys.size(); ++i) {
      store.GenTextKeys.push_back(parsed.Keys[i]);
      store.GenTextValues.push_back(parsed.Values[i]);
    }
    // The index is cumulative. With 3 keys in subject 1 and 2 in subject 2 it becomes {0, 3, 5}.
    store.GenTextSubjectIndex[s] = b + parsed.Keys.size();
  }
  store.GenTextLoaded = true;
}

void ForgetEducationSystem() {
  platform::SaveSetting("SYSEDU", "cmbtext", "");
  SysEdu().SysEduKey.clear();
  SysEdu().SysEduSubjectCount = 0;
}

EducationSystemChoices EducationSystemChoiceList(const std::string& noneItem) {
  std::vector<std::pair<std::string, std::string>> systems;  // name, key
  for (const std::string& key : EducationSystemFiles()) {
    std::string name = GetSystemName((platform::ProgramFolder() / key).string());
    // Files without a name are skipped, and at most kMaxSubjects systems are listed.
    if (name.empty() || systems.size() >= static_cast<size_t>(kMaxSubjects)) continue;
    systems.emplace_back(std::move(name), key);
  }
  // The sort is stable, so systems with names equal without regard to case keep their file-name
  // order.
  std::stable_sort(systems.begin(), systems.end(),
                   [](const auto& a, const auto& b) { return txt::Upper(a.first) < txt::Upper(b.first); });
  EducationSystemChoices out;
  out.Items.push_back(noneItem);
  out.Keys.emplace_back();
  for (auto& [name, key] : systems) {
    out.Items.push_back(std::move(name));
    out.Keys.push_back(std::move(key));
  }
  return out;
}

int ChosenSystemItem(const EducationSystemChoices& choices) {
  // Matching is by display name, so of two systems with the same name the first item is chosen.
  const std::string current = SystemNameOfKey(SysEdu().SysEduKey);
  if (current.empty()) return 0;
  for (size_t i = 1; i < choices.Items.size(); ++i)
    if (txt::EqualsNoCase(choices.Items[i], current)) return static_cast<int>(i);
  return 0;
}
