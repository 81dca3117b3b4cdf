#include "document/file_commands.h"

#include <filesystem>
#include <optional>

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

bool ReadyToSave() { return Doc().LayoutItemCount != 0 && ProblemCount() != 0 && !Doc().AppBusy; }

// Whether the folder holds a file whose name, without regard to case, starts
// with `prefix` and ends with `suffix`.
bool FolderHoldsFile(const std::string& folder, const std::string& prefix, const std::string& suffix,
                     bool exactMiddle) {
  if (folder.empty()) return false;
  const std::string p = txt::Upper(prefix), s = txt::Upper(suffix);
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(platform::StoredPath(folder), ec)) {
    const std::string name = txt::Upper(entry.path().filename().string());
    if (name.size() < p.size() + s.size() || name.compare(0, p.size(), p) != 0 ||
        name.compare(name.size() - s.size(), s.size(), s) != 0)
      continue;
    if (!exactMiddle || name.size() == p.size() + s.size()) return true;
  }
  return false;
}

}  // namespace

bool AskToSaveChanges() {
  DocumentState& d = Doc();
  if (!d.CollectionModified) return true;
  const platform::MsgResult answer =
      platform::ShowMessage(SharedText("msg_Ask2Save") + "\r\n" + ShownPath(d.CollectionPath),
                            platform::MsgButtons::YesNoCancel, platform::MsgIcon::Question);
  if (answer == platform::MsgResult::Cancel) return false;
  if (answer == platform::MsgResult::Yes) {
    SaveCommand();
    return !d.CollectionModified;
  }
  return true;
}

void OfferSaveAs(const std::string& refusedPath) {
  platform::ShowCritical(SharedText("ErrorWriteProtectFile") + "\r\n" + ShownPath(refusedPath) + "\r\n\r\n" +
                         SharedText("SelectOtherFileName"));
  SaveAsCommand();
}

std::string AskSavePath(const std::string& filter, const std::string& title, const std::string& folder,
                        const std::string& name) {
  const std::string shown = ShownPath(name);
  const std::string answer = platform::ShowSaveDialog(filter, title, folder, shown);
  if (shown == name || answer.empty()) return answer;
  if (fs::path(answer).lexically_normal() == (fs::path(folder) / shown).lexically_normal())
    return (fs::path(folder) / name).string();
  return answer;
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
  const UndoSteps before = SaveUndoSteps();
  SetUNDO(SharedText("File_new"));
  std::optional<WizardAnswer> answer = Host().ShowWizard();
  if (answer && ChosenProblemCount(answer->Tree) != 0) {
    Doc().Header = std::move(answer->Header);
    Arbol_to_Var(answer->Tree);
    CrearColeccion(1);
    if (ProblemCount() != 0) EnterCollectionState();
  } else {
    // Nothing was made: the undo step from before stays.
    RestoreUndoSteps(before);
  }
}

void OpenCommand() {
  DocumentState& d = Doc();
  if (d.AppBusy || !AskToSaveChanges()) return;
  const std::string path = platform::ShowOpenDialog(CollectionFileFilter(), SharedText("File_Open"), d.LastFolder);
  if (path.empty()) return;
  d.LastFolder = FolderOf(path);
  CommandScope command;
  OpenCollection(path);
}

void OpenRecentCommand(int index) {
  DocumentState& d = Doc();
  if (index < 1 || index > static_cast<int>(d.RecentFiles.size()) || d.AppBusy || !AskToSaveChanges()) return;
  const std::string path = d.RecentFiles[static_cast<size_t>(index - 1)];
  if (platform::FileExists(path)) {
    OpenCollection(path);
    return;
  }
  Host().SetBusyPointer(false);
  platform::ShowMessage(SharedText("FileNotFound") + "\r\n" + ShownPath(path), platform::MsgButtons::Ok,
                        platform::MsgIcon::Warning);
}

void SaveCommand() {
  if (!ReadyToSave()) return;
  if (Doc().CollectionPath.empty()) {
    SaveAsCommand();
    return;
  }
  CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
  const std::string path = Doc().CollectionPath;
  if (SaveCollection(path).kind == SaveOutcome::AccessDenied) OfferSaveAs(path);
}

std::string ProposedSaveName() {
  const DocumentState& d = Doc();
  if (!d.CollectionPath.empty()) return FileNameOf(d.CollectionPath);
  if (d.Header.TITULO.empty()) return "";
  const std::string title = txt::ReplaceAll(d.Header.TITULO, ":", "");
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
  if (txt::Upper(txt::Right(path, 4)) != ".COL") path += ".col";
  d.LastFolder = FolderOf(path);
  CommandScope command(CommandScope::Refresh | CommandScope::Pointer);
  const SaveOutcome saved = SaveCollection(path);
  if (saved) {
    // Only a file that was written names the collection.
    d.CollectionPath = path;
    Host().SetCaption(CaptionForFile(path));
    PutRecentFileFirst(path);
  } else if (saved.kind == SaveOutcome::AccessDenied) {
    OfferSaveAs(path);
  }
}
