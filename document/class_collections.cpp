/*
 * Makes one collection file per student from the teacher's open collection. After the checks and
 * the dialog it creates a new folder, and for each student it puts a name line into the header,
 * regenerates the chosen problems with new random numbers, and saves under a name cleaned from the
 * student's name. The document is changed in place while this runs, so the teacher's collection is
 * copied first and restored whole at the end, after the folder's files go to printing.
 */
#include "document/class_collections.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "document/command_scope.h"
#include "document/collection_creation.h"
#include "document/col_format.h"
#include "document/collection_file.h"
#include "document/collection_printing.h"
#include "document/document_host.h"
#include "document/edit_commands.h"
#include "document/file_commands.h"
#include "document/print_choices.h"
#include "document/recent_files.h"
#include "platform/messages.h"
#include "platform/random.h"

namespace fs = std::filesystem;

namespace {

constexpr int kMaxListedFiles = 511;
constexpr int kMaxNameTries = 1000;

const std::u32string& AllowedCharacters() {
  // ASCII letters, some further letters given as UTF-8 bytes, digits, space and the signs _ + - .
  // , ; are allowed; every other character, path separators included, is dropped from a student's
  // file name.
  static const std::u32string allowed = txt::ToU32(
      "abcdefghijklmn\xC3\xB1opqrstuvwxyz\xC3\xA7\xC3\xA1\xC3\xA9\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBC"
      "ABCDEFGHIJKLMN\xC3\x91OPQRSTUVWXYZ\xC3\x87\xC3\x81\xC3\x89\xC3\x8D\xC3\x93\xC3\x9A\xC3\x9C"
      " 0123456789_+-.,;");
  return allowed;
}

// Eight digits beginning with 10: a name for a student without a usable one,
// or the mark that keeps two students' files apart.
std::string RandomDigits() { return std::to_string(static_cast<long long>((platform::Rnd() + 10) * 1000000)); }

void Warn(const std::string& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning);
}

// A folder name from the dialog that names one new folder inside the chosen one.
bool IsPlainFolderName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos &&
         std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// Makes the target folder; false (with the message) when it exists already or
// cannot be made.
bool MakeTargetFolder(const fs::path& target) {
  std::error_code ec;
  if (fs::exists(target, ec)) {
    Warn(SharedText("TargetFolderAlreadyExits") + "\r\n" + target.string());
    return false;
  }
  // create_directory returns false when it made nothing; the second test checks that a directory
  // now stands at the path.
  if (!fs::create_directory(target, ec) || !fs::is_directory(target, ec)) {
    Warn(SharedText("CannotCreateTargetFolder") + "\r\n" + target.string());
    return false;
  }
  return true;
}

// The student's file in the target folder: never an existing file, never
// outside the folder. Empty when no free name was found.
fs::path StudentFile(const fs::path& target, const std::string& studentName) {
  std::string name = StudentFileName(studentName);
  if (name.empty()) name = RandomDigits();
  fs::path file = target / (name + ".col");
  std::error_code ec;
  // Each try adds a new random number to the name. After kMaxNameTries taken names, or when the
  // path would leave the target, the result is empty and the student is counted as not written.
  for (int k = 0; k < kMaxNameTries && fs::exists(file, ec); ++k) file = target / (name + RandomDigits() + ".col");
  if (fs::exists(file, ec) || file.parent_path() != target) return {};
  return file;
}

std::vector<std::string> CollectionFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file(ec) && IsCollectionFileName(name)) names.push_back(name);
  }
  // Sorted by name before the cut, so the kMaxListedFiles kept are the first ones in that order.
  std::sort(names.begin(), names.end());
  if (names.size() > static_cast<size_t>(kMaxListedFiles)) names.resize(kMaxListedFiles);
  return names;
}

// The teacher's collection as it stood, put back whole at the end.
struct TeacherCollection {
  CollectionHeader Header;
  std::vector<ProblemRecord> Problems;
  std::string Path;
  bool Modified = false;
  CollectionSnapshot Undo, Redo;
  int CurrentPage = 1;
};

TeacherCollection Remember() {
  const DocumentState& d = Doc();
  return {d.Header, d.CollectionProblems, d.CollectionPath, d.CollectionModified, d.Undo, d.Redo, d.CurrentPage};
}

void PutBack(TeacherCollection t) {
  DocumentState& d = Doc();
  d.Header = std::move(t.Header);
  d.CollectionProblems = std::move(t.Problems);
  d.CollectionPath = t.Path;
  d.CurrentPage = t.CurrentPage;
  d.LastFolder = FolderOf(t.Path);
  if (!t.Path.empty()) PutRecentFileFirst(t.Path);
  Host().SetCaption(CaptionForFile(t.Path));
  Host().ActualizaMenusCheckeados();
  // The modified flag, undo and redo are restored after the layout and the caption are done, and
  // the toolbar buttons follow the restored undo and redo.
  LayOutCollection(0);
  d.CollectionModified = t.Modified;
  d.Undo = std::move(t.Undo);
  d.Redo = std::move(t.Redo);
  d.ToolbarEnabled[Toolbar::Undo] = d.Undo.Available;
  d.ToolbarEnabled[Toolbar::Redo] = d.Redo.Available;
  EnterCollectionState();
}

