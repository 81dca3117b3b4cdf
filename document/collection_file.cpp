#include "document/collection_file.h"

#include <unordered_map>
#include <unordered_set>

#include "core/pictures/picture_files.h"
#include "core/text/shared_texts.h"
#include "core/text/text_util.h"
#include "document/col_format.h"
#include "document/col_tags.h"
#include "document/collection.h"
#include "document/collection_layout.h"
#include "document/collection_states.h"
#include "document/command_scope.h"
#include "document/document_host.h"
#include "document/recent_files.h"
#include "document/undo.h"
#include "platform/events.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_env.h"
#include "platform/save_file.h"

namespace fs = std::filesystem;

namespace {

void Critical(const std::string& text) {
  platform::ShowMessage(text, platform::MsgButtons::Ok, platform::MsgIcon::Critical);
}

void ReportWriteRefusal(const ColWriteResult& r, const std::string& path) {
  switch (r.kind) {
    case ColWriteResult::PictureMissing: Critical(SharedText("CantSaveImage") + "\r\n" + r.Detail); break;
    case ColWriteResult::CharNotInFile: Critical(SharedText("CharNotInFile") + "\r\n\"" + r.Detail + "\""); break;
    case ColWriteResult::TagInText: Critical(SharedText("FileTagInText")); break;
    default: Critical(SharedText("CantSaveFile") + "\r\n" + ShownPath(path) + "\r\nError = 0\r\n" + r.Detail); break;
  }
}

bool SameBytes(const fs::path& file, const std::string& bytes) {
  std::error_code ec;
  if (fs::file_size(file, ec) != bytes.size() || ec) return false;
  std::string held;
  return platform::ReadWholeFile(file, held) && held == bytes;
}

// The texts of a collection that may hold markup naming pictures.
template <typename Fn>
void ForEachMarkup(ParsedCollection& parsed, Fn&& fn) {
  ForEachHeaderText(parsed.Header, fn);
  for (ProblemRecord& r : parsed.Problems) {
    fn(r.Statement);
    fn(r.Solution);
  }
}

// Puts the collection's pictures where its markup finds them. A name that is
// free in the img folder and qltemp is written to qltemp; a file of that name
// with the same bytes serves as it is. A name taken by other bytes (a picture
// of another collection, a stock picture) is never overwritten, as markup
// already open names it: the picture takes the first free numbered name
// ("fig1_2.gif"), or one that already holds these bytes, so that opening the
// file again makes no new copy, and this collection's markup is renamed to
// it. Returns the pictures that could not be written, with the reason.
std::vector<std::string> ExtractPictures(ParsedCollection& parsed) {
  if (parsed.Pictures.empty()) return {};
  PictureFolderListing folders;
  // Every name the collection has for a picture, or gives one: a new name must
  // not take one the collection uses for another picture.
  std::unordered_set<std::string> own;
  for (const EmbeddedPicture& p : parsed.Pictures) own.insert(txt::Upper(p.Name));
  ForEachMarkup(parsed, [&own](const std::string& markup) {
    for (const std::string& name : MarkupPictureNames(markup)) own.insert(txt::Upper(name));
  });
  std::unordered_set<std::string> done;
  std::unordered_map<std::string, std::string> renames;
  std::vector<std::string> unwritten;
  fs::path qltemp;
  for (const EmbeddedPicture& p : parsed.Pictures) {
    const std::string upper = txt::Upper(p.Name);
    if (!done.insert(upper).second) continue;  // a second entry of one name: markup finds the first
    std::string name = p.Name;
    fs::path found = folders.Find(name);
    int k = 1;
    while (!found.empty() && !SameBytes(found, p.Bytes)) {
      do name = NumberedPictureName(p.Name, ++k, col::kPictureNameWidth);
      while (!own.insert(txt::Upper(name)).second);
      found = folders.Find(name);
    }
    if (name != p.Name) renames[upper] = name;
    if (!found.empty()) continue;
    if (qltemp.empty()) qltemp = platform::QlTempFolder();
    std::string why;
    if (platform::WriteNewFile(qltemp / name, p.Bytes, &why)) folders.NoteWritten(name);
    else unwritten.push_back(name + " (" + why + ")");
  }
  if (!renames.empty())
    ForEachMarkup(parsed, [&renames](std::string& markup) { RenameMarkupPictures(markup, renames); });
  return unwritten;
}

// Pictures of an opened collection that could not be written out are not
// shown, and a save refuses the collection until they are there again.
void ReportUnwrittenPictures(const std::vector<std::string>& unwritten) {
  if (unwritten.empty()) return;
  constexpr size_t kNamesShown = 10;
  std::string text = SharedText("CantWriteImage");
  for (size_t i = 0; i < unwritten.size() && i < kNamesShown; ++i) text += "\r\n" + unwritten[i];
  if (unwritten.size() > kNamesShown) text += "\r\n...";
  Critical(text);
}

// Lets queued window events run with every command held off, so that no
// command (a drop, a click) starts in the middle of a read or a write.
void LetEventsRunGuarded() {
  CommandScope busy(CommandScope::Busy);
  platform::LetEventsRun();
}

bool CollectionLoadFailed(bool report) {
  Host().SetBusyPointer(false);
  if (report) platform::ShowMessage(SharedText("InvalidFile"), platform::MsgButtons::Ok, platform::MsgIcon::Warning);
  if (ProblemCount() == 0) EmptyCollection(false);
  return false;
}

}  // namespace

