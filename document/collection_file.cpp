#include "document/collection_file.h"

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
#include "document/picture_placing.h"
#include "document/recent_files.h"
#include "document/undo.h"
#include "platform/events.h"
#include "platform/file_replacement.h"
#include "platform/files.h"
#include "platform/messages.h"
#include "platform/program_env.h"

namespace fs = std::filesystem;

namespace {

void ReportWriteRefusal(const ColWriteResult& r, const std::string& path) {
  platform::ShowCritical(WriteRefusalMessage(r, path, "\r\n"));
}

// Puts the collection's pictures where its markup finds them (PlacePictures)
// and renames the markup of a picture that takes another name. Returns the
// pictures that could not be written, with the reason.
std::vector<std::string> ExtractPictures(ParsedCollection& parsed) {
  if (parsed.Pictures.empty()) return {};
  // Every name the collection has for a picture: a new name must not take
  // one the collection uses for another picture.
  FreshPictureNames names = PictureNamesForCollections();
  TakeCollectionPictureNames(names, parsed.Header, parsed.Problems);
  PlacedPictures placed = PlacePictures(parsed.Pictures, std::move(names));
  if (!placed.Renames.empty())
    ForEachCollectionText(parsed.Header, parsed.Problems,
                          [&placed](std::string& markup) { RenameMarkupPictures(markup, placed.Renames); });
  return std::move(placed.Unwritten);
}

// Pictures of an opened collection that could not be written out are not
// shown, and a save refuses the collection until they are there again.
void ReportUnwrittenPictures(const std::vector<std::string>& unwritten) {
  if (!unwritten.empty()) platform::ShowCritical(PictureListMessage(SharedText("CantWriteImage"), unwritten));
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
  if (saved.kind == platform::SaveFileResult::AccessDenied) return {SaveOutcome::AccessDenied, saved.FolderAtName()};
  platform::ShowCritical(SharedText("CantSaveFile") + "\r\n" + ShownPath(path) + "\r\nError = " +
                         std::to_string(saved.code) + "\r\n" + saved.description);
  return {SaveOutcome::Refused};
}

std::string WriteRefusalMessage(const ColWriteResult& r, const std::string& path, const std::string& lineEnd) {
  switch (r.kind) {
    case ColWriteResult::PictureMissing: return SharedText("CantSaveImage") + lineEnd + r.Detail;
    case ColWriteResult::PictureNameTooLong: return SharedText("CantSaveImageName") + lineEnd + r.Detail;
    case ColWriteResult::CharNotInFile: return SharedText("CharNotInFile") + lineEnd + "\"" + r.Detail + "\"";
    case ColWriteResult::TagInText: return SharedText("FileTagInText");
    default: return SharedText("CantSaveFile") + lineEnd + ShownPath(path) + lineEnd + "Error = 0" + lineEnd + r.Detail;
  }
}

bool IsCollectionFileName(const std::string& path) {
  const size_t end = path.find_last_not_of(" \t\r\n");
  return end != std::string::npos && end >= 3 && txt::Upper(path.substr(end - 3, 4)) == ".COL";
}

bool ReadCollectionFile(const std::string& path, ParsedCollection& out) {
  if (!IsCollectionFileName(path)) return false;
  std::error_code ec;
  const auto size = fs::file_size(fs::path(path), ec);
  std::string bytes;
  if (ec || size > kMaxCollectionFileBytes || !platform::ReadWholeFile(path, bytes)) return false;
  return ParseCollectionBytes(bytes, out);
}

bool OpenCollection(const std::string& path, bool reportFailure) {
  if (!IsCollectionFileName(path)) return CollectionLoadFailed(reportFailure);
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