// Writes one collection per student into the target folder; a student whose
// collection could not be written does not stop the others, and the count of
// them is told at the end.
void WriteStudentCollections(const fs::path& target, const ClassCollectionsChoices& c) {
  DocumentState& d = Doc();
  // The header's own lines are set aside, so each student's line replaces the previous student's
  // line and does not pile up.
  const std::string post1 = d.Header.POSTI1, post2 = d.Header.POSTI2;
  int notWritten = 0;
  for (const std::string& student : c.StudentNames) {
    const std::string line = StudentNameLine(student);
    // The student line goes into the first empty one of POSTI1 and POSTI2; when both hold text it
    // goes before the original POSTI1, joined by "&LF".
    if (post1.empty()) d.Header.POSTI1 = line;
    else if (post2.empty()) d.Header.POSTI2 = line;
    else d.Header.POSTI1 = line + "&LF" + post1;
    for (int j = 1; j <= ProblemCount(); ++j) {
      // Only problems flagged in ProblemsToRegenerate are made anew; a shorter list leaves the
      // remaining problems as they are.
      if (static_cast<size_t>(j) > c.ProblemsToRegenerate.size() || !c.ProblemsToRegenerate[static_cast<size_t>(j - 1)])
        continue;
      ProblemRecord& r = Problem(j);
      r.VariantNumber = static_cast<int>(platform::Rnd() * 9000);
      r.SerialNumber = static_cast<int>(platform::Rnd() * 900);
      RegenerateProblem(r, 0, false);
    }
    const fs::path file = StudentFile(target, student);
    std::string encoded, refused;
    if (file.empty()) {
      ++notWritten;
      continue;
    }
    // The name line has to be encodable for the file; when it is not, this student is skipped with
    // a warning that names the refused characters.
    if (!EncodeColText(line, encoded, &refused)) {
      // Named here, with the student and the file, rather than by the save.
      Warn(SharedText("StudentNameNotInFile") + "\r\n" + VisibleText(student) + "\r\n" + ShownPath(file.string()) +
           "\r\n\"" + VisibleText(refused) + "\"");
      ++notWritten;
      continue;
    }
    d.CollectionPath = file.string();
    const SaveOutcome saved = SaveCollection(d.CollectionPath);
    if (saved.kind == SaveOutcome::AccessDenied) OfferSaveAs(saved, d.CollectionPath);
    if (!saved) ++notWritten;
  }
  if (notWritten > 0) Warn(SharedText("CollectionsNotWritten") + " " + std::to_string(notWritten));
}

}  // namespace

std::string StudentFileName(const std::string& studentName) {
  std::string s = studentName;
  // Three passes that halve runs of spaces: a run of up to eight spaces becomes one, and longer
  // runs keep more.
  for (int k = 0; k < 3; ++k) s = txt::ReplaceAll(s, "  ", " ");
  std::u32string kept;
  for (char32_t ch : txt::ToU32(s))
    if (AllowedCharacters().find(ch) != std::u32string::npos) kept.push_back(ch);
  // Leading spaces and dots are dropped, so the name never begins with either of them.
  const size_t first = kept.find_first_not_of(U" .");
  kept = first == std::u32string::npos ? std::u32string() : kept.substr(first);
  std::string name;
  for (char32_t ch : kept) {
    const std::string one = txt::FromCodePoint(ch);
    // The cut falls between whole characters, before the name would grow past kMaxStudentFileBytes
    // bytes.
    if (name.size() + one.size() > kMaxStudentFileBytes) break;
    name += one;
  }
  // The result may be empty, and StudentFile then uses random digits in its place.
  return txt::TrimRight(name);
}

std::string StudentNameLine(const std::string& studentName) {
  return SharedText("Student") + ": " + txt::Left(studentName, 140);
}

void ClassCollectionsCommand() {
  DocumentState& d = Doc();
  if (ProblemCount() == 0 || d.AppBusy) return;
  // Unless POSSOL is already 3, the user can set it to 3 first (Yes), go on as it is (No), or stop
  // (Cancel).
  if (d.Header.POSSOL != 3) {
    const platform::MsgResult answer = platform::ShowMessage(
        SharedText("WarnSolucApart"), platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
    if (answer == platform::MsgResult::Cancel) return;
    if (answer == platform::MsgResult::Yes) SolutionPlacementCommand(3);
  }
  if (!AskToSaveChanges()) return;
  // A collection that still has no file after the save question stops the command here.
  if (d.CollectionPath.empty()) return;

  const std::optional<ClassCollectionsChoices> c = Host().ShowClassCollectionsDialog();
  if (!c || !IsPlainFolderName(c->NewFolderName)) return;
  const fs::path target = fs::path(c->ParentFolder) / c->NewFolderName;
  if (!MakeTargetFolder(target)) return;

  // The outer scope covers the whole command, printing and restore included; the inner one holds
  // the Busy and Pointer flags only while the files are written.
  CommandScope command;
  TeacherCollection teacher = Remember();
  {
    CommandScope writing(CommandScope::Busy | CommandScope::Pointer);
    WriteStudentCollections(target, *c);
  }

  // The folder's files go to printing first, and the teacher's collection is put back last.
  PrintFolderAsChosen(CollectionFolder{target.string(), CollectionFilesIn(target)});
  PutBack(std::move(teacher));
}
