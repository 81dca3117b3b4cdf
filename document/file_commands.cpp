/*
 * Carries out the File menu's commands on the collection held in Doc(): New, Open, a recent file,
 * Save and Save As. New, Open and a recent file first ask to save changes through
 * AskToSaveChanges, and every command stops while the program is busy. Saving goes through
 * SaveCollection, and an AccessDenied outcome leads to OfferSaveAs, which names the reason and
 * falls back to SaveAsCommand. Save As gets its path from AskSavePath, which works around a dialog
 * that reaches folders only by UTF-8 names and resolves ".." so the answer keeps naming the file
 * the file system would find.
 */
#include "document/file_commands.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string_view>

#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/collection.h"
#include "document/collection_creation.h"
#include "document/collection_file.h"
#include "document/collection_states.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/recent_files.h"
#include "document/undo.h"
#include "platform/file_dialogs.h"
#include "platform/files.h"
#include "platform/messages.h"

namespace fs = std::filesystem;

namespace {

// Save and Save As do nothing while there are no layout items or no problems, or while the program
// is busy.
bool ReadyToSave() { return Doc().LayoutItemCount != 0 && ProblemCount() != 0 && !Doc().AppBusy; }

// Whether the folder holds a file whose name, without regard to case, starts
// with `prefix` and ends with `suffix`.
bool FolderHoldsFile(const std::string& folder, const std::string& prefix, const std::string& suffix,
                     bool exactMiddle) {
  // With no folder to look in, no name counts as taken, so ProposedSaveName keeps the bare title.
  if (folder.empty()) return false;
  // Both sides are compared in upper case, so the match ignores case. A folder that cannot be
  // listed leaves the loop with no entries and the answer false.
  const std::string p = txt::Upper(prefix), s = txt::Upper(suffix);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(platform::StoredPath(folder), ec)) {
    const std::string name = txt::Upper(entry.path().filename().string());
    // A name shorter than prefix plus suffix cannot hold both without overlap.
    if (name.size() < p.size() + s.size() || name.compare(0, p.size(), p) != 0 ||
        name.compare(name.size() - s.size(), s.size(), s) != 0)
      continue;
    // With exactMiddle nothing may stand between prefix and suffix: prefix "SUMS07" with ".COL"
    // matches "sums07.col" but not "sums071.col". Without it, any middle counts.
    if (!exactMiddle || name.size() == p.size() + s.size()) return true;
  }
  return false;
}

// Where the save dialog opens for a folder. The dialog reaches folders by
// their names as text, which a name that is not UTF-8 does not have: it opens
// in the folder's leading part up to such a name, and the rest of the path,
// as the program shows it, goes before the proposed name.
struct SaveDialogPlace {
  std::string start;
  std::string below;  // "" when the dialog opens in the folder itself
};

SaveDialogPlace PlaceOfSaveDialog(const std::string& folder) {
  // The first part between slashes that is not valid UTF-8 splits the path. For "/a/X/c", where X
  // is such a part, begin reaches 3, start becomes "/a" and below becomes the shown form of "X/c".
  for (size_t begin = 0; begin < folder.size();) {
    const size_t slash = std::min(folder.find('/', begin), folder.size());
    if (!txt::IsValidUtf8(std::string_view(folder).substr(begin, slash - begin))) {
      std::string start = folder.substr(0, begin == 0 ? 0 : begin - 1);
      // When the bad part is the first under the root, as in "/X/c", start comes out empty, so the
      // root "/" is kept instead.
      if (start.empty() && folder.front() == '/') start = "/";
      return {start, ShownPath(folder.substr(begin))};
    }
    begin = slash + 1;
  }
  // Every part is UTF-8, so the dialog can open in the folder itself.
  return {folder, ""};
}

// A path without "." parts and without a closing "/"; its ".." stay (see
// WithoutDotParts).
fs::path Normal(const fs::path& path) {
  fs::path normal = WithoutDotParts(path);
  // Drops a closing separator (an empty filename), so "a/b/" and "a/b" compare equal. A bare root
  // has no relative path and keeps its slash.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}

}  // namespace

fs::path WithoutDotParts(const fs::path& path) {
  fs::path tidy;
  for (auto part = path.begin(); part != path.end(); ++part) {
    // Iterating a path already merges doubled slashes. A closing "." is turned into an empty
    // element, which appends a trailing separator.
    if (*part != ".") tidy /= *part;
    else if (std::next(part) == path.end()) tidy /= "";
  }
  // A name made only of "." parts, such as "./.", would come out empty; it stays "." so it still
  // names the current folder.
  return tidy.empty() && !path.empty() ? fs::path(".") : tidy;
}

