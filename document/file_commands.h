// The File menu's commands on collections: New, Open, a recent file, Save and
// Save As, with the save question they share.
#pragma once

#include <string>

// When the collection is modified, asks whether to save it (Yes, No, Cancel).
// False when the calling command must be abandoned: Cancel, or Yes with a save
// that failed or was cancelled.
bool AskToSaveChanges();

void NewCommand();
void OpenCommand();
// index 1..9
void OpenRecentCommand(int index);
// Save and Save As. A file that turns out write-protected is named in a
// message and Save As is offered for another name.
void SaveCommand();
void SaveAsCommand();
// What the commands do when a save was answered AccessDenied: the message
// naming the write-protected file, then Save As.
void OfferSaveAs(const std::string& refusedPath);

// The save dialog in `folder`, proposing the file name `name` as the program
// shows names. The dialog cannot show a folder whose path holds a name that is
// not UTF-8: the teacher is told so, and it opens in the nearest folder it can
// show and proposes the path from there ("caf\xE9/name.col" as "café/name.col").
// Its answer; when that is the proposal unchanged, the path under the folder's
// and the name's own bytes, which the dialog loses; another name after the
// proposed path lies in `folder` too.
std::string AskSavePath(const std::string& filter, const std::string& title, const std::string& folder,
                        const std::string& name);

// "Collections  (*.col)|*.col|All files  (*.*)|*.*" from the window texts.
std::string CollectionFileFilter();
// The name Save As proposes: the collection's own file name, or for a
// collection without a file a free name made from its title.
std::string ProposedSaveName();