SaveOutcome SaveCollection(const std::string& path) {
  DocumentState& d = Doc();
  const ColWriteResult built = BuildCollectionBytes(d.Header, d.CollectionProblems, FindPictureFile);
  Host().SetBusyPointer(false);
  if (built.kind != ColWriteResult::Ok) {
    ReportWriteRefusal(built, path);
    return {SaveOutcome::Refused};
  }
  const platform::SaveFileResult saved = platform::SaveFileAtomically(path, built.Bytes);
  LetEventsRunGuarded();
  if (saved.ok()) {
    d.CollectionModified = false;
    return {SaveOutcome::Saved};
  }
  if (saved.kind == platform::SaveFileResult::AccessDenied) return {SaveOutcome::AccessDenied};
  Critical(SharedText("CantSaveFile") + "\r\n" + ShownPath(path) + "\r\nError = " + std::to_string(saved.code) +
           "\r\n" + saved.description);
  return {SaveOutcome::Refused};
}

bool ReadCollectionFile(const std::string& path, ParsedCollection& out) {
  if (txt::Upper(txt::Right(path, 4)) != ".COL") return false;
  std::error_code ec;
  const auto size = fs::file_size(fs::path(path), ec);
  std::string bytes;
  if (ec || size > kMaxCollectionFileBytes || !platform::ReadWholeFile(path, bytes)) return false;
  return ParseCollectionBytes(bytes, out);
}

bool OpenCollection(const std::string& path, bool reportFailure) {
  if (txt::Upper(txt::Right(path, 4)) != ".COL") return CollectionLoadFailed(reportFailure);
  CommandScope command;
  LetEventsRunGuarded();
  CommandScope reading(CommandScope::Pointer);
  ParsedCollection parsed;
  if (!ReadCollectionFile(path, parsed)) return CollectionLoadFailed(reportFailure);
  const std::vector<std::string> unwritten = ExtractPictures(parsed);

  DocumentState& d = Doc();
  d.Header = std::move(parsed.Header);
  std::move(parsed.Problems.begin(), parsed.Problems.end(), d.CollectionProblems.begin());
  d.CollectionPath = path;
  Host().ActualizaMenusCheckeados();
  LayOutCollection(1);
  d.CollectionModified = false;
  Host().SetCaption(CaptionForFile(path));
  PutRecentFileFirst(path);
  EnterCollectionState();
  SetUNDO("");
  ReportUnwrittenPictures(unwritten);
  return true;
}
