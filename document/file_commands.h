// The File menu's commands on collections: New, Open, a recent file, Save and
// Save As, with the save question they share.
#pragma once

#include <filesystem>
#include <string>

struct SaveOutcome;

// `path` without its "." parts and doubled "/", a closing "." kept as a
// closing "/". Its ".." stay: after a linked folder, ".." leads above the
// folder the link names, so a name and its ".." cannot go as text.
std::filesystem::path WithoutDotParts(const std::filesystem::path& path);
// An absolute name as the file system finds it, without "..", so that it
// keeps naming the same file where it is tidied as text (the file dialogs
// drop a name and its ".." as text): up to its last "..", the folder the file
// system reaches there; the rest as written without its "." parts (links there
// stay links). A name whose part up to its ".." the file system cannot reach
// is kept as it is, to fail as it would.
std::string AsTheFileSystemFinds(const std::string& name);

// When the collection is modified, asks whether to save it (Yes, No, Cancel).
// False when the calling command must be abandoned: Cancel, or Yes with a save
// that failed or was cancelled.
bool AskToSaveChanges();

void NewCommand();
void OpenCommand();
// index 1..9
void OpenRecentCommand(int index);
// Save and Save As. A name that turns out unable to take the file (a
// write-protected file, a folder) is named in a message with the reason, and
// Save As is offered for another name.
void SaveCommand();
void SaveAsCommand();
// What the commands do when the save to `refusedPath` was answered
// AccessDenied (`refused`): the message naming the file and why it cannot be
// written there, then Save As.
void OfferSaveAs(const SaveOutcome& refused, const std::string& refusedPath);

// The save dialog in `folder`, proposing the file name `name` as the program
// shows names. The dialog cannot show a folder whose path holds a name that is
// not UTF-8: the teacher is told so, and it opens in the nearest folder it can
// show and proposes the path from there ("caf\xE9/name.col" as "café/name.col").
// Its answer; when that is the proposal unchanged, the path under the folder's
// and the name's own bytes, which the dialog loses; another name after the
// proposed path lies in `folder` too. A ".." typed in it is taken where it
// leads (AsTheFileSystemFinds), never dropped as text.
std::string AskSavePath(const std::string& filter, const std::string& title, const std::string& folder,
                        const std::string& name);

// "Collections  (*.col)|*.col|All files  (*.*)|*.*" from the window texts.
std::string CollectionFileFilter();
// The name Save As proposes: the collection's own file name, or for a
// collection without a file a free name made from its title.
std::string ProposedSaveName();
