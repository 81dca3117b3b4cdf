// Opening a document, a web address or a mail address with the program the
// desktop associates with it. The program installs the desktop's shell at
// start; until then (tools, tests) nothing is opened and every request fails,
// so no test starts a viewer or a browser.
#pragma once

#include <string>
#include <vector>

#include "platform/scoped_install.h"

namespace platform {

class ShellBackend {
 public:
  virtual ~ShellBackend() = default;
  // True when the target was handed to a program that opens it.
  virtual bool Open(const std::string& target) = 0;
};

// Opens a file path (which must exist) or an address with a scheme
// ("https://...", "mailto:..."). False when nothing could open it.
bool ShellOpen(const std::string& target);

// Installs a backend and returns the previous one; nullptr restores the
// default, which opens nothing.
ShellBackend* SetShellBackend(ShellBackend* backend);

// The desktop's own shell.
class DesktopShell : public ShellBackend {
 public:
  bool Open(const std::string& target) override;
};

// A shell that records what it was asked to open and gives a fixed answer.
class RecordingShell : public ShellBackend {
 public:
  bool Open(const std::string& target) override {
    opened.push_back(target);
    return answer;
  }
  std::vector<std::string> opened;
  bool answer = true;
};

using ScopedShell = ScopedInstall<ShellBackend, SetShellBackend>;

// True when the target names an address with a scheme rather than a file.
bool IsAddress(const std::string& target);

}  // namespace platform
