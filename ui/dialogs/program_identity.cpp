#include "ui/dialogs/program_identity.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::function<bool(const std::string&)>& Opener() {
  static std::function<bool(const std::string&)> opener;
  return opener;
}

}  // namespace

std::string ProgramVersionText() {
  return std::to_string(kVersionMajor) + "." + std::to_string(kVersionMinor) + "." + std::to_string(kVersionRevision);
}

std::string& ProductId() {
  static std::string id = "TOVK";
  return id;
}

bool OpenWithShell(const std::string& address) {
  if (Opener()) return Opener()(address);
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

std::function<bool(const std::string&)> SetShellOpener(std::function<bool(const std::string&)> opener) {
  std::function<bool(const std::string&)> previous = std::move(Opener());
  Opener() = std::move(opener);
  return previous;
}
