// The open and save file dialogs behind a replaceable backend, so that no test
// ever waits on a modal window.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/scoped_install.h"

namespace platform {

class FileDialogBackend {
 public:
  virtual ~FileDialogBackend() = default;
  // Both return the chosen path, "" when cancelled. The filter is in the
  // program's form "Name (*.ext)|*.ext|Other (*.*)|*.*"; the first is shown.
  // A proposed name may hold a path from `folder` ("below/name.col").
  virtual std::string Open(const std::string& filter, const std::string& title, const std::string& folder) = 0;
  virtual std::string Save(const std::string& filter, const std::string& title, const std::string& folder,
                           const std::string& proposedName) = 0;
};

// The open dialog (the file must exist).
std::string ShowOpenDialog(const std::string& filter, const std::string& title, const std::string& initialFolder);
// The save dialog (asks before replacing a file); the proposed name loses any
// folder part, up to its last "/". `pathBelow` names folders below
// `initialFolder` that the proposal lies in, for a folder the dialog cannot
// open itself: the dialog opens in `initialFolder` and proposes
// "pathBelow/name" from there. A name chosen
// without an extension gets the one of the filter's first pattern ("*.pdf").
std::string ShowSaveDialog(const std::string& filter, const std::string& title, const std::string& initialFolder,
                           const std::string& proposedName, const std::string& pathBelow = "");
// The extension of the filter's first pattern ("pdf" of "PDF (*.pdf)|*.pdf");
// "" for "*.*" or a pattern that names no single extension.
std::string DefaultSuffix(const std::string& filter);

// Installs a backend and returns the previous one; nullptr restores the
// default (the window system's dialogs; "" without a widget application).
FileDialogBackend* SetFileDialogBackend(FileDialogBackend* backend);

// "Name (*.col)|*.col|All (*.*)|*.*" as the window system's filter list.
std::string PipeFilterToDialogFilter(const std::string& filter);

// Answers from a queue ("" once empty) and records every request.
class ScriptedFileDialogs : public FileDialogBackend {
 public:
  struct Request {
    bool save = false;
    std::string filter, title, folder, proposedName;
  };
  std::string Open(const std::string& filter, const std::string& title, const std::string& folder) override {
    requests.push_back({false, filter, title, folder, ""});
    return Next();
  }
  std::string Save(const std::string& filter, const std::string& title, const std::string& folder,
                   const std::string& proposedName) override {
    requests.push_back({true, filter, title, folder, proposedName});
    return Next();
  }
  std::deque<std::string> answers;
  std::vector<Request> requests;

 private:
  std::string Next() {
    if (answers.empty()) return "";
    std::string a = answers.front();
    answers.pop_front();
    return a;
  }
};

using ScopedFileDialogs = ScopedInstall<FileDialogBackend, SetFileDialogBackend>;

}  // namespace platform
