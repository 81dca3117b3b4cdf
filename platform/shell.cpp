/*
 * Every open request goes through one installed backend, which is null until one is set, so
 * ShellOpen fails for an empty target or when no backend is installed; DesktopShell uses IsAddress
 * to tell addresses from paths.
 */
#include "platform/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform {

namespace {

ShellBackend* g_backend = nullptr;

}  // namespace

bool IsAddress(const std::string& target) {
  // A scheme is letters (and +, -, .) before ":" and at least two of them, so
  // that a drive letter ("C:\...") stays a path.
  const size_t colon = target.find(':');
  // A colon at index 0 or 1 gives false: "C:\x" has it at 1 and stays a path, while "mailto:x" has
  // letters before a colon at 6 and is an address.
  if (colon == std::string::npos || colon < 2) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = target[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && !(i > 0 && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'))) return false;
  }
  return true;
}

bool ShellOpen(const std::string& target) {
  if (target.empty() || !g_backend) return false;
  return g_backend->Open(target);
}

ShellBackend* SetShellBackend(ShellBackend* backend) {
  ShellBackend* previous = g_backend;
  g_backend = backend;
  return previous;
}

bool DesktopShell::Open(const std::string& target) {
  const QString text = QString::fromStdString(target);
  if (IsAddress(target)) {
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
  }
  if (!QFileInfo::exists(text)) return false;
  return QDesktopServices::openUrl(QUrl::fromLocalFile(text));
}

}  // namespace platform