std::string AsTheFileSystemFinds(const std::string& name) {
  fs::path upToDotDot, rest;
  // Splits at the last "..": for "/a/link/../b/./c", upToDotDot is "/a/link/.." and rest is
  // "b/./c", giving the canonical folder followed by "b/c".
  for (const fs::path& part : fs::path(name)) {
    rest /= part;
    if (part != "..") continue;
    upToDotDot /= rest;
    rest.clear();
  }
  // Without ".." no lookup is made, so a name that does not exist yet comes through, and an empty
  // name (a cancelled dialog) stays empty.
  if (upToDotDot.empty()) return WithoutDotParts(name).string();
  std::error_code ec;
  // canonical resolves links and needs the folder to exist.
  const fs::path found = fs::canonical(upToDotDot, ec);
  if (ec) return name;
  return (rest.empty() ? found : found / WithoutDotParts(rest)).string();
}

bool AskToSaveChanges() {
  DocumentState& d = Doc();
  if (!d.CollectionModified) return true;
  const platform::MsgResult answer =
      platform::ShowMessage(SharedText("msg_Ask2Save") + "\r\n" + ShownPath(d.CollectionPath),
                            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
  if (answer == platform::MsgResult::Cancel) return false;
  if (answer == platform::MsgResult::Yes) {
    // SaveCommand returns nothing and may pass through Save As, so success is judged by the
    // modified flag after it.
    SaveCommand();
    return !d.CollectionModified;
  }
  return true;
}

void OfferSaveAs(const SaveOutcome& refused, const std::string& refusedPath) {
  // folderAtName picks the message for a folder standing at the name; any other refusal is
  // reported as a write-protected file.
  platform::ShowCritical(SharedText(refused.folderAtName ? "ErrorFolderAtFileName" : "ErrorWriteProtectFile") +
                         "\r\n" + ShownPath(refusedPath) + "\r\n\r\n" + SharedText("SelectOtherFileName"));
  // Save As can be refused in turn and come back here, so the round ends only on a written file,
  // another failure, or a cancelled dialog.
  SaveAsCommand();
}

std::string AskSavePath(const std::string& filter, const std::string& title, const std::string& folder,
                        const std::string& name) {
  // Only the file name part of `name` is proposed; the folder always comes from `folder`.
  const std::string bare = FileNameOf(name);
  const std::string shown = ShownPath(bare);
  const SaveDialogPlace place = PlaceOfSaveDialog(folder);
  // The notice and the path prefix are used only when part of the folder is hidden from the dialog
  // and there is a name to propose.
  const bool below = !place.below.empty() && !bare.empty();
  if (below)
    platform::ShowMessage(SharedText("SaveFolderNotShown") + "\r\n" + ShownPath(folder) + "\r\n\r\n" +
                              SharedText("SaveFolderByPath"),
                          platform::MsgButtons::Ok, platform::MsgIcon::Information);
  const std::string answer =
      platform::ShowSaveDialog(filter, title, place.start, shown, below ? place.below : std::string());
  // A cancelled dialog, or one opened in the folder itself proposing a name whose shown form is
  // its own bytes, loses nothing, so its answer is only resolved.
  if (answer.empty() || (place.below.empty() && shown == bare)) return AsTheFileSystemFinds(answer);
  const fs::path chosen = WithoutDotParts(answer);
  const fs::path shownFolder = Normal(fs::path(place.start) / place.below);
  // An answer in a folder other than the one shown was chosen elsewhere and stands as typed.
  if (Normal(chosen.parent_path()) != shownFolder) return AsTheFileSystemFinds(answer);
  // The proposal as it was shown is the file itself. Another name there is
  // in the folder the dialog could not show, unless a folder of that
  // spelling exists, which the dialog may have entered.
  if (chosen.filename() == shown) return (fs::path(folder) / bare).string();
  std::error_code ec;
  if (place.below.empty() || fs::is_directory(shownFolder, ec)) return AsTheFileSystemFinds(answer);
  // Otherwise the typed name goes into the real folder, whose bytes the dialog could not name.
  return (fs::path(folder) / chosen.filename()).string();
}

std::string CollectionFileFilter() {
  return SharedText("FileTypeWork") + "  (*.col)|*.col|" + SharedText("AllFiles") + "  (*.*)|*.*";
}

void NewCommand() {
  DocumentState& d = Doc();
  if (d.AppBusy) return;
  Host().SuppressStartWindow();
  if (!AskToSaveChanges()) return;
  CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
  // The undo steps are saved before SetUNDO adds the step for New, so a cancelled wizard, or one
  // with no problems chosen, can restore them unchanged.
  const UndoSteps before = SaveUndoSteps();
  SetUNDO(SharedText("File_new"));
  std::optional<WizardAnswer> answer = Host().ShowWizard();
  if (answer && ChosenProblemCount(answer->Tree) != 0) {
    Doc().Header = std::move(answer->Header);
    Arbol_to_Var(answer->Tree);
    CrearColeccion(1);
    // The collection state is entered only when building left at least one problem.
    if (ProblemCount() != 0) EnterCollectionState();
  } else {
    // Nothing was made: the undo step from before stays.
    RestoreUndoSteps(before);
  }
}

void OpenCommand() {
  DocumentState& d = Doc();
  if (d.AppBusy || !AskToSaveChanges()) return;
  // ".." in the chosen name is resolved through AsTheFileSystemFinds. A cancelled dialog gives an
  // empty path and ends the command.
  const std::string path =
      AsTheFileSystemFinds(platform::ShowOpenDialog(CollectionFileFilter(), SharedText("File_Open"), d.LastFolder));
  if (path.empty()) return;
  // LastFolder is set before the open is tried, whatever its outcome.
  d.LastFolder = FolderOf(path);
  CommandScope command;
  OpenCollection(path);
}

void OpenRecentCommand(int index) {
  DocumentState& d = Doc();
  // index is 1-based into RecentFiles. An out-of-range index returns before any save question is
  // asked.
  if (index < 1 || index > static_cast<int>(d.RecentFiles.size()) || d.AppBusy || !AskToSaveChanges()) return;
  const std::string path = d.RecentFiles[static_cast<size_t>(index - 1)];
  if (platform::FileExists(path)) {
    OpenCollection(path);
    return;
  }
  // A file that no longer exists leaves the collection as it was and only warns.
  Host().SetBusyPointer(false);
  platform::ShowMessage(SharedText("FileNotFound") + "\r\n" + ShownPath(path), platform::MsgButtons::Ok,
                        platform::MsgIcon::Warning);
}

void SaveCommand() {
  if (!ReadyToSave()) return;
  // A collection with no file yet is saved through Save As.
  if (Doc().CollectionPath.empty()) {
    SaveAsCommand();
    return;
  }
  CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
  const std::string path = Doc().CollectionPath;
  const SaveOutcome saved = SaveCollection(path);
  // Only AccessDenied offers another name; any other outcome ends the command here.
  if (saved.kind == SaveOutcome::AccessDenied) OfferSaveAs(saved, path);
}

std::string ProposedSaveName() {
  const DocumentState& d = Doc();
  if (!d.CollectionPath.empty()) return FileNameOf(d.CollectionPath);
  if (d.Header.TITULO.empty()) return "";
  const std::string title = txt::ReplaceAll(d.Header.TITULO, ":", "");
  // Any file starting with the title and ending in ".col" blocks the bare title. Then the first
  // free exact title01 to title99 is taken: with "Sums.col" and "Sums01.col" present, the proposal
  // is "Sums02". When all 99 exist, the title plus "00" is proposed.
  if (!FolderHoldsFile(d.LastFolder, title, ".col", false)) return title;
  for (int n = 1; n <= 99; ++n) {
    const std::string digits = txt::ZeroPad(n, 2);
    if (!FolderHoldsFile(d.LastFolder, title + digits, ".col", true)) return title + digits;
  }
  return title + "00";
}

void SaveAsCommand() {
  DocumentState& d = Doc();
  if (!ReadyToSave()) return;
  // A collection with a file is proposed under its own name in its own folder.
  const std::string folder = d.CollectionPath.empty() ? d.LastFolder : FolderOf(d.CollectionPath);
  std::string path = AskSavePath(CollectionFileFilter(), SharedText("File_Save"), folder, ProposedSaveName());
  if (path.empty()) return;
  if (!IsCollectionFileName(path)) path += ".col";
  // LastFolder is updated before the save, so it holds even if the save fails.
  d.LastFolder = FolderOf(path);
  CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
  const SaveOutcome saved = SaveCollection(path);
  if (saved) {
    // Only a file that was written names the collection.
    d.CollectionPath = path;
    Host().SetCaption(CaptionForFile(path));
    PutRecentFileFirst(path);
  } else if (saved.kind == SaveOutcome::AccessDenied) {
    OfferSaveAs(saved, path);
  }
}
